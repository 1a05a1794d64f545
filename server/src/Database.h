#pragma once
// A thin layer over the sqlite3 C API: one connection per thread, prepared statements cached per
// connection, values only ever bound as parameters.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace tovira {

struct DbError : std::runtime_error {
    explicit DbError(const std::string &what, int code = SQLITE_ERROR) : std::runtime_error(what), code(code) {}
    int code; // the primary SQLite result code
    // The database stayed locked by another writer for the whole busy time.
    bool busy() const { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }
};

class Db;

// A cached statement in use; reset and unbound when it goes out of scope.
class Query {
public:
    Query(Db &db, sqlite3_stmt *stmt);
    Query(Query &&other) noexcept;
    Query(const Query &) = delete;
    ~Query();

    void bind(int index, std::nullptr_t);
    void bind(int index, int v) { bind(index, int64_t(v)); }
    void bind(int index, bool v) { bind(index, int64_t(v ? 1 : 0)); }
    void bind(int index, int64_t v);
    void bind(int index, double v);
    void bind(int index, const std::string &v);
    void bind(int index, const char *v) { bind(index, std::string(v)); }
    void bind(int index, const std::optional<std::string> &v)
    {
        if (v)
            bind(index, *v);
        else
            bind(index, nullptr);
    }

    // Steps once; true while a row is available.
    bool next();
    // Runs a statement that returns no rows.
    void run();

    int64_t i64(int col) const { return sqlite3_column_int64(stmt_, col); }
    int i32(int col) const { return sqlite3_column_int(stmt_, col); }
    double real(int col) const { return sqlite3_column_double(stmt_, col); }
    bool flag(int col) const { return sqlite3_column_int(stmt_, col) != 0; }
    bool isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    std::string text(int col) const
    {
        auto p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, size_t(sqlite3_column_bytes(stmt_, col))) : std::string();
    }

private:
    Db *db_;
    sqlite3_stmt *stmt_;
};

class Db {
public:
    explicit Db(const std::string &path);
    ~Db();
    Db(const Db &) = delete;

    void exec(const std::string &sql);
    Query prepare(const std::string &sql);

    template <typename... Args>
    Query query(const std::string &sql, const Args &...args)
    {
        Query q = prepare(sql);
        int i = 1;
        (q.bind(i++, args), ...);
        return q;
    }
    template <typename... Args>
    void run(const std::string &sql, const Args &...args)
    {
        query(sql, args...).run();
    }
    int64_t changes() const { return sqlite3_changes64(db_); }
    int64_t lastInsertId() const { return sqlite3_last_insert_rowid(db_); }
    std::string error() const { return sqlite3_errmsg(db_); }
    sqlite3 *handle() const { return db_; }

    // The connection of the calling thread for the process's database file.
    static Db &local();
    static void setPath(const std::string &path);
    static const std::string &path();

private:
    sqlite3 *db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt *> cache_;
};

// BEGIN IMMEDIATE, so that two writers never deadlock on a lock upgrade; rolls back unless committed.
// Writers of this process take turns on a mutex first, so they queue in order instead of polling
// SQLite's busy handler; a writer that can't get its turn within the busy time gets a busy DbError.
class Transaction {
public:
    explicit Transaction(Db &db);
    ~Transaction();
    void commit();

private:
    Db &db_;
    bool done_ = false;
    bool locked_ = false;
};

// How long a writer waits for the database before giving up (milliseconds).
inline constexpr int kBusyTimeoutMs = 10000;

// Creates the schema and runs any migration the file has not seen yet.
void migrate(Db &db);

std::string metaGet(Db &db, const std::string &key, const std::string &fallback = {});
void metaSet(Db &db, const std::string &key, const std::string &value);

} // namespace tovira
