#pragma once
// The two outside analytics services as the app uses them: Facebook app events and
// Firebase Analytics. On Android their SDKs plug in behind this interface; on desktop
// DesktopAnalytics appends each event as one JSON line to "analytics/events.jsonl" in the
// data folder and writes it to the debug log.
#include <QObject>
#include <QPair>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace platform {

// Named string parameters of an event, in the order they were built.
using EventParameters = QVector<QPair<QString, QString>>;

class Analytics : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Facebook app events.
    virtual bool appEventsInitialized() const = 0;
    // Initialises the client; `done` runs once it is ready (later, asynchronously).
    virtual void initAppEvents(std::function<void()> done) = 0;
    virtual void activateApp() = 0;
    virtual void logAppEvent(const QString &name, std::optional<double> valueToSum, const EventParameters &parameters) = 0;

    // Firebase Analytics.
    // Checks (and fixes) the client's dependencies; `done` gets whether they are available
    // and the check's status, later and asynchronously.
    virtual void checkAndFixDependencies(std::function<void(bool available, const QString &status)> done) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void fetchDefaultApp() = 0;
    virtual void logFirebaseEvent(const QString &name) = 0;
};

class DesktopAnalytics : public Analytics
{
    Q_OBJECT

public:
    using Analytics::Analytics;

    bool appEventsInitialized() const override { return m_initialized; }
    void initAppEvents(std::function<void()> done) override;
    void activateApp() override;
    void logAppEvent(const QString &name, std::optional<double> valueToSum, const EventParameters &parameters) override;

    void checkAndFixDependencies(std::function<void(bool available, const QString &status)> done) override;
    void setAnalyticsCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void fetchDefaultApp() override {}
    void logFirebaseEvent(const QString &name) override;

    // The events file below FilePaths::basePath. Like the server's log it is rotated by size:
    // past MaxEventsBytes it becomes events.1.jsonl (the older ones move up), and KeptEventFiles
    // old files are kept.
    static QString EventsFile();
    static inline qint64 MaxEventsBytes = 1024 * 1024;
    static inline int KeptEventFiles = 3;

private:
    void append(const QString &service, const QString &name, std::optional<double> valueToSum,
                const EventParameters &parameters);

    bool m_initialized = false;
    bool m_collecting = false;
};

} // namespace platform
