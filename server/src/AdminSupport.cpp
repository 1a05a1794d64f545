// Console support: the complaints inbox with answers the customer reads in the app, and customers
// looked up by number with their points, activities and jobs; admins adjust points with a reason.
#include "AdminPage.h"

namespace tovira::admin {

namespace {

// The complaints page checks its filter against this list and also fills its drop-down from it.
// The answer action writes ANSWERED and CLOSED as literals of its own, so a renamed state has to
// change in both places.
const char *kComplaintStates[] = {"OPEN", "ANSWERED", "CLOSED"};

} // namespace

// The pages read and draw, and the two actions write. Each action makes its change and its audit
// entry in one transaction, then hands done the path of the page that shows the result. The role
// masks differ: complaints and lookup are open to kAdmin and kSupport, points only to kAdmin.
void addAdminSupportPages(HardenedServer &svr, ServerContext &)
{
    page(svr, "/admin/complaints", kAdmin | kSupport, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        const Form query = queryOf(req);
        // A missing status and an empty one differ: the bare address shows OPEN complaints, while
        // the "All" option sends an empty value and turns the filter off.
        std::string status = query.count("status") ? field(query, "status") : "OPEN";
        // An unknown status is treated like "All" instead of raising an error, so past this point
        // the value is either empty or one of the listed states.
        if (std::find(std::begin(kComplaintStates), std::end(kComplaintStates), status) == std::end(kComplaintStates))
            status.clear();
        // With 25 rows to a page, the cap of 100000 keeps the offset at or below 2,499,975.
        const int pageNo = int(query.count("page") ? number(query, "page", "The page", 1, 100000) : 1);
        const int per = 25;
        // The status is bound twice: an empty first value makes the condition true for all rows,
        // otherwise the second one filters. One row more than a page is fetched to learn whether a
        // next page exists without a separate count. Page 3 asks for LIMIT 26 OFFSET 50.
        auto q = db.query("SELECT c.id, c.created, t.name, u.full_name, u.phone, c.details, c.status FROM complaints c "
                          "JOIN complaint_types t ON t.id = c.type_id JOIN users u ON u.id = c.user_id "
                          "WHERE (? = '' OR c.status = ?) ORDER BY c.id DESC LIMIT ? OFFSET ?",
                          status, status, per + 1, int64_t(pageNo - 1) * per);
        std::string rows;
        int n = 0;
        while (q.next()) {
            // The 26th row is counted but not drawn, so n ends above per only when more complaints
            // follow. The pager relies on that.
            if (++n > per)
                break;
            std::string details = q.text(5);
            if (details.size() > 140) {
                // The limit is in bytes, so the cut steps back over UTF-8 continuation bytes to
                // the start of a character. With 3-byte letters, 46 of them fill bytes 0 to 137
                // and the next one covers 138 to 140; the cut moves from 140 to 138 and 46 whole
                // letters remain.
                size_t cut = 140;
                while (cut > 0 && (static_cast<unsigned char>(details[cut]) & 0xc0) == 0x80)
                    --cut;
                details = details.substr(0, cut) + "…";
            }
            // Escaping comes after the shortening. The other way round, the cut could fall inside
            // an entity and leave half of it in the page.
            rows += "<tr><td><a href=\"/admin/complaints/" + std::to_string(q.i64(0)) + "\">#" + std::to_string(q.i64(0)) +
                    "</a></td><td>" + dateTime(q.i64(1)) + "</td><td>" + esc(q.text(2)) + "</td><td>" + esc(q.text(3)) +
                    ", " + esc(q.text(4)) + "</td><td>" + esc(details) + "</td><td>" + esc(q.text(6)) + "</td></tr>";
        }
        // This also appears for a page number past the last complaint, since no row comes back
        // then either.
        if (n == 0)
            rows = "<tr><td colspan=\"6\">No complaint here.</td></tr>";
        std::string filter = "<form method=\"get\" action=\"/admin/complaints\" class=\"filters\"><label for=\"status\">"
                             "Show</label><select id=\"status\" name=\"status\"><option value=\"\"" +
                             std::string(status.empty() ? " selected" : "") + ">All</option>";
        // These options carry no value attribute, so the browser submits their text, which is the
        // state itself.
        for (const char *s : kComplaintStates)
            filter += "<option" + std::string(status == s ? " selected" : "") + ">" + s + "</option>";
        filter += "</select><button type=\"submit\">Show</button></form>";
        // The pager gets the current filter along with the path, so moving to another page keeps
        // the chosen state.
        sendHtml(res, layout(who, "Complaints",
                             "<h1>Complaints</h1>" + filter +
                                 "<table><caption>Complaints, newest first</caption><thead><tr><th scope=\"col\">No."
                                 "</th><th scope=\"col\">Filed</th><th scope=\"col\">Type</th><th scope=\"col\">Customer"
                                 "</th><th scope=\"col\">Complaint</th><th scope=\"col\">State</th></tr></thead><tbody>" +
                                 rows + "</tbody></table>" +
                                 pager("/admin/complaints", queryString({{"status", status.empty() ? "" : status}}), pageNo,
                                       n > per)));
    });

