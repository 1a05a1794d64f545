// Routes of a signed-in user: loyalty, past activities, My Shades, referral codes, service requests
// and ratings, complaints, campaign leads. Each reads or changes only the token's own user.
#include "Jobs.h"
#include "Routes.h"
#include "Security.h"
#include "ServiceDesign.h"

namespace tovira {

namespace {

// std::toupper is undefined for negative values, so each byte goes through unsigned char first. In
// the default C locale only a to z change: "ab12" becomes "AB12".
std::string upper(std::string s)
{
    for (auto &c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// One document row of a request, as serviceDataJson files it.
struct Document {
    std::string leadId, kind, packageId, guid, url;
};

// Gives a request's documents of one kind in id order. An empty leadId lifts the lead filter, so
// the list covers the whole request; leadShape leaves the package id out of each entry.
json documentList(Db &db, const std::string &requestId, const char *kind, const std::string &leadId, bool leadShape)
{
    json list = json::array();
    // leadId is bound twice, once for the test for an empty value and once for the comparison.
    auto q = db.query("SELECT package_id, guid, url FROM documents WHERE request_id = ? AND kind = ? "
                      "AND (? = '' OR lead_id = ?) ORDER BY id",
                      requestId, kind, leadId, leadId);
    while (q.next()) {
        if (leadShape)
            list.push_back(json{{"reportUrl", q.text(2)}, {"lqhLeadDetailGuid", q.text(1)}});
        else
            list.push_back(json{{"lqhPackageId", q.text(0)}, {"lqhLeadDetailGuid", q.text(1)}, {"reportUrl", q.text(2)}});
    }
    return list;
}

// The overall stage of a request: that of its least advanced open lead.
std::string overallStage(const std::vector<std::string> &stages)
{
    // The position in this list is the progress of a stage, so the smallest position wins: WON,
    // NEW and COMPLETED give 2, 0 and 3, and the request is NEW.
    static const char *order[] = {"NEW", "WIP", "WON", "COMPLETED", "CLOSED"};
    // 5 is one past the last position and means that no open stage has been seen yet.
    int best = 5;
    bool lost = false;
    for (const auto &s : stages) {
        // A lost lead doesn't hold the others back: LOST with COMPLETED gives COMPLETED.
        if (s == "LOST") {
            lost = true;
            continue;
        }
        for (int i = 0; i < 5; ++i)
            if (s == order[i])
                best = std::min(best, i);
    }
    // Without an open lead, the request is LOST if a lead was lost, and NEW if it has no leads. A
    // stage that is not in the list counts for nothing.
    if (best == 5)
        return lost ? "LOST" : "NEW";
    return order[best];
}

// One service request as the app reads it, from its row, its leads (in order) and its documents.
struct ServiceRow {
    // serviceDataJson and replyNewService fill this struct by position, so a change in the order
    // of the fields must be made in both lists too. Two strings that changed places would still
    // compile.
    std::string id, workId, typeName, thanaName, districtName, address, customerName, customerPhone, detail;
    int64_t typeId = 0, thanaId = 0, districtId = 0, created = 0;
    bool campaignLead = false;
    bool hasPicture = false;
    ServiceDesign design;
};
// Filled by position as well, and all six fields are strings, so the compiler can't catch a wrong
// order.
struct LeadRow {
    std::string id, workDetailsId, guid, consultantName, consultantPhone, stage;
};

// Builds the answer for stored requests and for one just made, so the app gets the same shape from
// both. It reads nothing itself: the caller passes the leads in their order and all documents of
// the request.
json serviceJson(const ServiceRow &r, const std::vector<LeadRow> &leadRows, const std::vector<Document> &documents)
{
    json leads = json::array();
    std::vector<std::string> stages;
    for (const auto &l : leadRows) {
        stages.push_back(l.stage);
        json estimates = json::array();
        for (const auto &doc : documents) {
            // An estimate goes under the lead it names; one whose lead is not among leadRows
            // appears nowhere in the answer.
            if (doc.kind == "estimate" && doc.leadId == l.id)
                estimates.push_back(json{{"reportUrl", doc.url}, {"lqhLeadDetailGuid", doc.guid}});
        }
        leads.push_back(json{{"id", l.id},
                             {"serviceRequisitionId", r.id},
                             {"workDetailsId", l.workDetailsId},
                             {"lqhLeadDetailGuid", l.guid},
                             {"colorConsultantName", l.consultantName},
                             {"colorConsultantPhoneNo", l.consultantPhone},
                             {"stage", l.stage},
                             {"financialEstimateUrl", estimates}});
    }
    // Payslips belong to the request as a whole, so they are listed at the top level without a
    // look at their lead.
    json payslips = json::array();
    for (const auto &doc : documents) {
        if (doc.kind == "payslip")
            payslips.push_back(json{{"lqhPackageId", doc.packageId}, {"lqhLeadDetailGuid", doc.guid}, {"reportUrl", doc.url}});
    }
    return json{{"id", r.id},
                {"workId", r.workId},
                {"typeOfRequirementId", r.typeId},
                {"typeOfRequirementName", r.typeName},
                {"thanaId", r.thanaId},
                {"thanaName", r.thanaName},
                {"districtId", r.districtId},
                {"districtName", r.districtName},
                {"addressLine1", r.address},
                {"customerName", r.customerName},
                {"customerPhoneNo", r.customerPhone},
                {"stage", overallStage(stages)},
                {"requirementDetail", r.detail},
                {"isCampaignLead", r.campaignLead},
                {"created", isoTime(r.created)},
                {"serviceRequisitionDetails", leads},
                {"paymentSlipUrl", payslips},
                {"pictureUrl", r.hasPicture ? json(pictureUrl(r.id)) : json(nullptr)},
                {"shades", shadesJson(r.design.shades)},
                {"estimate", r.design.estimate ? *r.design.estimate : json(nullptr)}};
}

// Picks the highest category whose threshold the points reach. With thresholds of 0, 500 and 1000,
// 700 points match the first two and the descending order puts 500 first. Below the lowest
// threshold the name is empty.
std::string pointsCategory(Db &db, int64_t points)
{
    auto q = db.query("SELECT name FROM loyalty_categories WHERE min_points <= ? ORDER BY min_points DESC LIMIT 1", points);
    return q.next() ? q.text(0) : std::string();
}

// A request body on its way to the database. readServiceFields fills what the user typed; the
// names and the lead count come later, from the database in readServiceBody or from the cached
// lists in submitServiceAtOnce.
struct ServiceBody {
    int64_t typeId = 0, districtId = 0, thanaId = 0, redeemedPoints = 0;
    int leads = 0; // of the service type
    std::string address, name, phone, detail;
    std::string typeName, districtName, thanaName; // as the lists name them, for the answer
    bool redeem = false;
    ServiceDesign design;
};

// The body's fields as far as they are checked without the database; problems go to f.errors.
ServiceBody readServiceFields(Fields &f)
{
    ServiceBody s;
    // The accepted ids start at 1, which leaves 0 free to mean that there is no usable id. The
    // lookups and list checks in readServiceBody rely on that and pass over a 0.
    s.typeId = f.integer("typeOfRequirementId", "Service type", true, 1, INT32_MAX).value_or(0);
    s.districtId = f.integer("districtId", "District", true, 1, INT32_MAX).value_or(0);
    s.thanaId = f.integer("thanaId", "Thana", true, 1, INT32_MAX).value_or(0);
    s.address = f.text("addressLine1", "Address", true, 250);
    s.name = f.text("customerName", "Name", true, 100);
    s.phone = f.text("customerPhoneNo", "Phone Number", true, 64);
    // An empty number is left to the required check of the line above, so it isn't also reported
    // as malformed.
    if (!s.phone.empty() && !isPhoneNumber(s.phone))
        f.errors.add("customerPhoneNo", "Phone Number must be an 11-digit mobile number starting with 01");
    s.detail = f.text("requirementDetail", "Details of your requirement", true, 2000);
    // The value is not kept: whether a request is a campaign lead is decided by the route it came
    // in on, through the campaign argument of submitService.
    f.boolean("IsCampaignLead", "Campaign lead");
    s.redeem = f.boolean("isPointRedemptionEnabled", "Use points");
    s.redeemedPoints = f.integer("redeemedPoints", "Points to redeem", false, 0, INT32_MAX).value_or(0);
    return s;
}

// Checks the whole body against the database and returns it with names and lead count filled in.
// Problems gather in f.errors and are refused together at the end, so the user sees them all in
// one answer. userId serves only to look up the points balance.
ServiceBody readServiceBody(Db &db, const std::string &userId, const json &body, bool withDesign)
{
    Fields f(body);
    ServiceBody s = readServiceFields(f);
    // The service type, district and thana are looked up in one go (an id of 0 finds nothing).
    bool typeFound = false, districtFound = false, thanaFound = false;
    int64_t thanaDistrict = 0;
    if (s.typeId || s.districtId || s.thanaId) {
        // The numbered parameters let one id serve two subqueries. The outer SELECT has no table,
        // so it gives one row even when none of the ids exist.
        auto q = db.query("SELECT (SELECT lead_count FROM service_types WHERE id = ?1), "
                          "(SELECT COUNT(*) FROM districts WHERE id = ?2), "
                          "(SELECT district_id FROM thanas WHERE id = ?3), (SELECT name FROM thanas WHERE id = ?3), "
                          "(SELECT name FROM service_types WHERE id = ?1), (SELECT name FROM districts WHERE id = ?2)",
                          s.typeId, s.districtId, s.thanaId);
        if (q.next()) {
            // A subquery that finds no row gives NULL, which marks an unknown service type or
            // thana. The district is counted instead, so there 0 means unknown.
            typeFound = !q.isNull(0);
            // A type listed with 0 leads still gets one; an unknown type keeps 0 and is refused
            // below.
            s.leads = typeFound ? std::max(1, q.i32(0)) : 0;
            districtFound = q.i64(1) > 0;
            thanaFound = !q.isNull(2);
            thanaDistrict = q.i64(2);
            s.thanaName = q.text(3);
            s.typeName = q.text(4);
            s.districtName = q.text(5);
        }
    }
    // An id of 0 has been reported by readServiceFields already, so only a real id that isn't in
    // the list adds an error here.
    if (s.typeId && !typeFound)
        f.errors.add("typeOfRequirementId", "Choose a service type from the list");
    if (s.districtId && !districtFound)
        f.errors.add("districtId", "Choose a district from the list");
    if (s.thanaId) {
        if (!thanaFound) {
            f.errors.add("thanaId", "Choose a thana from the list");
        } else if (s.districtId && thanaDistrict != s.districtId) {
            // The app finds a thana by name in the country-wide list; a shared name means this district's thana.
            auto same = db.query("SELECT id FROM thanas WHERE district_id = ? AND name = ?", s.districtId, s.thanaName);
            // Say thana 12 lies in district 3 and the body names district 7: if district 7 has a
            // thana of the same name with id 40, 40 replaces 12. thanaName needs no change, as the
            // two names are equal.
            if (same.next())
                s.thanaId = same.i64(0);
            else
                f.errors.add("thanaId", "The thana is not in the chosen district");
        }
    }
    if (withDesign)
        s.design = readServiceDesign(db, body, f.errors);
    // Points sent without the wish to redeem are dropped here, since submitService takes points
    // whenever this number is above 0.
    if (!s.redeem)
        s.redeemedPoints = 0;
    if (s.redeem && s.redeemedPoints > 0) {
        // This check is for a helpful message with the balance in it. The balance can still fall
        // before the points are taken, so the conditional update in submitService has the last
        // word.
        auto q = db.query("SELECT points FROM users WHERE id = ?", userId);
        int64_t have = q.next() ? q.i64(0) : 0;
        if (s.redeemedPoints > have)
            f.errors.add("redeemedPoints", "You have only " + std::to_string(have) + " points to redeem");
    }
    f.refuseIfAny();
    return s;
}

// Answers a new service request from what was just written: reading it back would cost three more
// round trips to the database on the busiest write.
void replyNewService(httplib::Response &res, const ServiceBody &s, const NewServiceRequest &made, int64_t created,
                     bool campaign)
{
    // The false stands for hasPicture, as a request just made has no picture yet.
    ServiceRow row{made.id,  made.workId, s.typeName, s.thanaName, s.districtName, s.address, s.name, s.phone,
                   s.detail, s.typeId,    s.thanaId,  s.districtId, created,       campaign, false, s.design};
    // Every lead is answered as NEW, from which overallStage makes NEW for the request too. The
    // documents are passed as an empty list.
    std::vector<LeadRow> leads;
    for (const auto &l : made.leads)
        leads.push_back({l.id, l.workDetailsId, l.guid, l.consultantName, l.consultantPhone, "NEW"});
    reply(res, serviceJson(row, leads, {}), "Your Request has been accepted. Please wait for confirmation.", 201);
}

// A plain service request on PostgreSQL: the service type, district and thana are checked against
// the lists as the list routes serve them (read once at start), then the token is checked and
// everything written by one statement. False, with nothing written, for anything else (no token or
// an expired one, a body with errors, an id the lists don't have, a thana named after one of
// another district, points to redeem, a refusal by the database): submitService then answers it
// step by step from the database, with the same answers in the same order as always.
bool submitServiceAtOnce(Db &db, const StaticCache &lists, const httplib::Request &req, httplib::Response &res)
{
    const std::string token = bearerToken(req);
    if (token.empty() || req.body.empty())
        return false;
    // With exceptions turned off, text that isn't JSON gives a discarded value, which is no
    // object, so it takes the step by step way and gets its error there.
    const json body = json::parse(req.body, nullptr, false);
    // A design has to be stored in the same transaction as its request, which the single statement
    // doesn't do.
    if (!body.is_object() || hasDesign(body))
        return false;
    Fields f(body);
    ServiceBody s = readServiceFields(f);
    // The errors found here are thrown away: submitService reads the body again and reports them
    // after its check of the user. Redeeming 0 points takes nothing from the balance, so it may
    // stay on this path.
    if (!f.errors.empty() || (s.redeem && s.redeemedPoints > 0))
        return false;
    // The lists are in memory, so these three lookups cost no round trip. They fill the same names
    // and lead count that readServiceBody would take from the database.
    const auto type = lists.serviceTypeById.find(s.typeId);
    const auto district = lists.districtNameById.find(s.districtId);
    const auto thana = lists.thanaById.find(s.thanaId);
    if (type == lists.serviceTypeById.end() || district == lists.districtNameById.end() ||
        thana == lists.thanaById.end() || thana->second.district != s.districtId)
        return false;
    s.typeName = type->second.name;
    s.leads = type->second.leads;
    s.districtName = district->second;
    s.thanaName = thana->second.name;
    const int64_t created = nowSeconds();
    NewServiceRequest made;
    try {
        if (!createServiceRequestForToken(db, security::hashSecret(token), created, s.typeId, s.districtId, s.thanaId,
                                          s.address, s.name, s.phone, s.detail, s.redeem, created, s.leads, &made))
            return false;
    } catch (const DbError &e) {
        // A busy database says nothing about the request itself, so the error is passed on instead
        // of starting the longer way against the same database.
        if (e.busy())
            throw;
        return false; // e.g. a service type gone since the start: the database's answer decides
    }
    replyNewService(res, s, made, created, false);
    return true;
}

// Takes both plain requests and campaign leads. The order of the checks decides which error is
// answered first: the user, then the body's form, then the right to submit campaign leads, then
// the fields. Nothing is written before all of them have passed.
void submitService(const StaticCache &lists, const httplib::Request &req, httplib::Response &res, bool campaign)
{
    Db &db = Db::local();
    if (!campaign && db.dialect() == Dialect::PostgreSQL && submitServiceAtOnce(db, lists, req, res))
        return;
    std::string user = requireUser(req);
    json body = bodyObject(req);
    if (campaign) {
        auto q = db.query("SELECT is_ambassador FROM users WHERE id = ?", user);
        // A user whose row is gone is refused like one who is no ambassador. This comes before the
        // look for an active campaign, so only ambassadors learn whether one is running.
        if (!q.next() || !q.flag(0))
            throw HttpError::field(403, "IsCampaignLead", "Only ambassadors of the campaign can submit campaign leads");
        auto c = db.query("SELECT 1 FROM campaigns WHERE is_active = 1");
        if (!c.next())
            throw HttpError::field(409, "IsCampaignLead", "There is no campaign on going currently");
    }
    // Campaign leads take no design, as a server before designs took none.
    ServiceBody s = readServiceBody(db, user, body, !campaign);
    NewServiceRequest made;
    // One time is used for both the stored row and the answer, so a later read shows the same
    // value.
    const int64_t created = nowSeconds();
    {
        // Points are taken by one conditional update and the work number from the counter: nothing
        // here reads first and writes later, so row locks are enough.
        Transaction tx(db, Transaction::RowLocks);
        if (s.redeemedPoints > 0) {
            // The balance is tested and lowered in one statement. With 300 points and two requests
            // for 200 at once, the first leaves 100 and the second matches no row, so changes() is
            // 0 and it is refused before anything of it is committed.
            db.run("UPDATE users SET points = points - ? WHERE id = ? AND points >= ?", s.redeemedPoints, user,
                   s.redeemedPoints);
            if (db.changes() != 1)
                throw HttpError::field(400, "redeemedPoints", "You do not have enough points to redeem");
        }
        made = createServiceRequest(db, user, s.typeId, s.districtId, s.thanaId, s.address, s.name, s.phone, s.detail,
                                    campaign, s.redeem, s.redeemedPoints, created, s.leads);
        // The design needs the id of the new request, and it goes in before the commit so that the
        // two are stored together or not at all.
        storeServiceDesign(db, made.id, s.design);
        tx.commit();
    }
    // The answer follows the commit, so the user is told of success only once the request is
    // stored.
    replyNewService(res, s, made, created, campaign);
}

} // namespace

// Reads one request with its leads and documents and builds its JSON, or throws a 404 for an
// unknown id. It doesn't check whose request it is: the caller has to settle that first, as the
// list route does by selecting ids by user.
json serviceDataJson(Db &db, const std::string &requestId)
{
    ServiceRow row;
    std::string estimate;
    {
        // The service type is joined strictly, so a request whose type is gone counts as not
        // found, while a missing thana or district only costs its name. The picture is reduced to
        // 0 or 1, and a missing estimate becomes an empty text.
        auto q = db.query("SELECT r.id, r.work_id, r.type_id, st.name, r.thana_id, th.name, r.district_id, ds.name, "
                          "r.address, r.customer_name, r.customer_phone, r.detail, r.is_campaign_lead, r.created, "
                          "CASE WHEN r.picture_file IS NULL THEN 0 ELSE 1 END, COALESCE(r.estimate, '') "
                          "FROM service_requests r JOIN service_types st ON st.id = r.type_id "
                          "LEFT JOIN thanas th ON th.id = r.thana_id LEFT JOIN districts ds ON ds.id = r.district_id "
                          "WHERE r.id = ?",
                          requestId);
        if (!q.next())
            throw HttpError(404, "No such request");
        // The values follow the order of ServiceRow, not that of the columns: the names in columns
        // 3, 5 and 7 come before the ids in 2, 4 and 6, and created (13) before the campaign flag
        // (12). A new column has to be fitted into both orders.
        row = {q.text(0),  q.text(1), q.text(3), q.text(5), q.text(7), q.text(8), q.text(9),
               q.text(10), q.text(11), q.i64(2), q.i64(4), q.i64(6), q.i64(13), q.flag(12), q.flag(14), {}};
        estimate = q.text(15);
    }
    row.design = loadServiceDesign(db, requestId, estimate);
    // Every document of the request at once, filed under its lead by serviceJson.
    std::vector<Document> documents;
    {
        auto d = db.query("SELECT lead_id, kind, package_id, guid, url FROM documents WHERE request_id = ? ORDER BY id",
                          requestId);
        while (d.next())
            documents.push_back({d.text(0), d.text(1), d.text(2), d.text(3), d.text(4)});
    }
    std::vector<LeadRow> leads;
    {
        // seq fixes the order in which serviceJson lists the leads.
        auto l = db.query("SELECT id, work_details_id, guid, consultant_name, consultant_phone, stage "
                          "FROM leads WHERE request_id = ? ORDER BY seq",
                          requestId);
        while (l.next())
            leads.push_back({l.text(0), l.text(1), l.text(2), l.text(3), l.text(4), l.text(5)});
    }
    return serviceJson(row, leads, documents);
}

// Registers the routes on svr. Most handlers follow one pattern: the user comes from the token,
// the body is checked through Fields, and only then is anything written. Some handlers hold the
// cache by reference, so ctx must outlive svr.
void addUserRoutes(HardenedServer &svr, ServerContext &ctx)
{
    const std::string api = paths::kApi;
    StaticCache &cache = ctx.cache;

    // Guests (no phone number) get the programme without a user; a number must be the token's own.
    svr.Get(api + R"(/loyalty/([^/]*))", route([&cache](const httplib::Request &req, httplib::Response &res) {
                // The pattern also matches an empty last part, and that is how a guest's call
                // arrives.
                const std::string phone = req.matches[1];
                // The cached text is parsed anew for each call, so the user's data added below
                // goes into this answer alone and never into the cache.
                json data = json::parse(cache.read(cache.publicLoyalty));
                if (!phone.empty()) {
                    Db &db = Db::local();
                    std::string user = requireUser(req);
                    auto q = db.query(
                        "SELECT u.id, u.email, u.phone, u.full_name, u.address, u.gender, u.date_of_birth, dv.name, "
                        "u.is_ambassador, u.role, u.status, u.points, u.referral_code, u.referral_used "
                        "FROM users u LEFT JOIN divisions dv ON dv.id = u.division_id WHERE u.id = ?",
                        user);
                    // The number in the path is compared with the one stored for the token's user,
                    // so naming another number gives a 403 and not that person's data.
                    if (!q.next() || q.text(2) != phone)
                        throw HttpError::field(403, "phoneNumber", "You can only see your own loyalty data");
                    // Being an ambassador overrides the stored role in both role fields. Anyone
                    // else keeps the stored role id but is named "Customer".
                    bool ambassador = q.flag(8);
                    int64_t points = q.i64(11);
                    data["user"] = json{{"id", q.text(0)},
                                        {"email", q.text(1)},
                                        {"phoneNumber", q.text(2)},
                                        {"fullName", q.text(3)},
                                        {"address", q.text(4)},
                                        {"gender", q.text(5)},
                                        {"dateOfBirth", q.text(6)},
                                        {"divisionName", q.text(7)},
                                        {"isUnderAmbassadorCampaign", ambassador},
                                        {"userRoleId", ambassador ? "ambassador" : q.text(9)},
                                        {"userRoleName", ambassador ? "Ambassador" : "Customer"},
                                        {"status", q.i64(10)},
                                        {"points", points},
                                        {"pointsCategory", pointsCategory(db, points)},
                                        {"referralCode", q.text(12)},
                                        {"isReferralCodeUsed", q.flag(13)}};
                }
                reply(res, data);
            }));

    svr.Get(api + "/activities/past", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                std::string user = requireUser(req);
                json list = json::array();
                // The subquery takes the work details id of the first lead by seq. The id as
                // second sort key keeps activities of the same second in a fixed order, so that
                // pages neither repeat nor skip them.
                const std::string sql =
                    "SELECT a.request_id, a.stage, a.created, a.location, a.total_cost, a.points, "
                    "(SELECT work_details_id FROM leads WHERE request_id = a.request_id ORDER BY seq LIMIT 1) "
                    "FROM activities a WHERE a.user_id = ? ORDER BY a.created DESC, a.id DESC";
                const auto page = pageOf(req);
                // Without paging values in the request the whole list is returned.
                auto q = page ? db.query(sql + " LIMIT ? OFFSET ?", user, page->limit, page->offset) : db.query(sql, user);
                while (q.next()) {
                    std::string request = q.text(0);
                    list.push_back(json{{"stage", q.text(1)},
                                        {"created", isoTime(q.i64(2))},
                                        {"workDetailsId", q.text(6)},
                                        {"location", q.text(3)},
                                        {"totalCost", q.i64(4)},
                                        {"pointsAccumulated", q.i64(5)},
                                        {"financialEstimateUrl", json::array()},
                                        {"paymentSlipUrl", json::array()}});
                    // The request id is parked in the entry under a helper key until the rows have
                    // been read. The loop below uses it to fetch the documents and must erase it,
                    // or it would show up in the answer.
                    list.back()["_request"] = request;
                }
                for (auto &a : list) {
                    std::string request = a["_request"].get<std::string>();
                    a.erase("_request");
                    // The empty lead id asks for the documents of all leads of the request.
                    a["financialEstimateUrl"] = documentList(db, request, "estimate", "", false);
                    a["paymentSlipUrl"] = documentList(db, request, "payslip", "", false);
                }
                reply(res, list);
            }));

