// The staff console at /admin: sign-in, password change, staff accounts, the audit log and the
// console's own style sheet and script; the other pages are in AdminJobs, AdminSupport and
// AdminContent. Pages are rendered here, every value escaped.
#include "AdminPage.h"

#include "Limits.h"
#include "Log.h"
#include "Security.h"

#include <QFile>

namespace tovira::admin {

namespace {

// Starts from nothing allowed and opens the console's own origin for scripts, styles, images,
// script requests and form posts. Inline scripts, style blocks and style attributes are blocked by
// browsers, so pages built here have to rely on admin.css and admin.js.
const char *kCsp = "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
                   "form-action 'self'; frame-ancestors 'none'; base-uri 'none'";

// Looks at whether the header is present, not at its value. A plain HTML form can't set request
// headers, so this tells script requests from form posts. It picks the shape of the answer; the
// token itself is checked by csrfMatches.
bool fromScript(const httplib::Request &req) { return req.has_header("X-CSRF-Token"); }

// With a known staff member the error sits inside the normal layout, navigation included. Without
// one there is no name, role or token to render, so a bare page is built. Statuses other than 403
// and 404 share one title, and the message tells them apart.
std::string errorPage(const std::optional<Staff> &who, int status, const std::string &message)
{
    const std::string title = status == 403 ? "Not allowed" : status == 404 ? "Not found" : "Something went wrong";
    const std::string body = "<h1>" + esc(title) + "</h1><p role=\"alert\">" + esc(message) +
                             "</p><p><a href=\"/admin/\">Back to the console</a></p>";
    if (who)
        return layout(*who, title, body);
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width, initial-scale=1\"><title>" +
           esc(title) + " - Tovira console</title><link rel=\"stylesheet\" href=\"/admin/static/admin.css\"></head>"
                        "<body><main id=\"main\" class=\"narrow\">" +
           body + "</main></body></html>";
}

// Script requests get the bare message as text that the script can show; a browser gets a whole
// page with the same status. Headers set earlier, such as Retry-After, stay on the response.
void refuse(const httplib::Request &req, httplib::Response &res, const std::optional<Staff> &who, int status,
            const std::string &message)
{
    if (fromScript(req)) {
        securityHeaders(res);
        res.status = status;
        res.set_content(message, "text/plain; charset=utf-8");
        return;
    }
    sendHtml(res, errorPage(who, status, message), status);
}

// Runs a page or action, turning refusals and faults into pages with fixed texts.
void guarded(const httplib::Request &req, httplib::Response &res, const std::optional<Staff> &who,
             const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const HttpError &e) {
        if (e.retryAfter > 0)
            res.set_header("Retry-After", std::to_string(e.retryAfter));
        // The message of an HttpError is shown to the user as it is, so text thrown that way has
        // to be fit for display. Faults caught further down put their details in the log and show
        // a fixed sentence.
        refuse(req, res, who, e.status, e.message);
    } catch (const DbError &e) {
        if (e.badInput()) {
            refuse(req, res, who, 400, "The form holds characters that can't be stored");
        } else if (e.busy()) {
            // A busy database is a passing state, so the client is told to retry after one second,
            // and nothing is logged as an error.
            res.set_header("Retry-After", "1");
            refuse(req, res, who, 503, "The service is busy. Please try again in a moment");
        } else {
            logLine(std::string("error: ") + req.method + " " + req.path + ": database: " + e.what());
            refuse(req, res, who, 500, "Internal server error");
        }
    } catch (const std::exception &e) {
        logLine(std::string("error: ") + req.method + " " + req.path + ": " + e.what());
        refuse(req, res, who, 500, "Internal server error");
    }
}

// The roles argument is a bit mask: a page registered with kAdmin | kSupport passes when the staff
// member's own bit is one of those two. The layout uses the same test to choose links, so menu and
// access follow one rule.
bool allowed(const Staff &who, unsigned roles) { return (who.roleBit() & roles) != 0; }

// Both files are read from the Qt resources on the first call and kept until the program ends, so
// the returned reference stays valid. The initialisation of a function-level static runs once even
// when several requests arrive together. A file that could not be opened yields an empty string.
const std::string &asset(const char *name)
{
    static std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> m;
        for (const char *f : {"admin.css", "admin.js"}) {
            QFile file(QStringLiteral(":/admin/") + QString::fromLatin1(f));
            if (file.open(QIODevice::ReadOnly))
                m[f] = file.readAll().toStdString();
        }
        return m;
    }();
    return files[name];
}

