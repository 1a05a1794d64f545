/*
 * Claims the shared Instance if it is free, then has the client check its dependencies and
 * finishes the set-up in the callback. The callback captures only a guarded client pointer, so it
 * can outlive this manager.
 */
#include "analytics/FirebaseManager.h"
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <QPointer>


FirebaseManager::FirebaseManager(platform::Analytics *client, QObject *parent) : QObject(parent), m_client(client)
{
    if (Instance) {
        qCDebug(lcAnalytics) << "a second Firebase manager destroys itself";
        deleteLater();
    } else {
        Instance = this;
    }
    FirebaseInit();
}

FirebaseManager::~FirebaseManager()
{
    // Only the registered manager clears the pointer; a duplicate leaves it alone.
    if (Instance == this)
        Instance = nullptr;
}

void FirebaseManager::FirebaseInit()
{
    if (!m_client)
        return;
    QPointer<platform::Analytics> client = m_client;
    m_client->checkAndFixDependencies([client](bool available, const QString &status) {
        if (!client)
            return;
        // Collection is switched on whatever the check found; only fetching the default app
        // depends on it.
        client->setAnalyticsCollectionEnabled(true);
        if (available) {
            client->fetchDefaultApp();
            qCDebug(lcAnalytics) << "Init Firebase";
        } else {
            qCWarning(lcAnalytics).noquote() << QStringLiteral("Could not resolve all Firebase dependencies: %1").arg(status);
        }
    });
}

void FirebaseManager::FirebaseEventCall(const QString &firebaseAnalytics)
{
    Q_UNUSED(firebaseAnalytics)
    if (m_client)
        m_client->logFirebaseEvent(QStringLiteral("login"));
}
