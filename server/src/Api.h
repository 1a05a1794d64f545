#pragma once
// The envelope every answer travels in, refusals with field errors, body and field validation,
// and the bearer-token check of user-specific routes.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovira {

using json = nlohmann::ordered_json;

struct FieldErrors {
    std::vector<std::pair<std::string, std::vector<std::string>>> list;

    void add(const std::string &property, const std::string &text);
    bool empty() const { return list.empty(); }
    std::string first() const { return list.empty() ? std::string() : list.front().second.front(); }
    json toJson() const;
};

// Thrown by handlers; the route wrapper turns it into an envelope with this status.
struct HttpError {
    int status;
    std::string message;
    FieldErrors errors;
    int64_t retryAfter = 0; // seconds, sent as Retry-After when set

    HttpError(int status, std::string message, FieldErrors errors = {});
    // One error about one property; the message is that error's text.
    static HttpError field(int status, const std::string &property, const std::string &text);
};

json envelope(int status, const json &data, const std::string &message, const FieldErrors &errors = {});
void reply(httplib::Response &res, const json &data, const std::string &message = "Success", int status = 200);
// A ready-made envelope text (cached lists).
void replyRaw(httplib::Response &res, const std::string &envelopeText, int status = 200);
void replyError(httplib::Response &res, const HttpError &err);
std::string statusWord(int status);

using RouteFn = std::function<void(const httplib::Request &, httplib::Response &)>;
// Answers the exception ep as an envelope with a fixed text (503 with Retry-After for a busy database).
void replyFault(const httplib::Request &req, httplib::Response &res, std::exception_ptr ep);
// Catches refusals, malformed JSON and internal faults so that every answer is an envelope.
httplib::Server::Handler route(RouteFn fn);

// A page of a list that grows: ?page=N (from 1) and ?pageSize=M (up to kMaxPageSize, 20 when only
// the page is given). Without either the whole list, as older apps ask for it; 400 for a bad value.
struct Page {
    int64_t limit = 0, offset = 0;
};
inline constexpr int64_t kMaxPageSize = 100;
std::optional<Page> pageOf(const httplib::Request &req);

// The request body as a JSON value of the expected kind (400 otherwise).
json bodyObject(const httplib::Request &req);
json bodyValue(const httplib::Request &req);

// Reads and checks the fields of a JSON object, collecting every problem before refusing.
class Fields {
public:
    explicit Fields(const json &object) : obj_(object) {}

    // Text with every Unicode space trimmed from both ends; "required" refuses text that is only spaces.
    std::string text(const char *key, const char *label, bool required, size_t maxLength);
    // Text taken exactly as sent (passwords).
    std::string secret(const char *key, const char *label, bool required, size_t maxLength);
    std::optional<int64_t> integer(const char *key, const char *label, bool required, int64_t min, int64_t max);
    bool boolean(const char *key, const char *label);
    bool has(const char *key) const { return obj_.contains(key) && !obj_.at(key).is_null(); }

    FieldErrors errors;
    void refuseIfAny(int status = 400) const;

private:
    std::string read(const char *key, const char *label, bool required, size_t maxLength, bool trim);
    const json &obj_;
};

// s without the Unicode spaces (and zero-width spaces) at either end.
std::string trimSpaces(const std::string &s);

// Bangladesh mobile numbers: 11 digits, 01 then an operator digit 3 to 9.
bool isPhoneNumber(const std::string &s);
// "1990-05-17T00:00:00" (time, fraction and zone tolerated) that names a real, past calendar date.
std::optional<std::string> parseBirthDate(const std::string &s);

int64_t nowSeconds();
// Server times are written in Bangladesh time, without a zone, as the app reads them.
std::string isoTime(int64_t unixSeconds);

// The client's address: the connection's peer, or with a trusted reverse proxy in front the address
// that proxy appended to X-Forwarded-For. IPv6 clients count by their /64 network.
std::string clientAddress(const httplib::Request &req);
void trustProxy(bool on);
bool proxyTrusted();

// The bearer token of the Authorization header, or an empty string.
std::string bearerToken(const httplib::Request &req);

// The user of a valid bearer token (401 otherwise).
std::string requireUser(const httplib::Request &req);
// The token's user, who must be the user named in the path (403 otherwise).
std::string requireSelf(const httplib::Request &req, const std::string &pathUserId);

} // namespace tovira
