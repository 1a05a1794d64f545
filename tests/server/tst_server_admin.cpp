// The staff console on a real tovira-server, on each backend: roles refused on the server,
// sessions and their cookies, CSRF tokens, checked uploads, the job flow as the app's work status
// reads it, the audit log, and content and answers the app then loads.
#include "tst_server_common.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>

namespace {

// Runs a real server process and drives its staff console over HTTP like a browser, then checks
// the effect through the app's own API or straight from the database. initTestCase starts the
// server, adds a consultant and a support account from the command line, signs in one Console per
// role and creates two jobs, one of them assigned to the consultant. The later tests share that
// server, those consoles and those jobs, and Qt Test runs them in declaration order, so a test
// that ends a shared session or moves a shared job affects those after it. Tests that end sessions
// or exhaust sign-in attempts therefore use accounts of their own.
struct Page {
    int status = 0;
    std::string body, location;
    httplib::Headers headers;
    // Gives the first match only, or an empty string when the header is absent. Headers is a
    // multimap, so a response with several Set-Cookie lines shows just one of them here; keep
    // walks them all.
    std::string header(const char *name) const
    {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
};

// A browser's part: a cookie jar, the page's CSRF token, form posts and raw-body uploads.
class Console {
public:
    explicit Console(const ServerProcess &srv) : m_client(srv.host().toStdString(), srv.port()) {}

    std::map<std::string, std::string> cookies;
    // Sent by act and upload. It changes only when readToken finds a token in a page, so a console
    // that has just signed in by hand must read one before it can act.
    std::string csrf;
    // Added to each request until cleared. Tests use it for proxy headers and for a token sent as
    // a header.
    httplib::Headers extra;

    // The HTTP client does not follow redirects by default, so a 303 arrives here as a status with
    // its Location, which is what many checks compare.
    Page get(const std::string &path) { return keep(m_client.Get(path.c_str(), headers())); }
    Page post(const std::string &path, const std::string &form)
    {
        return keep(m_client.Post(path.c_str(), headers(), form, "application/x-www-form-urlencoded"));
    }
    // A form post with the page's token.
    Page act(const std::string &path, const std::string &form = {})
    {
        // The token is hex digits and needs no escaping, but form goes out as given: callers
        // percent-encode their own values, such as %23 for a hash sign.
        return post(path, "csrf=" + csrf + (form.empty() ? "" : "&" + form));
    }
    Page upload(const std::string &path, const std::string &body, const std::string &type, bool withToken = true)
    {
        // The body is the raw file, so there is no form field to hold the token and it travels as
        // a header instead.
        httplib::Headers h = headers();
        if (withToken)
            h.emplace("X-CSRF-Token", csrf);
        return keep(m_client.Post(path.c_str(), h, body, type));
    }

    // Signs in; a first sign-in chooses newPassword. Returns the status of the sign-in post.
    int signIn(const std::string &phone, const std::string &password, const std::string &newPassword = {})
    {
        // Loading the sign-in page sets the tq_login cookie, and the same value must come back as
        // the form's csrf field. Each attempt loads the page anew, so it has a current token.
        Page login = get("/admin/login");
        const std::string token = cookies["tq_login"];
        Page done = post("/admin/login", "csrf=" + token + "&phone=" + phone + "&password=" + password);
        if (done.status != 303)
            return done.status;
        // The password page is reachable even while a new password is still due, so it serves to
        // pick up the session's token in both cases. The token stays valid after the password
        // change, and callers go on to act with it.
        Page pw = get("/admin/password");
        readToken(pw);
        if (!newPassword.empty())
            act("/admin/password", "current=" + password + "&fresh=" + newPassword + "&again=" + newPassword);
        // The result of the password change is not reported here; if it failed, the console's next
        // page request would be redirected to the password page.
        return done.status;
    }
    void readToken(const Page &page)
    {
        // A page without a token field leaves the earlier token in place.
        static const QRegularExpression re(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]+)\""));
        auto m = re.match(QString::fromStdString(page.body));
        if (m.hasMatch())
            csrf = m.captured(1).toStdString();
    }

private:
    httplib::Headers headers() const
    {
        // Cookies are joined into one header, as in "a=1; b=2". With an empty jar no Cookie header
        // is sent at all.
        httplib::Headers h = extra;
        std::string jar;
        for (const auto &[k, v] : cookies)
            jar += (jar.empty() ? "" : "; ") + k + "=" + v;
        if (!jar.empty())
            h.emplace("Cookie", jar);
        return h;
    }
    // Each response passes through here, so the jar is up to date before the next request. A
    // connection failure gives a Page with status 0, which matches no expected status and so fails
    // the check.
    Page keep(const httplib::Result &res)
    {
        Page p;
        if (!res)
            return p;
        p.status = res->status;
        p.body = res->body;
        p.headers = res->headers;
        p.location = res->get_header_value("Location");
        for (const auto &[k, v] : res->headers) {
            if (k != "Set-Cookie")
                continue;
            // For "tq_staff=abc; Path=/admin", eq is 8 and semi is 12, so the value is the 3
            // characters from position 9. Without a semicolon the length becomes very large and
            // substr stops at the end of the string.
            auto eq = v.find('='), semi = v.find(';');
            const std::string value = v.substr(eq + 1, semi - eq - 1);
            // A server deletes a cookie by sending it empty or with Max-Age=0. Dropping it from
            // the jar makes sign-out look as it does in a browser.
            if (value.empty() || v.find("Max-Age=0") != std::string::npos)
                cookies.erase(v.substr(0, eq));
            else
                cookies[v.substr(0, eq)] = value;
        }
        return p;
    }
    httplib::Client m_client;
};