    // The pattern admits at most 12 digits, so the CAST to BIGINT in the query can neither fail on
    // letters nor overflow.
    page(svr, R"(/admin/complaints/(\d{1,12}))", kAdmin | kSupport,
         [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
             Db &db = Db::local();
             const std::string id = req.matches[1];
             // The id is bound as text from the path, hence the cast. Both joins are inner: a
             // complaint is found only if its type and its customer exist.
             auto q = db.query("SELECT c.created, t.name, u.full_name, u.phone, c.details, c.status, c.answer, "
                               "c.answered_at, u.id FROM complaints c JOIN complaint_types t ON t.id = c.type_id "
                               "JOIN users u ON u.id = c.user_id WHERE c.id = CAST(? AS BIGINT)",
                               id);
             if (!q.next())
                 throw HttpError(404, "There is no complaint #" + id);
             std::string body = "<h1>Complaint #" + esc(id) + "</h1><dl class=\"facts\"><dt>Filed</dt><dd>" +
                                dateTime(q.i64(0)) + "</dd><dt>Type</dt><dd>" + esc(q.text(1)) +
                                "</dd><dt>Customer</dt><dd><a href=\"/admin/customers?phone=" + esc(q.text(3)) + "\">" +
                                esc(q.text(2)) + ", " + esc(q.text(3)) + "</a></dd><dt>State</dt><dd>" + esc(q.text(5)) +
                                "</dd></dl><h2>Complaint</h2><p class=\"quote\">" + esc(q.text(4)) + "</p>";
             // A positive answered_at is what marks a complaint as answered here, not its status,
             // because a complaint can be closed without any answer.
             if (q.i64(7) > 0)
                 body += "<h2>Answer sent " + dateTime(q.i64(7)) + "</h2><p class=\"quote\">" + esc(q.text(6)) + "</p>";
             // The text area starts with the stored answer, so a second visit edits it instead of
             // starting over. Both buttons are named close, and the browser sends the value of the
             // one pressed: 0 answers, 1 also closes. The 2000 limit is repeated in the action,
             // since a form's maxlength binds only the browser.
             body += "<form method=\"post\" action=\"/admin/complaints/" + esc(id) + "/answer\" class=\"stack\">" +
                     csrfField(who) +
                     "<label for=\"answer\">Answer to the customer (shown in the app)</label><textarea id=\"answer\" "
                     "name=\"answer\" rows=\"6\" maxlength=\"2000\">" +
                     esc(q.text(6)) +
                     "</textarea><div class=\"row\"><button type=\"submit\" name=\"close\" value=\"0\">Send the answer"
                     "</button><button type=\"submit\" name=\"close\" value=\"1\">Send and close</button></div></form>"
                     "<p><a href=\"/admin/complaints\">All complaints</a></p>";
             sendHtml(res, layout(who, "Complaint #" + id, body));
         });