// Stands apart from layout because nobody is signed in yet, so there is no Staff to take a name or
// session token from. After a failed try the phone number is filled in again, but the password is
// not sent back.
std::string loginPage(const std::string &loginToken, const std::string &phone, const std::string &error)
{
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width, initial-scale=1\"><title>Sign in - Tovira console</title>"
           "<link rel=\"stylesheet\" href=\"/admin/static/admin.css\"></head><body><main id=\"main\" class=\"narrow\">"
           "<h1>Tovira console</h1><p>Sign in with your staff account.</p>" +
           (error.empty() ? std::string() : "<p class=\"error\" role=\"alert\">" + esc(error) + "</p>") +
           "<form method=\"post\" action=\"/admin/login\" class=\"stack\">"
           "<input type=\"hidden\" name=\"csrf\" value=\"" +
           esc(loginToken) +
           "\"><label for=\"phone\">Mobile number</label><input id=\"phone\" name=\"phone\" inputmode=\"numeric\" "
           "autocomplete=\"username\" required maxlength=\"11\" value=\"" +
           esc(phone) +
           "\"><label for=\"password\">Password</label><input id=\"password\" name=\"password\" type=\"password\" "
           "autocomplete=\"current-password\" required maxlength=\"200\"><button type=\"submit\">Sign in</button>"
           "</form></main></body></html>";
}

void showLogin(const httplib::Request &req, httplib::Response &res, const std::string &phone, const std::string &error,
               int status)
{
    // Signing in is a form post too: its token is a cookie of its own, matched against the form.
    const std::string token = security::newToken();
    res.set_header("Set-Cookie", cookieValue(req, kLoginCookie, token, 3600));
    sendHtml(res, loginPage(token, phone, error), status);
}

// Serves both the forced change after a one-time password and a change by choice; the extra
// sentence appears in the forced case. The length limits in the inputs are a help in the browser,
// and the POST handler checks the new password again on the server.
std::string passwordPage(const Staff &who, const std::string &error)
{
    return layout(who, "Choose a password",
                  "<h1>Choose a password</h1>" +
                      std::string(who.mustChange ? "<p>Your password was given to you once; choose your own to go on.</p>"
                                                 : "") +
                      (error.empty() ? std::string() : "<p class=\"error\" role=\"alert\">" + esc(error) + "</p>") +
                      "<form method=\"post\" action=\"/admin/password\" class=\"stack\">" + csrfField(who) +
                      "<label for=\"current\">Current password</label><input id=\"current\" name=\"current\" "
                      "type=\"password\" autocomplete=\"current-password\" required maxlength=\"200\">"
                      "<label for=\"fresh\">New password (at least " +
                      std::to_string(kMinPasswordLength) +
                      " characters)</label><input id=\"fresh\" name=\"fresh\" type=\"password\" "
                      "autocomplete=\"new-password\" required minlength=\"" +
                      std::to_string(kMinPasswordLength) +
                      "\" maxlength=\"200\"><label for=\"again\">New password again</label><input id=\"again\" "
                      "name=\"again\" type=\"password\" autocomplete=\"new-password\" required maxlength=\"200\">"
                      "<button type=\"submit\">Save the password</button></form>");
}

// Fills the role list of the form that adds staff. The chosen string is posted and handed to
// addStaff unchanged. Browsers preselect the first entry, so the order decides the default role.
const char *roleNames[] = {"consultant", "support", "admin"};

} // namespace

// Called by sendHtml, done and the text branch of refuse. A handler that fills the response by
// itself has to call it too. X-Frame-Options repeats the frame-ancestors rule for browsers that
// don't know the latter, and no-store keeps customer data and one-time passwords out of caches.
void securityHeaders(httplib::Response &res)
{
    res.set_header("Content-Security-Policy", kCsp);
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("X-Frame-Options", "DENY");
    res.set_header("Cache-Control", "no-store");
}

// The square is hidden from screen readers, so a page that uses it has to give the shade in words
// as well.
std::string swatch(const std::string &hex)
{
    return "<svg class=\"swatch\" width=\"28\" height=\"28\" aria-hidden=\"true\"><rect width=\"28\" height=\"28\" rx=\"4\" "
           "fill=\"" +
           esc(hex) + "\" stroke=\"#7a7a7a\"/></svg>";
}

