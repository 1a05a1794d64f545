#pragma once
// The two storage backends behind Db; only Database.cpp picks one.
#include "Database.h"

namespace tovira {

std::unique_ptr<Db> openSqlite(const std::string &path);
std::unique_ptr<Db> openPostgres(const std::string &address);

// `?` placeholders as $1, $2, ... (outside quoted text), for PostgreSQL.
std::string numberPlaceholders(const std::string &sql);
// The schema text of a migration in PostgreSQL's types: 64-bit integers, double-precision reals,
// identity columns for SQLite's AUTOINCREMENT.
std::string postgresSchema(const std::string &sql);

} // namespace tovira
