#pragma once
// What the serve command puts together, in one place so that the fuzz targets serve the same.
#include "Database.h"
#include "Http.h"
#include "Routes.h"

namespace tovira {

// Every route: health, accounts, lists, calculator, user routes, and the file server at /files.
// False when the files folder can't be served.
bool addRoutes(HardenedServer &svr, ServerContext &ctx);

// Deletes what has expired: tokens, reset grants, used or stale codes, old rate-limit events,
// waiting registrations and texts older than a day. Returns the number of rows deleted.
int64_t purgeExpired(Db &db);

// The log key of this database (created on first use), so that hashed ids stay comparable.
void loadLogKey(Db &db);

} // namespace tovira
