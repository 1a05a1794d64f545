#include "Database.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace tovira {

namespace {
std::string g_path;

void check(int rc, sqlite3 *db, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), rc & 0xff);
}
} // namespace

Query::Query(Db &db, sqlite3_stmt *stmt) : db_(&db), stmt_(stmt) {}

Query::Query(Query &&other) noexcept : db_(other.db_), stmt_(other.stmt_)
{
    other.stmt_ = nullptr;
}

Query::~Query()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
}

void Query::bind(int index, std::nullptr_t) { check(sqlite3_bind_null(stmt_, index), db_->handle(), "bind"); }
void Query::bind(int index, int64_t v) { check(sqlite3_bind_int64(stmt_, index, v), db_->handle(), "bind"); }
void Query::bind(int index, double v) { check(sqlite3_bind_double(stmt_, index, v), db_->handle(), "bind"); }
void Query::bind(int index, const std::string &v)
{
    check(sqlite3_bind_text(stmt_, index, v.data(), int(v.size()), SQLITE_TRANSIENT), db_->handle(), "bind");
}

bool Query::next()
{
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    check(rc, db_->handle(), "step");
    return false;
}

void Query::run()
{
    while (next()) {
    }
}

Db::Db(const std::string &path)
{
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("cannot open database " + path + ": " + msg);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    exec("PRAGMA foreign_keys=ON");
}

Db::~Db()
{
    for (auto &[sql, stmt] : cache_)
        sqlite3_finalize(stmt);
    sqlite3_close(db_);
}

void Db::exec(const std::string &sql)
{
    char *err = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        std::string msg = err ? err : sqlite3_errstr(rc);
        sqlite3_free(err);
        throw DbError("exec: " + msg, rc & 0xff);
    }
}

Query Db::prepare(const std::string &sql)
{
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        sqlite3_stmt *stmt = nullptr;
        check(sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr),
              db_, "prepare");
        it = cache_.emplace(sql, stmt).first;
    }
    return Query(*this, it->second);
}

void Db::setPath(const std::string &path) { g_path = path; }
const std::string &Db::path() { return g_path; }

Db &Db::local()
{
    thread_local std::unique_ptr<Db> conn;
    if (!conn)
        conn = std::make_unique<Db>(g_path);
    return *conn;
}

namespace {
std::timed_mutex g_writers;
}

Transaction::Transaction(Db &db) : db_(db)
{
    if (!g_writers.try_lock_for(std::chrono::milliseconds(kBusyTimeoutMs)))
        throw DbError("the database is busy", SQLITE_BUSY);
    locked_ = true;
    try {
        db_.exec("BEGIN IMMEDIATE");
    } catch (...) {
        g_writers.unlock();
        locked_ = false;
        throw;
    }
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            db_.exec("ROLLBACK");
        } catch (...) {
        }
    }
    if (locked_)
        g_writers.unlock();
}

void Transaction::commit()
{
    db_.exec("COMMIT");
    done_ = true;
    g_writers.unlock();
    locked_ = false;
}

std::string metaGet(Db &db, const std::string &key, const std::string &fallback)
{
    auto q = db.query("SELECT value FROM meta WHERE key = ?", key);
    return q.next() ? q.text(0) : fallback;
}

void metaSet(Db &db, const std::string &key, const std::string &value)
{
    db.run("INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value", key,
           value);
}