void sendHtml(httplib::Response &res, const std::string &html, int status)
{
    securityHeaders(res);
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

// The 303 makes the browser fetch the location with GET, so reloading the resulting page does not
// repeat the post. A script would follow a redirect silently and receive the target page's HTML,
// so it gets a 200 with the location as text instead. The redirects in page go through here too.
void done(const httplib::Request &req, httplib::Response &res, const std::string &location)
{
    securityHeaders(res);
    if (fromScript(req)) {
        res.status = 200;
        res.set_content(location, "text/plain; charset=utf-8");
        return;
    }
    res.status = 303;
    res.set_header("Location", location);
}

// Each form that posts to a route registered with action needs this field, since action compares
// it with the csrf value of the session. The sign-in form has a token of its own, because no
// session exists at that point.
std::string csrfField(const Staff &who)
{
    return "<input type=\"hidden\" name=\"csrf\" value=\"" + esc(who.csrf) + "\">";
}

// Uses the same parser as form bodies, so query fields can go through field, number and text. Only
// the first question mark splits: /x?a=1 gives a = 1, and a target without a question mark gives
// an empty form.
Form queryOf(const httplib::Request &req)
{
    auto q = req.target.find('?');
    return q == std::string::npos ? Form() : parseForm(req.target.substr(q + 1));
}

// A missing key and an empty value both come back as an empty string. A caller that has to tell
// them apart must look in the form itself, as the audit page does with count.
std::string field(const Form &form, const std::string &key)
{
    auto it = form.find(key);
    return it == form.end() ? std::string() : it->second;
}

int64_t number(const Form &form, const std::string &key, const char *label, int64_t min, int64_t max)
{
    const std::string v = trimSpaces(field(form, key));
    // The length is limited to 12 characters, sign included, so stoll can't overflow an int64_t.
    // Testing for empty first keeps v[0] valid, and the lone minus needs its own test because the
    // search starts after the sign and finds nothing wrong. So -5 and 007 are accepted, while +5,
    // 1.5 and an empty field are refused.
    const bool digits = !v.empty() && v.size() <= 12 &&
                        v.find_first_not_of("0123456789", v[0] == '-' ? 1 : 0) == std::string::npos && v != "-";
    const int64_t n = digits ? std::stoll(v) : 0;
    // Input that isn't a number and a number out of range get the same message, which names both
    // bounds. The zero put in n for bad input can't slip through, since digits is tested first.
    if (!digits || n < min || n > max)
        throw HttpError::field(400, key,
                               std::string(label) + " must be a whole number from " + std::to_string(min) + " to " +
                                   std::to_string(max));
    return n;
}

std::string text(const Form &form, const std::string &key, const char *label, size_t maxLength, bool required)
{
    // Text areas send line breaks as CR LF; they are kept as LF.
    std::string v;
    for (char c : trimSpaces(field(form, key)))
        if (c != '\r')
            v += c;
    // Counts characters of UTF-8 text, not bytes: continuation bytes have the form 10xxxxxx and
    // are skipped. The word café takes five bytes but counts as four, so maxLength means the same
    // for every script.
    size_t chars = 0;
    for (unsigned char c : v)
        chars += (c & 0xc0) != 0x80;
    // The check for clean text runs on a copy in which line breaks are spaces, so a break in a
    // text area is not itself a reason to refuse. The returned text keeps its breaks.
    std::string flat = v;
    for (auto &c : flat)
        if (c == '\n')
            c = ' ';
    const bool clean = isCleanText(flat);
    // The three refusals run in the order empty, too long, unclean, and the first that applies is
    // the one reported. Optional text may come back empty, and a missing field counts as empty
    // too.
    if (required && v.empty())
        throw HttpError::field(400, key, std::string(label) + " can not be empty");
    if (chars > maxLength)
        throw HttpError::field(400, key, std::string(label) + " can be at most " + std::to_string(maxLength) +
                                             " characters long");
    if (!clean)
        throw HttpError::field(400, key, std::string(label) + " holds characters that can't be stored");
    return v;
}

// Cuts the date and the hours and minutes out of the ISO form by position: 2024-05-01T09:30:00
// becomes 2024-05-01 09:30. Seconds and whatever follows them are dropped.
std::string dateTime(int64_t t)
{
    std::string s = isoTime(t);
    return s.substr(0, 10) + " " + s.substr(11, 5);
}

std::string queryString(const std::vector<std::pair<std::string, std::string>> &pairs)
{
    std::string out;
    for (const auto &[k, v] : pairs) {
        // Empty filters are left out of links, and the separator depends on what was already
        // written, not on the position in the list. The pairs a=1, b with no value and c=3 give
        // a=1&c=3, and a list without values gives an empty string.
        if (v.empty())
            continue;
        out += (out.empty() ? "" : "&") + urlEncode(k) + "=" + urlEncode(v);
    }
    return out;
}

// The query must already be encoded, for example by queryString, and hold no page of its own,
// because the page number is appended to it. On page 3 with the query status=open, the previous
// link ends in status=open&page=2. A first page with nothing after it gets no pager at all.
std::string pager(const std::string &base, const std::string &query, int pageNo, bool hasNext)
{
    auto link = [&](int p, const char *label, const char *rel) {
        std::string q = query + (query.empty() ? "" : "&") + "page=" + std::to_string(p);
        return "<a rel=\"" + std::string(rel) + "\" href=\"" + esc(base + "?" + q) + "\">" + label + "</a>";
    };
    if (pageNo <= 1 && !hasNext)
        return {};
    return "<nav class=\"pager\" aria-label=\"Pages\">" + (pageNo > 1 ? link(pageNo - 1, "Previous", "prev") : "") +
           " <span>Page " + std::to_string(pageNo) + "</span> " + (hasNext ? link(pageNo + 1, "Next", "next") : "") +
           "</nav>";
}

// A leading =, +, -, @, tab or carriage return would make a spreadsheet read the cell as a
// formula, so an apostrophe is put in front. Negative numbers get it too: -5 is written as "'-5".
// Quotes inside the text are doubled, so say "hi" becomes "say ""hi""".
std::string csvCell(const std::string &s)
{
    std::string v = s;
    if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@' || v[0] == '\t' || v[0] == '\r'))
        v = "'" + v;
    std::string out = "\"";
    for (char c : v) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// The title, name and role are escaped here, but body is inserted as it stands, so each caller has
// to escape the values it puts into it.
std::string layout(const Staff &who, const std::string &title, const std::string &body)
{
    struct Link {
        const char *href, *label;
        unsigned roles;
    };
    // The roles in this table decide only which links are shown; access is decided by the roles
    // given to page or action. The two have to be changed together, or staff see links that answer
    // 403 or miss pages they may open.
    static const Link links[] = {
        {"/admin/jobs", "Jobs", kAdmin | kConsultant},         {"/admin/complaints", "Complaints", kAdmin | kSupport},
        {"/admin/customers", "Customers", kAdmin | kSupport}, {"/admin/shades", "Shades", kAdmin},
        {"/admin/banners", "Banners", kAdmin},                {"/admin/faq", "FAQ", kAdmin},
        {"/admin/campaigns", "Campaigns", kAdmin},            {"/admin/staff", "Staff", kAdmin},
        {"/admin/audit", "Audit log", kAdmin},
    };
    std::string nav;
    // While a password change is due, page would send each of these links back to the password
    // page, so the menu stays empty.
    if (!who.mustChange) {
        for (const auto &l : links)
            if (allowed(who, l.roles))
                nav += "<li><a href=\"" + std::string(l.href) + "\">" + l.label + "</a></li>";
    }
    return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
           "content=\"width=device-width, initial-scale=1\"><title>" +
           esc(title) +
           " - Tovira console</title><link rel=\"stylesheet\" href=\"/admin/static/admin.css\">"
           "<script src=\"/admin/static/admin.js\" defer></script></head><body>"
           "<a class=\"skip\" href=\"#main\">Skip to the content</a><header><p class=\"brand\">Tovira console</p>"
           "<nav aria-label=\"Console\"><ul>" +
           nav + "</ul></nav><form method=\"post\" action=\"/admin/logout\" class=\"who\">" + csrfField(who) +
           "<span>" + esc(who.name) + " (" + esc(who.role) +
           ")</span> <a href=\"/admin/password\">Password</a> <button type=\"submit\">Sign out</button></form></header>"
           "<main id=\"main\">" +
           body + "</main></body></html>";
}

// The checks run in a fixed order: session, due password change, role. A missing session leads to
// the sign-in page and a due change to the password page, while a wrong role is refused with 403.
// The handler fn runs after all three and receives the Staff found by the session lookup.
void page(HardenedServer &svr, const std::string &pattern, unsigned roles, PageFn fn)
{
    svr.Get(pattern, [roles, fn = std::move(fn)](const httplib::Request &req, httplib::Response &res) {
        Db::Lease lease;
        std::optional<Staff> who;
        guarded(req, res, who, [&] {
            who = sessionOf(req);
            if (!who) {
                done(req, res, "/admin/login");
                return;
            }
            // The password page has to be exempt, otherwise it would redirect to itself without
            // end.
            if (who->mustChange && req.path != "/admin/password") {
                done(req, res, "/admin/password");
                return;
            }
            if (!allowed(*who, roles))
                throw HttpError(403, "Your role does not give access to this page");
            fn(req, res, *who);
        });
    });
}

// The session comes first because the expected CSRF token belongs to it. The token is checked
// before the password change and role, so a forged post gets no further. Unlike page, a missing
// session is answered with 401 and not a redirect, because the posted data would be lost on the
// way.
void action(HardenedServer &svr, const std::string &pattern, unsigned roles, ActionFn fn, bool rawBody)
{
    svr.post(pattern, [roles, rawBody, fn = std::move(fn)](const httplib::Request &req, httplib::Response &res) {
        Db::Lease lease;
        std::optional<Staff> who;
        guarded(req, res, who, [&] {
            who = sessionOf(req);
            if (!who)
                throw HttpError(401, "Your session has ended. Please sign in again");
            // With rawBody the body is an upload and is not parsed; the fields given to
            // csrfMatches and to fn then come from the query.
            const Form form = rawBody ? queryOf(req) : parseForm(req.body);
            if (!csrfMatches(req, form, who->csrf))
                throw HttpError(403, "The form has expired. Please open the page again and retry");
            // Signing out stays possible while a password change is due, as does the change
            // itself. Every other action is refused until then, whatever the role.
            if (who->mustChange && req.path != "/admin/password" && req.path != "/admin/logout")
                throw HttpError(403, "Choose your own password first");
            if (!allowed(*who, roles))
                throw HttpError(403, "Your role does not allow this");
            fn(req, res, *who, form);
        });
    });
}

} // namespace tovira::admin

namespace tovira {

using namespace admin;

// Registers the console's routes on svr; ctx is not used here beyond being passed on to the job,
// support and content pages.
void addAdminRoutes(HardenedServer &svr, ServerContext &ctx)
{
    for (const char *name : {"admin.css", "admin.js"}) {
        // These routes ask for no session, because the sign-in page needs the style sheet before
        // anyone is signed in. The captured name points to a string literal, so it outlives the
        // loop.
        svr.Get(std::string("/admin/static/") + name, [name](const httplib::Request &, httplib::Response &res) {
            securityHeaders(res);
            res.set_header("Cache-Control", "no-cache");
            res.set_content(asset(name), std::string(name).ends_with(".css") ? "text/css; charset=utf-8"
                                                                             : "text/javascript; charset=utf-8");
        });
    }

    svr.Get("/admin", [](const httplib::Request &, httplib::Response &res) {
        securityHeaders(res);
        res.status = 308;
        res.set_header("Location", "/admin/");
    });
    page(svr, "/admin/", kAnyRole, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        // Support staff have no access to the jobs page, so they start at the complaints;
        // consultants and admins both start at the jobs.
        done(req, res, who.roleBit() == kSupport ? "/admin/complaints" : "/admin/jobs");
    });

    // Registered directly and not through page, which would redirect a visitor without a session
    // back to this same address. Someone already signed in is sent on to the start page.
    svr.Get("/admin/login", [](const httplib::Request &req, httplib::Response &res) {
        Db::Lease lease;
        guarded(req, res, std::nullopt, [&] {
            if (sessionOf(req)) {
                done(req, res, "/admin/");
                return;
            }
            showLogin(req, res, "", "", 200);
        });
    });
    svr.post("/admin/login", [](const httplib::Request &req, httplib::Response &res) {
        Db::Lease lease;
        const Form form = parseForm(req.body);
        const std::string phone = trimSpaces(field(form, "phone"));
        guarded(req, res, std::nullopt, [&] {
            // No session exists yet, so the token in the form is compared with the sign-in cookie.
            // This comes before the attempt is claimed, so a post from another site does not use
            // up the account's attempts.
            if (!csrfMatches(req, form, cookie(req, kLoginCookie))) {
                showLogin(req, res, phone, "The sign-in form has expired. Please try again.", 403);
                return;
            }
            Db &db = Db::local();
            const std::string address = clientAddress(req);
            const std::string key = "staff:" + phone;
            // The attempt is claimed before the account is looked up, so a refused one costs no
            // password hashing. The refusal is caught here and not left to guarded, which keeps
            // the sign-in form and the phone number on the screen.
            try {
                claimLoginAttempt(db, key, address);
            } catch (const HttpError &e) {
                res.set_header("Retry-After", std::to_string(e.retryAfter));
                showLogin(req, res, phone, e.message, 429);
                return;
            }
            std::string id, hash;
            {
                // A deactivated account is not found here, so its hash stays empty and it is
                // handled just like an unknown number, with the same message. The inner block
                // closes the query before the password is checked.
                auto q = db.query("SELECT id, password_hash FROM staff WHERE phone = ? AND is_active = 1", phone);
                if (q.next()) {
                    id = q.text(0);
                    hash = q.text(1);
                }
            }
            const std::string password = field(form, "password");
            // An unknown number costs as much time as a wrong password.
            static const std::string stand_in = security::hashPassword(security::newToken());
            const bool ok = !hash.empty() ? security::verifyPassword(hash, password)
                                          : (security::verifyPassword(stand_in, password), false);
            // Opened after the slow password check, so the transaction isn't held during hashing.
            // On success the cleared failures, the new session and the audit row are committed
            // together.
            Transaction tx(db);
            if (!ok) {
                tx.commit();
                logLine("admin: failed sign-in for " + security::logId(phone));
                showLogin(req, res, phone, "The mobile number or password is wrong.", 401);
                return;
            }
            clearLoginFailures(db, key, address);
            const std::string sessionCookie = startSession(db, req, id);
            // Written with its own SQL because there is no Staff object for audit before the first
            // request with a session. The name is stored as text, in the form name (role), so the
            // entry doesn't change when the account does.
            db.run("INSERT INTO audit_log(staff_id, staff_name, action, subject, detail, at) "
                   "SELECT id, full_name || ' (' || role || ')', 'sign in', 'staff ' || phone, '', ? FROM staff WHERE id = ?",
                   nowSeconds(), id);
            tx.commit();
            // The cookie is handed out after the commit, so the browser doesn't receive one for a
            // session that was not stored.
            res.set_header("Set-Cookie", sessionCookie);
            done(req, res, "/admin/");
        });
    });
    action(svr, "/admin/logout", kAnyRole, [](const httplib::Request &req, httplib::Response &res, const Staff &, const Form &) {
        // The session is ended on the server first; emptying the cookie alone would leave it
        // usable for anyone holding a copy.
        endSession(Db::local(), req);
        res.set_header("Set-Cookie", cookieValue(req, kSessionCookie, "", 0));
        done(req, res, "/admin/login");
    });

    page(svr, "/admin/password", kAnyRole, [](const httplib::Request &, httplib::Response &res, const Staff &who) {
        sendHtml(res, passwordPage(who, ""));
    });
    action(svr, "/admin/password", kAnyRole,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string current = field(form, "current"), fresh = field(form, "fresh");
               std::string hash;
               {
                   auto q = db.query("SELECT password_hash FROM staff WHERE id = ?", who.id);
                   if (q.next())
                       hash = q.text(0);
               }
               // The checks form one chain, so a single error is reported, and the current
               // password is tested first. Requiring a different password keeps a one-time
               // password from being confirmed as the staff member's own.
               std::string error;
               if (!security::verifyPassword(hash, current))
                   error = "The current password is wrong.";
               else if (fresh.size() < kMinPasswordLength || fresh.size() > 200)
                   error = "The new password needs at least " + std::to_string(kMinPasswordLength) + " characters.";
               else if (fresh != field(form, "again"))
                   error = "The two new passwords differ.";
               else if (fresh == current)
                   error = "The new password must differ from the current one.";
               if (!error.empty()) {
                   sendHtml(res, passwordPage(who, error), 400);
                   return;
               }
               // The new hash, the cleared must_change flag, the ended sessions and the audit row
               // take effect together. The session in use is spared by comparing with the hash of
               // its cookie, so the staff member stays signed in.
               Transaction tx(db);
               db.run("UPDATE staff SET password_hash = ?, must_change = 0 WHERE id = ?", security::hashPassword(fresh),
                      who.id);
               // Every other session of this account ends with the old password.
               db.run("DELETE FROM staff_sessions WHERE staff_id = ? AND hash <> ?", who.id,
                      security::hashSecret(cookie(req, kSessionCookie)));
               audit(db, who, "password changed", "staff " + who.phone, "");
               tx.commit();
               done(req, res, "/admin/");
           });

    page(svr, "/admin/staff", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        std::string rows;
        auto q = db.query("SELECT full_name, phone, role, must_change, created, id, is_active FROM staff "
                          "ORDER BY is_active DESC, role, full_name");
        while (q.next()) {
            const std::string id = q.text(5);
            const bool active = q.flag(6);
            std::string change;
            // The staff member's own row gets no buttons, in line with the two actions below,
            // which refuse one's own account with 409.
            if (id != who.id) {
                // The hidden field carries the wanted state, not a toggle: an active account's
                // button sends 0. Sending the same form twice therefore ends in the same state.
                change = "<form method=\"post\" action=\"/admin/staff/" + esc(id) + "/active\" class=\"inline\">" +
                         csrfField(who) + "<input type=\"hidden\" name=\"active\" value=\"" + (active ? "0" : "1") +
                         "\"><button type=\"submit\">" + (active ? "Deactivate" : "Activate") + "</button></form>";
                if (active)
                    change += "<form method=\"post\" action=\"/admin/staff/" + esc(id) + "/reset\" class=\"inline\">" +
                              csrfField(who) + "<button type=\"submit\">New one-time password</button></form>";
            }
            // The column about the own password is the reverse of must_change: a set flag means
            // the one-time password is still in use and shows as not yet. The indexes follow the
            // column order of the query above.
            rows += "<tr><td>" + esc(q.text(0)) + "</td><td>" + esc(q.text(1)) + "</td><td>" + esc(q.text(2)) +
                    (active ? "" : " (deactivated)") + "</td><td>" + (q.flag(3) ? "not yet" : "yes") + "</td><td>" +
                    dateTime(q.i64(4)) + "</td><td>" + change + "</td></tr>";
        }
        std::string options;
        for (const char *r : roleNames)
            options += "<option value=\"" + std::string(r) + "\">" + r + "</option>";
        sendHtml(res, layout(who, "Staff",
                             "<h1>Staff</h1><table><caption>Staff accounts</caption><thead><tr><th scope=\"col\">Name</th>"
                             "<th scope=\"col\">Mobile</th><th scope=\"col\">Role</th><th scope=\"col\">Own password"
                             "</th><th scope=\"col\">Since</th><th scope=\"col\">Change</th></tr></thead><tbody>" +
                                 rows +
                                 "</tbody></table><h2>Add a staff member</h2><form method=\"post\" "
                                 "action=\"/admin/staff\" class=\"stack\">" +
                                 csrfField(who) +
                                 "<label for=\"name\">Name</label><input id=\"name\" name=\"name\" required "
                                 "maxlength=\"100\"><label for=\"phone\">Mobile number</label><input id=\"phone\" "
                                 "name=\"phone\" required maxlength=\"11\" inputmode=\"numeric\"><label for=\"role\">"
                                 "Role</label><select id=\"role\" name=\"role\">" +
                                 options + "</select><button type=\"submit\">Add</button></form>"));
    });
    action(svr, "/admin/staff", kAdmin, [](const httplib::Request &, httplib::Response &res, const Staff &who, const Form &form) {
        Db &db = Db::local();
        const std::string phone = trimSpaces(field(form, "phone"));
        // If addStaff throws, no audit row is written and guarded shows the refusal. The plain
        // password it returns exists just for this answer, so the page is sent directly and not
        // through a redirect.
        const std::string password = addStaff(db, phone, field(form, "name"), field(form, "role"));
        audit(db, who, "staff added", "staff " + phone, field(form, "role"));
        // The password is shown this once, on a page that is never cached.
        sendHtml(res, layout(who, "Staff member added",
                             "<h1>Staff member added</h1><p>Give <strong>" + esc(trimSpaces(field(form, "name"))) +
                                 "</strong> this one-time password; it has to be changed at the first sign-in:</p>"
                                 "<p class=\"secret\" id=\"one-time-password\">" +
                                 esc(password) + "</p><p><a href=\"/admin/staff\">Back to the staff list</a></p>"),
                 201);
    });

    // A deactivated account can't sign in and its sessions end; a new one-time password ends them too.
    action(svr, R"(/admin/staff/([0-9a-f-]{36})/active)", kAdmin,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               // The pattern lets through 36 characters of lower-case hex digits and hyphens, the
               // shape of a UUID; another path doesn't reach this handler.
               const std::string id = req.matches[1];
               if (id == who.id)
                   throw HttpError(409, "You can't deactivate your own account");
               // Anything but 1, a missing field included, means deactivate.
               const bool active = field(form, "active") == "1";
               // The lookup, the change, the ended sessions and the audit row share one
               // transaction. An unknown id throws before anything has been written.
               Transaction tx(db);
               std::string phone;
               {
                   auto q = db.query("SELECT phone FROM staff WHERE id = ?", id);
                   if (!q.next())
                       throw HttpError(404, "There is no such staff member");
                   phone = q.text(0);
               }
               db.run("UPDATE staff SET is_active = ? WHERE id = ?", active, id);
               // Deleting the sessions along with the flag shuts the account out at once.
               // Activating it later does not bring them back, so the staff member has to sign in
               // again.
               if (!active)
                   db.run("DELETE FROM staff_sessions WHERE staff_id = ?", id);
               audit(db, who, active ? "staff activated" : "staff deactivated", "staff " + phone, "");
               tx.commit();
               done(req, res, "/admin/staff");
           });
    action(svr, R"(/admin/staff/([0-9a-f-]{36})/reset)", kAdmin,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               if (id == who.id)
                   throw HttpError(409, "Change your own password on the password page");
               // As with a new account, the plain password is available just here and goes
               // straight into the answer. The audit entry names the account and leaves the detail
               // empty, so the password does not end up in the log.
               const std::string password = resetStaffPassword(db, id);
               std::string name;
               {
                   auto q = db.query("SELECT full_name, phone FROM staff WHERE id = ?", id);
                   q.next();
                   name = q.text(0);
                   audit(db, who, "one-time password issued", "staff " + q.text(1), "");
               }
               sendHtml(res, layout(who, "New one-time password",
                                    "<h1>New one-time password</h1><p>Give <strong>" + esc(name) +
                                        "</strong> this password; it has to be changed at the next sign-in:</p>"
                                        "<p class=\"secret\" id=\"one-time-password\">" +
                                        esc(password) + "</p><p><a href=\"/admin/staff\">Back to the staff list</a></p>"));
           });

    page(svr, "/admin/audit", kAdmin, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        const Form query = queryOf(req);
        // Without a page in the query the first one is shown. The lower bound of 1 keeps the
        // offset from going negative, and an empty or malformed page is answered with 400.
        const int pageNo = int(query.count("page") ? number(query, "page", "The page", 1, 100000) : 1);
        const int per = 50;
        std::string rows;
        int n = 0;
        // Asks for one row more than is shown, to learn whether a next page exists without
        // counting the table. Page 3 skips 100 rows and reads up to 51; if the last one arrives, n
        // reaches 51, the loop stops before rendering it and the pager gets a next link.
        auto q = db.query("SELECT at, staff_name, action, subject, detail FROM audit_log ORDER BY id DESC LIMIT ? OFFSET ?",
                          per + 1, int64_t(pageNo - 1) * per);
        while (q.next()) {
            if (++n > per)
                break;
            rows += "<tr><td>" + dateTime(q.i64(0)) + "</td><td>" + esc(q.text(1)) + "</td><td>" + esc(q.text(2)) +
                    "</td><td>" + esc(q.text(3)) + "</td><td>" + esc(q.text(4)) + "</td></tr>";
        }
        sendHtml(res, layout(who, "Audit log",
                             "<h1>Audit log</h1><table><caption>Every change made in the console, newest first"
                             "</caption><thead><tr><th scope=\"col\">When</th><th scope=\"col\">Who</th><th "
                             "scope=\"col\">What</th><th scope=\"col\">Subject</th><th scope=\"col\">Detail</th></tr>"
                             "</thead><tbody>" +
                                 rows + "</tbody></table>" + pager("/admin/audit", "", pageNo, n > per)));
    });

    // This route serves the app and not the console, so it goes by the app's token and not by a
    // staff session.
    addComplaintAnswerRoutes(svr);
    addAdminJobPages(svr, ctx);
    addAdminSupportPages(svr, ctx);
    addAdminContentPages(svr, ctx);
}

} // namespace tovira
