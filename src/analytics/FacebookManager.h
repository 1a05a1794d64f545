#pragma once
// Facebook app events: page views, a colour search, a completed registration, service
// requests. Events never carry a value to sum.
#include "platform/Analytics.h"

#include <QObject>

class FacebookManager : public QObject
{
    Q_OBJECT

public:
    static inline FacebookManager *Instance = nullptr;

    // Registers itself unless another manager is registered, in which case it destroys
    // itself on the next turn; both initialise the client.
    explicit FacebookManager(platform::Analytics *client, QObject *parent = nullptr);
    ~FacebookManager() override;
    bool isDuplicate() const { return Instance != this; }

    Q_INVOKABLE void FBEvent(const QString &appEventName, const QString &registrationMethod, double valueToSum = 0);
    Q_INVOKABLE void FBEvent(const QString &appEventName, const QString &contentID, const QString &contentType,
                             double valueToSum);
    Q_INVOKABLE void FBEvent(const QString &appEventName, const QString &contentID, const QString &contentType,
                             const QString &currency, double valueToSum);
    void FBLogEventCall(const QString &logEvent, double valueToSum, const platform::EventParameters &parameters);
    void FBInitialized();

private:
    platform::Analytics *m_client;
};
