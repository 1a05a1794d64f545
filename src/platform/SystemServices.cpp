#include "platform/SystemServices.h"
#include "platform/Logging.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>


namespace platform {

DesktopSystemServices::DesktopSystemServices(QString launchUrl, QObject *parent)
    : SystemServices(parent), m_launchUrl(std::move(launchUrl))
{
}

void DesktopSystemServices::openUrl(const QUrl &url)
{
    qCInfo(lcPlatform) << "open" << url.toString();
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcPlatform) << "no handler for" << url.scheme();
}

bool DesktopSystemServices::tryOpenUrl(const QUrl &url)
{
    qCInfo(lcPlatform) << "open" << url.scheme() << "link";
    const bool opened = QDesktopServices::openUrl(url);
    if (!opened)
        qCWarning(lcPlatform) << "no handler for" << url.scheme();
    return opened;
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
