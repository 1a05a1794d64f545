#pragma once
// Every route the app calls. Paths are relative to the API prefix "/api" (the app's baseURL) and
// are the defaults of the app's config/app.json.
#include "Api.h"
#include "Database.h"
#include "Http.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <string>

namespace tovira {

namespace paths {
inline constexpr const char *kApi = "/api";
inline constexpr const char *kFiles = "/files";
} // namespace paths

// Answers of the lists that only change with the seed, built once at start.
struct StaticCache {
    std::string divisions, districts, thanas, divisionDistricts, districtThanas;
    std::string shades;
    std::string serviceTypes, complaintTypes;
    std::string surfaceTypes, surfaceConditions, packages;
    std::string disclaimerProductOnly, disclaimerExpress;
    std::map<std::string, std::string> faqs;  // list name -> envelope
    std::map<int64_t, std::string> dealers;   // district id -> envelope
    std::string hotline, campaign;
    std::string publicLoyalty;                 // benefits, banners, terms without a user
    // The service types, districts and thanas these lists show, to check a new service request by.
    struct ServiceType {
        std::string name;
        int leads = 1;
    };
    struct Thana {
        int64_t district = 0;
        std::string name;
    };
    std::unordered_map<int64_t, ServiceType> serviceTypeById;
    std::unordered_map<int64_t, std::string> districtNameById;
    std::unordered_map<int64_t, Thana> thanaById;

    // The shades, FAQ lists, campaign and banners change from the staff console: they are read and
    // replaced under this lock (the other lists never change while the server runs).
    mutable std::shared_mutex contentLock;
    std::string contentVersion, contentDay; // what the lists were built from
    std::string read(const std::string &field) const
    {
        std::shared_lock lock(contentLock);
        return field;
    }
};

struct ServerContext {
    std::string assetsDir;
    std::string uploadsDir; // customers' pictures: never under assetsDir, which anyone may read
    StaticCache cache;
};

void buildStaticCache(Db &db, StaticCache &cache);
// Rebuilds what the staff console changes (shades, FAQ lists, campaign, banners of today).
void refreshContent(Db &db, StaticCache &cache);
// After the console changed content: every instance on the database learns of it through its
// content version, and this one rebuilds its lists at once.
void contentChanged(Db &db, StaticCache &cache);
// Rebuilds when another instance changed the content or a new day began (banners have dates).
void refreshContentIfStale(Db &db, StaticCache &cache);

void addAccountRoutes(HardenedServer &svr, ServerContext &ctx);
void addSignOutRoute(HardenedServer &svr);
void addPublicRoutes(HardenedServer &svr, ServerContext &ctx);
void addUserRoutes(HardenedServer &svr, ServerContext &ctx);
void addCalculatorRoutes(HardenedServer &svr, ServerContext &ctx);
void addAdminRoutes(HardenedServer &svr, ServerContext &ctx);
// A service request's picture: sent and read by the request's own user.
void addServicePictureRoutes(HardenedServer &svr, ServerContext &ctx);
// The files of the assets folder at /files; false when the folder is missing.
bool addFileRoutes(HardenedServer &svr, const std::string &dir);

// Shared record builders.
json userInfoJson(Db &db, const std::string &userId, const std::string &token);
json serviceDataJson(Db &db, const std::string &requestId);
// A shade record from nine columns starting at offset: id, sequence, code, r, g, b, deleted, active, name.
json shadeJson(const Query &q, int offset);

// Text messages go to the outbox table and to the log, since no SMS gateway is reachable.
void sendText(Db &db, const std::string &phone, const std::string &text);

} // namespace tovira
