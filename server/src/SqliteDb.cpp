/*
 * Implements the Db and Statement interfaces on one SQLite connection, which openSqlite hands out
 * behind a Db pointer. A query's SQL text is prepared once, kept in the connection's cache and
 * reused: values are bound, step() walks the rows, and reset() readies the statement for its next
 * use. Failing calls end in a DbError with a busy flag, set when the database was locked. The
 * statements hold the raw connection handle, so they must be finalised before it closes.
 */
#include "DbBackends.h"

#include <algorithm>

#include <sqlite3.h>

#include <unordered_map>

namespace tovira {

namespace {

[[noreturn]] void fail(int rc, sqlite3 *db, const char *what)
{
    // An extended code keeps its primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY, so the error is still flagged as busy.
    int primary = rc & 0xff;
    throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)),
                  primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
}

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(rc, db, what);
}

class SqliteStatement final : public Statement {
public:
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt) : db_(db), stmt_(stmt) {}
    ~SqliteStatement() override { sqlite3_finalize(stmt_); }

    void bindNull(int i) override { check(sqlite3_bind_null(stmt_, i), db_, "bind"); }
    void bindInt(int i, int64_t v) override { check(sqlite3_bind_int64(stmt_, i, v), db_, "bind"); }
    void bindReal(int i, double v) override { check(sqlite3_bind_double(stmt_, i, v), db_, "bind"); }
    void bindText(int i, const std::string &v) override
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so v may be gone by the time step() runs.
        check(sqlite3_bind_text(stmt_, i, v.data(), int(v.size()), SQLITE_TRANSIENT), db_, "bind");
    }
    bool step() override
    {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        check(rc, db_, "step");
        return false;
    }
    void reset() override
    {
        // The result is ignored: it only repeats the error of the last step(), which has thrown
        // already. A reset alone would keep the old bindings.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    int64_t i64(int col) const override { return sqlite3_column_int64(stmt_, col); }
    double real(int col) const override { return sqlite3_column_double(stmt_, col); }
    bool isNull(int col) const override { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    std::string text(int col) const override
    {
        // The text is fetched before its length, since fetching may convert the value and change
        // its byte count. NULL reads as an empty string; isNull() tells the two apart.
        auto p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
    }

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_;
};

class SqliteDb final : public Db {
public:
    explicit SqliteDb(const std::string &path)
    {
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            // A failed open can still leave a handle to close, and its message has to be copied
            // out first.
            std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw DbError("cannot open database " + path + ": " + msg);
        }
        sqlite3_busy_timeout(db_, busyTimeoutMs());
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("PRAGMA foreign_keys=ON");
    }
    ~SqliteDb() override
    {
        cache_.clear();
        sqlite3_close(db_);
    }

    Dialect dialect() const override { return Dialect::SQLite; }
    void exec(const std::string &sql) override
    {
        char *err = nullptr;
        int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errstr(rc);
            sqlite3_free(err);
            int primary = rc & 0xff;
            throw DbError("exec: " + msg, primary == SQLITE_BUSY || primary == SQLITE_LOCKED);
        }
    }
    int64_t changes() const override { return sqlite3_changes64(db_); }
    // Writers of this process take turns before this; the busy timeout covers other processes, for
    // what is left of it after the turn. Once begun, the writer holds the file's one lock.
    void beginWrite(bool, int lockWaitMs) override
    {
        // SQLite turns its busy handler off at 0 or less, so 1 ms is the least; the usual wait is
        // restored whether BEGIN succeeds or throws.
        sqlite3_busy_timeout(db_, std::max(1, lockWaitMs));
        try {
            exec("BEGIN IMMEDIATE");
        } catch (...) {
            sqlite3_busy_timeout(db_, busyTimeoutMs());
            throw;
        }
        sqlite3_busy_timeout(db_, busyTimeoutMs());
    }
    void commit() override { exec("COMMIT"); }
    void rollback() override { exec("ROLLBACK"); }

protected:
    Statement *statement(const std::string &sql) override
    {
        auto it = cache_.find(sql);
        if (it == cache_.end()) {
            sqlite3_stmt *stmt = nullptr;
            check(sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr), db_,
                  "prepare");
            it = cache_.emplace(sql, std::make_unique<SqliteStatement>(db_, stmt)).first;
        }
        return it->second.get();
    }

private:
    sqlite3 *db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> cache_;
};

} // namespace

std::unique_ptr<Db> openSqlite(const std::string &path) { return std::make_unique<SqliteDb>(path); }

} // namespace tovira
