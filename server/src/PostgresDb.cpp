#include "DbBackends.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <unordered_map>
#include <vector>

namespace tovira {

namespace {

// Every writer of every instance takes turns on this one transaction-scoped advisory lock, as
// SQLite's writers do on the file: the routes read and then write in one transaction and rely on
// nobody writing in between.
constexpr const char *kWriterLock = "SELECT pg_advisory_xact_lock(7158302441)";

// Conditions a client may simply retry: a lock not got in time, a conflict, a lost connection.
bool retryable(const char *state)
{
    if (!state)
        return true; // no answer from the server at all
    // In order: lock not available, serialization failure, deadlock, cancelled query, then the
    // classes for connection errors and for server shutdown or similar intervention.
    return !std::strcmp(state, "55P03") || !std::strcmp(state, "40001") || !std::strcmp(state, "40P01") ||
           !std::strcmp(state, "57014") || !std::strncmp(state, "08", 2) || !std::strncmp(state, "57P", 3);
}

class PgDb;

class PgStatement final : public Statement {
public:
    PgStatement(PgDb &db, std::string sql, std::string name) : db_(db), sql_(std::move(sql)), name_(std::move(name)) {}
    ~PgStatement() override { clear(); }

    void bindNull(int i) override { slot(i).reset(); }
    void bindInt(int i, int64_t v) override { slot(i) = std::to_string(v); }
    void bindReal(int i, double v) override
    {
        // 17 significant digits bring a double back unchanged from its text form.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        slot(i) = std::string(buf);
    }
    void bindText(int i, const std::string &v) override
    {
        // libpq passes C strings: a NUL would cut the value short without a word.
        if (v.find('\0') != std::string::npos)
            throw DbError("a text value holds a NUL character", false, true);
        slot(i) = v;
    }
    bool step() override;
    // Needed before a statement runs again: until ran_ is cleared, step only moves on through the
    // old result.
    void reset() override
    {
        clear();
        params_.clear();
    }
    // Results arrive as text, so booleans are "t" or "f", and a numeric such as "12.50" is cut to
    // 12. NULL reads as 0.
    int64_t i64(int col) const override
    {
        const char *v = value(col);
        if (!v || !*v)
            return 0;
        if (v[0] == 't' && !v[1])
            return 1;
        if (v[0] == 'f' && !v[1])
            return 0;
        if (std::strpbrk(v, ".eE"))
            return int64_t(std::strtod(v, nullptr));
        return std::strtoll(v, nullptr, 10);
    }
    double real(int col) const override
    {
        const char *v = value(col);
        return v ? std::strtod(v, nullptr) : 0.0;
    }
    bool isNull(int col) const override { return !res_ || PQgetisnull(res_, row_, col); }
    std::string text(int col) const override
    {
        if (isNull(col))
            return {};
        return std::string(PQgetvalue(res_, row_, col), size_t(PQgetlength(res_, row_, col)));
    }

private:
    // Parameters count from 1. Growing the list leaves skipped positions empty, and those are sent
    // as NULL.
    std::optional<std::string> &slot(int i)
    {
        if (size_t(i) > params_.size())
            params_.resize(size_t(i));
        return params_[size_t(i - 1)];
    }
    const char *value(int col) const { return isNull(col) ? nullptr : PQgetvalue(res_, row_, col); }
    // Drops the result but keeps the bound parameters.
    void clear()
    {
        if (res_)
            PQclear(res_);
        res_ = nullptr;
        row_ = -1;
        ran_ = false;
    }

    friend class PgDb;
    PgDb &db_;
    std::string sql_;
    // Prepared once per session under this name: the server parses and plans it once, not per run.
    std::string name_;
    uint64_t preparedIn_ = 0; // the session it was prepared in (0: not yet)
    std::vector<std::optional<std::string>> params_;
    PGresult *res_ = nullptr;
    int row_ = -1;
    bool ran_ = false;
};

class PgDb final : public Db {
public:
    explicit PgDb(const std::string &address) : address_(address)
    {
        conn_ = PQconnectdb(address.c_str());
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string msg = PQerrorMessage(conn_);
            PQfinish(conn_);
            conn_ = nullptr;
            throw DbError("cannot open database " + displayName(address) + ": " + msg, true);
        }
        try {
            setUpSession();
        } catch (...) {
            PQfinish(conn_); // no destructor runs for a half-made object
            throw;
        }
    }
    ~PgDb() override
    {
        cache_.clear();
        PQfinish(conn_);
    }

