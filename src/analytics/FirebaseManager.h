#pragma once
// Firebase Analytics: initialised at start; one login event is available to the UI.
#include "platform/Analytics.h"

#include <QObject>

class FirebaseManager : public QObject
{
    Q_OBJECT

public:
    static inline FirebaseManager *Instance = nullptr;

    // Same singleton rule as FacebookManager; both initialise the client.
    explicit FirebaseManager(platform::Analytics *client, QObject *parent = nullptr);
    ~FirebaseManager() override;

    void FirebaseInit();
    // Logs the service's standard login event; the argument is not used.
    Q_INVOKABLE void FirebaseEventCall(const QString &firebaseAnalytics = {});

private:
    platform::Analytics *m_client;
};
