/*
 * Turns the three FBEvent forms into named parameter lists and sends them all through
 * FBLogEventCall, which drops the value to sum and does nothing without a client. Construction
 * claims the shared Instance if it is free and then activates the client's app events,
 * initialising them first where needed.
 */
#include "analytics/FacebookManager.h"
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <QPointer>


FacebookManager::FacebookManager(platform::Analytics *client, QObject *parent) : QObject(parent), m_client(client)
{
    if (Instance) {
        qCDebug(lcAnalytics) << "a second Facebook manager destroys itself";
        // deleteLater only schedules the deletion, so the constructor runs on and a duplicate
        // still reaches FBInitialized.
        deleteLater();
    } else {
        Instance = this;
    }
    FBInitialized();
}

FacebookManager::~FacebookManager()
{
    // A duplicate must not clear the pointer, which belongs to the registered manager.
    if (Instance == this)
        Instance = nullptr;
}

void FacebookManager::FBEvent(const QString &appEventName, const QString &registrationMethod, double valueToSum)
{
    FBLogEventCall(appEventName, valueToSum, {{QStringLiteral("fb_registration_method"), registrationMethod}});
}

void FacebookManager::FBEvent(const QString &appEventName, const QString &contentID, const QString &contentType,
                              double valueToSum)
{
    FBLogEventCall(appEventName, valueToSum,
                   {{QStringLiteral("fb_content_id"), contentID}, {QStringLiteral("fb_content_type"), contentType}});
}

void FacebookManager::FBEvent(const QString &appEventName, const QString &contentID, const QString &contentType,
                              const QString &currency, double valueToSum)
{
    FBLogEventCall(appEventName, valueToSum,
                   {{QStringLiteral("fb_content_id"), contentID},
                    {QStringLiteral("fb_content_type"), contentType},
                    {QStringLiteral("fb_currency"), currency}});
}

void FacebookManager::FBLogEventCall(const QString &logEvent, double valueToSum,
                                     const platform::EventParameters &parameters)
{
    Q_UNUSED(valueToSum) // the app never sums values
    if (m_client)
        m_client->logAppEvent(logEvent, std::nullopt, parameters);
}

void FacebookManager::FBInitialized()
{
    if (!m_client)
        return;
    if (m_client->appEventsInitialized()) {
        m_client->activateApp();
        return;
    }
    // The callback may run after the client is gone, so it holds a guarded pointer and not this
    // manager.
    QPointer<platform::Analytics> client = m_client;
    m_client->initAppEvents([client] {
        if (client)
            client->activateApp();
    });
}
