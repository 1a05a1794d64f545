#pragma once
// How console pages and actions are served: every page and action checks the session, the
// password change due at first sign-in and the role on the server; every action checks the CSRF
// token; every answer carries a strict Content-Security-Policy and is never cached.
#include "Admin.h"
#include "Http.h"
#include "Routes.h"

#include <functional>
#include <map>
#include <string>

namespace tovira::admin {

using Form = std::map<std::string, std::string>;
using PageFn = std::function<void(const httplib::Request &, httplib::Response &, const Staff &)>;
using ActionFn = std::function<void(const httplib::Request &, httplib::Response &, const Staff &, const Form &)>;

// GET pattern under /admin for the roles given.
void page(HardenedServer &svr, const std::string &pattern, unsigned roles, PageFn fn);
// POST pattern under /admin for the roles given. The body is a form unless rawBody (an upload,
// whose other fields come in the query).
void action(HardenedServer &svr, const std::string &pattern, unsigned roles, ActionFn fn, bool rawBody = false);

// A whole page: the navigation the staff member's role may use, then body.
std::string layout(const Staff &who, const std::string &title, const std::string &body);
void sendHtml(httplib::Response &res, const std::string &html, int status = 200);
// A form post ends on a page (303); an upload sent by the console's script gets the page to open.
void done(const httplib::Request &req, httplib::Response &res, const std::string &location);
void securityHeaders(httplib::Response &res);

std::string csrfField(const Staff &who);
// The query of the request's target.
Form queryOf(const httplib::Request &req);
std::string field(const Form &form, const std::string &key);
// A whole number of the form between min and max, or a 400 naming the label.
int64_t number(const Form &form, const std::string &key, const char *label, int64_t min, int64_t max);
// Trimmed clean text of at most maxLength characters; required text may not be empty.
std::string text(const Form &form, const std::string &key, const char *label, size_t maxLength, bool required = true);
std::string dateTime(int64_t unixSeconds);
// "a=1&b=2" of the pairs with a value, for links that keep the filters.
std::string queryString(const std::vector<std::pair<std::string, std::string>> &pairs);
// Previous/next links of a paged list.
std::string pager(const std::string &base, const std::string &query, int page, bool hasNext);
// A cell of a CSV file: quoted, and kept from being read as a formula by spreadsheets.
std::string csvCell(const std::string &s);

// A shade's colour as a small square (inline SVG: a presentation attribute, which the style policy allows).
std::string swatch(const std::string &hex);

void addAdminJobPages(HardenedServer &svr, ServerContext &ctx);
void addAdminSupportPages(HardenedServer &svr, ServerContext &ctx);
void addAdminContentPages(HardenedServer &svr, ServerContext &ctx);

} // namespace tovira::admin

namespace tovira {
// GET /api/complaints for the app: the token's own complaints with their answers.
void addComplaintAnswerRoutes(HardenedServer &svr);
} // namespace tovira