    Dialect dialect() const override { return Dialect::PostgreSQL; }
    void exec(const std::string &sql) override
    {
        ensureConnected();
        boundLockWait();
        PGresult *r = PQexec(conn_, sql.c_str());
        checkResult(r, "exec");
        PQclear(r);
    }
    int64_t changes() const override { return changes_; }
    // One round trip: BEGIN, the lock wait left of the busy time, the writers' lock. Every later
    // wait of the transaction gets only what is left then (boundLockWait), so a writer that waited
    // for its turn can't wait the whole busy time again on a row.
    void beginWrite(bool allWriters, int lockWaitMs) override
    {
        std::string sql = "BEGIN";
        lockTimeoutMs_ = busyTimeoutMs(); // the session's
        if (lockWaitMs < lockTimeoutMs_) {
            sql += "; SET LOCAL lock_timeout = '" + std::to_string(lockWaitMs) + "ms'";
            lockTimeoutMs_ = lockWaitMs;
        }
        if (allWriters)
            sql += std::string("; ") + kWriterLock;
        ensureConnected();
        inTransaction_ = true;
        deadline_ = Clock::now() + std::chrono::milliseconds(lockWaitMs);
        exec(sql);
    }
    void commit() override
    {
        inTransaction_ = false;
        exec("COMMIT");
    }
    void rollback() override
    {
        inTransaction_ = false;
        if (PQstatus(conn_) == CONNECTION_OK)
            exec("ROLLBACK");
    }

