#pragma once
// Links of the app's own scheme (toviraquellix://open?page=calculator) choose a page that the
// app opens for a guest right after the splash page. The launch link is read at creation; a
// link that arrives while the app runs only changes the pending choice.
#include <QObject>
#include <QString>
#include <functional>

namespace platform {
class SystemServices;
}

class DeepLinkManager : public QObject
{
    Q_OBJECT

public:
    static inline DeepLinkManager *Instance = nullptr;
    // The app's own link, as registered with the platform.
    static QString Scheme() { return QStringLiteral("toviraquellix"); }

    // A second manager stays inactive (`isDuplicate()`); `Instance` keeps the first.
    explicit DeepLinkManager(platform::SystemServices *system, QObject *parent = nullptr);
    ~DeepLinkManager() override;
    bool isDuplicate() const { return m_duplicate; }

    Q_INVOKABLE void onDeepLinkActivated(const QString &url);
    Q_INVOKABLE void ShowCOHPage();
    Q_INVOKABLE void ShowPCPage();
    Q_INVOKABLE void ShowDLPage();
    Q_INVOKABLE void DeeplinkPCTest();

    // The page action of the last recognised link; empty until one is recognised, never cleared.
    std::function<void()> deeplinkAction;
    // Which action that is ("coh", "calculator", "bnearyou"); empty when none.
    QString deeplinkValue;

private:
    void showForGuest(const QString &page);

    bool m_duplicate = false;
};
