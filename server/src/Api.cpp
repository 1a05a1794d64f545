/*
 * Turns requests into checked values and results or errors into one JSON envelope, for the
 * handlers of the API. A handler wrapped by route identifies the caller with requireUser or
 * requireSelf, reads its input through bodyObject, Fields or pageOf, and finishes with reply.
 * Problems travel as exceptions: route catches them and replyFault maps them to a status and text.
 * Fields works differently, collecting its complaints until refuseIfAny throws them together, so
 * that call must come before the values are used. The only state shared between requests here is
 * the proxy setting that clientAddress reads.
 */
#include "Api.h"

#include "Limits.h"

#include "Database.h"
#include "Log.h"
#include "Security.h"

#include <chrono>
#include <ctime>
#include <arpa/inet.h>

#include <algorithm>
#include <cmath>

namespace tovira {

// Texts are grouped by property in the order first reported: two problems with one property give
// one entry with two texts, so the client finds each property once.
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

// Starting from an explicit array makes an empty list come out as [] and not as null.
json FieldErrors::toJson() const
{
    json arr = json::array();
    for (const auto &[prop, texts] : list)
        arr.push_back(json{{"propertyName", prop}, {"errorList", texts}});
    return arr;
}

// Without field errors the message is added under an empty property name, so a client that reads
// only the error list still finds the text. The body uses the member message because the parameter
// m has been moved from.
HttpError::HttpError(int s, std::string m, FieldErrors e) : status(s), message(std::move(m)), errors(std::move(e))
{
    if (errors.empty())
        errors.add("", message);
}

// The text serves as the overall message and as the entry for the property. As the list is not
// empty, the constructor adds no entry without a name.
HttpError HttpError::field(int status, const std::string &property, const std::string &text)
{
    FieldErrors e;
    e.add(property, text);
    return HttpError(status, text, e);
}

// Codes without a word of their own fall back by range: 503 gives "InternalServerError" and 422
// gives "Error".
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

// Text that is not valid UTF-8 would make dump throw; the replace handler puts a substitute
// character there, so a damaged stored string can't turn a good answer into a fault.
void reply(httplib::Response &res, const json &data, const std::string &message, int status)
{
    res.status = status;
    res.set_content(envelope(status, data, message).dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

// The text goes out as it is. It must already be a complete envelope, and the status inside it
// must agree with the one passed here, as nothing compares them.
void replyRaw(httplib::Response &res, const std::string &envelopeText, int status)
{
    res.status = status;
    res.set_content(envelopeText, "application/json; charset=utf-8");
}

// The data is null on an error. Retry-After is sent only when the thrower set a positive number of
// seconds.
void replyError(httplib::Response &res, const HttpError &err)
{
    res.status = err.status;
    if (err.status == 401)
        res.set_header("WWW-Authenticate", "Bearer");
    if (err.retryAfter > 0)
        res.set_header("Retry-After", std::to_string(err.retryAfter));
    res.set_content(envelope(err.status, nullptr, err.message, err.errors).dump(-1, ' ', false, json::error_handler_t::replace),
                    "application/json; charset=utf-8");
}

// Rethrowing lets the catch clauses sort the fault by type. The specific ones have to stand before
// std::exception, which would otherwise take json::exception as well and turn a client's mistake
// into a 500.
void replyFault(const httplib::Request &req, httplib::Response &res, std::exception_ptr ep)
{
    // Every fault gets a fixed text; what went wrong inside goes to the log only.
    try {
        std::rethrow_exception(ep);
    } catch (const HttpError &e) {
        // An HttpError was thrown on purpose with a text meant for the client, so it passes
        // unchanged and is not logged.
        replyError(res, e);
    } catch (const json::exception &) {
        // A handler that reads a value of the wrong type from the body ends here. A JSON exception
        // from any other cause in a handler also becomes this 400 and leaves no log line.
        replyError(res, HttpError(400, "The request body does not have the expected form"));
    } catch (const DbError &e) {
        // Three outcomes: text the database can't store is the client's error, a busy database is
        // temporary and gets 503 with a one-second wait, and only the rest is logged and answered
        // with 500.
        if (e.badInput()) {
            replyError(res, HttpError(400, "The request holds characters that can't be stored"));
        } else if (e.busy()) {
            HttpError busy(503, "The service is busy. Please try again in a moment");
            busy.retryAfter = 1;
            replyError(res, busy);
        } else {
            logLine(std::string("error: ") + req.method + " " + logPath(req.path) + ": database: " + e.what());
            replyError(res, HttpError(500, "Internal server error"));
        }
    } catch (const std::exception &e) {
        logLine(std::string("error: ") + req.method + " " + logPath(req.path) + ": " + e.what());
        replyError(res, HttpError(500, "Internal server error"));
    } catch (...) {
        logLine(std::string("error: ") + req.method + " " + logPath(req.path) + ": unknown fault");
        replyError(res, HttpError(500, "Internal server error"));
    }
}

httplib::Server::Handler route(RouteFn fn)
{
    return [fn = std::move(fn)](const httplib::Request &req, httplib::Response &res) {
        // The lease is declared outside the try, so it lasts until the error answer has been
        // written too.
        Db::Lease lease;
        try {
            fn(req, res);
        } catch (...) {
            replyFault(req, res, std::current_exception());
        }
    };
}

// Accepts any JSON value, including a bare number or null; handlers that need named members use
// bodyObject. With exceptions turned off, parse reports bad text as a discarded value, which gets
// its own message here.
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

namespace {
// Length of the UTF-8 sequence starting at s[i] if it is a White_Space character (or a zero-width
// space or byte-order mark, which look as empty), else 0.
size_t spaceAt(const std::string &s, size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0d))
        return 1;
    // Yields 0 past the end, so a sequence cut short at the end of the text matches none of the
    // patterns below and nothing is read out of bounds.
    auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    if (c == 0xc2 && (at(1) == 0x85 || at(1) == 0xa0))
        return 2;
    if (c == 0xe1 && at(1) == 0x9a && at(2) == 0x80) // U+1680
        return 3;
    if (c == 0xe2 && at(1) == 0x80 && ((at(2) >= 0x80 && at(2) <= 0x8b) || at(2) == 0xa8 || at(2) == 0xa9 || at(2) == 0xaf))
        return 3; // U+2000..U+200B, U+2028, U+2029, U+202F
    if (c == 0xe2 && at(1) == 0x81 && at(2) == 0x9f) // U+205F
        return 3;
    if (c == 0xe3 && at(1) == 0x80 && at(2) == 0x80) // U+3000
        return 3;
    if (c == 0xef && at(1) == 0xbb && at(2) == 0xbf) // U+FEFF
        return 3;
    return 0;
}
} // namespace

// Only the ends are trimmed; spaces between words stay. For "  a b " begin becomes 2, end moves to
// 3 after the a and to 5 after the b, and the result is "a b". Text made of spaces alone leaves
// end equal to begin and gives an empty string.
std::string trimSpaces(const std::string &s)
{
    size_t begin = 0;
    while (begin < s.size()) {
        size_t n = spaceAt(s, begin);
        if (!n)
            break;
        begin += n;
    }
    // Scan forward so that multi-byte spaces are found whole; remember where the last non-space ended.
    size_t end = begin;
    for (size_t i = begin; i < s.size();) {
        size_t n = spaceAt(s, i);
        if (n) {
            i += n;
        } else {
            const auto c = static_cast<unsigned char>(s[i]);
            // The top bits of the first byte tell the length: 0xE0 >> 4 is 14, so 3 bytes. A stray
            // byte counts as 1, which keeps the loop moving, and the min below stops a cut
            // sequence at the end of the text.
            size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
            i = std::min(s.size(), i + len);
            end = i;
        }
    }
    return s.substr(begin, end - begin);
}

std::string Fields::text(const char *key, const char *label, bool required, size_t maxLength)
{
    return read(key, label, required, maxLength, true);
}

// Unlike text, this keeps spaces at the ends, because they are part of what the user chose. A
// required secret made of spaces alone is still refused.
std::string Fields::secret(const char *key, const char *label, bool required, size_t maxLength)
{
    return read(key, label, required, maxLength, false);
}

// Does not throw: each problem is added to errors and an empty string comes back. An empty result
// alone therefore doesn't tell a refused value from a missing optional one; refuseIfAny does.
std::string Fields::read(const char *key, const char *label, bool required, size_t maxLength, bool trim)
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
    if (trim)
        s = trimSpaces(s);
    // The check looks at a trimmed copy, so it works for secrets too, while the value returned
    // keeps its spaces.
    if (required && trimSpaces(s).empty()) {
        errors.add(key, std::string(label) + " can not be empty");
        return {};
    }
    // Count characters, not bytes, so Bengali text gets the same room as English.
    size_t chars = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a 3-byte Bengali letter
    // adds 1, for its first byte.
    for (unsigned char c : s)
        chars += (c & 0xc0) != 0x80;
    if (chars > maxLength) {
        // Refused text is never handed on: callers parse what they get.
        errors.add(key, std::string(label) + " can be at most " + std::to_string(maxLength) + " characters long");
        return {};
    }
    return s;
}

