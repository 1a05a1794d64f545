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

constexpr int64_t kTokenLifetime = 30 * 24 * 3600;
constexpr int64_t kOtpLifetime = 5 * 60;
constexpr int kOtpMaxAttempts = 5;
constexpr int64_t kResetGrantLifetime = 10 * 60;

} // namespace tovira::security
