#pragma once
// The server's storage behind one interface: an embedded SQLite file (the default) or a shared
// PostgreSQL database that several instances serve from. One connection per thread, statements
// cached per connection, values only ever bound as parameters. SQL is written once with `?`
// placeholders; the PostgreSQL connection numbers them itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovira {

struct DbError : std::runtime_error {
    explicit DbError(const std::string &what, bool busy = false, bool badInput = false)
        : std::runtime_error(what), busy_(busy), badInput_(badInput)
    {
    }
    // The database stayed locked by another writer for the whole busy time (or the backend gave up
    // on a lock or a conflict): the client may simply try again.
    bool busy() const { return busy_; }
    // A value the backend can't store as given (PostgreSQL text holds no NUL and only UTF-8).
    bool badInput() const { return badInput_; }

private:
    bool busy_;
    bool badInput_;
};

enum class Dialect { SQLite, PostgreSQL };

// One prepared statement of a connection, as each backend runs it.
class Statement {
public:
    virtual ~Statement() = default;
    virtual void bindNull(int index) = 0;
    virtual void bindInt(int index, int64_t v) = 0;
    virtual void bindReal(int index, double v) = 0;
    virtual void bindText(int index, const std::string &v) = 0;
    // Runs the statement on first call, then moves row by row; true while a row is available.
    virtual bool step() = 0;
    // Forgets rows and bindings, so the statement can be used again.
    virtual void reset() = 0;
    virtual int64_t i64(int col) const = 0;
    virtual double real(int col) const = 0;
    virtual bool isNull(int col) const = 0;
    virtual std::string text(int col) const = 0;
};

// A cached statement in use; reset and unbound when it goes out of scope.
class Query {
public:
    explicit Query(Statement *stmt) : stmt_(stmt) {}
    Query(Query &&other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Query(const Query &) = delete;
    ~Query()
    {
        if (stmt_)
            stmt_->reset();
    }

    void bind(int index, std::nullptr_t) { stmt_->bindNull(index); }
    void bind(int index, int v) { bind(index, int64_t(v)); }
    void bind(int index, bool v) { bind(index, int64_t(v ? 1 : 0)); }
    void bind(int index, int64_t v) { stmt_->bindInt(index, v); }
    void bind(int index, double v) { stmt_->bindReal(index, v); }
    void bind(int index, const std::string &v) { stmt_->bindText(index, v); }
    void bind(int index, const char *v) { bind(index, std::string(v)); }
    void bind(int index, const std::optional<std::string> &v)
    {
        if (v)
            bind(index, *v);
        else
            bind(index, nullptr);
    }

    // Steps once; true while a row is available.
    bool next() { return stmt_->step(); }
    // Runs a statement that returns no rows.
    void run()
    {
        while (next()) {
        }
    }

    int64_t i64(int col) const { return stmt_->i64(col); }
    int i32(int col) const { return int(stmt_->i64(col)); }
    double real(int col) const { return stmt_->real(col); }
    bool flag(int col) const { return stmt_->i64(col) != 0; }
    bool isNull(int col) const { return stmt_->isNull(col); }
    std::string text(int col) const { return stmt_->text(col); }

private:
    Statement *stmt_;
};

class Db {
public:
    virtual ~Db() = default;
    Db(const Db &) = delete;

    // Opens a SQLite file, or a PostgreSQL database for a postgresql:// (or postgres://) address.
    static std::unique_ptr<Db> open(const std::string &location);
    static bool isServerAddress(const std::string &location);
    // The address without its password, for logs and messages.
    static std::string displayName(const std::string &location);

    virtual Dialect dialect() const = 0;
    // Runs SQL without parameters (several statements at once are allowed).
    virtual void exec(const std::string &sql) = 0;
    Query prepare(const std::string &sql) { return Query(statement(sql)); }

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
    // Rows changed by the last statement run.
    virtual int64_t changes() const = 0;

    // A write transaction; with allWriters it holds the database's one writer lock (see Transaction),
    // otherwise only the rows it touches (SQLite has the one lock either way). The writer lock is
    // waited for at most lockWaitMs, what is left of the busy time.
    virtual void beginWrite(bool allWriters, int lockWaitMs) = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // The connection of the calling thread for the process's database. Inside a Lease, on
    // PostgreSQL, one lent from the process's pool until the lease ends.
    static Db &local();
    // Marks a request being served: the PostgreSQL connection it uses is lent, not the thread's
    // own, so an instance holds as many as it serves requests at once rather than one per worker
    // thread, each warm (statements prepared) for whichever thread serves next.
    class Lease {
    public:
        Lease();
        ~Lease();
        Lease(const Lease &) = delete;
    };
    static void setPath(const std::string &location);
    static const std::string &path();

protected:
    Db() = default;
    virtual Statement *statement(const std::string &sql) = 0;
};

// A write transaction; rolls back unless committed. Writers take turns: first on a mutex of this
// process, so they queue in order instead of polling, then on the database's writer lock (SQLite's
// BEGIN IMMEDIATE, a transaction-scoped advisory lock on PostgreSQL, shared by every instance).
// A writer that can't get its turn within the busy time gets a busy DbError.
class Transaction {
public:
    enum Turn {
        AllWriters, // reads that decide what is written rely on nobody writing in between
        RowLocks    // every statement is safe under row locks alone (PostgreSQL runs such ones side by side)
    };
    explicit Transaction(Db &db, Turn turn = AllWriters);
    ~Transaction();
    void commit();

private:
    Db &db_;
    bool done_ = false;
    bool locked_ = false;
};

// A new work number: unique under concurrent inserts from every instance, in the caller's transaction.
int64_t nextWorkNumber(Db &db);

// Texts as one PostgreSQL array value ({"a","b"}), to be bound as a single parameter (cast ?::text[]).
std::string textArray(const std::vector<std::string> &items);

// How long a writer waits for the database before giving up (milliseconds): every wait of a write
// transaction together (this process's writers, the database's writer lock, row locks), and each
// wait of a statement outside one. The default, unless set (`--busy-ms`) before the first connection.
inline constexpr int kBusyTimeoutMs = 10000;
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// Creates the schema and runs any migration the database has not seen yet.
void migrate(Db &db);

std::string metaGet(Db &db, const std::string &key, const std::string &fallback = {});
void metaSet(Db &db, const std::string &key, const std::string &value);

} // namespace tovira
