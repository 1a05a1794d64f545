#include "Jobs.h"

#include "Api.h"
#include "Documents.h"
#include "Log.h"
#include "Security.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tovira {

namespace {

// Rows are a name and a phone number. The pick rule uses position and row count, and the SQL
// arrays are built from this same table, so a new row reaches both ways of creating a request.
const char *const kConsultants[][2] = {
    {"Farhana Akter", "01711223344"},   {"Tanvir Hasan", "01819556677"},  {"Sadia Rahman", "01912334455"},
    {"Mahmudul Karim", "01554667788"},  {"Nusrat Jahan", "01678990011"},  {"Rakib Hossain", "01733445566"},
    {"Shirin Sultana", "01815667788"},  {"Arif Chowdhury", "01399887766"},
};

const char *nextStage(const std::string &s)
{
    if (s == "NEW")
        return "WIP";
    if (s == "WIP")
        return "WON";
    if (s == "WON")
        return "COMPLETED";
    if (s == "COMPLETED")
        return "CLOSED";
    // CLOSED, LOST and any unknown stage have no successor; advanceWork leaves such leads as they
    // are.
    return nullptr;
}

// A plausible price for a finished job, fixed by its type and work number.
int64_t jobCost(int64_t typeId, int64_t workNo, int leads)
{
    // Indexed by type id from 1 to 6. Entry 0 only fills the gap, and other ids fall back to
    // 12000.
    static const int64_t base[] = {0, 18500, 26500, 42000, 15500, 9800, 1500};
    int64_t b = typeId >= 1 && typeId <= 6 ? base[typeId] : 12000;
    // The second part adds 0 to 5500 in steps of 250. Type 2 with work 10 and two leads gives
    // 26500 * 2 + (79190 % 23 = 1) * 250 = 53250. Being repeatable matters: advanceWork works the
    // cost out again on each call, so estimate and payment slip agree.
    return b * leads + (workNo * 7919 % 23) * 250;
}

std::string taka(int64_t v) { return std::to_string(v) + " BDT"; }

// Lead `seq` (from 1) of work `workNo`: its work-details id and consultant. The one-statement write
// picks the consultant by the same rule in SQL.
NewLead leadOf(int64_t workNo, const std::string &workId, int seq)
{
    // With eight rows, work 1001 and lead 1 give 3004 % 8 = 4, the fifth row. SQL arrays count
    // from 1, so the statement in createServiceRequestForToken adds 1 to the same remainder.
    const auto &c = kConsultants[size_t(workNo * 3 + seq) % (sizeof kConsultants / sizeof kConsultants[0])];
    char suffix[16];
    // Lead 1 of work 1001 becomes 100101. The CASE in the SQL pads in the same way.
    std::snprintf(suffix, sizeof suffix, "%02d", seq);
    // The two empty fields are the id and the guid, which the caller fills in.
    return {{}, workId + suffix, {}, c[0], c[1]};
}

void addDocument(Db &db, const std::string &requestId, const std::string &leadId, const char *kind,
                 const std::string &packageId, const std::string &guid, const std::string &url)
{
    db.run("INSERT INTO documents(request_id, lead_id, kind, package_id, guid, url) VALUES(?,?,?,?,?,?)", requestId, leadId,
           std::string(kind), packageId, guid, url);
}

// A finished work: its cost and points on the request, the points on the customer, the past activity.
// One point for every 100 taka of the cost.
int64_t settleWork(Db &db, const std::string &requestId, const std::string &userId, const std::string &location,
                   int64_t cost)
{
    const int64_t points = cost / 100;
    db.run("UPDATE service_requests SET total_cost = ?, points_awarded = ? WHERE id = ?", cost, points, requestId);
    db.run("UPDATE users SET points = points + ? WHERE id = ?", points, userId);
    db.run("INSERT INTO activities(user_id, request_id, stage, location, total_cost, points, created) "
           "VALUES(?,?, 'COMPLETED', ?,?,?,?)",
           userId, requestId, location, cost, points, nowSeconds());
    return points;
}

} // namespace

