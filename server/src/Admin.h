#pragma once
// The staff console's foundations: staff accounts with roles, cookie sessions with a CSRF token
// each, the audit log, HTML escaping, form bodies and checked uploads.
#include "Api.h"
#include "Database.h"

#include <httplib.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tovira::admin {

// Roles as a bit set, so a page names every role it admits at once.
enum Role : unsigned { kAdmin = 1, kConsultant = 2, kSupport = 4, kAnyRole = 7 };
// "admin", "consultant", "support" -> the role bit, 0 for anything else.
unsigned roleOf(const std::string &name);

struct Staff {
    std::string id, phone, name, role, csrf;
    bool mustChange = false;
    unsigned roleBit() const { return roleOf(role); }
};

inline constexpr const char *kDemoAdminPhone = "01800000000";
inline constexpr const char *kDemoAdminPassword = "tovira-admin";
inline constexpr int64_t kSessionLifetime = 8 * 3600;
inline constexpr size_t kMinPasswordLength = 10;
inline constexpr const char *kSessionCookie = "tq_staff";
inline constexpr const char *kLoginCookie = "tq_login";

// Creates a staff account that has to choose its own password at first sign-in; returns the
// one-time password (shown once, stored only as its argon2id hash). Throws HttpError (400, 409).
std::string addStaff(Db &db, const std::string &phone, const std::string &name, const std::string &role);
// A fresh one-time password for an active account, whose sessions end (404 otherwise).
std::string resetStaffPassword(Db &db, const std::string &staffId);
// The demo console account, with the published password that must be changed at first sign-in.
void seedDemoStaff(Db &db);
// The same for a database made before the console, exactly when it holds the demo customer.
void ensureDemoStaff(Db &db);

// The staff member of the request's session cookie, if it is valid and unexpired.
std::optional<Staff> sessionOf(const httplib::Request &req);
// Starts a session: returns the Set-Cookie value. Old sessions of the staff member that expired go.
std::string startSession(Db &db, const httplib::Request &req, const std::string &staffId);
void endSession(Db &db, const httplib::Request &req);
// A cookie's attributes: HttpOnly, SameSite=Strict, Path=/admin, and Secure behind TLS.
std::string cookieValue(const httplib::Request &req, const std::string &name, const std::string &value, int64_t maxAge);
std::string cookie(const httplib::Request &req, const std::string &name);
// True if the request carries the token, as the form field "csrf" or the X-CSRF-Token header.
bool csrfMatches(const httplib::Request &req, const std::map<std::string, std::string> &form, const std::string &token);

// One audit line: who did what to which subject ("work 10001", "customer <id>", "shade 12").
void audit(Db &db, const Staff &who, const std::string &action, const std::string &subject, const std::string &detail);

// Text safe inside HTML elements and quoted attributes.
std::string esc(const std::string &s);
// An application/x-www-form-urlencoded body or query (later duplicates win).
std::map<std::string, std::string> parseForm(const std::string &body);
std::string urlEncode(const std::string &s);

// Checks an upload by its bytes and declared type and stores it under the assets folder as
// folder/stem-<128 random bits>.<ext>; returns the path relative to the assets folder.
// Accepted: PDF (pdf), PNG and JPEG pictures (image). Throws HttpError 400/415 otherwise.
enum class UploadKind { Pdf, Image };
std::string storeUpload(const std::string &assetsDir, const std::string &folder, const std::string &stem,
                        const httplib::Request &req, UploadKind kind);

} // namespace tovira::admin
