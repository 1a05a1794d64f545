#pragma once
// System services that record what the app asked for instead of doing it.
#include "platform/SystemServices.h"

#include <QList>
#include <QUrl>

class FakeSystemServices : public platform::SystemServices
{
    Q_OBJECT

public:
    using platform::SystemServices::SystemServices;
    void openUrl(const QUrl &url) override
    {
        opened.append(url);
        if (!urlHandled)
            emit openFailed(url);
    }
    QString appVersion() const override { return version; }
    void quit() override { ++quitCount; }
    QString launchUrl() const override { return launch; }
    void share(const QString &text, const QString &subject) override { shared.append({text, subject}); }
    bool canOpenUrl(const QUrl &) const override { return urlHandled; }
    bool shareIsClipboard() const override { return shareToClipboard; }

    QString version = QStringLiteral("1.2.3");
    QString launch;
    QList<QUrl> opened;
    QList<QPair<QString, QString>> shared;
    int quitCount = 0;
    // What canOpenUrl answers (false: openUrl finds nothing either), and whether sharing
    // behaves like the desktop's clipboard.
    bool urlHandled = true;
    bool shareToClipboard = false;
};
