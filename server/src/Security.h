#pragma once
// Passwords (argon2id), bearer tokens and one-time codes, all from libsodium.
#include <cstdint>
#include <string>

namespace tovira::security {

bool init();

std::string hashPassword(const std::string &password);
bool verifyPassword(const std::string &hash, const std::string &password);

// A fresh random token; only its hash is stored.
std::string newToken();
std::string hashSecret(const std::string &secret);

// Uniform in 100000..999999, so the code never starts with 0 and survives being sent as a number.
int newOtp();

std::string newId();            // random UUID (version 4)
std::string newGuid();          // same form, for documents
std::string newReferralCode();  // "TQ" + 6 letters and digits without look-alikes
std::string newUrlSecret();     // 128 random bits as 32 hex digits, for file names nobody can guess

// A short keyed hash (12 hex digits) that lets log lines about one number or user be matched up
// without the log holding the number or id. The key is random per database.
void setLogKey(const std::string &hexKey);
std::string logId(const std::string &value);
std::string newLogKey();

constexpr int64_t kTokenLifetime = 30 * 24 * 3600;
constexpr int64_t kOtpLifetime = 5 * 60;
constexpr int kOtpMaxAttempts = 5;
constexpr int64_t kResetGrantLifetime = 10 * 60;
constexpr int64_t kOtpLockTime = 15 * 60;           // 5 wrong codes lock a number's codes this long

// Codes texted: per number (all purposes together) and per client address.
constexpr int kCodesPerNumberShort = 3;             // within kShortWindow
constexpr int kCodesPerNumberDay = 10;
constexpr int kCodesPerAddressShort = 20;
constexpr int kCodesPerAddressDay = 200;
constexpr int64_t kShortWindow = 15 * 60;
constexpr int64_t kDay = 24 * 3600;

// Failed logins allowed before each further try has to wait, per number and per address; the wait
// doubles with every failure from kLoginFirstDelay up to kLoginMaxDelay.
constexpr int kLoginFreeFailuresPerNumber = 5;
constexpr int kLoginFreeFailuresPerAddress = 30;
constexpr int64_t kLoginFirstDelay = 30;
constexpr int64_t kLoginMaxDelay = 15 * 60;

} // namespace tovira::security