    PGresult *run(PgStatement &stmt)
    {
        ensureConnected();
        boundLockWait();
        std::vector<const char *> values(stmt.params_.size());
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = stmt.params_[i] ? stmt.params_[i]->c_str() : nullptr;
        for (int attempt = 0;; ++attempt) {
            if (stmt.preparedIn_ != session_) {
                // Parameter types are left to the server, which infers each from where it stands.
                PGresult *p = PQprepare(conn_, stmt.name_.c_str(), stmt.sql_.c_str(), 0, nullptr);
                checkResult(p, "prepare");
                PQclear(p);
                stmt.preparedIn_ = session_;
            }
            PGresult *r = PQexecPrepared(conn_, stmt.name_.c_str(), int(values.size()), values.data(), nullptr, nullptr, 0);
            if (staleStatement(r)) {
                // A table changed shape under the prepared statement (another instance migrated):
                // prepare it afresh; outside a transaction nothing was lost, so run it again.
                // (Under a new name: in a failed transaction not even DEALLOCATE runs.)
                PQclear(r);
                stmt.preparedIn_ = 0;
                stmt.name_ = newStatementName();
                if (!inTransaction_ && attempt == 0)
                    continue;
                throw DbError("query: a table changed while the statement ran", true);
            }
            checkResult(r, "query");
            const char *n = PQcmdTuples(r);
            changes_ = n && *n ? std::strtoll(n, nullptr, 10) : 0;
            return r;
        }
    }

protected:
    Statement *statement(const std::string &sql) override
    {
        auto it = cache_.find(sql);
        if (it == cache_.end())
            it = cache_.emplace(sql, std::make_unique<PgStatement>(*this, numberPlaceholders(sql), newStatementName()))
                     .first;
        return it->second.get();
    }

private:
    using Clock = std::chrono::steady_clock;
    std::string newStatementName() { return "q" + std::to_string(++names_); }
    // In a write transaction, no lock wait may reach past its deadline: the lock timeout is
    // lowered to what is left once that is well under it (a round trip only after slow statements).
    // The work itself is not cut short; only its waits are.
    void boundLockWait()
    {
        if (!inTransaction_)
            return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        const int wait = int(std::clamp<int64_t>(left, 1, busyTimeoutMs()));
        if (lockTimeoutMs_ <= wait + kLockTimeoutSlackMs)
            return;
        lockTimeoutMs_ = wait;
        const std::string sql = "SET LOCAL lock_timeout = '" + std::to_string(wait) + "ms'";
        PGresult *r = PQexec(conn_, sql.c_str());
        checkResult(r, "exec");
        PQclear(r);
    }
    static constexpr int kLockTimeoutSlackMs = 100;
    // What every session of ours runs with. The lock timeout bounds every wait for a lock (row,
    // table or the writers' advisory lock) to the busy time, so a writer gives up as SQLite's do.
    void setUpSession()
    {
        ++session_;
        PQsetClientEncoding(conn_, "UTF8");
        exec("SET TIME ZONE 'UTC'; SET lock_timeout = '" + std::to_string(busyTimeoutMs()) + "ms'");
    }
    // A connection lost between transactions is opened again (a new session: nothing is prepared
    // in it yet); inside one, the transaction is gone and its statements fail until it is rolled back.
    void ensureConnected()
    {
        if (PQstatus(conn_) == CONNECTION_OK || inTransaction_)
            return;
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK)
            throw DbError(std::string("database connection lost: ") + PQerrorMessage(conn_), true);
        setUpSession();
    }
    static bool staleStatement(PGresult *r)
    {
        if (!r || PQresultStatus(r) != PGRES_FATAL_ERROR)
            return false;
        const char *state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        return state && !std::strcmp(state, "0A000") && std::strstr(PQresultErrorMessage(r), "cached plan");
    }
    void checkResult(PGresult *r, const char *what)
    {
        ExecStatusType st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)
            return;
        const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        std::string msg = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
        bool busy = retryable(state);
        // Not UTF-8, or not storable in the database's encoding.
        bool badInput = state && (!std::strcmp(state, "22021") || !std::strcmp(state, "22P05"));
        if (r)
            PQclear(r);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' '))
            msg.pop_back();
        throw DbError(std::string(what) + ": " + msg, busy && !badInput, badInput);
    }

    std::string address_;
    PGconn *conn_ = nullptr;
    int64_t changes_ = 0;
    bool inTransaction_ = false;
    Clock::time_point deadline_{}; // of the write transaction's lock waits
    int lockTimeoutMs_ = 0;        // the lock timeout in force in it
    uint64_t session_ = 0;
    uint64_t names_ = 0;
    std::unordered_map<std::string, std::unique_ptr<PgStatement>> cache_;
};

bool PgStatement::step()
{
    if (!ran_) {
        ran_ = true;
        res_ = db_.run(*this);
        row_ = 0;
    } else {
        ++row_;
    }
    return row_ < PQntuples(res_);
}

} // namespace

std::unique_ptr<Db> openPostgres(const std::string &address) { return std::make_unique<PgDb>(address); }

// Turns "a = ? AND b = '?'" into "a = $1 AND b = '?'", as quoted text is copied untouched. A
// doubled quote closes and reopens the quoting, so it needs no case of its own.
std::string numberPlaceholders(const std::string &sql)
{
    std::string out;
    out.reserve(sql.size() + 16);
    int n = 0;
    char quote = 0;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            // The digits follow as ordinary characters, so ?2 becomes $2.
            out += '$'; // ?NNN names its parameter, as $NNN does
        } else if (c == '?') {
            out += '$' + std::to_string(++n);
        } else {
            out += c;
        }
    }
    return out;
}

std::string postgresSchema(const std::string &sql)
{
    static const std::regex autoId(R"(\bINTEGER PRIMARY KEY AUTOINCREMENT\b)");
    static const std::regex integer(R"(\bINTEGER\b)");
    static const std::regex real(R"(\bREAL\b)");
    // Must come before the plain INTEGER replacement, which would change the words this pattern
    // looks for. PostgreSQL's INTEGER has 32 bits and its REAL is single precision, hence the
    // wider types.
    std::string s = std::regex_replace(sql, autoId, "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    s = std::regex_replace(s, integer, "BIGINT");
    return std::regex_replace(s, real, "DOUBLE PRECISION");
}

} // namespace tovira
