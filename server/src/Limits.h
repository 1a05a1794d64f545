#pragma once
// Rate limits kept in the database, so that every worker thread sees the same counts and a restart
// forgets nothing: codes texted per number and per client address, failed logins with a growing wait.
#include "Database.h"

#include <cstdint>
#include <string>

namespace tovira {

// Throws a 429 HttpError (with Retry-After) when another code may not be texted to phone from this
// address now; otherwise records the code. Run inside the transaction that issues the code.
void claimCodeSend(Db &db, const std::string &phone, const std::string &address);

// Counts a login try before its password is checked, in one turn of the writers, so that parallel
// tries are each counted and none is checked beyond the limit. Throws a 429 HttpError (with
// Retry-After) when this number or address has failed too often lately to try again yet.
void claimLoginAttempt(Db &db, const std::string &phone, const std::string &address);
// After the right password: the number's count starts over and this try no longer counts for the
// address. Runs inside the caller's transaction, if any.
void clearLoginFailures(Db &db, const std::string &phone, const std::string &address);

// Writes of one signed-in user: a bucket of perMinute writes that refills at that rate. Kept in this
// process's memory, as it only has to stop floods; behind a proxy each instance has its own.
void setUserWriteRate(int perMinute);
// Throws a 429 HttpError (with Retry-After) when the user has no write left now; otherwise takes one.
void claimUserWrite(const std::string &userId);

// "1 minute", "15 minutes": the wait as people read it, rounded up.
std::string minutesText(int64_t seconds);

} // namespace tovira
