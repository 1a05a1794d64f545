/*
 * Wraps libsodium for password hashes, random tokens, codes and ids, and the shortened hashes used
 * in log lines. init has to succeed before the other functions are called. Passwords take the
 * slow, memory-heavy path behind a limited number of slots, while hashSecret is a single fast hash
 * meant for values that are already random. The log key is shared state, which setLogKey fills and
 * logId reads.
 */
#include "Security.h"

#include <sodium.h>

#include <algorithm>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace tovira::security {

namespace {
// OWASP's argon2id baseline (19 MiB, 2 passes). Hashing is bounded to one per core so that a burst
// of logins cannot exhaust memory.
constexpr unsigned long long kOps = 2;
constexpr size_t kMem = 19u * 1024u * 1024u;
// hardware_concurrency may return 0, which would leave no slot and block the first login forever,
// hence the lower bound of 1.
std::counting_semaphore<64> g_hashSlots(std::clamp<int>(int(std::thread::hardware_concurrency()), 1, 64));

// Tying the slot to scope gives it back even when hashPassword throws.
struct Slot {
    Slot() { g_hashSlots.acquire(); }
    ~Slot() { g_hashSlots.release(); }
};

// sodium_bin2hex also writes a closing zero byte, so the buffer has one extra character that is
// then dropped.
std::string hex(const unsigned char *p, size_t n)
{
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), p, n);
    out.pop_back();
    return out;
}

std::string uuid()
{
    unsigned char b[16];
    randombytes_buf(b, sizeof b);
    // Sets the version digit to 4 and the variant bits to 10: bytes of 0xff become 0x4f here and
    // 0xbf below.
    b[6] = (b[6] & 0x0f) | 0x40;
    b[8] = (b[8] & 0x3f) | 0x80;
    std::string h = hex(b, sizeof b);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" + h.substr(20);
}
} // namespace

// sodium_init returns 1 when it has already run, so a repeated call also counts as success.
bool init() { return sodium_init() >= 0; }

// The result text carries its own salt and cost settings, so verifyPassword needs nothing else.
std::string hashPassword(const std::string &password)
{
    Slot slot;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kOps, kMem, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool verifyPassword(const std::string &hash, const std::string &password)
{
    Slot slot;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string newToken()
{
    unsigned char b[32];
    randombytes_buf(b, sizeof b);
    return hex(b, sizeof b);
}

std::string hashSecret(const std::string &secret)
{
    unsigned char out[32];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(secret.data()), secret.size(), nullptr,
                       0);
    return hex(out, sizeof out);
}

int newOtp() { return 100000 + int(randombytes_uniform(900000)); }

std::string newId() { return uuid(); }
std::string newGuid() { return uuid(); }

std::string newReferralCode()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string code = "TQ";
    // sizeof counts the closing zero, so one is taken off to draw among the 32 characters.
    for (int i = 0; i < 6; ++i)
        code += alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return code;
}

std::string newUrlSecret()
{
    unsigned char b[16];
    randombytes_buf(b, sizeof b);
    return hex(b, sizeof b);
}

namespace {
unsigned char g_logKey[crypto_generichash_KEYBYTES];
bool g_haveLogKey = false;
} // namespace

std::string newLogKey()
{
    unsigned char b[crypto_generichash_KEYBYTES];
    randombytes_buf(b, sizeof b);
    return hex(b, sizeof b);
}

void setLogKey(const std::string &hexKey)
{
    size_t len = 0;
    // A key that is not hex or has the wrong length is replaced by a random one, and log ids then
    // stop matching earlier runs.
    g_haveLogKey = sodium_hex2bin(g_logKey, sizeof g_logKey, hexKey.data(), hexKey.size(), nullptr, &len, nullptr) == 0 &&
                   len == sizeof g_logKey;
    if (!g_haveLogKey)
        randombytes_buf(g_logKey, sizeof g_logKey);
    g_haveLogKey = true;
}

std::string logId(const std::string &value)
{
    if (!g_haveLogKey) {
        randombytes_buf(g_logKey, sizeof g_logKey);
        g_haveLogKey = true;
    }
    unsigned char out[16];
    // Computes 16 bytes, the shortest output libsodium accepts here, and shows the first 6.
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(value.data()), value.size(), g_logKey,
                       sizeof g_logKey);
    return "#" + hex(out, 6);
}

} // namespace tovira::security
