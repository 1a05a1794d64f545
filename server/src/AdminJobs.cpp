// Console jobs: the service requests newest first, filtered and paged; a job's page with its
// customer, leads, documents and history; assigning a consultant; moving each lead through its
// stages with the estimate and payment slip uploaded. Consultants reach only the jobs assigned to them.
#include "AdminPage.h"

#include "Jobs.h"
#include "ServiceDesign.h"

#include <filesystem>

namespace tovira::admin {

namespace {

// The list page uses these both to check the stage filter and to fill its menu, so the spelling
// must match the stages stored in leads.
const char *kStages[] = {"NEW", "WIP", "WON", "LOST", "COMPLETED", "CLOSED"};

// An empty staffId means that nobody is assigned; jobFor turns the database NULL into "".
struct Job {
    std::string requestId, workId, userId, staffId;
};

// The job of a work number, if this staff member may see it (404 and 403 otherwise).
Job jobFor(Db &db, const Staff &who, const std::string &workId)
{
    auto q = db.query("SELECT id, user_id, COALESCE(staff_id, '') FROM service_requests WHERE work_id = ?", workId);
    if (!q.next())
        throw HttpError(404, "There is no job " + workId);
    Job job{q.text(0), workId, q.text(1), q.text(2)};
    // Admins pass for any job. A consultant must be the assigned one, so an unassigned job, with
    // its empty staffId, is refused too.
    if (who.roleBit() == kConsultant && job.staffId != who.id)
        throw HttpError(403, "This job is not assigned to you");
    return job;
}

// The lower-cased stage is the CSS class: "WIP" gives class "badge wip" around the text WIP.
std::string stageBadge(const std::string &stage)
{
    std::string cls = stage;
    for (auto &c : cls)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return "<span class=\"badge " + esc(cls) + "\">" + esc(stage) + "</span>";
}

// Each pair is the submitted value and the visible label. Both are escaped here, so callers pass
// plain text; if no value equals chosen, no option is marked as selected.
std::string selectOptions(const std::vector<std::pair<std::string, std::string>> &options, const std::string &chosen)
{
    std::string out;
    for (const auto &[value, label] : options)
        out += "<option value=\"" + esc(value) + "\"" + (value == chosen ? " selected" : "") + ">" + esc(label) +
               "</option>";
    return out;
}

// Gives id and "name (phone)" pairs ready for selectOptions. The phone tells apart consultants
// with the same name, and inactive staff are left out.
std::vector<std::pair<std::string, std::string>> consultants(Db &db)
{
    std::vector<std::pair<std::string, std::string>> list;
    auto q = db.query("SELECT id, full_name, phone FROM staff WHERE role = 'consultant' AND is_active = 1 ORDER BY full_name");
    while (q.next())
        list.push_back({q.text(0), q.text(1) + " (" + q.text(2) + ")"});
    return list;
}

// Stage and label are inserted without escaping, so they must be fixed text from the code, as in
// leadActions. The form posts to the stage route, which takes WON, LOST and CLOSED.
std::string stageForm(const Staff &who, const std::string &base, const std::string &stage, const char *label)
{
    return "<form method=\"post\" action=\"" + esc(base) + "/stage\" class=\"inline\">" + csrfField(who) +
           "<input type=\"hidden\" name=\"stage\" value=\"" + stage + "\"><button type=\"submit\">" + label +
           "</button></form>";
}

// A file sent by the console's script as the request body, with the other fields in the query.
std::string uploadForm(const Staff &who, const std::string &action, const std::string &id, const char *fileLabel,
                       const char *accept, const std::string &extraFields, const char *button)
{
    // Only the action is escaped; id, labels, accept and extraFields must arrive as finished HTML.
    // The empty alert paragraph is a place for an error message.
    return "<form method=\"post\" action=\"" + esc(action) + "\" class=\"stack upload\" data-upload>" + csrfField(who) +
           extraFields + "<label for=\"" + id + "\">" + fileLabel + "</label><input id=\"" + id +
           "\" name=\"file\" type=\"file\" required accept=\"" + accept + "\"><button type=\"submit\">" + button +
           "</button><p class=\"error\" role=\"alert\" aria-live=\"polite\"></p></form>";
}

// Offers the steps that fit the current stage: NEW to WIP with an estimate, WIP to WON, WON to
// COMPLETED with a payment slip, COMPLETED to CLOSED. LOST is offered from the first three stages.
// These are just buttons; the move itself runs through moveAndAudit when the form is posted.
std::string leadActions(const Staff &who, const std::string &workId, const std::string &wd, const std::string &stage)
{
    const std::string base = "/admin/jobs/" + workId + "/leads/" + wd;
    std::string out;
    if (stage == "NEW")
        out += uploadForm(who, base + "/estimate", "estimate-" + wd, "Estimate (PDF)", "application/pdf", "",
                          "Upload the estimate and start (WIP)");
    if (stage == "WIP")
        out += stageForm(who, base, "WON", "Won");
    // The amount travels with the slip because both belong to one step. The work details number in
    // each id keeps labels and inputs paired when the page shows several leads.
    if (stage == "WON")
        out += uploadForm(who, base + "/complete", "payslip-" + wd, "Payment slip (PDF)", "application/pdf",
                          "<label for=\"amount-" + wd + "\">Amount paid (BDT)</label><input id=\"amount-" + wd +
                              "\" name=\"amount\" inputmode=\"numeric\" required pattern=\"[0-9]+\" maxlength=\"9\">",
                          "Upload the payment slip and complete");
    if (stage == "NEW" || stage == "WIP" || stage == "WON")
        out += stageForm(who, base, "LOST", "Lost");
    if (stage == "COMPLETED")
        out += stageForm(who, base, "CLOSED", "Close (payment settled)");
    // LOST and CLOSED reach this point with nothing added, since no step leads out of them.
    return out.empty() ? "<p>No further step.</p>" : out;
}

// A number of the customer's estimate as written: whole numbers as they are, others to two places.
std::string amount(const json &v)
{
    if (v.is_number_integer() || v.is_number_unsigned())
        return v.dump();
    // An absent value arrives as JSON null and, like text, gives an empty table cell instead of an
    // error.
    if (!v.is_number())
        return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v.get<double>());
    std::string out = buf;
    // Drops trailing zeros: "12.50" becomes "12.5", and "3.00" becomes "3.". The always present
    // point stops the trimming, so "100.00" keeps the zeros of its hundred.
    out.erase(out.find_last_not_of('0') + 1);
    // Removes a point left bare by the trimming, so "3." ends as "3".
    if (out.back() == '.')
        out.pop_back();
    return out;
}

// Returns text already escaped for HTML, so it must not go through esc again. A row that is not an
// object, an absent key or a value of another type gives "".
std::string textOf(const json &row, const char *key)
{
    return row.is_object() && row.contains(key) && row[key].is_string() ? esc(row[key].get<std::string>()) : "";
}

// What the customer designed in the app: the painted picture, the shades of its surfaces and the
// estimate made from them.
std::string designSection(Db &db, const Job &job)
{
    bool picture = false;
    std::string estimateText;
    {
        // Asks only whether a picture exists and does not load it; the browser fetches it through
        // the picture route.
        auto q = db.query("SELECT CASE WHEN picture_file IS NULL THEN 0 ELSE 1 END, COALESCE(estimate, '') "
                          "FROM service_requests WHERE id = ?",
                          job.requestId);
        if (q.next()) {
            picture = q.flag(0);
            estimateText = q.text(1);
        }
    }
    // The shades and the parsed estimate come from here. The stored estimate text is passed in
    // because the query above has read it already.
    const ServiceDesign design = loadServiceDesign(db, job.requestId, estimateText);
    std::string out = "<h2>The customer's design</h2>";
    // The note appears only if all three parts are absent; otherwise each part present gets its
    // own block below.
    if (!picture && design.shades.empty() && !design.estimate)
        return out + "<p>The customer sent no picture, shades or estimate with this request.</p>";
    if (picture)
        out += "<figure class=\"design-picture\"><img src=\"/admin/jobs/" + esc(job.workId) +
               "/picture\" alt=\"The customer's painted picture\"><figcaption>Painted in the app by the customer"
               "</figcaption></figure>";
    if (!design.shades.empty()) {
        out += "<table><caption>Shades chosen for each surface</caption><thead><tr><th scope=\"col\">Shade</th>"
               "<th scope=\"col\">Code</th><th scope=\"col\">Name</th><th scope=\"col\">Surface</th></tr></thead><tbody>";
        // A shade may lack its colour or its name and is still listed by its code, with a note in
        // the empty cell, so the customer's choice stays visible.
        for (const auto &s : design.shades)
            out += "<tr><td>" + (s.hex.empty() ? std::string("none") : swatch(s.hex)) + "</td><td>" + esc(s.code) +
                   "</td><td>" + (s.name.empty() ? std::string("<em>no longer on the shade card</em>") : esc(s.name)) +
                   "</td><td>" + esc(s.surface) + "</td></tr>";
        out += "</tbody></table>";
    }
    if (design.estimate) {
        const json &e = *design.estimate;
        out += "<table class=\"estimate\"><caption>The customer's paint estimate</caption><thead><tr>"
               "<th scope=\"col\">Surface</th><th scope=\"col\">Shade</th><th scope=\"col\">Area (m²)</th>"
               "<th scope=\"col\">Litres</th><th scope=\"col\">Packages</th><th scope=\"col\">Price (BDT)</th>"
               "</tr></thead><tbody>";
        // The estimate is stored JSON, so its shape is tested before the loop; without a rows
        // array the table has just its heading and total.
        if (e.contains("rows") && e["rows"].is_array())
            for (const auto &row : e["rows"])
                out += "<tr><td>" + textOf(row, "surface") + "</td><td>" + textOf(row, "code") + "</td><td>" +
                       amount(row.value("area", json())) + "</td><td>" + amount(row.value("litres", json())) +
                       "</td><td>" + textOf(row, "packages") + "</td><td>" + amount(row.value("price", json())) +
                       "</td></tr>";
        out += "</tbody><tfoot><tr><th scope=\"row\" colspan=\"5\">Total</th><td>" +
               amount(e.value("total", json())) + " BDT</td></tr></tfoot></table>";
    }
    return out;
}

// Shared by the three lead routes. The url is the stored upload's path relative to assetsDir, or
// "" when the step has no file; the amount is 0 except for a payment.
void moveAndAudit(Db &db, const Staff &who, const Job &job, const std::string &wd, const std::string &stage,
                  const std::string &url, int64_t amount, const std::string &assetsDir)
{
    try {
        // moveLead calls back with a summary, which becomes the detail of the audit entry. The
        // action reads like "lead 123 WON" and the subject like "work 45"; the history on the job
        // page searches for that exact subject.
        moveLead(db, job.workId, wd, stage, url, amount, [&](const std::string &summary) {
            audit(db, who, "lead " + wd + " " + stage, "work " + job.workId, summary);
        });
    } catch (const DbError &) {
        // Database errors go on unchanged, so they are not reported as a conflict with their text
        // shown to staff. This handler must stand before the broader one, since the first handler
        // that fits is taken.
        throw;
    } catch (const std::runtime_error &e) {
        // The upload was stored before the move was tried, so a refused move has to delete it or
        // it would stay on disk with no document pointing to it. The error code keeps a failed
        // delete from hiding the 409 below.
        if (!url.empty()) {
            std::error_code ec;
            std::filesystem::remove(assetsDir + "/" + url, ec);
        }
        throw HttpError(409, e.what());
    }
}

} // namespace

