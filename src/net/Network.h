#pragma once
// The app's one HTTP client (keep-alive and connection reuse across requests) and the
// session's bearer token as the request helper sees it.
#include <QString>
#include <functional>

class QNetworkAccessManager;

class Network
{
public:
    // Created on first use on the main thread; lives as long as the application object.
    static QNetworkAccessManager *manager();
    // Closes the idle keep-alive connections (a server going away); nothing when no client exists.
    static void clearConnectionCache();

    // The token of the logged-in session; installed by the app's composition.
    // Unset or empty gives requests the header "bearer " alone.
    static inline std::function<QString()> bearerToken;
    static QString currentBearerToken() { return bearerToken ? bearerToken() : QString(); }

    // Whole-request time limit.
    static constexpr int TransferTimeoutMs = 100000;
};