// Opens no transaction of its own. The caller must hold one if the request and its leads are to
// appear together or not at all.
NewServiceRequest createServiceRequest(Db &db, const std::string &userId, int64_t typeId, int64_t districtId,
                                       int64_t thanaId, const std::string &address, const std::string &customerName,
                                       const std::string &customerPhone, const std::string &detail, bool campaignLead,
                                       bool redeem, int64_t redeemedPoints, int64_t createdAt, int leadCount)
{
    // Work numbers come from a counter: one indexed update (or a sequence), however many works there are.
    const int64_t workNo = nextWorkNumber(db);
    int leads = std::max(1, leadCount);
    // A positive leadCount wins. Otherwise the service type decides, and an unknown type or a
    // count below 1 gives one lead.
    if (leadCount <= 0) {
        auto q = db.query("SELECT lead_count FROM service_types WHERE id = ?", typeId);
        if (q.next())
            leads = std::max(1, q.i32(0));
    }
    NewServiceRequest made{security::newId(), std::to_string(workNo), {}};
    db.run("INSERT INTO service_requests(id, work_id, user_id, type_id, district_id, thana_id, address, customer_name, "
           "customer_phone, detail, is_campaign_lead, redeem_points, redeemed_points, created) "
           "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
           made.id, made.workId, userId, typeId, districtId, thanaId, address, customerName, customerPhone, detail,
           campaignLead, redeem, redeemedPoints, createdAt);
    for (int i = 1; i <= leads; ++i) {
        // Number, consultant and phone follow from the work number; only the id and the guid are
        // random. advanceWork later stores the same guid with the lead's documents.
        NewLead lead = leadOf(workNo, made.workId, i);
        lead.id = security::newId();
        lead.guid = security::newGuid();
        db.run("INSERT INTO leads(id, request_id, seq, work_details_id, guid, consultant_name, consultant_phone, stage) "
               "VALUES(?,?,?,?,?,?,?, 'NEW')",
               lead.id, made.id, i, lead.workDetailsId, lead.guid, lead.consultantName, lead.consultantPhone);
        made.leads.push_back(std::move(lead));
    }
    return made;
}

bool createServiceRequestForToken(Db &db, const std::string &tokenHash, int64_t now, int64_t typeId, int64_t districtId,
                                  int64_t thanaId, const std::string &address, const std::string &customerName,
                                  const std::string &customerPhone, const std::string &detail, bool redeem,
                                  int64_t createdAt, int leadCount, NewServiceRequest *made)
{
    static const auto consultants = [] {
        std::vector<std::string> names, phones;
        for (const auto &c : kConsultants) {
            names.push_back(c[0]);
            phones.push_back(c[1]);
        }
        return std::pair{textArray(names), textArray(phones)};
    }();
    // One round trip for what takes six as separate statements. The leads' ids are drawn by the
    // database (random version-4 UUIDs, as newId makes them); the consultants are picked as
    // createServiceRequest picks them. Every data-modifying part of a WITH runs to completion
    // whether or not the last SELECT reads it.
    const std::string id = security::newId();
    std::vector<std::string> seqList;
    for (int i = 1; i <= std::max(1, leadCount); ++i)
        seqList.push_back(std::to_string(i));
    const std::string seqs = textArray(seqList);
    auto q = db.query(
        "WITH w AS (SELECT user_id, nextval('work_numbers') AS n FROM tokens WHERE hash = ?1 AND expires_at > ?2::bigint), "
        "r AS (INSERT INTO service_requests(id, work_id, user_id, type_id, district_id, thana_id, address, customer_name, "
        "customer_phone, detail, is_campaign_lead, redeem_points, redeemed_points, created) "
        "SELECT ?3, w.n::text, w.user_id, ?4::bigint, ?5::bigint, ?6::bigint, ?7, ?8, ?9, ?10, 0, ?11::bigint, 0, "
        "?12::bigint FROM w RETURNING id), "
        "l AS (INSERT INTO leads(id, request_id, seq, work_details_id, guid, consultant_name, consultant_phone, stage) "
        "SELECT gen_random_uuid()::text, r.id, x.seq, w.n::text || CASE WHEN x.seq < 10 THEN '0' ELSE '' END || x.seq::text, "
        "gen_random_uuid()::text, (?14::text[])[(w.n * 3 + x.seq) % cardinality(?14::text[]) + 1], "
        "(?15::text[])[(w.n * 3 + x.seq) % cardinality(?15::text[]) + 1], 'NEW' "
        "FROM w, r, unnest(?13::int[]) AS x(seq) RETURNING seq, id, guid) "
        "SELECT w.n, l.seq, l.id, l.guid FROM w, l ORDER BY l.seq",
        tokenHash, now, id, typeId, districtId, thanaId, address, customerName, customerPhone, detail, redeem, createdAt,
        seqs, consultants.first, consultants.second);
    if (!q.next())
        return false;
    const int64_t workNo = q.i64(0);
    *made = {id, std::to_string(workNo), {}};
    do {
        NewLead lead = leadOf(workNo, made->workId, q.i32(1));
        lead.id = q.text(2);
        lead.guid = q.text(3);
        made->leads.push_back(std::move(lead));
    } while (q.next());
    return true;
}

