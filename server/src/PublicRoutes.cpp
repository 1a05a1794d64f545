// Lists anyone may read, guests included: geography, the shade catalogue, outlets, choice lists,
// disclaimers, questions and answers, the hotline and the campaign.
#include "Routes.h"

#include "Security.h"

namespace tovira {

namespace {

// The envelope is turned into text here, when the cache is built, so a request later costs no
// query and no JSON work.
std::string ok(const json &data) { return envelope(200, data, "Success").dump(); }

// Runs the SQL as given, so the order of the list is the caller's ORDER BY. The query must give an
// integer first and a text second.
json valueList(Db &db, const std::string &sql)
{
    // Starts as an empty array, since a default json is null: a query without rows then answers []
    // and the app can still loop over it.
    json list = json::array();
    auto q = db.query(sql);
    while (q.next())
        list.push_back(json{{"value", q.i64(0)}, {"text", q.text(1)}});
    return list;
}

// The twin of valueList for tables keyed by a text code such as 'ST1', which has to reach the app
// as a string.
json stringValueList(Db &db, const std::string &sql)
{
    json list = json::array();
    auto q = db.query(sql);
    while (q.next())
        list.push_back(json{{"value", q.text(0)}, {"text", q.text(1)}});
    return list;
}

// The district's name comes in as an argument, which saves a join. isActive is a constant here,
// not a column.
json thanasOf(Db &db, int64_t districtId, const std::string &districtName)
{
    json list = json::array();
    auto q = db.query("SELECT id, name FROM thanas WHERE district_id = ? ORDER BY id", districtId);
    while (q.next())
        list.push_back(json{{"id", q.i64(0)},
                            {"name", q.text(1)},
                            {"districtName", districtName},
                            {"districtId", districtId},
                            {"isActive", true}});
    return list;
}

// The where text becomes part of the SQL, so it must be a literal of the program, and it must hold
// exactly one ? for divisionId to bind to.
json districtRecords(Db &db, const std::string &where, int64_t divisionId)
{
    json list = json::array();
    auto q = db.query("SELECT d.id, d.name, v.name, v.id FROM districts d JOIN divisions v ON v.id = d.division_id " +
                          where + " ORDER BY d.id",
                      divisionId);
    while (q.next()) {
        // Id and name are taken out first because they serve twice: in the record and as arguments
        // of thanasOf, which runs its own query while this one is still open.
        int64_t id = q.i64(0);
        std::string name = q.text(1);
        list.push_back(json{{"id", id},
                            {"name", name},
                            {"divisionName", q.text(2)},
                            {"divisionId", q.i64(3)},
                            {"isActive", true},
                            {"thanas", thanasOf(db, id, name)}});
    }
    return list;
}

// Reads eight columns in a fixed order from offset on, so a query may put its own columns first:
// with offset 2 the id is column 2 and isActive column 9. The colour parts are sent as text, the
// way seedShades stores them.
json shadeRecord(const Query &q, int offset)
{
    return json{{"id", q.i64(offset)},         {"shadeSequence", q.text(offset + 1)}, {"shadeCode", q.text(offset + 2)},
                {"r", q.text(offset + 3)},      {"g", q.text(offset + 4)},             {"b", q.text(offset + 5)},
                {"isDeleted", q.flag(offset + 6)}, {"isActive", q.flag(offset + 7)}};
}

// Kind 1 is the product-only list and kind 2 the express painting list. The id settles the order
// of rows with equal sequence.
json disclaimers(Db &db, int kind)
{
    json list = json::array();
    auto q = db.query("SELECT kind, sequence, text FROM disclaimers WHERE kind = ? ORDER BY sequence, id", kind);
    while (q.next())
        list.push_back(json{{"disclaimerType", q.i64(0)}, {"sequence", q.i64(1)}, {"text", q.text(2)}});
    return list;
}

// What the staff console changes, into c's fields.
void buildContent(Db &db, StaticCache &c)
{
    {
        // Deleted and inactive shades stay in the list; the two flags in the record tell the app
        // which they are.
        json list = json::array();
        auto q = db.query("SELECT id, shade_sequence, shade_code, r, g, b, is_deleted, is_active FROM shades ORDER BY id");
        while (q.next())
            list.push_back(shadeRecord(q, 0));
        c.shades = ok(list);
    }
    {
        // The names are collected first and their query is closed by the inner block before one
        // query per list runs.
        std::vector<std::string> lists;
        {
            auto q = db.query("SELECT DISTINCT list FROM faqs");
            while (q.next())
                lists.push_back(q.text(0));
        }
        for (const auto &name : lists) {
            json list = json::array();
            auto q = db.query("SELECT id, title, answer, sequence FROM faqs WHERE list = ? ORDER BY sequence, id", name);
            while (q.next())
                list.push_back(json{
                    {"id", q.i64(0)}, {"questionTitle", q.text(1)}, {"questionAnswer", q.text(2)}, {"sequence", q.i64(3)}});
            c.faqs[name] = ok(list);
        }
    }
    {
        // With several active campaigns the lowest id wins. With none, the envelope still says 200
        // and its data is null.
        auto q = db.query("SELECT id, name FROM campaigns WHERE is_active = 1 ORDER BY id LIMIT 1");
        c.campaign = q.next() ? ok(json{{"isCampaignActive", true}, {"campaignID", q.i64(0)}, {"campaignName", q.text(1)}})
                              : envelope(200, nullptr, "There is no campaign on going currently").dump();
    }
    {
        // Dates as the company reads them, in Bangladesh time.
        const std::string today = isoTime(nowSeconds()).substr(0, 10);
        json banners = json::array();
        // Dates are compared as text, which works for year-month-day order. Both ends count and ''
        // leaves an end open: a banner from 2025-06-01 to 2025-06-30 shows on both days and is
        // gone on 2025-07-01.
        auto b = db.query("SELECT id, name, description, sequence, image_url, is_active, is_deleted FROM banners "
                          "WHERE is_active = 1 AND is_deleted = 0 AND (starts = '' OR starts <= ?) AND (ends = '' OR ends >= ?) "
                          "ORDER BY sequence, id",
                          today, today);
        while (b.next())
            banners.push_back(json{{"id", b.i64(0)},
                                   {"name", b.text(1)},
                                   {"description", b.text(2)},
                                   {"sequence", b.i64(3)},
                                   {"imageUrl", b.isNull(4) ? json(nullptr) : json(b.text(4))},
                                   {"isActive", b.flag(5)},
                                   {"isDeleted", b.flag(6)}});
        json benefits = json::array();
        auto q = db.query("SELECT id, name, description, is_active, category, sequence FROM benefits WHERE is_active = 1 "
                          "ORDER BY sequence, id");
        while (q.next())
            benefits.push_back(json{{"id", q.i64(0)},
                                    {"name", q.text(1)},
                                    {"description", q.text(2)},
                                    {"isActive", q.flag(3)},
                                    {"categoryName", q.text(4)},
                                    {"sequence", q.i64(5)}});
        // Stored as bare data without the envelope, unlike the other fields built here. The user
        // is null because this text is shared by everybody.
        json data{{"user", nullptr},
                  {"promotionalBanners", banners},
                  {"benefits", benefits},
                  {"termsConditions", json{{"name", metaGet(db, "terms_name")}, {"value", metaGet(db, "terms_value")}}}};
        c.publicLoyalty = data.dump();
    }
}

} // namespace

// The way in for other source files, as shadeRecord itself is local to this one.
json shadeJson(const Query &q, int offset) { return shadeRecord(q, offset); }

// Fills the cache without taking contentLock, so it must finish before requests are served. It
// must also run before addPublicRoutes, which makes one FAQ route for each list name found here.
void buildStaticCache(Db &db, StaticCache &c)
{
    c.divisions = ok(valueList(db, "SELECT id, name FROM divisions ORDER BY id"));
    c.districts = ok(valueList(db, "SELECT id, name FROM districts ORDER BY id"));
    c.thanas = ok(valueList(db, "SELECT id, name FROM thanas ORDER BY id"));
    {
        // Three levels deep: each division holds its districts, and each district its thanas.
        json list = json::array();
        auto q = db.query("SELECT id, name FROM divisions ORDER BY id");
        while (q.next())
            list.push_back(json{{"id", q.i64(0)},
                                {"name", q.text(1)},
                                {"isActive", true},
                                {"districts", districtRecords(db, "WHERE d.division_id = ?", q.i64(0))}});
        c.divisionDistricts = ok(list);
    }
    // All districts through the same helper: with 0 bound, the condition reads 0 = 0 and holds for
    // every row.
    c.districtThanas = ok(districtRecords(db, "WHERE ? = 0", 0));
    c.serviceTypes = ok(valueList(db, "SELECT id, name FROM service_types ORDER BY id"));
    {
        // A stored lead count of 0 or less is raised to 1, so a service type stands for at least
        // one lead.
        auto q = db.query("SELECT id, name, lead_count FROM service_types");
        while (q.next())
            c.serviceTypeById[q.i64(0)] = {q.text(1), std::max(1, q.i32(2))};
    }
    {
        auto q = db.query("SELECT id, name FROM districts");
        while (q.next())
            c.districtNameById[q.i64(0)] = q.text(1);
    }
    {
        // The district id is kept beside the name, so a thana can be checked against the district
        // it is sent with.
        auto q = db.query("SELECT id, district_id, name FROM thanas");
        while (q.next())
            c.thanaById[q.i64(0)] = {q.i64(1), q.text(2)};
    }
    c.complaintTypes = ok(valueList(db, "SELECT id, name FROM complaint_types ORDER BY id"));
    c.surfaceTypes = ok(stringValueList(db, "SELECT code, name FROM surface_types ORDER BY seq"));
    c.surfaceConditions = ok(stringValueList(db, "SELECT code, name FROM surface_conditions ORDER BY seq"));
    c.packages = ok(stringValueList(db, "SELECT code, name FROM packages ORDER BY seq"));
    c.disclaimerProductOnly = ok(disclaimers(db, 1));
    c.disclaimerExpress = ok(disclaimers(db, 2));
    {
        // Within a district the higher kind comes first: dealers (2) before experience zones (1),
        // as seedDealers numbers them.
        auto q = db.query("SELECT d.id, d.name, d.address, d.is_active, d.kind, v.name, v.id, ds.name, ds.id, d.lat, d.lon "
                          "FROM dealers d JOIN districts ds ON ds.id = d.district_id JOIN divisions v ON v.id = ds.division_id "
                          "ORDER BY d.district_id, d.kind DESC, d.id");
        // A district seen for the first time gets a null json from operator[], and push_back turns
        // that null into an array.
        std::map<int64_t, json> byDistrict;
        while (q.next())
            byDistrict[q.i64(8)].push_back(json{{"id", q.i64(0)},
                                                {"name", q.text(1)},
                                                {"address", q.text(2)},
                                                {"isActive", q.flag(3)},
                                                {"nearYouType", q.i64(4)},
                                                {"divisionName", q.text(5)},
                                                {"divisionId", q.i64(6)},
                                                {"districtName", q.text(7)},
                                                {"districtId", q.i64(8)},
                                                {"latitude", q.real(9)},
                                                {"longitude", q.real(10)}});
        // Goes through the districts, not the outlets, so a district without outlets gets an entry
        // with []. A missing entry then means an unknown district, which the route answers with
        // 404.
        auto d = db.query("SELECT id FROM districts");
        while (d.next()) {
            auto it = byDistrict.find(d.i64(0));
            c.dealers[d.i64(0)] = ok(it == byDistrict.end() ? json::array() : it->second);
        }
    }
    c.hotline = ok(json{{"id", 1}, {"freeCallNumber", metaGet(db, "hotline", "08000868472")}});
    // Version and day are noted before buildContent reads the lists, so a change made in between
    // shows up as a difference at the next check.
    c.contentVersion = metaGet(db, "content_version");
    c.contentDay = isoTime(nowSeconds()).substr(0, 10);
    buildContent(db, c);
}

// Builds into a separate cache without holding the lock, so readers wait just for the moves at the
// end. The strings of c are assigned in place because the routes hold references to them.
void refreshContent(Db &db, StaticCache &c)
{
    StaticCache fresh;
    // The version first: a change made while the lists are read is then seen by the next check.
    const std::string version = metaGet(db, "content_version");
    const std::string day = isoTime(nowSeconds()).substr(0, 10);
    buildContent(db, fresh);
    std::unique_lock lock(c.contentLock);
    c.contentVersion = version;
    c.contentDay = day;
    c.shades = std::move(fresh.shades);
    // Routes hold the FAQ texts by reference, one route per list named at start.
    for (auto &[name, text] : c.faqs) {
        // Just the names known at start are walked. A list that has lost its rows becomes an empty
        // array, and no entry is added or erased.
        auto it = fresh.faqs.find(name);
        text = it == fresh.faqs.end() ? ok(json::array()) : std::move(it->second);
    }
    c.campaign = std::move(fresh.campaign);
    c.publicLoyalty = std::move(fresh.publicLoyalty);
}

// The new version is committed before the rebuild, so refreshContent stores that version with the
// lists. It is a random value because versions are compared for equality alone, not for order.
void contentChanged(Db &db, StaticCache &c)
{
    {
        Transaction tx(db);
        metaSet(db, "content_version", security::newUrlSecret());
        tx.commit();
    }
    refreshContent(db, c);
}

// The usual case costs one database read and a short shared lock. A new day counts as a change
// because the banners shown depend on the date.
void refreshContentIfStale(Db &db, StaticCache &c)
{
    const std::string version = metaGet(db, "content_version");
    const std::string day = isoTime(nowSeconds()).substr(0, 10);
    {
        // This block must end before refreshContent is called: that takes the same mutex
        // exclusively, and a thread still holding it shared would block itself.
        std::shared_lock lock(c.contentLock);
        if (version == c.contentVersion && day == c.contentDay)
            return;
    }
    refreshContent(db, c);
}

// The handlers keep references into ctx.cache, so ctx must outlive the server.
void addPublicRoutes(HardenedServer &svr, ServerContext &ctx)
{
    const std::string api = paths::kApi;
    StaticCache &c = ctx.cache;
    // What a handler keeps is a reference to the cache's own string, not a copy, so a refreshed
    // text is served without registering the route again.
    auto serve = [&svr, &api, &c](const std::string &path, const std::string &cached) {
        svr.Get(api + path, [&cached, &c](const httplib::Request &, httplib::Response &res) {
            // Shared, so readers do not hold each other up, while refreshContent cannot replace
            // the text during the reply.
            std::shared_lock lock(c.contentLock);
            replyRaw(res, cached);
        });
    };
    serve("/location/divisions", c.divisions);
    serve("/location/districts", c.districts);
    serve("/location/thanas", c.thanas);
    serve("/location/division-districts", c.divisionDistricts);
    serve("/location/district-thanas", c.districtThanas);
    serve("/shades/catalogue", c.shades);
    serve("/services/types", c.serviceTypes);
    serve("/complaints/types", c.complaintTypes);
    serve("/calculator/surface-types", c.surfaceTypes);
    serve("/calculator/surface-conditions", c.surfaceConditions);
    serve("/calculator/packages", c.packages);
    serve("/app/disclaimer/product-only", c.disclaimerProductOnly);
    serve("/app/disclaimer/express-painting-service", c.disclaimerExpress);
    serve("/app/hotline", c.hotline);
    serve("/campaign/current", c.campaign);
    // References to values of a std::map stay valid while their entries exist, which is why
    // refreshContent leaves the entries in place.
    for (const auto &[name, text] : c.faqs)
        serve("/faq/" + name, text);

    svr.Get(api + R"(/dealers/district/([^/]*))", route([&c](const httplib::Request &req, httplib::Response &res) {
                const std::string id = req.matches[1];
                int64_t district = 0;
                // At most nine digits pass, so stoll cannot overflow or throw: "007" gives 7,
                // while "12a" or an empty id leaves 0, which is looked up like any other number.
                if (!id.empty() && id.size() < 10 && id.find_first_not_of("0123456789") == std::string::npos)
                    district = std::stoll(id);
                auto it = c.dealers.find(district);
                if (it == c.dealers.end())
                    throw HttpError::field(404, "districtId", "There is no district with this id");
                // No lock is needed here, as refreshContent does not touch the dealers.
                replyRaw(res, it->second);
            }));
}

} // namespace tovira