const std::string kPdf = "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
// The 8-byte PNG signature followed by zeros, not a picture that could be drawn. Banner uploads
// accept it, so tests that use it must not expect the image to be decoded.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0');

// The customer name carries markup on purpose: jobFlowAsTheAppReadsIt checks that the console
// escapes it. District 47 is what that test filters the job list by. In these tests type 1 is used
// for work with one lead and type 3 for work with two.
json serviceBody(int type, const std::string &detail)
{
    return json{{"typeOfRequirementId", type}, {"districtId", 47}, {"thanaId", 365}, {"addressLine1", "Road 3, Savar"},
                {"customerName", "Rafiq <i>Ahmed</i>"}, {"customerPhoneNo", "01711000000"}, {"requirementDetail", detail},
                {"IsCampaignLead", false}, {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
}

} // namespace

class TestServerAdmin : public QObject {
    Q_OBJECT

private:
    // Declared before the consoles, so it is destroyed after them.
    ServerProcess srv;
    std::map<std::string, std::unique_ptr<Console>> staff; // by role
    // assignedWork belongs to the consultant and otherWork to nobody. work is the upload test's
    // job, kept between its data rows.
    std::string consultantId, assignedWork, otherWork, work;

    // Runs the server binary as a command-line tool on the database the running server uses. On
    // success its trimmed output is the one-time password for the first sign-in; a timeout or a
    // non-zero exit code gives an empty string, which callers test for.
    std::string addStaff(const char *phone, const char *role, const char *name)
    {
        QProcess tool;
        tool.start(QStringLiteral(QUELLIX_SERVER_BIN),
                   {QStringLiteral("staff"), QStringLiteral("add"), QStringLiteral("--db"), srv.dbPath(),
                    QStringLiteral("--phone"), QString::fromLatin1(phone), QStringLiteral("--role"),
                    QString::fromLatin1(role), QStringLiteral("--name"), QString::fromLatin1(name)});
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return {};
        const QByteArray out = tool.readAllStandardOutput();
        return out.trimmed().toStdString();
    }
    // A new request of the demo customer; returns its work number.
    std::string newJob(int type, const std::string &detail)
    {
        // Signs in afresh for each job, so the customer's session does not depend on earlier
        // tests.
        Api app(srv);
        login(app, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        Reply r = app.post(ext("requestServiceExt"), serviceBody(type, detail));
        if (r.status != 201)
            qWarning("new job: %s", r.raw.c_str());
        // An empty string means the request was refused; the warning above has printed the
        // server's answer.
        return r.status == 201 ? r.data()["workId"].get<std::string>() : std::string();
    }
    json appJob(const std::string &workId)
    {
        Api app(srv);
        login(app, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        // The named variable keeps the reply alive for the whole loop, whatever data() hands out.
        const Reply list = app.get(ext("requestServiceExt"));
        for (const auto &r : list.data())
            if (r["workId"] == workId)
                return r;
        // A null value when the work is not in the customer's list; callers check is_object or
        // fail on the fields they read.
        return json();
    }
    int demoPoints()
    {
        return dbInt(srv, QStringLiteral("SELECT points FROM users WHERE phone = '%1'").arg(ServerProcess::kDemoPhone));
    }
    // at() throws for a role that has no console, where operator[] would add a null pointer and
    // dereference it.
    Console &as(const std::string &role) { return *staff.at(role); }

private slots:
    void initTestCase()
    {
        QVERIFY2(srv.start(), qPrintable(srv.errorString()));
        // The output is the account's one-time password, used for the sign-in below.
        const std::string consultant = addStaff("01811111111", "consultant", "Karim Uddin");
        const std::string support = addStaff("01822222222", "support", "Rina Das");
        QVERIFY(!consultant.empty() && !support.empty());
        QCOMPARE(addStaff("01811111111", "admin", "Twice"), std::string()); // a number has one account
        for (auto [role, phone, password] : {std::tuple{"admin", "01800000000", std::string("tovira-admin")},
                                             std::tuple{"consultant", "01811111111", consultant},
                                             std::tuple{"support", "01822222222", support}}) {
            staff[role] = std::make_unique<Console>(srv);
            // Each account also chooses a new password here. Until that is done the server leads
            // its pages to the password form and refuses its actions, so none of the later tests
            // would get through.
            QCOMPARE(as(role).signIn(phone, password, "a-good-password-" + std::string(role)), 303);
        }
        consultantId = dbRows(srv, QStringLiteral("SELECT id FROM staff WHERE phone = '01811111111'")).value(0).value(0).toStdString();
        assignedWork = newJob(1, "assigned");
        otherWork = newJob(1, "someone else's");
        // This assignment gives the consultant access to the job, and it is also the first audit
        // entry that jobFlowAsTheAppReadsIt expects.
        QCOMPARE(as("admin").act("/admin/jobs/" + assignedWork + "/assign", "staff=" + consultantId).status, 303);
    }

    // A path starting with "POST " is sent as a form with nothing but the token; the others are
    // fetched. The three numbers are the status each role must get.
    void rolesAreEnforcedOnTheServer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("admin");
        QTest::addColumn<int>("consultant");
        QTest::addColumn<int>("support");
        QTest::newRow("jobs") << "/admin/jobs" << 200 << 200 << 403;
        QTest::newRow("assigned job") << "/admin/jobs/{assigned}" << 200 << 200 << 403;
        QTest::newRow("another's job") << "/admin/jobs/{other}" << 200 << 403 << 403;
        // Support gets 403 rather than 404: the role is checked before the job is looked up, so
        // the answer does not reveal whether a job exists.
        QTest::newRow("unknown job") << "/admin/jobs/99999999" << 404 << 404 << 403;
        // Neither job has a picture: those who may see the job are told so, the others are refused.
        QTest::newRow("picture of the assigned job") << "/admin/jobs/{assigned}/picture" << 404 << 404 << 403;
        QTest::newRow("picture of another's job") << "/admin/jobs/{other}/picture" << 404 << 403 << 403;
        QTest::newRow("complaints") << "/admin/complaints" << 200 << 403 << 200;
        QTest::newRow("customers") << "/admin/customers?phone=01700000000" << 200 << 403 << 200;
        QTest::newRow("shades") << "/admin/shades" << 200 << 403 << 403;
        QTest::newRow("shades csv") << "/admin/shades.csv" << 200 << 403 << 403;
        QTest::newRow("banners") << "/admin/banners" << 200 << 403 << 403;
        QTest::newRow("faq") << "/admin/faq" << 200 << 403 << 403;
        QTest::newRow("campaigns") << "/admin/campaigns" << 200 << 403 << 403;
        QTest::newRow("leads csv") << "/admin/campaigns/leads.csv" << 200 << 403 << 403;
        QTest::newRow("staff") << "/admin/staff" << 200 << 403 << 403;
        QTest::newRow("audit") << "/admin/audit" << 200 << 403 << 403;
        // A 400 for the admin means the role check was passed and the empty form was then
        // rejected, so the row proves access without adding an account. Several rows below work
        // the same way.
        QTest::newRow("post: add staff") << "POST /admin/staff" << 400 << 403 << 403;
        // This one does succeed for the admin: without a staff field the job stays unassigned,
        // which the list filters in jobFlowAsTheAppReadsIt rely on.
        QTest::newRow("post: assign") << "POST /admin/jobs/{other}/assign" << 303 << 403 << 403;
        QTest::newRow("post: move another's lead") << "POST /admin/jobs/{other}/leads/{other}01/stage" << 400 << 403 << 403;
        QTest::newRow("post: points") << "POST /admin/customers/00000000-0000-4000-8000-000000000000/points" << 400 << 403
                                      << 403;
        QTest::newRow("post: answer") << "POST /admin/complaints/99999/answer" << 400 << 403 << 400;
        QTest::newRow("post: shade") << "POST /admin/shades" << 400 << 403 << 403;
    }
    // Fills in the job numbers, then sends the same request as each role in turn. The token is
    // valid in each case, so a 403 comes from the role and not from the CSRF check.
    void rolesAreEnforcedOnTheServer()
    {
        QFETCH(QString, path);
        QFETCH(int, admin);
        QFETCH(int, consultant);
        QFETCH(int, support);
        std::string p = path.toStdString();
        // Replaces each occurrence, since a lead's number repeats that of its job: with otherWork
        // at 10002, "{other}/leads/{other}01" becomes "10002/leads/1000201".
        for (auto [key, value] : {std::pair{"{assigned}", assignedWork}, std::pair{"{other}", otherWork}})
            for (size_t at; (at = p.find(key)) != std::string::npos;)
                p.replace(at, std::strlen(key), value);
        for (auto [role, expected] : {std::pair{"admin", admin}, std::pair{"consultant", consultant}, std::pair{"support", support}}) {
            Page page = p.rfind("POST ", 0) == 0 ? as(role).act(p.substr(5)) : as(role).get(p);
            QVERIFY2(page.status == expected, qPrintable(QStringLiteral("%1 got %2").arg(role).arg(page.status)));
            // The policy must open with this directive on refusals and error pages too, not only
            // on pages that were granted.
            QCOMPARE(page.header("Content-Security-Policy").find("default-src 'none'"), size_t(0));
        }
    }

    void sessionsAndTheirCookies()
    {
        // A separate account, because this test locks it out, changes its password twice and
        // expires its sessions.
        const std::string first = addStaff("01833333333", "admin", "Session Test");
        Console c(srv);
        // Without a session: pages lead to the sign-in, actions are refused.
        QCOMPARE(c.get("/admin/jobs").location, std::string("/admin/login"));
        QCOMPARE(c.post("/admin/shades", "csrf=x").status, 401);
        // A session cookie of plausible length that the server did not issue counts as no session
        // at all.
        c.cookies["tq_staff"] = std::string(64, 'a');
        QCOMPARE(c.get("/admin/jobs").status, 303);

        // Wrong passwords, then a wait.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(c.signIn("01833333333", "wrong-password"), 401);
        // The password is right this time and is still refused: after five failures the wait comes
        // before the password is considered.
        QCOMPARE(c.signIn("01833333333", first), 429);
        // Removes the recorded attempts for this number, so that the test need not sit out the
        // wait.
        dbRows(srv, QStringLiteral("DELETE FROM rate_events WHERE key = 'staff:01833333333'"));

        c.get("/admin/login");
        // Posted by hand, because signIn returns only the status and the Set-Cookie header is
        // needed here. The session still has to choose a password afterwards.
        Page in = c.post("/admin/login", "csrf=" + c.cookies["tq_login"] + "&phone=01833333333&password=" + first);
        QCOMPARE(in.status, 303);
        const std::string cookie = in.header("Set-Cookie");
        // Max-Age is in seconds, so 28800 is 8 hours. Path limits the cookie to the console's own
        // pages.
        for (const char *attribute : {"HttpOnly", "SameSite=Strict", "Path=/admin", "Max-Age=28800"})
            QVERIFY2(cookie.find(attribute) != std::string::npos, cookie.c_str());
        QVERIFY2(cookie.find("Secure") == std::string::npos, "no Secure flag over plain HTTP without a trusted proxy");
        // Looking up the raw cookie value finds nothing, so someone who can read the table cannot
        // use a row as a cookie.
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM staff_sessions WHERE hash = '%1'")
                                .arg(QString::fromStdString(c.cookies["tq_staff"]))),
                 0); // only its hash is kept
        c.readToken(c.get("/admin/password"));
        QCOMPARE(c.act("/admin/password", "current=" + first + "&fresh=session-pass-1&again=session-pass-1").status, 303);
        QCOMPARE(c.get("/admin/jobs").status, 200);

        // A change of password ends the account's other sessions; signing out ends this one.
        Console other(srv);
        QCOMPARE(other.signIn("01833333333", "session-pass-1"), 303);
        QCOMPARE(other.get("/admin/jobs").status, 200);
        // other makes the change and stays signed in; c, on the same account, is signed out.
        other.act("/admin/password", "current=session-pass-1&fresh=session-pass-2&again=session-pass-2");
        QCOMPARE(c.get("/admin/jobs").status, 303);
        QCOMPARE(other.get("/admin/jobs").status, 200);
        // Signing out may clear the browser's cookie as well, so the old jar is put back. The
        // redirect that follows shows that the server itself ended the session.
        const auto jar = other.cookies;
        QCOMPARE(other.act("/admin/logout").status, 303);
        other.cookies = jar;
        QCOMPARE(other.get("/admin/jobs").status, 303);

        // An expired session is no session.
        QCOMPARE(c.signIn("01833333333", "session-pass-2"), 303);
        QCOMPARE(c.get("/admin/jobs").status, 200);
        // Moves the expiry of the account's sessions into the past, so a cookie that worked a
        // moment ago must now lead to the sign-in page.
        dbRows(srv, QStringLiteral("UPDATE staff_sessions SET expires_at = 1 WHERE staff_id = "
                                   "(SELECT id FROM staff WHERE phone = '01833333333')"));
        QCOMPARE(c.get("/admin/jobs").location, std::string("/admin/login"));
    }

    // Follows one support account through being switched off, switched on again and given a new
    // password, with a session open at each step to show when it ends.
    void staffAccountsEndWithTheirSessions()
    {
        const std::string first = addStaff("01844444444", "support", "Leaving Soon");
        Console leaver(srv);
        QCOMPARE(leaver.signIn("01844444444", first, "leaving-pass-1"), 303);
        QCOMPARE(leaver.get("/admin/complaints").status, 200);
        const std::string id = dbRows(srv, QStringLiteral("SELECT id FROM staff WHERE phone = '01844444444'")).value(0).value(0).toStdString();
        const std::string self = dbRows(srv, QStringLiteral("SELECT id FROM staff WHERE phone = '01800000000'")).value(0).value(0).toStdString();
        Console &a = as("admin");
        // An admin cannot switch off the account they are signed in with; the conflict leaves it
        // active for the rest of the tests.
        QCOMPARE(a.act("/admin/staff/" + self + "/active", "active=0").status, 409);
        QCOMPARE(a.act("/admin/staff/" + id + "/active", "active=0").status, 303);
        // The open session ends at once, not just at the next sign-in.
        QCOMPARE(leaver.get("/admin/complaints").status, 303);
        // The answer is the same 401 as for a wrong password, so it does not tell that the account
        // exists but is switched off.
        QCOMPARE(Console(srv).signIn("01844444444", "leaving-pass-1"), 401);
        // An inactive account has to be made active before its password can be reset.
        QCOMPARE(a.act("/admin/staff/" + id + "/reset").status, 404);
        QCOMPARE(a.act("/admin/staff/" + id + "/active", "active=1").status, 303);
        // A new one-time password: shown once, the old password and sessions end.
        QCOMPARE(leaver.signIn("01844444444", "leaving-pass-1"), 303);
        // Answers with a page instead of a redirect, because the new password appears in this
        // response.
        const Page issued = a.act("/admin/staff/" + id + "/reset");
        QCOMPARE(issued.status, 200);
        const auto m = QRegularExpression(QStringLiteral("id=\"one-time-password\">([a-z2-9]{12})<")).match(QString::fromStdString(issued.body));
        QVERIFY(m.hasMatch());
        QCOMPARE(leaver.get("/admin/complaints").status, 303);
        QCOMPARE(Console(srv).signIn("01844444444", "leaving-pass-1"), 401);
        Console back(srv);
        QCOMPARE(back.signIn("01844444444", m.captured(1).toStdString()), 303);
        // signIn was given no new password, so the session is open but is still led to the
        // password form.
        QCOMPARE(back.get("/admin/complaints").location, std::string("/admin/password"));
    }

    void secureCookieBehindTls()
    {
        // A separate process, since the proxy option is given at start. Its demo admin still has
        // the starting password, which initTestCase has replaced on the shared server.
        ServerProcess proxied;
        QVERIFY2(proxied.start({QStringLiteral("--trust-proxy")}), qPrintable(proxied.errorString()));
        Console c(proxied);
        // With --trust-proxy the server believes these headers and treats the request as HTTPS
        // although the connection itself is plain HTTP. Without the option no Secure flag is set,
        // as sessionsAndTheirCookies checks.
        c.extra = {{"X-Forwarded-Proto", "https"}, {"X-Forwarded-For", "203.0.113.9"}};
        c.get("/admin/login");
        Page in = c.post("/admin/login", "csrf=" + c.cookies["tq_login"] + "&phone=01800000000&password=tovira-admin");
        QCOMPARE(in.status, 303);
        QVERIFY2(in.header("Set-Cookie").find("; Secure") != std::string::npos, in.header("Set-Cookie").c_str());
        // The published demo password only leads to choosing a new one.
        QCOMPARE(c.get("/admin/jobs").location, std::string("/admin/password"));
        c.readToken(c.get("/admin/password"));
        // The token was just read and is valid, so this refusal comes from the password change
        // that is still due.
        QCOMPARE(c.act("/admin/jobs/10002/leads/1000201/stage", "stage=WON").status, 403);
        QCOMPARE(c.act("/admin/password", "current=tovira-admin&fresh=short&again=short").status, 400);
    }

    // The words in braces stand for live tokens that csrfTokens fills in. A form post that is
    // accepted redirects with 303, while one with the token in a header gets a plain 200.
    void csrfTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("asHeader");
        QTest::addColumn<int>("status");
        QTest::newRow("none") << "" << false << 403;
        // As long as a real token and made of hex digits, so it is refused for its value and not
        // its form.
        QTest::newRow("wrong") << "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" << false << 403;
        QTest::newRow("another session's") << "{support}" << false << 403;
        QTest::newRow("own, in the form") << "{own}" << false << 303;
        QTest::newRow("own, as the header") << "{own}" << true << 200;
    }
    void csrfTokens()
    {
        QFETCH(QString, token);
        QFETCH(bool, asHeader);
        QFETCH(int, status);
        Console &admin = as("admin");
        const std::string sent = token == "{own}" ? admin.csrf : token == "{support}" ? as("support").csrf : token.toStdString();
        // Comparing the count before and after shows that a refused post wrote nothing, which the
        // status alone would not prove.
        const int before = dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM campaigns"));
        Page p;
        if (asHeader) {
            admin.extra = {{"X-CSRF-Token", sent}};
            p = admin.post("/admin/campaigns", "name=Winter");
            // The console is shared, so the header must be gone before the checks below can end
            // the function early.
            admin.extra.clear();
        } else {
            // With no token the field is left out entirely instead of being sent empty.
            p = admin.post("/admin/campaigns", (sent.empty() ? "" : "csrf=" + sent + "&") + "name=Winter");
        }
        QCOMPARE(p.status, status);
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM campaigns")), before + (status < 400 ? 1 : 0));
        // Signing in needs the sign-in page's own token too.
        Console stranger(srv);
        // The password is the right one, so only the made-up token can be the cause of the 403.
        QCOMPARE(stranger.post("/admin/login", "csrf=abc&phone=01800000000&password=a-good-password-admin").status, 403);
    }

    void uploadsAreCheckedByContent_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << QByteArray() << "application/pdf" << 400;
        QTest::newRow("picture named a PDF") << QByteArray::fromStdString(kPng) << "application/pdf" << 415;
        QTest::newRow("PDF named a picture") << QByteArray::fromStdString(kPdf) << "image/png" << 415;
        QTest::newRow("text") << QByteArray("hello") << "text/plain" << 415;
        // Starts as a valid PDF, so its size alone is the reason for the refusal.
        QTest::newRow("over 1 MiB") << QByteArray::fromStdString(kPdf + std::string(1024 * 1024, ' ')) << "application/pdf"
                                    << 413;
        // Parameters after the content type must not make the upload fail.
        QTest::newRow("a PDF") << QByteArray::fromStdString(kPdf) << "application/pdf; charset=binary" << 200;
    }
    // Uploads an estimate for the job's first lead and checks three results together: the response
    // status, the stage the app sees and the number of files on disk. A refused upload may change
    // neither of the last two.
    void uploadsAreCheckedByContent()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, type);
        QFETCH(int, status);
        // Refused rows share one job, which has to stay at NEW throughout; the accepted row gets a
        // fresh job because it moves the lead on.
        if (work.empty() || status == 200)
            work = newJob(1, "upload check");
        const QDir estimates(srv.assetsDir() + QStringLiteral("/estimates"));
        const auto filesBefore = estimates.entryList(QDir::Files).size();
        Page p = as("admin").upload("/admin/jobs/" + work + "/leads/" + work + "01/estimate", body.toStdString(),
                                    type.toStdString());
        QCOMPARE(p.status, status);
        const json job = appJob(work);
        QVERIFY2(job.is_object(), work.c_str());
        const json lead = job["serviceRequisitionDetails"][0];
        QCOMPARE(lead["stage"].get<std::string>(), std::string(status == 200 ? "WIP" : "NEW"));
        // A refused upload must not leave a partial file behind, and an accepted one adds exactly
        // one.
        QCOMPARE(estimates.entryList(QDir::Files).size(), filesBefore + (status == 200 ? 1 : 0));
        if (status == 200) {
            // The stored name is digits, a hyphen and 32 hex digits. The app then fetches it by
            // that relative path and must get the uploaded bytes back unchanged.
            const std::string url = lead["financialEstimateUrl"][0]["reportUrl"].get<std::string>();
            QVERIFY2(QRegularExpression(QStringLiteral("^estimates/\\d+-[0-9a-f]{32}\\.pdf$")).match(QString::fromStdString(url)).hasMatch(),
                     url.c_str());
            Api api(srv);
            QCOMPARE(api.file(url).raw, kPdf);
        }
    }

    // Takes the assigned job from NEW to CLOSED as the consultant, trying wrong steps on the way,
    // then repeats part of the flow on a job with two leads. It needs assignedWork to be at NEW
    // still.
    void jobFlowAsTheAppReadsIt()
    {
        Console &c = as("consultant");
        const std::string w = assignedWork, wd = assignedWork + "01", base = "/admin/jobs/" + assignedWork + "/leads/" + wd;
        // A baseline instead of a fixed number, because other tests change the same customer's
        // balance.
        const int points = demoPoints();
        // Stages go one way only, each with what it needs.
        QCOMPARE(c.act(base + "/stage", "stage=WON").status, 409);
        QCOMPARE(c.act(base + "/stage", "stage=CLOSED").status, 409);
        QCOMPARE(c.act(base + "/stage", "stage=WIP").status, 400); // an estimate comes with its upload
        // The upload itself moves the lead from NEW to WIP. A second one is refused, which is why
        // the app later finds exactly one estimate.
        QCOMPARE(c.upload(base + "/estimate", kPdf, "application/pdf").status, 200);
        QCOMPARE(c.upload(base + "/estimate", kPdf, "application/pdf").status, 409);
        QCOMPARE(c.act(base + "/stage", "stage=WON").status, 303);
        // A refused amount leaves the lead at WON, so the next call can still complete it.
        QCOMPARE(c.upload(base + "/complete?amount=0", kPdf, "application/pdf").status, 400);
        QCOMPARE(c.upload(base + "/complete?amount=31250", kPdf, "application/pdf").status, 200);
        // One point for each full 100 of the amount: 31250 / 100 is 312.5, rounded down to 312.
        QCOMPARE(demoPoints(), points + 312);
        QCOMPARE(c.act(base + "/stage", "stage=CLOSED").status, 303);
        QCOMPARE(c.act(base + "/stage", "stage=LOST").status, 409);
        QCOMPARE(demoPoints(), points + 312); // credited once

        const json job = appJob(w);
        QCOMPARE(job["stage"].get<std::string>(), std::string("CLOSED"));
        QCOMPARE(job["serviceRequisitionDetails"][0]["colorConsultantName"].get<std::string>(), std::string("Karim Uddin"));
        QCOMPARE(job["serviceRequisitionDetails"][0]["financialEstimateUrl"].size(), size_t(1));
        QCOMPARE(job["paymentSlipUrl"].size(), size_t(1));

        // Who did what, in order.
        const auto audit = dbRows(srv, QStringLiteral("SELECT staff_name, action FROM audit_log WHERE subject = 'work %1' "
                                                      "ORDER BY id")
                                           .arg(QString::fromStdString(w)));
        QStringList actions;
        for (const auto &row : audit)
            actions << row.value(0) + QStringLiteral(": ") + row.value(1);
        const QString k = QStringLiteral("Karim Uddin (consultant): lead ") + QString::fromStdString(wd);
        // Only steps that took effect are listed; the refused attempts above leave no entry. The
        // first entry is from initTestCase.
        QCOMPARE(actions, (QStringList{QStringLiteral("Demo Admin (admin): assigned"), k + QStringLiteral(" WIP"),
                                       k + QStringLiteral(" WON"), k + QStringLiteral(" COMPLETED"), k + QStringLiteral(" CLOSED")}));

        // Two leads: one lost, the other completed settles the work; advance keeps its own way.
        const std::string two = newJob(3, "two leads");
        Console &a = as("admin");
        const std::string b2 = "/admin/jobs/" + two + "/leads/" + two;
        // A lead can be lost straight from NEW, without an estimate.
        QCOMPARE(a.act(b2 + "02/stage", "stage=LOST").status, 303);
        // Two steps bring the remaining lead from NEW through WIP to WON, which the completion
        // below needs. Each step is logged under the command line's name, hence the count of 2.
        QVERIFY(srv.advance(QString::fromStdString(two)));
        QVERIFY(srv.advance(QString::fromStdString(two)));
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM audit_log WHERE subject = 'work %1' AND staff_name = "
                                           "'tovira-server advance (command line)'")
                                .arg(QString::fromStdString(two))),
                 2);
        QCOMPARE(a.upload(b2 + "01/complete?amount=1000", kPdf, "application/pdf").status, 200);
        const json settled = appJob(two);
        QCOMPARE(settled["serviceRequisitionDetails"][0]["stage"].get<std::string>(), std::string("COMPLETED"));
        QCOMPARE(settled["serviceRequisitionDetails"][1]["stage"].get<std::string>(), std::string("LOST"));
        // Only the completed lead earns points: 1000 / 100 is 10.
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT points_awarded FROM service_requests WHERE work_id = '%1'")
                                .arg(QString::fromStdString(two))),
                 10);
        // The list by stage and consultant; a consultant's list holds only their jobs.
        auto lists = [](const std::string &html, const std::string &work) {
            // The closing quote is part of the match, so job 1000 is not found inside a link to
            // job 10001.
            return html.find("href=\"/admin/jobs/" + work + "\"") != std::string::npos;
        };
        // The job with two leads is settled but at COMPLETED, so it must not appear under CLOSED.
        const std::string closed = a.get("/admin/jobs?stage=CLOSED").body;
        QVERIFY(lists(closed, w) && !lists(closed, two) && !lists(closed, otherWork));
        const std::string byConsultant = a.get("/admin/jobs?consultant=" + consultantId).body;
        QVERIFY(lists(byConsultant, w) && !lists(byConsultant, otherWork));
        // A hyphen selects jobs without a consultant. District 47 comes from serviceBody, so
        // otherWork is listed here but not under district 1.
        const std::string unassigned = a.get("/admin/jobs?consultant=-&district=47").body;
        QVERIFY(!lists(unassigned, w) && lists(unassigned, otherWork));
        QVERIFY(!lists(a.get("/admin/jobs?district=1").body, otherWork));
        // Asking for unassigned jobs does not widen what a consultant sees: the answer is still
        // their own list.
        const std::string own = c.get("/admin/jobs?consultant=-").body;
        QVERIFY(lists(own, w) && !lists(own, otherWork) && !lists(own, two));
        QCOMPARE(a.get("/admin/jobs?page=x").status, 400);

        // Customer text is shown as text.
        const std::string page = a.get("/admin/jobs/" + two).body;
        QVERIFY(page.find("Rafiq &lt;i&gt;Ahmed&lt;/i&gt;") != std::string::npos);
        QVERIFY(page.find("<i>Ahmed") == std::string::npos);
    }

    void answersAndPointsReachTheApp()
    {
        Api app(srv);
        login(app, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        QCOMPARE(app.post(ext("submitComplaintExt"), json{{"complainType", 3}, {"complainDetails", "Late painter"}}).status, 201);
        // Takes the first entry as the complaint just sent. The id is a number, so dump() gives
        // bare digits for the path.
        const std::string id = app.get(ext("submitComplaintExt")).data()[0]["id"].dump();
        Console &s = as("support");
        QCOMPARE(s.act("/admin/complaints/" + id + "/answer", "answer=").status, 400);
        // The text is form-encoded: %2C is a comma and + a space, and the app must read it back
        // decoded. close=1 also closes the complaint.
        QCOMPARE(s.act("/admin/complaints/" + id + "/answer", "answer=Sorry%2C+we+call+you+today.&close=1").status, 303);
        const json mine = app.get(ext("submitComplaintExt")).data()[0];
        QCOMPARE(mine["answer"].get<std::string>(), std::string("Sorry, we call you today."));
        QCOMPARE(mine["status"].get<std::string>(), std::string("CLOSED"));
        QVERIFY(!mine["answered"].is_null());

        const std::string user =
            dbRows(srv, QStringLiteral("SELECT id FROM users WHERE phone = '01700000000'")).value(0).value(0).toStdString();
        const int points = demoPoints();
        Console &a = as("admin");
        QCOMPARE(a.act("/admin/customers/" + user + "/points", "delta=25&reason=").status, 400);
        // One point more than the customer has: with 100 points the delta is -101, which would
        // leave -1, so it is refused as a conflict.
        QCOMPARE(a.act("/admin/customers/" + user + "/points", "delta=-" + std::to_string(points + 1) + "&reason=x").status, 409);
        QCOMPARE(a.act("/admin/customers/" + user + "/points", "delta=25&reason=Goodwill").status, 303);
        // Read through the app's own call, and only the accepted 25 may show; the two refused
        // attempts must not have changed the balance.
        QCOMPARE(app.get(ext("loyaltyDataExt") + std::string(ServerProcess::kDemoPhone)).data()["user"]["points"].get<int>(),
                 points + 25);
        // The log keeps the signed amount together with the reason.
        QCOMPARE(dbRows(srv, QStringLiteral("SELECT detail FROM audit_log WHERE action = 'points adjusted'")).value(0).value(0),
                 QStringLiteral("+25: Goodwill"));
        // Nothing secret is ever on the page.
        const std::string page = a.get("/admin/customers?phone=01700000000").body;
        QVERIFY(page.find("argon2") == std::string::npos && page.find("$argon2id") == std::string::npos);
    }

    // Changes shades, banners, questions and campaigns in the console and reads each back through
    // the app's API, so content that was cached and not refreshed would fail the checks.
    void contentReachesTheApp()
    {
        Console &a = as("admin");
        Api app(srv);
        // Fetches the catalogue on each call, so the result reflects the latest change. A code
        // that is not listed gives a null value.
        auto shade = [&](const std::string &code) {
            const Reply catalogue = app.get(ext("toviraColorCodesExt"));
            for (const auto &s : catalogue.data())
                if (s["shadeCode"] == code)
                    return s;
            return json();
        };
        QCOMPARE(a.act("/admin/shades", "code=qa-1&name=Harbour+Mist&colour=%23102030&family=Blues").status, 303);
        // The code was entered above in lower case and is stored in upper case, so this one counts
        // as a duplicate.
        QCOMPARE(a.act("/admin/shades", "code=QA-1&colour=%23102030&family=Blues").status, 409);
        QCOMPARE(a.act("/admin/shades", "code=bad code&colour=%23102030&family=Blues").status, 400);
        // Colour parts reach the app as decimal text: #102030 has red 0x10, which is "16".
        JCOMPARE(shade("QA-1")["r"], "16");
        JCOMPARE(shade("QA-1")["name"], "Harbour Mist");
        const std::string id = std::to_string(shade("QA-1")["id"].get<int>());
        QCOMPARE(a.act("/admin/shades/" + id + "/retire").status, 303);
        // A retired shade stays in the catalogue and is only marked inactive.
        QCOMPARE(shade("QA-1")["isActive"].get<bool>(), false);
        // CSV: a known code is updated, a new one added; a bad line changes nothing.
        QCOMPARE(a.upload("/admin/shades/import", "code,r,g,b,family,active\nQA-1,1,2,3,Blues,1\nQA-2,4,5,300,Reds\n", "text/csv").status,
                 400);
        // The first file failed only because 300 is above the colour limit of 255. This one also
        // tests CRLF line ends, quoted fields with a comma inside, and a row without its last
        // column, which counts as active.
        QCOMPARE(a.upload("/admin/shades/import", "code,r,g,b,family,active\r\nQA-1,1,2,3,Blues,1\r\n\"QA-2\",4,5,6,\"Reds, warm\"\r\n",
                          "text/csv")
                     .status,
                 200);
        // The import also brings the retired QA-1 back, because its row says active.
        JCOMPARE(json::array({shade("QA-1")["b"], shade("QA-1")["isActive"], shade("QA-2")["g"]}), json::array({"3", true, "5"}));
        // A row without a name keeps the shade's own; a new shade without one is named by its colour.
        JCOMPARE(shade("QA-1")["name"], "Harbour Mist");
        const std::string given = shade("QA-2")["name"].get<std::string>();
        QVERIFY(!given.empty());
        const std::string csv = a.get("/admin/shades.csv").body;
        // The export quotes text fields and leaves numbers bare. The missing active column has
        // become 1.
        QVERIFY(csv.find("\"QA-2\",4,5,6,\"Reds, warm\",1,\"" + given + "\"\n") != std::string::npos);
        QCOMPARE(a.upload("/admin/shades/import", "code,r,g,b,family,active,name\nQA-2,4,5,6,Reds,1,Brick Dust\n", "text/csv").status,
                 200);
        JCOMPARE(shade("QA-2")["name"], "Brick Dust");

        // Banners: shown between their dates, in their order.
        QCOMPARE(a.upload("/admin/banners?name=Gone&starts=2001-01-01&ends=2001-12-31&sequence=0", kPng, "image/png").status, 200);
        // A banner without dates is shown now, while the one above is accepted but lies in the
        // past. Dates in the wrong order are refused.
        QCOMPARE(a.upload("/admin/banners?name=Now&sequence=0", kPng, "image/png").status, 200);
        QCOMPARE(a.upload("/admin/banners?name=Bad&starts=2030-01-02&ends=2030-01-01", kPng, "image/png").status, 400);
        json banners = app.get(ext("loyaltyDataExt")).data()["promotionalBanners"];
        QCOMPARE(banners[0]["name"].get<std::string>(), std::string("Now"));
        for (const auto &b : banners)
            QVERIFY(b["name"] != "Gone" && b["name"] != "Bad");

        // Questions, campaigns.
        QCOMPARE(a.act("/admin/faq", "list=express-painting&title=Do+you+work+on+Fridays%3F&answer=Yes.&sequence=0").status, 303);
        // Sequence 0 puts the new question at the head of the list, so it is looked for at index
        // 0.
        QCOMPARE(app.get("/faq/express-painting").data()[0]["questionTitle"].get<std::string>(),
                 std::string("Do you work on Fridays?"));
        QCOMPARE(a.act("/admin/faq", "list=nowhere&title=x&answer=y&sequence=0").status, 400);
        QCOMPARE(a.act("/admin/campaigns", "name=Monsoon+2026").status, 303);
        const std::string campaign = dbRows(srv, QStringLiteral("SELECT id FROM campaigns WHERE name = 'Monsoon 2026'")).value(0).value(0).toStdString();
        QCOMPARE(a.act("/admin/campaigns/" + campaign + "/start").status, 303);
        QCOMPARE(app.get("/campaign/current").data()["campaignName"].get<std::string>(), std::string("Monsoon 2026"));
        // However many campaigns exist, including those csrfTokens created, only the started one
        // may be active.
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM campaigns WHERE is_active = 1")), 1);
    }

    // Starts a second server on the same database and files, makes a change through the first and
    // waits for the second to serve it.
    void anotherInstanceSeesTheChange()
    {
        ServerProcess second;
        second.useDatabase(srv.dbPath());
        second.useAssetsDir(srv.assetsDir());
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        Api app(second);
        auto hasShade = [&app](const char *code) {
            const Reply catalogue = app.get(ext("toviraColorCodesExt"));
            for (const auto &s : catalogue.data())
                if (s["shadeCode"] == code)
                    return true;
            return false;
        };
        // Also makes the second server serve its catalogue before the change, so a copy it holds
        // would be out of date and must be refreshed.
        QVERIFY(!hasShade("QA-3"));
        QCOMPARE(as("admin").act("/admin/shades", "code=QA-3&colour=%23aabbcc&family=Greys").status, 303);
        // The other instance checks the content version every few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(hasShade("QA-3"), 15000);
    }
};

SERVER_TEST_MAIN(TestServerAdmin)
#include "tst_server_admin.moc"