// No value means either missing or refused; only the latter, or a missing required one, leaves an
// error. A float with a whole value is accepted, so 3.0 gives 3 and 3.5 is refused.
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
    } else if (v.is_number_unsigned()) {
        // Above INT64_MAX does not fit; anything this large is out of every range anyway.
        n = v.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(v.get<uint64_t>());
    } else if (v.is_number_float()) {
        // double(INT64_MAX) rounds up to 2^63, which no longer fits an int64_t. The extra bound of
        // 9.0e18 keeps the conversion below defined even when max is that large.
        const double d = v.get<double>();
        // Only whole values inside the range are converted; anything else would be undefined.
        if (!(d >= double(min) && d <= double(max)) || std::fabs(d) >= 9.0e18 || d != std::floor(d)) {
            // The message follows the cause: 1e30 is whole but too large and gets the range, while
            // 2.5 is told to be a whole number.
            errors.add(key, std::isfinite(d) && d == std::floor(d)
                                ? std::string(label) + " must be between " + std::to_string(min) + " and " +
                                      std::to_string(max)
                                : std::string(label) + " must be a whole number");
            return std::nullopt;
        }
        n = int64_t(d);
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

// A missing key reads as false without an error, so the caller can't tell it from an explicit
// false. Strings such as "true" and numbers are refused.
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

// The first error becomes the message and the full list goes along, so a form can mark all its bad
// fields after one request.
void Fields::refuseIfAny(int status) const
{
    if (!errors.empty())
        throw HttpError(status, errors.first(), errors);
}

// Eleven digits: 01, then 3 to 9, then eight more. The length is tested first, which makes the
// reads of the first three characters valid.
bool isPhoneNumber(const std::string &s)
{
    if (s.size() != 11 || s[0] != '0' || s[1] != '1' || s[2] < '3' || s[2] > '9')
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {
// Answers false when the digits would run past the end, so callers may ask about a position
// without checking the length first.
bool digitsAt(const std::string &s, size_t pos, size_t n)
{
    if (pos + n > s.size())
        return false;
    for (size_t i = pos; i < pos + n; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}
} // namespace

// Read by position, not by a backtracking pattern: the text comes from outside and may be long.
std::optional<std::string> parseBirthDate(const std::string &s)
{
    // The order matters: the length test stands before the reads of s[4] and s[7]. A bare date of
    // ten characters is accepted, as is one followed by a time.
    if (s.size() > 40 || !digitsAt(s, 0, 4) || s.size() < 10 || s[4] != '-' || !digitsAt(s, 5, 2) || s[7] != '-' ||
        !digitsAt(s, 8, 2))
        return std::nullopt;
    // The time and zone are checked for their form and then dropped. The day counts as written,
    // without conversion between zones, and the result has midnight as its time.
    size_t i = 10;
    if (i < s.size()) {
        // "T00:00:00", then an optional fraction and zone.
        if (s[i] != 'T' || !digitsAt(s, i + 1, 2) || s.size() < i + 9 || s[i + 3] != ':' || !digitsAt(s, i + 4, 2) ||
            s[i + 6] != ':' || !digitsAt(s, i + 7, 2))
            return std::nullopt;
        i += 9;
        if (i < s.size() && s[i] == '.') {
            size_t start = ++i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                ++i;
            if (i == start)
                return std::nullopt;
        }
        if (i < s.size() && s[i] == 'Z') {
            ++i;
        } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            // The colon in the zone is optional, so +06:00 and +0600 both pass.
            if (!digitsAt(s, i + 1, 2))
                return std::nullopt;
            i += 3;
            if (i < s.size() && s[i] == ':')
                ++i;
            if (!digitsAt(s, i, 2))
                return std::nullopt;
            i += 2;
        }
        // Anything left over after the zone refuses the whole text.
        if (i != s.size())
            return std::nullopt;
    }
    int y = std::stoi(s.substr(0, 4)), mo = std::stoi(s.substr(5, 2)), d = std::stoi(s.substr(8, 2));
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mo < 1 || mo > 12 || d < 1)
        return std::nullopt;
    // 2000 is a leap year because 400 divides it; 1900 is not, since 100 divides it and 400 does
    // not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int len = days[mo - 1] + (mo == 2 && leap ? 1 : 0);
    if (d > len)
        return std::nullopt;
    // Zero-padded year-month-day strings sort like the dates themselves, so a plain string
    // comparison is enough. Today is refused along with later days, and "today" is the day at
    // UTC+6, as isoTime gives it.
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

// Shifts the time by six hours and formats it as if it were UTC, so the server's own time zone has
// no influence: 0 gives 1970-01-01T06:00:00. The text carries no offset, so readers must know it
// is UTC+6. gmtime_r fills the local tm, which keeps threads apart.
std::string isoTime(int64_t t)
{
    std::time_t local = std::time_t(t + 6 * 3600);
    std::tm tm{};
    gmtime_r(&local, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

namespace {
// A plain bool without a lock, so it needs to be set before requests are served.
bool g_trustProxy = false;
}

void trustProxy(bool on) { g_trustProxy = on; }
bool proxyTrusted() { return g_trustProxy; }

// The forwarded header counts only when a proxy is declared, since a client connecting directly
// can write anything into it.
std::string clientAddress(const httplib::Request &req)
{
    std::string addr = req.remote_addr;
    if (g_trustProxy) {
        // The proxy appends the address it saw to the last header; any earlier one is the client's own.
        std::string fwd;
        auto range = req.headers.equal_range("X-Forwarded-For");
        for (auto it = range.first; it != range.second; ++it)
            fwd = it->second;
        auto comma = fwd.rfind(',');
        std::string last = trimSpaces(comma == std::string::npos ? fwd : fwd.substr(comma + 1));
        // An empty or overlong entry is ignored, and the address of the connection stays in use.
        if (!last.empty() && last.size() <= 45)
            addr = last;
    }
    unsigned char v6[16];
    if (addr.find(':') != std::string::npos && inet_pton(AF_INET6, addr.c_str(), v6) == 1) {
        // The first 64 bits name the network a phone or household gets.
        char buf[40];
        std::snprintf(buf, sizeof buf, "%02x%02x:%02x%02x:%02x%02x:%02x%02x::/64", v6[0], v6[1], v6[2], v6[3], v6[4],
                      v6[5], v6[6], v6[7]);
        addr = buf;
    }
    return addr;
}

// Gives an empty string when the header is missing, names another scheme or holds no token. The
// scheme is compared in lower case, as HTTP treats it without regard to case; 7 is the length of
// "bearer " with its space.
std::string bearerToken(const httplib::Request &req)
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
    return trimSpaces(token);
}

// Throws 401 unless the token is known and not expired. On a POST each call also claims a write
// for the user, so calling it again after requireSelf would count the same request twice.
std::string requireUser(const httplib::Request &req)
{
    std::string token = bearerToken(req);
    if (token.empty())
        throw HttpError::field(401, "Authorization", "Please log in to continue");
    Db &db = Db::local();
    // The table holds hashes, so the token is hashed before the lookup. An unknown token and an
    // expired one get the same answer.
    auto q = db.query("SELECT user_id FROM tokens WHERE hash = ? AND expires_at > ?", security::hashSecret(token),
                      nowSeconds());
    if (!q.next())
        throw HttpError::field(401, "Authorization", "Your session has expired. Please log in again");
    std::string user = q.text(0);
    // Every signed-in POST writes something: one user can't flood the database.
    if (req.method == "POST")
        claimUserWrite(user);
    return user;
}

// One parameter is enough and the other takes its default: page=3 alone gives a limit of 20 and an
// offset of 40. With neither, the caller decides what an unpaged request returns.
std::optional<Page> pageOf(const httplib::Request &req)
{
    if (!req.has_param("page") && !req.has_param("pageSize"))
        return std::nullopt;
    auto number = [&req](const char *name, int64_t fallback, int64_t max) -> int64_t {
        if (!req.has_param(name))
            return fallback;
        const std::string text = req.get_param_value(name);
        // The tests run from left to right: stoll sees only one to six digits, so it can neither
        // throw nor overflow.
        if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos ||
            std::stoll(text) < 1 || std::stoll(text) > max)
            throw HttpError::field(400, name, std::string(name) + " must be a whole number from 1 to " + std::to_string(max));
        return std::stoll(text);
    };
    Page p;
    // The limit has to be set first, because the offset is computed from it.
    p.limit = number("pageSize", 20, kMaxPageSize);
    p.offset = (number("page", 1, 100000) - 1) * p.limit;
    return p;
}

// The session is checked before the id is compared, so a caller without a valid one gets 401, and
// 403 is left for signed-in users who name another account.
std::string requireSelf(const httplib::Request &req, const std::string &pathUserId)
{
    std::string user = requireUser(req);
    if (user != pathUserId)
        throw HttpError::field(403, "userId", "You can only reach your own account");
    return user;
}

} // namespace tovira
