#include "Server.h"

#include "Security.h"

namespace tovira {

bool addRoutes(HardenedServer &svr, ServerContext &ctx)
{
    if (!addFileRoutes(svr, ctx.assetsDir))
        return false;
    svr.Get(std::string(paths::kApi) + "/health",
            [](const httplib::Request &, httplib::Response &res) { reply(res, json{{"ready", true}}, "ready"); });
    addAccountRoutes(svr, ctx);
    addPublicRoutes(svr, ctx);
    addCalculatorRoutes(svr, ctx);
    addUserRoutes(svr, ctx);
    addServicePictureRoutes(svr, ctx);
    addAdminRoutes(svr, ctx);
    svr.finishRoutes();
    return true;
}

int64_t purgeExpired(Db &db)
{
    const int64_t now = nowSeconds();
    int64_t n = 0;
    Transaction tx(db);
    db.run("DELETE FROM tokens WHERE expires_at <= ?", now);
    n += db.changes();
    db.run("DELETE FROM reset_grants WHERE expires_at <= ?", now);
    n += db.changes();
    // A code row also carries the count of wrong tries: it goes once both the code and the lock are over.
    db.run("DELETE FROM otps WHERE expires_at <= ? AND tries_since + ? <= ?", now, security::kOtpLockTime, now);
    n += db.changes();
    db.run("DELETE FROM rate_events WHERE at <= ?", now - security::kDay);
    n += db.changes();
    db.run("DELETE FROM pending_registrations WHERE created <= ?", now - security::kDay);
    n += db.changes();
    db.run("DELETE FROM outbox WHERE created <= ?", now - security::kDay);
    n += db.changes();
    tx.commit();
    return n;
}

void loadLogKey(Db &db)
{
    // Under the writer lock, so that instances starting together agree on one key.
    Transaction tx(db);
    std::string key = metaGet(db, "log_key");
    if (key.empty()) {
        key = security::newLogKey();
        metaSet(db, "log_key", key);
    }
    tx.commit();
    security::setLogKey(key);
}

} // namespace tovira