    // The status is written whatever it was before, so sending an answer to a closed complaint
    // puts it back to ANSWERED.
    action(svr, R"(/admin/complaints/(\d{1,12})/answer)", kAdmin | kSupport,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string id = req.matches[1];
               const bool close = field(form, "close") == "1";
               // The last argument is true only when the complaint is not being closed. Closing
               // may come with an empty answer, which the UPDATE below provides for.
               const std::string answer = text(form, "answer", "The answer", 2000, !close);
               Transaction tx(db);
               // An empty answer leaves the stored text and its time alone, so closing without
               // words keeps what the customer was told earlier. A non-empty one replaces both,
               // and even unchanged text gets a new time. The answer is bound three times to match
               // the placeholders, so their order matters.
               db.run("UPDATE complaints SET answer = CASE WHEN ? = '' THEN answer ELSE ? END, "
                      "answered_at = CASE WHEN ? = '' THEN answered_at ELSE CAST(? AS BIGINT) END, status = ? "
                      "WHERE id = CAST(? AS BIGINT)",
                      answer, answer, answer, nowSeconds(), std::string(close ? "CLOSED" : "ANSWERED"), id);
               // No changed row means the id does not exist. The throw leaves before the audit
               // entry and the commit.
               if (db.changes() == 0)
                   throw HttpError(404, "There is no complaint #" + id);
               // The entry is written before the commit, so the answer and its record are stored
               // together or not at all.
               audit(db, who, close ? "complaint closed" : "complaint answered", "complaint " + id, answer);
               tx.commit();
               done(req, res, "/admin/complaints/" + id);
           });

    page(svr, "/admin/customers", kAdmin | kSupport, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        // Spaces around a pasted number would defeat the exact match in the query. Spaces inside
        // the number stay and lead to the "No customer" message.
        const std::string phone = trimSpaces(field(queryOf(req), "phone"));
        std::string body = "<h1>Customers</h1><form method=\"get\" action=\"/admin/customers\" class=\"filters\" "
                           "role=\"search\"><label for=\"phone\">Mobile number</label><input id=\"phone\" name=\"phone\" "
                           "inputmode=\"numeric\" maxlength=\"11\" required value=\"" +
                           esc(phone) + "\"><button type=\"submit\">Look up</button></form>";
        if (!phone.empty()) {
            // The LEFT JOIN keeps customers who have no district; an inner join would report them
            // as unknown.
            auto q = db.query("SELECT u.id, u.full_name, u.phone, u.email, u.address, ds.name, u.points, u.created, "
                              "u.is_ambassador, u.referral_code FROM users u LEFT JOIN districts ds ON ds.id = u.district_id "
                              "WHERE u.phone = ?",
                              phone);
            if (!q.next()) {
                body += "<p role=\"status\">No customer has the number " + esc(phone) + ".</p>";
            } else {
                const std::string userId = q.text(0);
                const int64_t points = q.i64(6);
                body += "<h2>" + esc(q.text(1)) + "</h2><dl class=\"facts\"><dt>Mobile</dt><dd>" + esc(q.text(2)) +
                        "</dd><dt>Email</dt><dd>" + esc(q.text(3)) + "</dd><dt>Address</dt><dd>" + esc(q.text(4)) + ", " +
                        esc(q.text(5)) + "</dd><dt>Loyalty points</dt><dd id=\"points\">" + std::to_string(points) +
                        "</dd><dt>Referral code</dt><dd>" + esc(q.text(9)) + (q.flag(8) ? " (ambassador)" : "") +
                        "</dd><dt>Customer since</dt><dd>" + dateTime(q.i64(7)) + "</dd></dl>";
                // The columns of q have all been read by now. The queries below need only userId,
                // which was copied out.
                q.run();
                // The points action accepts kAdmin alone, so the form is drawn just for that role.
                // Leaving it out is a courtesy to support staff; the action's own role mask is
                // what enforces the rule.
                if (who.roleBit() == kAdmin)
                    body += "<h3>Adjust points</h3><form method=\"post\" action=\"/admin/customers/" + esc(userId) +
                            "/points\" class=\"stack\">" + csrfField(who) +
                            "<label for=\"delta\">Points to add (negative to take off)</label><input id=\"delta\" "
                            "name=\"delta\" required inputmode=\"numeric\" pattern=\"-?[0-9]+\" maxlength=\"7\">"
                            "<label for=\"reason\">Reason (recorded)</label><input id=\"reason\" name=\"reason\" required "
                            "maxlength=\"200\"><button type=\"submit\">Adjust</button></form>";
                body += "<h3>Jobs</h3><ul>";
                {
                    // Each of the three lists has a block of its own, so its query object is gone
                    // before the next query starts.
                    auto j = db.query("SELECT r.work_id, r.created, st.name FROM service_requests r JOIN service_types st "
                                      "ON st.id = r.type_id WHERE r.user_id = ? ORDER BY r.created DESC LIMIT 50",
                                      userId);
                    bool any = false;
                    while (j.next()) {
                        any = true;
                        // The parts are escaped here, so the label goes into the link or the plain
                        // item as it is. Escaping it again would show entities as text.
                        const std::string label = "Work " + esc(j.text(0)) + ", " + esc(j.text(2)) + ", " + dateTime(j.i64(1));
                        body += "<li>" +
                                (who.roleBit() == kAdmin ? "<a href=\"/admin/jobs/" + esc(j.text(0)) + "\">" + label + "</a>"
                                                         : label) +
                                "</li>";
                    }
                    if (!any)
                        body += "<li>None</li>";
                }
                body += "</ul><h3>Activities</h3><ul>";
                {
                    auto a = db.query("SELECT created, stage, location, total_cost, points FROM activities WHERE user_id = ? "
                                      "ORDER BY created DESC LIMIT 50",
                                      userId);
                    bool any = false;
                    while (a.next()) {
                        any = true;
                        body += "<li>" + dateTime(a.i64(0)) + ": " + esc(a.text(1)) + ", " + esc(a.text(2)) + ", " +
                                std::to_string(a.i64(3)) + " BDT, " + std::to_string(a.i64(4)) + " points</li>";
                    }
                    if (!any)
                        body += "<li>None</li>";
                }
                body += "</ul><h3>Point adjustments</h3><ul>";
                {
                    // The subject must match, letter for letter, the one the points action passes
                    // to audit. If the two drift apart, this list turns empty without any error.
                    auto a = db.query("SELECT at, staff_name, detail FROM audit_log WHERE subject = ? ORDER BY id DESC",
                                      "customer " + userId);
                    bool any = false;
                    while (a.next()) {
                        any = true;
                        body += "<li>" + dateTime(a.i64(0)) + " by " + esc(a.text(1)) + ": " + esc(a.text(2)) + "</li>";
                    }
                    if (!any)
                        body += "<li>None</li>";
                }
                body += "</ul>";
            }
        }
        sendHtml(res, layout(who, "Customers", body));
    });

    // The path takes 36 characters of lower-case hex digits and hyphens; an id in capitals does
    // not match the route.
    action(svr, R"(/admin/customers/([0-9a-f-]{36})/points)", kAdmin,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const std::string userId = req.matches[1];
               const int64_t delta = number(form, "delta", "The points", -1000000, 1000000);
               // A zero would change nothing yet still leave an entry in the audit log.
               if (delta == 0)
                   throw HttpError::field(400, "delta", "The points must not be 0");
               const std::string reason = text(form, "reason", "The reason", 200);
               // Opened before the balance is read, so the check, the update and the audit entry
               // belong to one transaction.
               Transaction tx(db);
               std::string phone;
               {
                   auto q = db.query("SELECT phone, points FROM users WHERE id = ?", userId);
                   if (!q.next())
                       throw HttpError(404, "There is no such customer");
                   phone = q.text(0);
                   // With 30 points, a delta of -50 would give -20 and is refused with 409, while
                   // -30 leaves exactly 0 and passes.
                   if (q.i64(1) + delta < 0)
                       throw HttpError::field(409, "delta",
                                              "The customer has " + std::to_string(q.i64(1)) +
                                                  " points; the balance can't go below 0");
               }
               // The delta is added to the stored value; the balance read above is used only for
               // the check and is not written back.
               db.run("UPDATE users SET points = points + ? WHERE id = ?", delta, userId);
               // Negative numbers bring their own minus, so only a plus has to be added: 50 is
               // recorded as "+50: " and the reason.
               audit(db, who, "points adjusted", "customer " + userId,
                     (delta > 0 ? "+" : "") + std::to_string(delta) + ": " + reason);
               tx.commit();
               // The customer page looks people up by number, not by id, which is why the phone
               // was read inside the transaction.
               done(req, res, "/admin/customers?phone=" + urlEncode(phone));
           });
}

} // namespace tovira::admin

