#pragma once
// What the app asks of the operating system: open a link, its version, quitting,
// the link it was launched with, the share sheet.
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

class SystemServices : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual void openUrl(const QUrl &url) = 0;
    // Whether something on the device handles links of this kind (a dialler for "tel:").
    virtual bool canOpenUrl(const QUrl &url) const
    {
        Q_UNUSED(url)
        return true;
    }
    virtual QString appVersion() const = 0;
    virtual void quit() = 0;
    // The URL the app was opened with; empty when none.
    virtual QString launchUrl() const = 0;
    virtual void share(const QString &text, const QString &subject) = 0;
    // True where `share` puts the text on the clipboard instead of a share sheet.
    virtual bool shareIsClipboard() const { return false; }
    // The user's text size setting of the device as a factor (1 is the standard size). A
    // desktop's text scaling already reaches the app as its screen's pixel ratio.
    virtual qreal fontScale() const { return 1.0; }

    // What the user is told when nothing on the device takes a link.
    static QString NoHandlerMessage() { return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No app was found to open this link.")); }

signals:
    // A link of the app's own scheme arrived while the app runs.
    void linkArrived(const QString &url);
    // openUrl found nothing to open the link with (or the link was empty).
    void openFailed(const QUrl &url);
};

// Desktop: the default browser / dialler handler, QCoreApplication::quit, no share sheet
// (the text goes to the clipboard).
class DesktopSystemServices : public SystemServices
{
    Q_OBJECT

public:
    explicit DesktopSystemServices(QString launchUrl = {}, QObject *parent = nullptr);
    void openUrl(const QUrl &url) override;
    // Web and file links always; other schemes when the desktop names a handler for them.
    bool canOpenUrl(const QUrl &url) const override;
    QString appVersion() const override;
    void quit() override;
    QString launchUrl() const override { return m_launchUrl; }
    void share(const QString &text, const QString &subject) override;
    bool shareIsClipboard() const override { return true; }

private:
    QString m_launchUrl;
};

} // namespace platform
