/*
 * Answers whether a client may go on now and, if not, for how many seconds it must wait. Codes and
 * logins are counted as timestamped rows in rate_events, one row under the phone number and one
 * under the client address, and the longest of the waits that apply decides. A refusal throws a
 * 429 before the insert, so refused tries leave no row and do not lengthen the wait. A login try
 * is recorded up front and taken back by clearLoginFailures once it succeeds. Signed-in users'
 * writes use token buckets in memory instead, without the database.
 */
#include "Limits.h"

#include "Api.h"
#include "Security.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace tovira {

namespace {

constexpr const char *kCodeNumber = "code-number";
constexpr const char *kCodeAddress = "code-address";
constexpr const char *kLoginNumber = "login-number";
constexpr const char *kLoginAddress = "login-address";

struct Count {
    int64_t n = 0, oldest = 0, newest = 0;
};

// The bound is strict: an event exactly one window old no longer counts, which is why
// waitForWindow can promise room at `at + window`.
Count countSince(Db &db, const char *kind, const std::string &key, int64_t since)
{
    auto q = db.query("SELECT COUNT(*), MIN(at), MAX(at) FROM rate_events WHERE kind = ? AND key = ? AND at > ?", kind,
                      key, since);
    Count c;
    if (q.next()) {
        c.n = q.i64(0);
        c.oldest = q.i64(1);
        c.newest = q.i64(2);
    }
    return c;
}

// The oldest event of a window leaves it first; until then the window is full.
int64_t waitForWindow(Db &db, const char *kind, const std::string &key, int64_t now, int64_t window, int limit)
{
    Count c = countSince(db, kind, key, now - window);
    if (c.n < limit)
        return 0;
    // The event whose leaving makes room: the (n - limit + 1)-th oldest.
    auto q = db.query("SELECT at FROM rate_events WHERE kind = ? AND key = ? AND at > ? ORDER BY at LIMIT 1 OFFSET ?",
                      kind, key, now - window, c.n - limit);
    // With limit 3 and 5 events the offset is 2, so the third oldest is read: once it leaves, 2
    // remain and one more fits.
    int64_t at = q.next() ? q.i64(0) : c.oldest;
    return std::max<int64_t>(1, at + window - now);
}

// The wait runs from the newest failure and doubles with each one past the free ones: the first
// delay at n == freeFailures, four times it two failures later, up to kLoginMaxDelay. Failures
// older than kShortWindow drop out of the count.
int64_t loginWait(Db &db, const char *kind, const std::string &key, int64_t now, int freeFailures)
{
    Count c = countSince(db, kind, key, now - security::kShortWindow);
    if (c.n < freeFailures)
        return 0;
    // Capping the exponent keeps the shift in range however many failures have piled up.
    int extra = int(std::min<int64_t>(c.n - freeFailures, 20));
    int64_t delay = std::min<int64_t>(security::kLoginMaxDelay, security::kLoginFirstDelay << extra);
    return std::max<int64_t>(0, c.newest + delay - now);
}

// Clients without a known address share one key, and so one count.
std::string addressKey(const std::string &address) { return address.empty() ? std::string("unknown") : address; }

std::atomic<int> g_writesPerMinute{60};

// Users' write buckets, in shards so that writers of different users rarely wait for each other.
struct WriteBuckets {
    struct Bucket {
        double tokens = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};
WriteBuckets g_writeShards[16];

} // namespace

// Rounds up, so nobody is told to return too early: 60 gives "1 minute", 61 gives "2 minutes", and
// 0 still gives "1 minute".
std::string minutesText(int64_t seconds)
{
    int64_t m = std::max<int64_t>(1, (seconds + 59) / 60);
    return std::to_string(m) + (m == 1 ? " minute" : " minutes");
}

// At least 1, because claimUserWrite divides by the rate.
void setUserWriteRate(int perMinute) { g_writesPerMinute = std::max(1, perMinute); }

void claimUserWrite(const std::string &userId)
{
    const double capacity = g_writesPerMinute.load();
    const double perSecond = capacity / 60.0;
    const auto now = std::chrono::steady_clock::now();
    // The same user hashes to the same shard, so that shard's mutex covers the whole read, refill
    // and take.
    auto &shard = g_writeShards[std::hash<std::string>{}(userId) % std::size(g_writeShards)];
    std::lock_guard lock(shard.mutex);
    // Full buckets are the same as none: drop them now and then so the map stays small.
    if (shard.buckets.size() > 10000)
        for (auto it = shard.buckets.begin(); it != shard.buckets.end();)
            it = std::chrono::duration<double>(now - it->second.at).count() * perSecond + it->second.tokens >= capacity
                     ? shard.buckets.erase(it)
                     : std::next(it);
    // A user without a bucket starts with a full one, which is what makes dropping full buckets
    // harmless. The sweep has to come before this, as `b` refers into the map.
    auto [it, fresh] = shard.buckets.try_emplace(userId, WriteBuckets::Bucket{capacity, now});
    auto &b = it->second;
    if (!fresh) {
        // Refill happens only here, from the time passed since the last call; the cap stops an
        // idle user from saving up more than one minute's writes.
        b.tokens = std::min(capacity, b.tokens + std::chrono::duration<double>(now - b.at).count() * perSecond);
        b.at = now;
    }
    if (b.tokens < 1) {
        // Seconds until one whole token is there: at 6 writes a minute, 0.25 tokens lack 0.75,
        // which takes 7.5 seconds and is rounded up to 8.
        const auto wait = int64_t(std::ceil((1 - b.tokens) / perSecond));
        HttpError e(429, "You are sending too much too fast. Please try again in a moment");
        e.retryAfter = std::max<int64_t>(1, wait);
        throw e;
    }
    b.tokens -= 1;
}

void claimCodeSend(Db &db, const std::string &phone, const std::string &address)
{
    using namespace security;
    const int64_t now = nowSeconds();
    const std::string addr = addressKey(address);
    int64_t wait = std::max(waitForWindow(db, kCodeNumber, phone, now, kShortWindow, kCodesPerNumberShort),
                            waitForWindow(db, kCodeNumber, phone, now, kDay, kCodesPerNumberDay));
    if (wait > 0) {
        HttpError e = HttpError::field(429, "phoneNumber",
                                       "Too many codes were sent to this number. Please try again in " +
                                           minutesText(wait));
        e.retryAfter = wait;
        throw e;
    }
    wait = std::max(waitForWindow(db, kCodeAddress, addr, now, kShortWindow, kCodesPerAddressShort),
                    waitForWindow(db, kCodeAddress, addr, now, kDay, kCodesPerAddressDay));
    if (wait > 0) {
        HttpError e = HttpError::field(429, "phoneNumber",
                                       "Too many codes were asked for from your network. Please try again in " +
                                           minutesText(wait));
        e.retryAfter = wait;
        throw e;
    }
    // Both rows go in together, after both checks have passed, so the number's and the address's
    // counts grow in step.
    db.run("INSERT INTO rate_events(kind, key, at) VALUES(?, ?, ?), (?, ?, ?)", kCodeNumber, phone, now, kCodeAddress,
           addr, now);
}

void claimLoginAttempt(Db &db, const std::string &phone, const std::string &address)
{
    using namespace security;
    const int64_t now = nowSeconds();
    const std::string addr = addressKey(address);
    // The checks and the insert share one transaction; otherwise parallel tries could all read the
    // same count before any of them was recorded.
    Transaction tx(db);
    int64_t wait = std::max(loginWait(db, kLoginNumber, phone, now, kLoginFreeFailuresPerNumber),
                            loginWait(db, kLoginAddress, addr, now, kLoginFreeFailuresPerAddress));
    if (wait > 0) {
        HttpError e = HttpError::field(429, "password",
                                       "Too many failed logins. Please try again in " + minutesText(wait));
        e.retryAfter = wait;
        throw e;
    }
    db.run("INSERT INTO rate_events(kind, key, at) VALUES(?, ?, ?), (?, ?, ?)", kLoginNumber, phone, now, kLoginAddress,
           addr, now);
    tx.commit();
}

void clearLoginFailures(Db &db, const std::string &phone, const std::string &address)
{
    // The address loses only one row, so a successful login does not wipe out the failures made
    // against other numbers from there. If another try from the address came in meanwhile, its row
    // may be the one deleted; the count drops by one either way.
    db.run("DELETE FROM rate_events WHERE kind = ? AND key = ?", kLoginNumber, phone);
    // One row of the address's, the newest: rate_events has no key of its own, so the engine's row id.
    const char *rowId = db.dialect() == Dialect::SQLite ? "rowid" : "ctid";
    db.run(std::string("DELETE FROM rate_events WHERE ") + rowId + " = (SELECT " + rowId +
               " FROM rate_events WHERE kind = ? AND key = ? ORDER BY at DESC LIMIT 1)",
           kLoginAddress, addressKey(address));
}

} // namespace tovira