std::string advanceWork(Db &db, const std::string &assetsDir, const std::string &workId, bool ownTransaction)
{
    std::optional<Transaction> tx;
    if (ownTransaction)
        tx.emplace(db);
    std::string requestId, userId, customer, address, typeName, location;
    int64_t typeId = 0, redeemed = 0;
    {
        auto q = db.query("SELECT r.id, r.user_id, r.type_id, r.customer_name, r.address, st.name, th.name, ds.name, "
                          "r.redeemed_points FROM service_requests r JOIN service_types st ON st.id = r.type_id "
                          "LEFT JOIN thanas th ON th.id = r.thana_id LEFT JOIN districts ds ON ds.id = r.district_id "
                          "WHERE r.work_id = ?",
                          workId);
        if (!q.next())
            throw std::runtime_error("there is no work " + workId);
        requestId = q.text(0);
        userId = q.text(1);
        typeId = q.i64(2);
        customer = q.text(3);
        address = q.text(4);
        typeName = q.text(5);
        location = q.text(6) + ", " + q.text(7);
        redeemed = q.i64(8);
    }
    struct Lead {
        std::string id, workDetailsId, guid, consultant, stage;
        int seq;
    };
    std::vector<Lead> leads;
    {
        auto q = db.query("SELECT id, work_details_id, guid, consultant_name, stage, seq FROM leads WHERE request_id = ? "
                          "ORDER BY seq",
                          requestId);
        while (q.next())
            leads.push_back({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.i32(5)});
    }
    std::string summary = "work " + workId + ":";
    bool moved = false;
    bool wasCompleted = !leads.empty();
    for (const auto &l : leads)
        wasCompleted = wasCompleted && (l.stage == "COMPLETED" || l.stage == "CLOSED");
    const int64_t workNo = std::atoll(workId.c_str());
    const int64_t cost = jobCost(typeId, workNo, int(leads.size()));

    for (auto &l : leads) {
        const char *next = nextStage(l.stage);
        if (!next) {
            summary += " lead " + l.workDetailsId + " stays " + l.stage + ";";
            continue;
        }
        l.stage = next;
        moved = true;
        db.run("UPDATE leads SET stage = ? WHERE id = ?", l.stage, l.id);
        summary += " lead " + l.workDetailsId + " -> " + l.stage;
        if (l.stage == "WIP") {
            // 128 random bits in the name: the file server has no accounts, so the name is the key.
            std::string url = "estimates/" + l.workDetailsId + "-" + security::newUrlSecret() + ".pdf";
            int64_t share = cost / int64_t(leads.size());
            writePdf(assetsDir + "/" + url, "Financial estimate", "Work " + workId + ", lead " + l.workDetailsId,
                     {{"Customer", customer},
                      {"Address", address},
                      {"Service", typeName},
                      {"Colour consultant", l.consultant},
                      {"Products", taka(share * 55 / 100)},
                      {"Application", taka(share * 35 / 100)},
                      {"Supervision", taka(share - share * 55 / 100 - share * 35 / 100)},
                      {"Estimated total", taka(share)}},
                     "This estimate is valid for 30 days. The final amount follows the measured area.");
            addDocument(db, requestId, l.id, "estimate", "EST-" + l.workDetailsId, l.guid, url);
            summary += " (estimate added)";
        }
        summary += ";";
    }
    if (!moved)
        throw std::runtime_error("work " + workId + " is closed: every lead is CLOSED or LOST");

    bool nowCompleted = !leads.empty();
    for (const auto &l : leads)
        nowCompleted = nowCompleted && (l.stage == "COMPLETED" || l.stage == "CLOSED");
    if (nowCompleted && !wasCompleted) {
        int64_t points = cost / 100;
        for (const auto &l : leads) {
            std::string url = "payslips/" + l.workDetailsId + "-" + security::newUrlSecret() + ".pdf";
            int64_t share = cost / int64_t(leads.size());
            writePdf(assetsDir + "/" + url, "Payment slip", "Work " + workId + ", lead " + l.workDetailsId,
                     {{"Customer", customer},
                      {"Service", typeName},
                      {"Amount", taka(share)},
                      {"Loyalty points redeemed", std::to_string(l.seq == 1 ? redeemed : 0)},
                      {"Amount paid", taka(share - (l.seq == 1 ? redeemed : 0))},
                      {"Loyalty points earned", std::to_string(points / int64_t(leads.size()))}},
                     "Thank you for choosing the Tovira express painting service.");
            addDocument(db, requestId, l.id, "payslip", "PKG-" + l.workDetailsId, l.guid, url);
            db.run("UPDATE leads SET amount = ? WHERE id = ?", share, l.id);
        }
        settleWork(db, requestId, userId, location, cost);
        summary += " completed: " + std::to_string(cost) + " BDT, " + std::to_string(points) + " loyalty points credited";
    }
    if (tx)
        tx->commit();
    if (!summary.empty() && summary.back() == ';')
        summary.pop_back();
    return summary;
}