// Each entry moves the schema one version on; never edit an entry once released, append a new one.
static const std::vector<const char *> kMigrations = {
    // 1: everything the first release serves
    R"SQL(
CREATE TABLE divisions(id INTEGER PRIMARY KEY, name TEXT NOT NULL, bn_name TEXT);
CREATE TABLE districts(id INTEGER PRIMARY KEY, division_id INTEGER NOT NULL REFERENCES divisions(id),
  name TEXT NOT NULL, bn_name TEXT, lat REAL NOT NULL, lon REAL NOT NULL);
CREATE TABLE thanas(id INTEGER PRIMARY KEY, district_id INTEGER NOT NULL REFERENCES districts(id),
  name TEXT NOT NULL, bn_name TEXT);
CREATE INDEX thanas_district ON thanas(district_id);

CREATE TABLE users(id TEXT PRIMARY KEY, phone TEXT NOT NULL UNIQUE, full_name TEXT NOT NULL, email TEXT NOT NULL DEFAULT '',
  password_hash TEXT NOT NULL, address TEXT NOT NULL DEFAULT '', division_id INTEGER, district_id INTEGER, thana_id INTEGER,
  date_of_birth TEXT, gender TEXT NOT NULL DEFAULT '', is_ambassador INTEGER NOT NULL DEFAULT 0,
  referral_code TEXT NOT NULL UNIQUE, referral_used INTEGER NOT NULL DEFAULT 0, points INTEGER NOT NULL DEFAULT 0,
  password_changed_count INTEGER NOT NULL DEFAULT 0, status INTEGER NOT NULL DEFAULT 1, role TEXT NOT NULL DEFAULT 'customer',
  created INTEGER NOT NULL);
CREATE TABLE pending_registrations(phone TEXT PRIMARY KEY, record TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE otps(phone TEXT NOT NULL, purpose TEXT NOT NULL, code_hash TEXT NOT NULL, expires_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0, confirmed_until INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(phone, purpose));
CREATE TABLE tokens(hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL);
CREATE INDEX tokens_user ON tokens(user_id);
CREATE TABLE outbox(id INTEGER PRIMARY KEY AUTOINCREMENT, phone TEXT NOT NULL, body TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE referrals(user_id TEXT PRIMARY KEY REFERENCES users(id), referrer_id TEXT NOT NULL REFERENCES users(id),
  created INTEGER NOT NULL);

CREATE TABLE shades(id INTEGER PRIMARY KEY, shade_sequence TEXT NOT NULL, shade_code TEXT NOT NULL UNIQUE,
  r TEXT NOT NULL, g TEXT NOT NULL, b TEXT NOT NULL, family TEXT NOT NULL,
  is_deleted INTEGER NOT NULL DEFAULT 0, is_active INTEGER NOT NULL DEFAULT 1);
CREATE TABLE my_shades(user_id TEXT NOT NULL REFERENCES users(id), shade_id INTEGER NOT NULL REFERENCES shades(id),
  name TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY(user_id, shade_id));

CREATE TABLE dealers(id INTEGER PRIMARY KEY, name TEXT NOT NULL, address TEXT NOT NULL, kind INTEGER NOT NULL,
  district_id INTEGER NOT NULL REFERENCES districts(id), lat REAL NOT NULL, lon REAL NOT NULL, is_active INTEGER NOT NULL DEFAULT 1);
CREATE INDEX dealers_district ON dealers(district_id);

CREATE TABLE service_types(id INTEGER PRIMARY KEY, name TEXT NOT NULL, lead_count INTEGER NOT NULL DEFAULT 1);
CREATE TABLE complaint_types(id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE TABLE complaints(id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL REFERENCES users(id),
  type_id INTEGER NOT NULL REFERENCES complaint_types(id), details TEXT NOT NULL, created INTEGER NOT NULL);

CREATE TABLE surface_types(code TEXT PRIMARY KEY, name TEXT NOT NULL, seq INTEGER NOT NULL, measure TEXT NOT NULL);
CREATE TABLE surface_conditions(code TEXT PRIMARY KEY, name TEXT NOT NULL, seq INTEGER NOT NULL,
  coats INTEGER NOT NULL, primer INTEGER NOT NULL, putty INTEGER NOT NULL);
CREATE TABLE products(code TEXT PRIMARY KEY, name TEXT NOT NULL, group_code TEXT NOT NULL, pack_litres REAL NOT NULL,
  pack_price REAL NOT NULL, coverage REAL NOT NULL);
CREATE TABLE brands(code TEXT PRIMARY KEY, name TEXT NOT NULL, surface_type TEXT NOT NULL REFERENCES surface_types(code),
  seq INTEGER NOT NULL, product_code TEXT NOT NULL REFERENCES products(code), is_default INTEGER NOT NULL DEFAULT 0);
CREATE TABLE packages(code TEXT PRIMARY KEY, name TEXT NOT NULL, seq INTEGER NOT NULL, includes_products INTEGER NOT NULL,
  labour_rate REAL NOT NULL, supervision_rate REAL NOT NULL);
CREATE TABLE disclaimers(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, sequence INTEGER NOT NULL, text TEXT NOT NULL);

CREATE TABLE faqs(id INTEGER PRIMARY KEY, list TEXT NOT NULL, sequence INTEGER NOT NULL, title TEXT NOT NULL, answer TEXT NOT NULL);
CREATE TABLE loyalty_categories(id INTEGER PRIMARY KEY, name TEXT NOT NULL, min_points INTEGER NOT NULL);
CREATE TABLE benefits(id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, category TEXT NOT NULL,
  sequence INTEGER NOT NULL, is_active INTEGER NOT NULL DEFAULT 1);
CREATE TABLE banners(id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL, sequence INTEGER NOT NULL,
  image_url TEXT, is_active INTEGER NOT NULL DEFAULT 1, is_deleted INTEGER NOT NULL DEFAULT 0);
CREATE TABLE campaigns(id INTEGER PRIMARY KEY, name TEXT NOT NULL, is_active INTEGER NOT NULL);

CREATE TABLE service_requests(id TEXT PRIMARY KEY, work_id TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL REFERENCES users(id),
  type_id INTEGER NOT NULL REFERENCES service_types(id), district_id INTEGER NOT NULL, thana_id INTEGER NOT NULL,
  address TEXT NOT NULL, customer_name TEXT NOT NULL, customer_phone TEXT NOT NULL, detail TEXT NOT NULL,
  is_campaign_lead INTEGER NOT NULL, redeem_points INTEGER NOT NULL, redeemed_points INTEGER NOT NULL,
  total_cost INTEGER NOT NULL DEFAULT 0, points_awarded INTEGER NOT NULL DEFAULT 0, created INTEGER NOT NULL);
CREATE INDEX service_requests_user ON service_requests(user_id);
CREATE TABLE leads(id TEXT PRIMARY KEY, request_id TEXT NOT NULL REFERENCES service_requests(id), seq INTEGER NOT NULL,
  work_details_id TEXT NOT NULL UNIQUE, guid TEXT NOT NULL, consultant_name TEXT NOT NULL, consultant_phone TEXT NOT NULL,
  stage TEXT NOT NULL);
CREATE INDEX leads_request ON leads(request_id);
CREATE TABLE documents(id INTEGER PRIMARY KEY AUTOINCREMENT, request_id TEXT NOT NULL REFERENCES service_requests(id),
  lead_id TEXT REFERENCES leads(id), kind TEXT NOT NULL, package_id TEXT NOT NULL, guid TEXT NOT NULL, url TEXT NOT NULL);
CREATE INDEX documents_request ON documents(request_id);
CREATE TABLE ratings(request_id TEXT PRIMARY KEY REFERENCES service_requests(id), consultant INTEGER NOT NULL,
  painter INTEGER NOT NULL, service INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE TABLE activities(id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL REFERENCES users(id),
  request_id TEXT NOT NULL REFERENCES service_requests(id), stage TEXT NOT NULL, location TEXT NOT NULL,
  total_cost INTEGER NOT NULL, points INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE INDEX activities_user ON activities(user_id);
)SQL",
    // 2: counted code tries that survive new codes, reset grants, rate limits, the work-number counter
    R"SQL(
ALTER TABLE otps ADD COLUMN tries_since INTEGER NOT NULL DEFAULT 0;
CREATE TABLE reset_grants(hash TEXT PRIMARY KEY, phone TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE INDEX reset_grants_phone ON reset_grants(phone);
CREATE TABLE rate_events(kind TEXT NOT NULL, key TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX rate_events_key ON rate_events(kind, key, at);
CREATE INDEX rate_events_at ON rate_events(at);
CREATE TABLE counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT INTO counters(name, value) SELECT 'work', COALESCE(MAX(CAST(work_id AS INTEGER)), 10000) FROM service_requests;
CREATE INDEX tokens_expiry ON tokens(expires_at);
CREATE INDEX outbox_created ON outbox(created);
CREATE INDEX outbox_phone ON outbox(phone, id);
)SQL",
};

void migrate(Db &db)
{
    db.exec("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    Transaction tx(db);
    int version = std::stoi(metaGet(db, "schema_version", "0"));
    if (version > int(kMigrations.size()))
        throw DbError("the database was made by a newer tovira-server (schema " + std::to_string(version) + ")");
    for (int v = version; v < int(kMigrations.size()); ++v)
        db.exec(kMigrations[size_t(v)]);
    metaSet(db, "schema_version", std::to_string(kMigrations.size()));
    tx.commit();
}

} // namespace tovira
