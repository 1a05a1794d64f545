/*
 * Carries out the app's system requests through Qt's desktop services, the clipboard and the
 * xdg-mime tool. Opening a link reports trouble by signal, while asking whether a link can be
 * opened answers directly and may block.
 */
#include "platform/SystemServices.h"
#include "platform/Logging.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>


namespace platform {

DesktopSystemServices::DesktopSystemServices(QString launchUrl, QObject *parent)
    : SystemServices(parent), m_launchUrl(std::move(launchUrl))
{
}

void DesktopSystemServices::openUrl(const QUrl &url)
{
    qCInfo(lcPlatform) << "open" << url.toString();
    // The tests run left to right, so an invalid or empty URL never reaches the desktop but ends
    // in the same signal as a refused one.
    if (!url.isValid() || url.isEmpty() || !QDesktopServices::openUrl(url)) {
        qCWarning(lcPlatform) << "no handler for" << url.scheme();
        emit openFailed(url);
    }
}

bool DesktopSystemServices::canOpenUrl(const QUrl &url) const
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"))
        return true;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("x-scheme-handler/") + scheme});
    // Also false when the tool cannot be started. The caller waits up to 3 seconds, and up to half
    // a second more after the kill.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    // A clean exit is not enough: the output has to name a handler.
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

QString DesktopSystemServices::appVersion() const
{
    return QStringLiteral(QUELLIX_VERSION);
}

void DesktopSystemServices::quit()
{
    QCoreApplication::quit();
}

void DesktopSystemServices::share(const QString &text, const QString &subject)
{
    qCInfo(lcPlatform) << "share" << subject;
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        gui->clipboard()->setText(text);
}

} // namespace platform