std::string moveLead(Db &db, const std::string &workId, const std::string &workDetailsId, const std::string &stage,
                     const std::string &documentUrl, int64_t amount,
                     const std::function<void(const std::string &summary)> &record)
{
    Transaction tx(db);
    std::string requestId, userId, location, leadId, from, guid;
    int64_t settled = 0;
    {
        auto q = db.query("SELECT r.id, r.user_id, th.name, ds.name, r.total_cost, l.id, l.stage, l.guid "
                          "FROM leads l JOIN service_requests r ON r.id = l.request_id "
                          "LEFT JOIN thanas th ON th.id = r.thana_id LEFT JOIN districts ds ON ds.id = r.district_id "
                          "WHERE r.work_id = ? AND l.work_details_id = ?",
                          workId, workDetailsId);
        if (!q.next())
            throw std::runtime_error("work " + workId + " has no lead " + workDetailsId);
        requestId = q.text(0);
        userId = q.text(1);
        location = q.text(2) + ", " + q.text(3);
        settled = q.i64(4);
        leadId = q.text(5);
        from = q.text(6);
        guid = q.text(7);
    }
    const bool open = from == "NEW" || from == "WIP" || from == "WON";
    const bool allowed = (stage == "LOST" && open) || (stage == "WIP" && from == "NEW") || (stage == "WON" && from == "WIP") ||
                         (stage == "COMPLETED" && from == "WON") || (stage == "CLOSED" && from == "COMPLETED");
    if (!allowed)
        throw std::runtime_error("lead " + workDetailsId + " is " + from + " and can not become " + stage);
    if ((stage == "WIP" || stage == "COMPLETED") && documentUrl.empty())
        throw std::runtime_error("lead " + workDetailsId + " needs its " + (stage == "WIP" ? "estimate" : "payment slip"));
    if (stage == "COMPLETED" && amount <= 0)
        throw std::runtime_error("lead " + workDetailsId + " needs the amount paid");
    db.run("UPDATE leads SET stage = ? WHERE id = ?", stage, leadId);
    std::string summary = "work " + workId + ": lead " + workDetailsId + " -> " + stage;
    if (stage == "WIP")
        addDocument(db, requestId, leadId, "estimate", "EST-" + workDetailsId, guid, documentUrl);
    if (stage == "COMPLETED") {
        addDocument(db, requestId, leadId, "payslip", "PKG-" + workDetailsId, guid, documentUrl);
        db.run("UPDATE leads SET amount = ? WHERE id = ?", amount, leadId);
    }
    // The work is done once no lead is open and at least one was completed.
    if ((stage == "COMPLETED" || stage == "LOST") && settled == 0) {
        auto q = db.query("SELECT SUM(CASE WHEN stage IN ('NEW', 'WIP', 'WON') THEN 1 ELSE 0 END), "
                          "SUM(CASE WHEN stage IN ('COMPLETED', 'CLOSED') THEN 1 ELSE 0 END), SUM(amount) "
                          "FROM leads WHERE request_id = ?",
                          requestId);
        q.next();
        const int64_t stillOpen = q.i64(0), done = q.i64(1), cost = q.i64(2);
        q.run();
        if (stillOpen == 0 && done > 0) {
            const int64_t points = settleWork(db, requestId, userId, location, cost);
            summary += "; completed: " + std::to_string(cost) + " BDT, " + std::to_string(points) + " loyalty points credited";
        }
    }
    if (record)
        record(summary);
    tx.commit();
    return summary;
}

