// Signing out: the session's token stops working at once.
#include "Routes.h"
#include "Security.h"

namespace tovira {

void addSignOutRoute(HardenedServer &svr)
{
    // Answered alike whether or not the token was valid: it is gone either way, and the answer
    // tells nobody whether a token existed.
    svr.post(std::string(paths::kApi) + "/account/logout", route([](const httplib::Request &req, httplib::Response &res) {
                 const std::string token = bearerToken(req);
                 if (!token.empty())
                     Db::local().run("DELETE FROM tokens WHERE hash = ?", security::hashSecret(token));
                 reply(res, nullptr, "Signed out");
             }));
}

} // namespace tovira
