#include "Api.h"

#include "Database.h"
#include "Log.h"
#include "Security.h"

#include <chrono>
#include <ctime>
#include <regex>

namespace tovira {

void FieldErrors::add(const std::string &property, const std::string &text)
{
    for (auto &[prop, texts] : list) {
        if (prop == property) {
            texts.push_back(text);
            return;
        }
    }
    list.push_back({property, {text}});
}

json FieldErrors::toJson() const
{
    json arr = json::array();
    for (const auto &[prop, texts] : list)
        arr.push_back(json{{"propertyName", prop}, {"errorList", texts}});
    return arr;
}

HttpError::HttpError(int s, std::string m, FieldErrors e) : status(s), message(std::move(m)), errors(std::move(e))
{
    if (errors.empty())
        errors.add("", message);
}

HttpError HttpError::field(int status, const std::string &property, const std::string &text)
{
    FieldErrors e;
    e.add(property, text);
    return HttpError(status, text, e);
}

std::string statusWord(int status)
{
    if (status >= 200 && status < 300)
        return "Success";
    switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "RequestEntityTooLarge";
    case 415: return "UnsupportedMediaType";
    case 429: return "TooManyRequests";
    default: return status >= 500 ? "InternalServerError" : "Error";
    }
}

json envelope(int status, const json &data, const std::string &message, const FieldErrors &errors)
{
    return json{{"status", statusWord(status)},
                {"statusCode", status},
                {"data", data},
                {"message", message},
                {"errors", errors.toJson()}};
}

void reply(httplib::Response &res, const json &data, const std::string &message, int status)
{
    res.status = status;
    res.set_content(envelope(status, data, message).dump(), "application/json; charset=utf-8");
}

void replyRaw(httplib::Response &res, const std::string &envelopeText, int status)
{
    res.status = status;
    res.set_content(envelopeText, "application/json; charset=utf-8");
}

void replyError(httplib::Response &res, const HttpError &err)
{
    res.status = err.status;
    if (err.status == 401)
        res.set_header("WWW-Authenticate", "Bearer");
    res.set_content(envelope(err.status, nullptr, err.message, err.errors).dump(), "application/json; charset=utf-8");
}

httplib::Server::Handler route(RouteFn fn)
{
    return [fn = std::move(fn)](const httplib::Request &req, httplib::Response &res) {
        try {
            fn(req, res);
        } catch (const HttpError &e) {
            replyError(res, e);
        } catch (const json::exception &) {
            replyError(res, HttpError(400, "The request body does not have the expected form"));
        } catch (const std::exception &e) {
            // The fault goes to the log; the client learns nothing about the inside.
            logLine(std::string("error: ") + req.method + " " + req.path + ": " + e.what());
            replyError(res, HttpError(500, "Internal server error"));
        }
    };
}

json bodyValue(const httplib::Request &req)
{
    if (req.body.empty())
        throw HttpError(400, "The request needs a JSON body");
    json v = json::parse(req.body, nullptr, false);
    if (v.is_discarded())
        throw HttpError(400, "The request body is not valid JSON");
    return v;
}

json bodyObject(const httplib::Request &req)
{
    json v = bodyValue(req);
    if (!v.is_object())
        throw HttpError(400, "The request body must be a JSON object");
    return v;
}

std::string Fields::text(const char *key, const char *label, bool required, size_t maxLength)
{
    if (!has(key)) {
        if (required)
            errors.add(key, std::string(label) + " can not be empty");
        return {};
    }
    const json &v = obj_.at(key);
    if (!v.is_string()) {
        errors.add(key, std::string(label) + " must be text");
        return {};
    }
    std::string s = v.get<std::string>();
    if (required && s.find_first_not_of(" \t\r\n") == std::string::npos) {
        errors.add(key, std::string(label) + " can not be empty");
        return {};
    }
    // Count characters, not bytes, so Bengali text gets the same room as English.
    size_t chars = 0;
    for (unsigned char c : s)
        chars += (c & 0xc0) != 0x80;
    if (chars > maxLength)
        errors.add(key, std::string(label) + " can be at most " + std::to_string(maxLength) + " characters long");
    return s;
}

std::optional<int64_t> Fields::integer(const char *key, const char *label, bool required, int64_t min, int64_t max)
{
    if (!has(key)) {
        if (required)
            errors.add(key, std::string(label) + " is required");
        return std::nullopt;
    }
    const json &v = obj_.at(key);
    int64_t n = 0;
    if (v.is_number_integer()) {
        n = v.get<int64_t>();
    } else if (v.is_number_float() && v.get<double>() == double(int64_t(v.get<double>()))) {
        n = int64_t(v.get<double>());
    } else {
        errors.add(key, std::string(label) + " must be a whole number");
        return std::nullopt;
    }
    if (n < min || n > max) {
        errors.add(key, std::string(label) + " must be between " + std::to_string(min) + " and " + std::to_string(max));
        return std::nullopt;
    }
    return n;
}

bool Fields::boolean(const char *key, const char *label)
{
    if (!has(key))
        return false;
    const json &v = obj_.at(key);
    if (!v.is_boolean()) {
        errors.add(key, std::string(label) + " must be true or false");
        return false;
    }
    return v.get<bool>();
}

void Fields::refuseIfAny(int status) const
{
    if (!errors.empty())
        throw HttpError(status, errors.first(), errors);
}

bool isPhoneNumber(const std::string &s)
{
    static const std::regex re("^01[3-9][0-9]{8}$");
    return std::regex_match(s, re);
}

std::optional<std::string> parseBirthDate(const std::string &s)
{
    static const std::regex re(R"(^(\d{4})-(\d{2})-(\d{2})(T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:?\d{2})?)?$)");
    std::smatch m;
    if (!std::regex_match(s, m, re))
        return std::nullopt;
    int y = std::stoi(m[1]), mo = std::stoi(m[2]), d = std::stoi(m[3]);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1)
        return std::nullopt;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int len = days[mo - 1] + (mo == 2 && leap ? 1 : 0);
    if (d > len)
        return std::nullopt;
    std::string today = isoTime(nowSeconds()).substr(0, 10);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, mo, d);
    if (y < 1900 || std::string(buf) >= today)
        return std::nullopt;
    return std::string(buf) + "T00:00:00";
}

int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string isoTime(int64_t t)
{
    std::time_t local = std::time_t(t + 6 * 3600);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

std::string requireUser(const httplib::Request &req)
{
    std::string header = req.get_header_value("Authorization");
    std::string token;
    if (header.size() > 7) {
        std::string scheme = header.substr(0, 7);
        for (auto &c : scheme)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (scheme == "bearer ")
            token = header.substr(7);
    }
    while (!token.empty() && token.front() == ' ')
        token.erase(token.begin());
    if (token.empty())
        throw HttpError::field(401, "Authorization", "Please log in to continue");
    Db &db = Db::local();
    auto q = db.query("SELECT user_id FROM tokens WHERE hash = ? AND expires_at > ?", security::hashSecret(token),
                      nowSeconds());
    if (!q.next())
        throw HttpError::field(401, "Authorization", "Your session has expired. Please log in again");
    return q.text(0);
}

std::string requireSelf(const httplib::Request &req, const std::string &pathUserId)
{
    std::string user = requireUser(req);
    if (user != pathUserId)
        throw HttpError::field(403, "userId", "You can only reach your own account");
    return user;
}

} // namespace tovira