std::string loseLead(Db &db, const std::string &workId, const std::string &workDetailsId)
{
    return moveLead(db, workId, workDetailsId, "LOST", {}, 0);
}

void upgradeDocumentUrls(Db &db, const std::string &assetsDir)
{
    // Collected first and changed later, so the query over documents is finished before its rows
    // are updated.
    std::vector<std::pair<int64_t, std::string>> weak;
    {
        auto q = db.query("SELECT id, url FROM documents");
        while (q.next()) {
            std::string url = q.text(1);
            auto dash = url.rfind('-');
            auto dot = url.rfind('.');
            // Measures the part between the last dash and the last dot; 128 bits written in hex
            // take 32 characters. For estimates/100101-abc.pdf that is 20 - 16 - 1 = 3, so it is
            // renamed. Names without a dash or a dot are taken as well.
            if (dash == std::string::npos || dot == std::string::npos || dot < dash || dot - dash - 1 < 32)
                weak.push_back({q.i64(0), url});
        }
    }
    // Leaves before the transaction, so a run with nothing to rename doesn't take the writer lock.
    if (weak.empty())
        return;
    Transaction tx(db);
    for (const auto &[id, url] : weak) {
        auto dash = url.rfind('-');
        auto dot = url.rfind('.');
        // The short random part is cut off and the rest kept: payslips/100101-abc.pdf keeps
        // payslips/100101 and the .pdf ending. Without a dash the whole name up to the dot is
        // kept.
        std::string stem = dash == std::string::npos ? url.substr(0, dot) : url.substr(0, dash);
        std::string fresh = stem + "-" + security::newUrlSecret() + (dot == std::string::npos ? "" : url.substr(dot));
        // With an error code the rename doesn't throw, so one file that can't be renamed doesn't
        // undo the others. If the old file doesn't exist at all, the row still gets its new name.
        std::error_code ec;
        std::filesystem::rename(assetsDir + "/" + url, assetsDir + "/" + fresh, ec);
        if (ec && std::filesystem::exists(assetsDir + "/" + url))
            continue; // keep the old name rather than point at a file that isn't there
        db.run("UPDATE documents SET url = ? WHERE id = ?", fresh, id);
    }
    tx.commit();
    logLine("documents: " + std::to_string(weak.size()) + " file name(s) renewed with 128-bit names");
}

} // namespace tovira
