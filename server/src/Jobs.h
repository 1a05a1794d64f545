#pragma once
#include "Database.h"

#include <functional>
#include <string>
#include <vector>

namespace tovira {
// What createServiceRequest wrote, so the caller can answer without reading it back.
struct NewLead {
    std::string id, workDetailsId, guid, consultantName, consultantPhone;
};
struct NewServiceRequest {
    std::string id, workId;
    std::vector<NewLead> leads;
};

// Creates a service request with its leads in stage NEW. leadCount is the service type's number of
// leads when the caller has read it already (0: it is looked up).
NewServiceRequest createServiceRequest(Db &db, const std::string &userId, int64_t typeId, int64_t districtId, int64_t thanaId,
                                 const std::string &address, const std::string &customerName,
                                 const std::string &customerPhone, const std::string &detail, bool campaignLead,
                                 bool redeem, int64_t redeemedPoints, int64_t createdAt, int leadCount = 0);

// The same on PostgreSQL in one statement, its own transaction: it checks the token (by its hash,
// unexpired at `now`), takes the work number and inserts the request with leadCount leads. Nothing
// is written, and false returned, when the token is unknown or expired.
bool createServiceRequestForToken(Db &db, const std::string &tokenHash, int64_t now, int64_t typeId, int64_t districtId,
                                  int64_t thanaId, const std::string &address, const std::string &customerName,
                                  const std::string &customerPhone, const std::string &detail, bool redeem,
                                  int64_t createdAt, int leadCount, NewServiceRequest *made);

// Moves every open lead of a work one stage on (NEW, WIP, WON, COMPLETED, CLOSED), adding estimates
// at WIP and, once every lead is completed, payment slips, the past activity and the loyalty points.
// Returns a summary line; throws std::runtime_error for an unknown or closed work.
std::string advanceWork(Db &db, const std::string &assetsDir, const std::string &workId, bool ownTransaction = true);

// Marks one lead of a work (by its work details id) LOST; only a lead that is not finished can be
// lost. Returns a summary line; throws std::runtime_error for an unknown work or lead.
std::string loseLead(Db &db, const std::string &workId, const std::string &workDetailsId);
// Moves one lead of a work to `stage` by hand: NEW to WIP with its estimate (a file under the assets
// folder), WIP to WON, WON to COMPLETED with its payment slip and the amount paid, COMPLETED to
// CLOSED, and any open lead to LOST. Once no lead is open and one was completed, the work is settled:
// its cost is the leads' amounts and the customer gets the loyalty points. Throws std::runtime_error
// for an unknown lead or a move its stage does not allow.
// `record` runs inside the move's transaction with its summary (the console's audit line).
std::string moveLead(Db &db, const std::string &workId, const std::string &workDetailsId, const std::string &stage,
                     const std::string &documentUrl, int64_t amount,
                     const std::function<void(const std::string &summary)> &record = {});
// Renames job documents whose file names carry fewer than 128 random bits (older databases).
void upgradeDocumentUrls(Db &db, const std::string &assetsDir);
} // namespace tovira