    svr.Get(api + R"(/my-shades/([^/]*))", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                std::string user = requireSelf(req, req.matches[1]);
                json list = json::array();
                // The inner join leaves out saved shades that are no longer in the catalogue. seq
                // gives the order in which they were saved; created and the id settle ties.
                auto q = db.query("SELECT s.id, s.shade_sequence, s.shade_code, s.r, s.g, s.b, s.is_deleted, s.is_active, s.name "
                                  "FROM my_shades m JOIN shades s ON s.id = m.shade_id WHERE m.user_id = ? "
                                  "ORDER BY m.seq, m.created, m.shade_id",
                                  user);
                while (q.next())
                    list.push_back(shadeJson(q, 0));
                reply(res, list);
            }));

    svr.post(api + "/my-shades", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 std::string user = requireUser(req);
                 json body = bodyObject(req);
                 Fields f(body);
                 // The name is read for its checks only: the entry is saved under the shade's code
                 // from the catalogue.
                 f.text("name", "Shade name", false, 64);
                 std::string userId = f.text("userId", "User", true, 64);
                 auto shadeId = f.integer("colorCodeId", "Shade", true, 1, INT32_MAX);
                 // Has to come before *shadeId is used, since a missing or refused id leaves the
                 // optional empty.
                 f.refuseIfAny();
                 if (userId != user)
                     throw HttpError::field(403, "userId", "You can only save shades to your own My Shades");
                 std::string code;
                 {
                     auto q = db.query("SELECT shade_code FROM shades WHERE id = ?", *shadeId);
                     if (!q.next())
                         throw HttpError::field(404, "colorCodeId", "There is no shade with this id");
                     code = q.text(0);
                 }
                 // The new entry goes to the end of the user's list: after seq 1, 2 and 5 it gets
                 // 6, and in an empty list COALESCE makes it 1. The conflict clause turns a second
                 // save of the same shade into no change, which changes() shows as 0.
                 db.run("INSERT INTO my_shades(user_id, shade_id, name, created, seq) VALUES(?,?,?,?, "
                        "(SELECT COALESCE(MAX(seq), 0) + 1 FROM my_shades WHERE user_id = ?)) "
                        "ON CONFLICT(user_id, shade_id) DO NOTHING",
                       user, *shadeId, code, nowSeconds(), user);
                 // Saving a shade that is already there is no error: it stays once, and the
                 // answer is the entry that exists.
                 if (db.changes() == 0) {
                     auto q = db.query("SELECT name FROM my_shades WHERE user_id = ? AND shade_id = ?", user, *shadeId);
                     // The code stands in if the entry was removed between the insert and this
                     // read.
                     const std::string name = q.next() ? q.text(0) : code;
                     reply(res, json{{"name", name}, {"userId", user}, {"colorCodeId", *shadeId}},
                           "Already in My Shades", 200);
                     return;
                 }
                 reply(res, json{{"name", code}, {"userId", user}, {"colorCodeId", *shadeId}}, "Saved", 201);
             }));

    // Removes a shade from the signed-in user's own My Shades. A shade that is not in them (a
    // userId of someone else included) is not found: another user's list is never touched.
    svr.post(api + "/my-shades/remove", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 std::string user = requireUser(req);
                 json body = bodyObject(req);
                 Fields f(body);
                 f.text("name", "Shade name", false, 64);
                 std::string userId = f.text("userId", "User", false, 64);
                 auto shadeId = f.integer("colorCodeId", "Shade", true, 1, INT32_MAX);
                 f.refuseIfAny();
                 // The user id is optional here, unlike when saving. One that differs gets the
                 // same 404 as a shade that isn't saved.
                 if (!userId.empty() && userId != user)
                     throw HttpError::field(404, "colorCodeId", "This shade is not in your My Shades");
                 db.run("DELETE FROM my_shades WHERE user_id = ? AND shade_id = ?", user, *shadeId);
                 // Removing the same shade twice gives a 404 the second time.
                 if (db.changes() == 0)
                     throw HttpError::field(404, "colorCodeId", "This shade is not in your My Shades");
                 reply(res, json{{"name", ""}, {"userId", user}, {"colorCodeId", *shadeId}}, "Removed", 200);
             }));

    // The failure texts are shown from the envelope's message.
    svr.post(api + R"(/referral/([^/]*)/([^/]*))", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 std::string user = requireSelf(req, req.matches[1]);
                 // The code is compared in upper case, so a user may type it in small letters; a
                 // stored code has to be in upper case to be found.
                 std::string code = upper(req.matches[2]);
                 if (code.empty() || code.size() > 32)
                     throw HttpError::field(400, "referralCode", "Please Enter A Referral Code");
                 // Unlike submitService this reads first and writes later, so it doesn't ask for
                 // mere row locks. The check of referral_used and the update must stay in one
                 // transaction, or two calls at once could both find it unused and both earn the
                 // points.
                 Transaction tx(db);
                 std::string referrer;
                 {
                     auto q = db.query("SELECT id FROM users WHERE referral_code = ?", code);
                     if (!q.next())
                         throw HttpError::field(404, "referralCode", "This referral code does not exist");
                     referrer = q.text(0);
                 }
                 if (referrer == user)
                     throw HttpError::field(400, "referralCode", "You can not use your own referral code");
                 {
                     auto q = db.query("SELECT referral_used FROM users WHERE id = ?", user);
                     if (q.next() && q.flag(0))
                         throw HttpError::field(409, "referralCode", "You have already used a referral code");
                 }
                 // The user gains 100 points and the owner of the code 50: balances of 40 and 10
                 // become 140 and 60. The flag is set in the same update as the points, so neither
                 // can be stored without the other.
                 db.run("UPDATE users SET referral_used = 1, points = points + 100 WHERE id = ?", user);
                 db.run("UPDATE users SET points = points + 50 WHERE id = ?", referrer);
                 db.run("INSERT INTO referrals(user_id, referrer_id, created) VALUES(?,?,?)", user, referrer, nowSeconds());
                 tx.commit();
                 reply(res, true, "Referral code accepted: 100 points have been added to your account");
             }));

    svr.post(api + "/services/requests", route([&cache](const httplib::Request &req, httplib::Response &res) {
                 submitService(cache, req, res, false);
             }));
    // Shares submitService with the route above; true adds the ambassador and campaign checks,
    // leaves out the design and skips the single-statement way.
    svr.post(api + "/campaign/leads", route([&cache](const httplib::Request &req, httplib::Response &res) {
                 submitService(cache, req, res, true);
             }));

    svr.Get(api + "/services/requests", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                std::string user = requireUser(req);
                // The ids are gathered first, because serviceDataJson runs several queries of its
                // own for each request. A long list without paging therefore costs many round
                // trips.
                std::vector<std::string> ids;
                {
                    const std::string sql = "SELECT id FROM service_requests WHERE user_id = ? ORDER BY created DESC, work_id DESC";
                    const auto page = pageOf(req);
                    auto q = page ? db.query(sql + " LIMIT ? OFFSET ?", user, page->limit, page->offset) : db.query(sql, user);
                    while (q.next())
                        ids.push_back(q.text(0));
                }
                json list = json::array();
                for (const auto &id : ids)
                    list.push_back(serviceDataJson(db, id));
                reply(res, list);
            }));

    svr.post(api + "/services/rating", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 std::string user = requireUser(req);
                 json body = bodyObject(req);
                 Fields f(body);
                 std::string workId = f.text("workId", "Work", true, 32);
                 auto consultant = f.integer("colorConsultantRating", "Colour consultant rating", true, 1, 5);
                 auto painter = f.integer("painterRating", "Painter rating", true, 1, 5);
                 auto service = f.integer("serviceRating", "Service rating", true, 1, 5);
                 f.refuseIfAny();
                 // Covers the checks and the insert, so that the leads and the earlier rating are
                 // looked at in the same transaction that writes the new one.
                 Transaction tx(db);
                 std::string request;
                 {
                     // Another user's work is reported as missing, which tells nothing about it.
                     auto q = db.query("SELECT id FROM service_requests WHERE work_id = ? AND user_id = ?", workId, user);
                     if (!q.next())
                         throw HttpError::field(404, "workId", "You have no work with this reference");
                     request = q.text(0);
                 }
                 {
                     auto q = db.query("SELECT COUNT(*), SUM(CASE WHEN stage IN ('COMPLETED','CLOSED') THEN 1 ELSE 0 END) FROM leads WHERE request_id = ?",
                                       request);
                     // An aggregate without GROUP BY gives one row even when there are no leads,
                     // so the result of next() needs no test.
                     q.next();
                     // Every lead must be COMPLETED or CLOSED: with COMPLETED, CLOSED and WIP the
                     // counts are 3 and 2, and the rating is refused. The test for 0 comes first
                     // because SUM over no rows is NULL.
                     if (q.i64(0) == 0 || q.i64(0) != q.i64(1))
                         throw HttpError::field(409, "workId", "A work can be rated once all its leads are completed");
                 }
                 {
                     // A request takes one rating; a later one is refused and doesn't replace the
                     // first.
                     auto q = db.query("SELECT 1 FROM ratings WHERE request_id = ?", request);
                     if (q.next())
                         throw HttpError::field(409, "workId", "Already rated");
                 }
                 db.run("INSERT INTO ratings(request_id, consultant, painter, service, created) VALUES(?,?,?,?,?)", request,
                        *consultant, *painter, *service, nowSeconds());
                 tx.commit();
                 reply(res,
                       json{{"workId", workId},
                            {"colorConsultantRating", *consultant},
                            {"painterRating", *painter},
                            {"serviceRating", *service}},
                       "Thank you for your rating", 201);
             }));

    svr.post(api + "/complaints", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 std::string user = requireUser(req);
                 json body = bodyObject(req);
                 Fields f(body);
                 auto type = f.integer("complainType", "Complaint type", true, 1, INT32_MAX);
                 std::string details = f.text("complainDetails", "Complaint details", true, 2000);
                 // Only a number that passed its own check is looked up, so a missing type isn't
                 // reported twice. An unknown type joins the same error list, next to any problem
                 // with the details.
                 if (type) {
                     auto q = db.query("SELECT 1 FROM complaint_types WHERE id = ?", *type);
                     if (!q.next())
                         f.errors.add("complainType", "Choose a complaint type from the list");
                 }
                 // Comes after the lookup so that its error counts too, and before *type, which
                 // would be empty for a refused number.
                 f.refuseIfAny();
                 db.run("INSERT INTO complaints(user_id, type_id, details, created) VALUES(?,?,?,?)", user, *type, details,
                        nowSeconds());
                 reply(res, json{{"complainType", *type}, {"complainDetails", details}},
                       "Your Complain has been submitted successfully.", 201);
             }));
}

} // namespace tovira
