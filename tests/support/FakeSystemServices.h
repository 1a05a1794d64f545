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
        if (!canOpen)
            emit openFailed(url);
    }
    QString appVersion() const override { return version; }
    void quit() override { ++quitCount; }
    QString launchUrl() const override { return launch; }
    void share(const QString &text, const QString &subject) override { shared.append({text, subject}); }

    QString version = QStringLiteral("1.2.3");
    QString launch;
    QList<QUrl> opened;
    QList<QPair<QString, QString>> shared;
    int quitCount = 0;
    // false: the device has nothing to open links with.
    bool canOpen = true;
};
