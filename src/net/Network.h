#pragma once
// The app's one HTTP client (keep-alive and connection reuse across requests, no cookies) and
// what every request shares: the tuning values and the session's bearer token.
#include "net/Records.h"

#include <QString>
#include <functional>

class QNetworkAccessManager;

// The "Network" object of the configuration.
struct NetworkConfig
{
    // An answer larger than this is refused as soon as its length or its body shows it.
    qint64 maxAnswerBytes = 8 * 1024 * 1024;
    // From sending to the last byte of the answer.
    double requestDeadlineSeconds = 100;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("maxAnswerBytes", self.maxAnswerBytes);
        field("requestDeadlineSeconds", self.requestDeadlineSeconds);
    }
};

class Network
{
public:
    // Created on first use on the main thread; lives as long as the application object.
    static QNetworkAccessManager *manager();
    // Closes the idle keep-alive connections (a server going away); nothing when no client exists.
    static void clearConnectionCache();

    // Reads the tuning values once at start; a section of the wrong shape, or a value that is
    // not positive, keeps the defaults. Tests set `config` directly (after building the app,
    // which configures it) or through the configuration's "Network" object.
    static void Configure(const Records::json &section);
    static inline NetworkConfig config;

    // The token of the logged-in session; installed by the app's composition.
    // Unset or empty gives requests the header "bearer " alone.
    static inline std::function<QString()> bearerToken;
    static QString currentBearerToken() { return bearerToken ? bearerToken() : QString(); }

    // Qt's own inactivity limit, a backstop behind the whole-request deadline.
    static constexpr int TransferTimeoutMs = 300000;
};