// Registers the console's job routes, each with the roles that may use it. Handlers that need the
// directories hold ctx by reference, so ctx must outlive the server.
void addAdminJobPages(HardenedServer &svr, ServerContext &ctx)
{
    page(svr, "/admin/jobs", kAdmin | kConsultant, [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
        Db &db = Db::local();
        const Form query = queryOf(req);
        std::string stage = field(query, "stage");
        // An unknown stage is dropped and the list shown unfiltered, instead of failing the
        // request.
        if (std::find(std::begin(kStages), std::end(kStages), stage) == std::end(kStages))
            stage.clear();
        // The "Any" option submits an empty district, so emptiness is tested before number()
        // parses it. 0 then stands for no district filter.
        const int64_t district = query.count("district") && !field(query, "district").empty()
                                     ? number(query, "district", "The district", 0, 100000)
                                     : 0;
        // A consultant's own id replaces whatever the query asks for, which gives the list the
        // same limit that jobFor sets for single jobs. For an admin, "" means anyone and "-" means
        // not assigned.
        std::string consultant = who.roleBit() == kConsultant ? who.id : field(query, "consultant");
        const int pageNo = int(query.count("page") ? number(query, "page", "The page", 1, 100000) : 1);
        const int per = 25;
        // An empty stage, district 0 or an empty consultant switches its condition off, which is
        // why those values are bound more than once. A job matches a stage if at least one of its
        // leads is in it. The id in the ordering settles equal times, so pages do not overlap
        // through ties. LEFT JOIN keeps requests that have no district, thana or consultant. One
        // row more than a page is asked for: page 3 reads up to 26 rows from offset 50.
        auto q = db.query(
            "SELECT r.work_id, r.created, r.customer_name, ds.name, th.name, st.name, COALESCE(s.full_name, ''), r.id "
            "FROM service_requests r JOIN service_types st ON st.id = r.type_id "
            "LEFT JOIN districts ds ON ds.id = r.district_id LEFT JOIN thanas th ON th.id = r.thana_id "
            "LEFT JOIN staff s ON s.id = r.staff_id "
            "WHERE (? = '' OR EXISTS (SELECT 1 FROM leads l WHERE l.request_id = r.id AND l.stage = ?)) "
            "AND (CAST(? AS BIGINT) = 0 OR r.district_id = CAST(? AS BIGINT)) "
            "AND (? = '' OR (? = '-' AND r.staff_id IS NULL) OR r.staff_id = ?) "
            "ORDER BY r.created DESC, r.id DESC LIMIT ? OFFSET ?",
            stage, stage, district, district, consultant, consultant, consultant, per + 1, int64_t(pageNo - 1) * per);
        struct Row {
            std::string workId, created, customer, place, type, consultant, requestId;
        };
        std::vector<Row> rows;
        // Place is put together as thana, then district, so column 4 comes before column 3.
        while (q.next())
            rows.push_back({q.text(0), dateTime(q.i64(1)), q.text(2), q.text(4) + ", " + q.text(3), q.text(5), q.text(6),
                            q.text(7)});
        q.run();
        // The 26th row only proves that another page follows; it is removed before display.
        // Exactly 25 rows therefore means that this is the last page.
        const bool hasNext = rows.size() > size_t(per);
        if (hasNext)
            rows.pop_back();
        std::string body = "<h1>Jobs</h1>";
        body += "<form method=\"get\" action=\"/admin/jobs\" class=\"filters\"><label for=\"stage\">Stage</label>"
                "<select id=\"stage\" name=\"stage\"><option value=\"\">Any</option>";
        // These options have no value attribute, so the browser submits their text, and that is
        // what the stage check above compares.
        for (const char *s : kStages)
            body += "<option" + std::string(stage == s ? " selected" : "") + ">" + s + "</option>";
        body += "</select><label for=\"district\">District</label><select id=\"district\" name=\"district\">"
                "<option value=\"\">Any</option>";
        {
            auto d = db.query("SELECT id, name FROM districts ORDER BY name");
            while (d.next())
                body += "<option value=\"" + std::to_string(d.i64(0)) + "\"" + (d.i64(0) == district ? " selected" : "") +
                        ">" + esc(d.text(1)) + "</option>";
        }
        body += "</select>";
        // Both inserts go to the front, so the later one ends up first: Anyone, Not assigned, then
        // the consultants by name. Consultants get no such menu because their filter is fixed.
        if (who.roleBit() == kAdmin) {
            auto list = consultants(db);
            list.insert(list.begin(), {"-", "Not assigned"});
            list.insert(list.begin(), {"", "Anyone"});
            body += "<label for=\"consultant\">Consultant</label><select id=\"consultant\" name=\"consultant\">" +
                    selectOptions(list, consultant) + "</select>";
        }
        body += "<button type=\"submit\">Show</button></form>";
        body += "<table><caption>" + std::string(who.roleBit() == kConsultant ? "Jobs assigned to you" : "Service requests") +
                ", newest first</caption><thead><tr><th scope=\"col\">Work</th><th scope=\"col\">Requested</th>"
                "<th scope=\"col\">Customer</th><th scope=\"col\">Place</th><th scope=\"col\">Service</th>"
                "<th scope=\"col\">Leads</th><th scope=\"col\">Consultant</th></tr></thead><tbody>";
        for (const auto &r : rows) {
            std::string stages;
            // One small query for each row shown, at most 25 a page, listing the leads' stages in
            // their sequence.
            auto l = db.query("SELECT stage FROM leads WHERE request_id = ? ORDER BY seq", r.requestId);
            while (l.next())
                stages += stageBadge(l.text(0)) + " ";
            body += "<tr><td><a href=\"/admin/jobs/" + esc(r.workId) + "\">" + esc(r.workId) + "</a></td><td>" +
                    r.created + "</td><td>" + esc(r.customer) + "</td><td>" + esc(r.place) + "</td><td>" + esc(r.type) +
                    "</td><td>" + stages + "</td><td>" + (r.consultant.empty() ? "<em>not assigned</em>" : esc(r.consultant)) +
                    "</td></tr>";
        }
        if (rows.empty())
            body += "<tr><td colspan=\"7\">No job matches.</td></tr>";
        body += "</tbody></table>";
        // The filters travel with the page links, so moving to another page keeps the selection. A
        // consultant's id is left out because the handler sets it again anyway.
        body += pager("/admin/jobs",
                      queryString({{"stage", stage},
                                   {"district", district ? std::to_string(district) : ""},
                                   {"consultant", who.roleBit() == kConsultant ? "" : consultant}}),
                      pageNo, hasNext);
        sendHtml(res, layout(who, "Jobs", body));
    });

    // The pattern admits 1 to 12 digits, so the work number can stand in links and redirects
    // without encoding.
    page(svr, R"(/admin/jobs/(\d{1,12}))", kAdmin | kConsultant,
         [](const httplib::Request &req, httplib::Response &res, const Staff &who) {
             Db &db = Db::local();
             // The access check comes first; every later query on this page relies on the ids in
             // this job.
             const Job job = jobFor(db, who, req.matches[1]);
             std::string body;
             {
                 auto q = db.query(
                     "SELECT r.customer_name, r.customer_phone, r.address, th.name, ds.name, st.name, r.detail, "
                     "r.redeem_points, r.redeemed_points, r.created, r.total_cost, r.points_awarded, u.full_name, u.phone, "
                     "r.is_campaign_lead FROM service_requests r JOIN service_types st ON st.id = r.type_id "
                     "LEFT JOIN districts ds ON ds.id = r.district_id LEFT JOIN thanas th ON th.id = r.thana_id "
                     "LEFT JOIN users u ON u.id = r.user_id WHERE r.id = ?",
                     job.requestId);
                 // The result is not tested because jobFor has just found this request.
                 q.next();
                 body += "<h1>Work " + esc(job.workId) + "</h1><dl class=\"facts\">";
                 // The value is inserted as HTML, so callers escape customer text themselves; the
                 // label is fixed text.
                 auto fact = [&](const char *label, const std::string &value) {
                     body += "<dt>" + std::string(label) + "</dt><dd>" + value + "</dd>";
                 };
                 fact("Customer", esc(q.text(0)) + ", " + esc(q.text(1)));
                 fact("Account", esc(q.text(12)) + ", " + esc(q.text(13)));
                 fact("Address", esc(q.text(2)) + ", " + esc(q.text(3)) + ", " + esc(q.text(4)));
                 fact("Service", esc(q.text(5)) + (q.flag(14) ? " (campaign lead)" : ""));
                 fact("Description", esc(q.text(6)));
                 // Column 7 tells whether the customer asked to use points and column 8 how many
                 // were used, so "0 (asked to use points)" is a possible result.
                 fact("Points used", q.flag(7) ? std::to_string(q.i64(8)) + " (asked to use points)" : "none");
                 fact("Requested", dateTime(q.i64(9)));
                 // Shown only once a cost above zero is recorded, so an unpaid job has no line
                 // with zeros.
                 if (q.i64(10) > 0)
                     fact("Paid", std::to_string(q.i64(10)) + " BDT, " + std::to_string(q.i64(11)) +
                                      " loyalty points credited");
                 body += "</dl>";
             }
             body += designSection(db, job);
             // Hiding the form from consultants is for display; the assign route demands the admin
             // role itself.
             if (who.roleBit() == kAdmin) {
                 auto list = consultants(db);
                 // The empty value matches the empty staffId of an unassigned job, so "Not
                 // assigned" is then preselected. Submitting it clears the assignment.
                 list.insert(list.begin(), {"", "Not assigned"});
                 body += "<form method=\"post\" action=\"/admin/jobs/" + esc(job.workId) + "/assign\" class=\"inline\">" +
                         csrfField(who) + "<label for=\"staff\">Consultant</label><select id=\"staff\" name=\"staff\">" +
                         selectOptions(list, job.staffId) + "</select><button type=\"submit\">Assign</button></form>";
             }
             body += "<h2>Leads</h2><table><caption>Each lead with its consultant, stage and documents</caption><thead>"
                     "<tr><th scope=\"col\">Lead</th><th scope=\"col\">Consultant</th><th scope=\"col\">Stage</th>"
                     "<th scope=\"col\">Documents</th><th scope=\"col\">Next step</th></tr></thead><tbody>";
             struct Lead {
                 std::string id, wd, name, phone, stage;
             };
             // The leads are read into memory first, so this query has ended before the loop below
             // runs another for each lead's documents.
             std::vector<Lead> leads;
             {
                 auto q = db.query("SELECT id, work_details_id, consultant_name, consultant_phone, stage FROM leads "
                                   "WHERE request_id = ? ORDER BY seq",
                                   job.requestId);
                 while (q.next())
                     leads.push_back({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)});
             }
             for (const auto &l : leads) {
                 std::string docs;
                 auto d = db.query("SELECT kind, url FROM documents WHERE lead_id = ? ORDER BY id", l.id);
                 // The url column holds a path relative to the assets directory, as storeUpload
                 // returns it, and is linked under /files/. A kind other than estimate or payslip
                 // is shown by its stored name.
                 while (d.next())
                     docs += "<a href=\"/files/" + esc(d.text(1)) + "\">" +
                             (d.text(0) == "estimate" ? "Estimate" : d.text(0) == "payslip" ? "Payment slip" : esc(d.text(0))) +
                             "</a> ";
                 body += "<tr><th scope=\"row\">" + esc(l.wd) + "</th><td>" + esc(l.name) + ", " + esc(l.phone) +
                         "</td><td>" + stageBadge(l.stage) + "</td><td>" + (docs.empty() ? "none" : docs) + "</td><td>" +
                         leadActions(who, job.workId, l.wd, l.stage) + "</td></tr>";
             }
             body += "</tbody></table><h2>History</h2><ol class=\"history\">";
             {
                 // Finds entries by the text "work " plus the number, which the assign route and
                 // moveAndAudit also build. Changing the wording in one place would drop entries
                 // from this list.
                 auto q = db.query("SELECT at, staff_name, action, detail FROM audit_log WHERE subject = ? ORDER BY id",
                                   "work " + job.workId);
                 bool any = false;
                 while (q.next()) {
                     any = true;
                     body += "<li><time>" + dateTime(q.i64(0)) + "</time> " + esc(q.text(1)) + ": " + esc(q.text(2)) +
                             (q.text(3).empty() ? "" : " (" + esc(q.text(3)) + ")") + "</li>";
                 }
                 if (!any)
                     body += "<li>No change made in the console yet.</li>";
             }
             body += "</ol><p><a href=\"/admin/jobs\">All jobs</a></p>";
             sendHtml(res, layout(who, "Work " + job.workId, body));
         });

    // The customer's picture, for the job page: same origin, behind the staff session.
    page(svr, R"(/admin/jobs/(\d{1,12})/picture)", kAdmin | kConsultant,
         [&ctx](const httplib::Request &req, httplib::Response &res, const Staff &who) {
             Db &db = Db::local();
             // The same check as on the job page, so knowing the address is not enough for a
             // consultant to see another's job.
             const Job job = jobFor(db, who, req.matches[1]);
             const auto picture = storedPicture(db, ctx.uploadsDir, job.requestId);
             if (!picture)
                 throw HttpError(404, "The customer sent no picture with this job");
             // The image is sent directly and not through sendHtml, so the headers are set here.
             securityHeaders(res);
             res.set_content(picture->bytes, picture->type);
         });

    // Sets or clears the consultant of a job. The request, its leads and the audit entry are
    // changed in one transaction, so the history agrees with the assignment.
    action(svr, R"(/admin/jobs/(\d{1,12})/assign)", kAdmin,
           [](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const Job job = jobFor(db, who, req.matches[1]);
               const std::string staffId = field(form, "staff");
               Transaction tx(db);
               // This stays the audit detail when the assignment is cleared, and the history then
               // reads "assigned (nobody)".
               std::string name = "nobody";
               if (staffId.empty()) {
                   // Clearing touches the request alone; the names and phones already on its leads
                   // are left as they are.
                   db.run("UPDATE service_requests SET staff_id = NULL WHERE id = ?", job.requestId);
               } else {
                   std::string phone;
                   {
                       // The id comes from the request, and the person may have been deactivated
                       // since the form was drawn, so role and activity are checked again. The
                       // throw comes before any update.
                       auto q = db.query("SELECT full_name, phone FROM staff WHERE id = ? AND role = 'consultant' "
                                         "AND is_active = 1",
                                         staffId);
                       if (!q.next())
                           throw HttpError::field(400, "staff", "Choose a consultant from the list");
                       name = q.text(0);
                       phone = q.text(1);
                   }
                   // This decides which consultant may open the job: jobFor and the list filter
                   // both read this column.
                   db.run("UPDATE service_requests SET staff_id = ? WHERE id = ?", staffId, job.requestId);
                   // The customer sees who comes and whom to call on every lead still under way.
                   db.run("UPDATE leads SET consultant_name = ?, consultant_phone = ? WHERE request_id = ? "
                          "AND stage IN ('NEW', 'WIP', 'WON')",
                          name, phone, job.requestId);
               }
               // Written before the commit on the same connection, so the change and its record
               // are stored together or not at all.
               audit(db, who, "assigned", "work " + job.workId, name);
               tx.commit();
               done(req, res, "/admin/jobs/" + job.workId);
           });

    // Handles the moves that need no file. The second number in the path picks the lead within the
    // job.
    action(svr, R"(/admin/jobs/(\d{1,12})/leads/(\d{1,14})/stage)", kAdmin | kConsultant,
           [&ctx](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &form) {
               Db &db = Db::local();
               const Job job = jobFor(db, who, req.matches[1]);
               const std::string stage = field(form, "stage");
               // WIP and COMPLETED are turned away because their own routes store the PDF that
               // belongs to them. NEW is refused as well, so no lead is sent back to the start
               // here.
               if (stage != "WON" && stage != "LOST" && stage != "CLOSED")
                   throw HttpError::field(400, "stage", "An estimate or a payment slip comes with its upload");
               // The empty url tells moveAndAudit that there is no file to delete if the move is
               // refused.
               moveAndAudit(db, who, job, req.matches[2], stage, "", 0, ctx.assetsDir);
               done(req, res, "/admin/jobs/" + job.workId);
           });

    // Moves a lead to WIP with its estimate. The request body is the PDF itself, so the form
    // parameter is not used.
    action(
        svr, R"(/admin/jobs/(\d{1,12})/leads/(\d{1,14})/estimate)", kAdmin | kConsultant,
        [&ctx](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &) {
            Db &db = Db::local();
            const Job job = jobFor(db, who, req.matches[1]);
            const std::string wd = req.matches[2];
            // The stem is digits only, by the route's pattern, so it cannot lead out of the
            // folder. Lead 123 gives "estimates/123-", a random part and ".pdf". The file is
            // stored before the move because the move needs its path.
            const std::string url = storeUpload(ctx.assetsDir, "estimates", wd, req, UploadKind::Pdf);
            moveAndAudit(db, who, job, wd, "WIP", url, 0, ctx.assetsDir);
            done(req, res, "/admin/jobs/" + job.workId);
        },
        true);

    // Moves a lead to COMPLETED with its payment slip and the amount paid. The body is the PDF, so
    // the amount comes from the query string.
    action(
        svr, R"(/admin/jobs/(\d{1,12})/leads/(\d{1,14})/complete)", kAdmin | kConsultant,
        [&ctx](const httplib::Request &req, httplib::Response &res, const Staff &who, const Form &query) {
            Db &db = Db::local();
            const Job job = jobFor(db, who, req.matches[1]);
            const std::string wd = req.matches[2];
            // Read before the upload is stored, so a wrong amount ends the request with no file to
            // remove. The range starts at 1, which rules out a payment of zero.
            const int64_t amount = number(query, "amount", "The amount paid", 1, 100000000);
            const std::string url = storeUpload(ctx.assetsDir, "payslips", wd, req, UploadKind::Pdf);
            // If the move is refused, for instance because another person has changed the lead
            // meanwhile, the slip is deleted again and the answer is a 409 with the reason.
            moveAndAudit(db, who, job, wd, "COMPLETED", url, amount, ctx.assetsDir);
            done(req, res, "/admin/jobs/" + job.workId);
        },
        true);
}

} // namespace tovira::admin
