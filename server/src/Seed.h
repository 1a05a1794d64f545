#pragma once
#include "Database.h"

#include <string>

namespace tovira {
// Fills an empty database with the seed (geography, catalogue, dealers, prices, texts, demo account)
// and writes its files below assetsDir. Deterministic apart from ids and secrets. True if it seeded.
// withDemo adds the demo account with its well-known password (not for a database in production).
bool seedIfEmpty(Db &db, const std::string &assetsDir, bool withDemo = true);

// Names every shade that has no name yet (one near it by colour, each name given once).
void nameNewShades(Db &db);

inline constexpr const char *kDemoPhone = "01700000000";
inline constexpr const char *kDemoPassword = "tovira123";
} // namespace tovira
