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

// Throws a 429 HttpError when this number or address has failed too often lately to try again yet.
void checkLoginAllowed(Db &db, const std::string &phone, const std::string &address);
void recordLoginFailure(Db &db, const std::string &phone, const std::string &address);
void clearLoginFailures(Db &db, const std::string &phone);

// "1 minute", "15 minutes": the wait as people read it, rounded up.
std::string minutesText(int64_t seconds);

} // namespace tovira
