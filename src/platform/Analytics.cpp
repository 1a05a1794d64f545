/*
 * Turns each event of both services into one JSON line in append(), which logs the line and adds
 * it to a file rotated by size. Facebook events go straight there, while Firebase events get
 * through only when m_collecting is on, and it starts off. The two setup calls have nothing to
 * prepare; they answer on a later turn of the event loop, so callers see the asynchronous order
 * the interface describes.
 */
#include "platform/Analytics.h"
#include "platform/Logging.h"

#include "net/FilePaths.h"

#include <nlohmann/json.hpp>

#include "platform/Clock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>


namespace platform {

QString DesktopAnalytics::EventsFile()
{
    if (FilePaths::basePath.isEmpty())
        return {};
    return QDir(FilePaths::basePath).filePath(QStringLiteral("analytics/events.jsonl"));
}

void DesktopAnalytics::initAppEvents(std::function<void()> done)
{
    // appEventsInitialized() is still false when this call returns. The timer is bound to this
    // object, so destroying it first drops `done` uncalled.
    QTimer::singleShot(0, this, [this, done = std::move(done)] {
        m_initialized = true;
        if (done)
            done();
    });
}

void DesktopAnalytics::activateApp()
{
    append(QStringLiteral("facebook"), QStringLiteral("fb_mobile_activate_app"), std::nullopt, {});
}

void DesktopAnalytics::logAppEvent(const QString &name, std::optional<double> valueToSum,
                                   const EventParameters &parameters)
{
    append(QStringLiteral("facebook"), name, valueToSum, parameters);
}

void DesktopAnalytics::checkAndFixDependencies(std::function<void(bool, const QString &)> done)
{
    QTimer::singleShot(0, this, [done = std::move(done)] {
        if (done)
            done(true, QStringLiteral("Available"));
    });
}

void DesktopAnalytics::logFirebaseEvent(const QString &name)
{
    if (!m_collecting) {
        qCDebug(lcAnalytics) << "firebase collection is off; dropped" << name;
        return;
    }
    append(QStringLiteral("firebase"), name, std::nullopt, {});
}

void DesktopAnalytics::append(const QString &service, const QString &name, std::optional<double> valueToSum,
                              const EventParameters &parameters)
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["service"] = service.toStdString();
    line["name"] = name.toStdString();
    if (valueToSum)
        line["valueToSum"] = *valueToSum;
    auto params = nlohmann::ordered_json::object();
    // A name given twice keeps its first place in the object but takes the last value.
    for (const auto &p : parameters)
        params[p.first.toStdString()] = p.second.toStdString();
    line["parameters"] = params;
    line["time"] = platform::Clock::wallTime().toString(Qt::ISODate).toStdString();
    const QByteArray text = QByteArray::fromStdString(line.dump()) + '\n';
    qCInfo(lcAnalytics).noquote() << "event" << text.trimmed();

    const QString path = EventsFile();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The size is tested before the write, and a missing file counts as 0 bytes. With 1048500
    // bytes present, a 100-byte line would reach 1048600, over 1048576, so it starts a new file.
    if (QFileInfo(path).size() + text.size() > MaxEventsBytes) {
        const auto old = [&path](int n) { return QString(path).replace(QLatin1String(".jsonl"), QStringLiteral(".%1.jsonl").arg(n)); };
        QFile::remove(old(KeptEventFiles));
        // Works from the highest number down, because QFile::rename does not overwrite: with three
        // kept, 3 is removed, 2 becomes 3, 1 becomes 2, then the current file becomes 1.
        for (int n = KeptEventFiles - 1; n >= 1; --n)
            QFile::rename(old(n), old(n + 1));
        if (KeptEventFiles > 0)
            QFile::rename(path, old(1));
        else
            QFile::remove(path);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size())
        qCWarning(lcAnalytics) << "cannot append to" << path << file.errorString();
}

} // namespace platform
