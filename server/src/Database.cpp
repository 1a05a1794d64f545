#include "Database.h"

#include "DbBackends.h"

#include <chrono>
#include <mutex>
#include <vector>

namespace tovira {

namespace {
std::string g_path;
std::timed_mutex g_writers;
} // namespace

bool Db::isServerAddress(const std::string &location)
{
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

std::string Db::displayName(const std::string &location)
{
    if (!isServerAddress(location))
        return location;
    // postgresql://user:password@host/db: the password never reaches a log or a screen.
    auto scheme = location.find("://") + 3;
    auto at = location.find('@', scheme);
    auto colon = location.find(':', scheme);
    std::string shown = location;
    if (at != std::string::npos && colon != std::string::npos && colon < at)
        shown = location.substr(0, colon) + ":***" + location.substr(at);
    auto pw = shown.find("password=");
    if (pw != std::string::npos) {
        auto end = shown.find('&', pw);
        shown = shown.substr(0, pw) + "password=***" + (end == std::string::npos ? "" : shown.substr(end));
    }
    return shown;
}

std::unique_ptr<Db> Db::open(const std::string &location)
{
    return isServerAddress(location) ? openPostgres(location) : openSqlite(location);
}

void Db::setPath(const std::string &location) { g_path = location; }
const std::string &Db::path() { return g_path; }

namespace {
std::mutex g_poolMutex;
std::vector<std::unique_ptr<Db>> g_pool; // idle PostgreSQL connections, the last returned on top
thread_local bool t_leased = false;
thread_local std::unique_ptr<Db> t_lent;
} // namespace

Db::Lease::Lease() { t_leased = true; }

Db::Lease::~Lease()
{
    t_leased = false;
    if (t_lent) {
        std::lock_guard lock(g_poolMutex);
        g_pool.push_back(std::move(t_lent));
    }
}

Db &Db::local()
{
    if (t_leased && isServerAddress(g_path)) {
        if (!t_lent) {
            {
                std::lock_guard lock(g_poolMutex);
                if (!g_pool.empty()) {
                    t_lent = std::move(g_pool.back());
                    g_pool.pop_back();
                }
            }
            if (!t_lent)
                t_lent = open(g_path);
        }
        return *t_lent;
    }
    thread_local std::unique_ptr<Db> conn;
    if (!conn)
        conn = open(g_path);
    return *conn;
}

Transaction::Transaction(Db &db, Turn turn) : db_(db)
{
    const bool allWriters = turn == AllWriters || db.dialect() == Dialect::SQLite;
    // One busy time for the whole wait: this process's writers, then the database's writer lock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    if (allWriters) {
        if (!g_writers.try_lock_until(deadline))
            throw DbError("the database is busy", true);
        locked_ = true;
    }
    try {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        db_.beginWrite(allWriters, int(std::max<int64_t>(1, left.count())));
    } catch (...) {
        try {
            db_.rollback();
        } catch (...) {
        }
        if (locked_)
            g_writers.unlock();
        locked_ = false;
        throw;
    }
}

Transaction::~Transaction()
{
    if (!done_) {
        try {
            db_.rollback();
        } catch (...) {
        }
    }
    if (locked_)
        g_writers.unlock();
}

void Transaction::commit()
{
    db_.commit();
    done_ = true;
    if (locked_)
        g_writers.unlock();
    locked_ = false;
}

int64_t nextWorkNumber(Db &db)
{
    // SQLite: a counter row, updated under the one writer lock. PostgreSQL: a sequence, which never
    // holds a lock until commit, so writers of several instances don't queue on one row.
    auto q = db.query(db.dialect() == Dialect::PostgreSQL
                          ? "SELECT nextval('work_numbers')"
                          : "UPDATE counters SET value = value + 1 WHERE name = 'work' RETURNING value");
    if (!q.next())
        throw DbError("the work-number counter is missing");
    int64_t n = q.i64(0);
    while (q.next()) {
    }
    return n;
}

std::string textArray(const std::vector<std::string> &items)
{
    std::string out = "{";
    for (const auto &item : items) {
        if (out.size() > 1)
            out += ',';
        out += '"';
        for (char c : item) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + "}";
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
struct Migration {
    const char *sql;
    // The PostgreSQL text where it can't be the same; otherwise sql with PostgreSQL's types.
    const char *postgres = nullptr;
};

static const std::vector<Migration> kMigrations = {
    // 1: everything the first release serves
    {R"SQL(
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
)SQL"},
    // 2: counted code tries that survive new codes, reset grants, rate limits, the work-number counter
    {R"SQL(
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
)SQL"},
    // 3: the order shades were saved in, kept in a column rather than SQLite's row ids
    {R"SQL(
ALTER TABLE my_shades ADD COLUMN seq INTEGER NOT NULL DEFAULT 0;
UPDATE my_shades SET seq = rowid;
)SQL",
     R"SQL(
ALTER TABLE my_shades ADD COLUMN seq BIGINT NOT NULL DEFAULT 0;
)SQL"},
    // 4: PostgreSQL takes work numbers from a sequence that goes on from the counter row
    {"",
     R"SQL(
CREATE SEQUENCE work_numbers;
SELECT setval('work_numbers', (SELECT value FROM counters WHERE name = 'work'));
)SQL"},
    // 5: PostgreSQL checks a service request's user and service type without locking their rows. A
    // foreign key takes a share lock on the referenced row for every insert, and every request of a
    // user (and of a service type) then queues on that one row; its lock is written to the log too.
    // The same rule stands: an insert needs the rows to exist, and a referenced user or service type
    // can neither be deleted nor take another id (the delete waits for inserts under way, and inserts
    // started meanwhile see it, as each query of a volatile function takes a fresh snapshot).
    {"",
     R"SQL(
ALTER TABLE service_requests DROP CONSTRAINT service_requests_user_id_fkey;
ALTER TABLE service_requests DROP CONSTRAINT service_requests_type_id_fkey;
CREATE FUNCTION service_request_refs_exist() RETURNS trigger LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  has_user boolean;
  has_type boolean;
BEGIN
  SELECT EXISTS (SELECT 1 FROM users WHERE id = NEW.user_id), EXISTS (SELECT 1 FROM service_types WHERE id = NEW.type_id)
    INTO has_user, has_type;
  IF NOT has_user THEN
    RAISE foreign_key_violation USING MESSAGE = 'service request ' || NEW.id || ': no user ' || NEW.user_id;
  END IF;
  IF NOT has_type THEN
    RAISE foreign_key_violation USING MESSAGE = 'service request ' || NEW.id || ': no service type ' || NEW.type_id;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER service_request_refs_exist BEFORE INSERT OR UPDATE OF user_id, type_id ON service_requests
  FOR EACH ROW EXECUTE FUNCTION service_request_refs_exist();
-- Keeps a row that service requests refer to; its arguments: the requests' column, and what the row is.
CREATE FUNCTION keep_rows_of_service_requests() RETURNS trigger LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  used boolean;
BEGIN
  IF TG_OP = 'UPDATE' AND NEW.id = OLD.id THEN
    RETURN NEW;
  END IF;
  LOCK TABLE service_requests IN SHARE MODE;
  EXECUTE format('SELECT EXISTS (SELECT 1 FROM service_requests WHERE %I = $1)', TG_ARGV[0]) INTO used USING OLD.id;
  IF used THEN
    RAISE foreign_key_violation USING MESSAGE = TG_ARGV[1] || ' ' || OLD.id || ' has service requests';
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
CREATE TRIGGER keep_users_of_service_requests BEFORE DELETE OR UPDATE OF id ON users
  FOR EACH ROW EXECUTE FUNCTION keep_rows_of_service_requests('user_id', 'user');
CREATE TRIGGER keep_types_of_service_requests BEFORE DELETE OR UPDATE OF id ON service_types
  FOR EACH ROW EXECUTE FUNCTION keep_rows_of_service_requests('type_id', 'service type');
)SQL"},
    // 6: the staff console: staff accounts and their sessions, the audit log, jobs assigned to a
    // consultant with each lead's amount paid, answered complaints, banners shown between two dates
    {R"SQL(
CREATE TABLE staff(id TEXT PRIMARY KEY, phone TEXT NOT NULL UNIQUE, full_name TEXT NOT NULL, role TEXT NOT NULL,
  password_hash TEXT NOT NULL, must_change INTEGER NOT NULL DEFAULT 1, is_active INTEGER NOT NULL DEFAULT 1,
  created INTEGER NOT NULL);
CREATE TABLE staff_sessions(hash TEXT PRIMARY KEY, staff_id TEXT NOT NULL REFERENCES staff(id) ON DELETE CASCADE,
  csrf TEXT NOT NULL, expires_at INTEGER NOT NULL, created INTEGER NOT NULL);
CREATE INDEX staff_sessions_staff ON staff_sessions(staff_id);
CREATE TABLE audit_log(id INTEGER PRIMARY KEY AUTOINCREMENT, staff_id TEXT, staff_name TEXT NOT NULL,
  action TEXT NOT NULL, subject TEXT NOT NULL, detail TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX audit_log_subject ON audit_log(subject, id);
ALTER TABLE service_requests ADD COLUMN staff_id TEXT;
CREATE INDEX service_requests_staff ON service_requests(staff_id);
CREATE INDEX service_requests_created ON service_requests(created);
ALTER TABLE leads ADD COLUMN amount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE complaints ADD COLUMN status TEXT NOT NULL DEFAULT 'OPEN';
ALTER TABLE complaints ADD COLUMN answer TEXT NOT NULL DEFAULT '';
ALTER TABLE complaints ADD COLUMN answered_at INTEGER NOT NULL DEFAULT 0;
CREATE INDEX complaints_user ON complaints(user_id);
ALTER TABLE banners ADD COLUMN starts TEXT NOT NULL DEFAULT '';
ALTER TABLE banners ADD COLUMN ends TEXT NOT NULL DEFAULT '';
)SQL"},
    // 7: every shade has a readable name (filled by the seed, and at start for shades without one)
    {R"SQL(
ALTER TABLE shades ADD COLUMN name TEXT NOT NULL DEFAULT '';
)SQL"},
    // 8: what the customer designed for a service request: the shades of each painted surface (by
    // code, as the shade card names them), the paint estimate made in the app (its JSON as sent),
    // and the painted picture, stored under a random file name outside the public files
    {R"SQL(
CREATE TABLE service_request_shades(request_id TEXT NOT NULL REFERENCES service_requests(id), seq INTEGER NOT NULL,
  surface TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY(request_id, seq));
ALTER TABLE service_requests ADD COLUMN estimate TEXT;
ALTER TABLE service_requests ADD COLUMN picture_file TEXT;
ALTER TABLE service_requests ADD COLUMN picture_type TEXT;
)SQL"},
};

void migrate(Db &db)
{
    // Instances that start together migrate one after the other, inside the writer lock.
    Transaction tx(db);
    db.exec("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    int version = std::stoi(metaGet(db, "schema_version", "0"));
    if (version > int(kMigrations.size()))
        throw DbError("the database was made by a newer tovira-server (schema " + std::to_string(version) + ")");
    const bool pg = db.dialect() == Dialect::PostgreSQL;
    for (int v = version; v < int(kMigrations.size()); ++v) {
        const Migration &m = kMigrations[size_t(v)];
        db.exec(!pg ? std::string(m.sql) : m.postgres ? std::string(m.postgres) : postgresSchema(m.sql));
    }
    metaSet(db, "schema_version", std::to_string(kMigrations.size()));
    tx.commit();
}

} // namespace tovira