namespace tovira {

// The signed-in customer's complaints with the answers staff gave, newest first: a page when asked
// (?page=N&pageSize=M), else the newest hundred.
void addComplaintAnswerRoutes(HardenedServer &svr)
{
    // The customer comes from the token through requireUser, not from a parameter, so a caller can
    // list only their own complaints.
    svr.Get(std::string(paths::kApi) + "/complaints", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                const std::string user = requireUser(req);
                json list = json::array();
                // pageOf gives no value when neither paging parameter is present; the fallback is
                // then one page of the largest size from the start.
                const Page page = pageOf(req).value_or(Page{kMaxPageSize, 0});
                auto q = db.query("SELECT c.id, c.type_id, t.name, c.details, c.status, c.answer, c.created, c.answered_at "
                                  "FROM complaints c JOIN complaint_types t ON t.id = c.type_id WHERE c.user_id = ? "
                                  "ORDER BY c.id DESC LIMIT ? OFFSET ?",
                                  user, page.limit, page.offset);
                // The app reads these key names, so correcting the spelling of "complainType"
                // would change the response. An unanswered complaint has null in "answered"; both
                // branches are wrapped in json because the conditional needs a single type.
                while (q.next())
                    list.push_back(json{{"id", q.i64(0)},
                                        {"complainType", q.i64(1)},
                                        {"complainTypeName", q.text(2)},
                                        {"complainDetails", q.text(3)},
                                        {"status", q.text(4)},
                                        {"answer", q.text(5)},
                                        {"created", isoTime(q.i64(6))},
                                        {"answered", q.i64(7) > 0 ? json(isoTime(q.i64(7))) : json(nullptr)}});
                reply(res, list);
            }));
}

} // namespace tovira
