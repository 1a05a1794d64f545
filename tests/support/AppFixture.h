#pragma once
// The whole app over a ManualClock, fake system services and a temporary data folder,
// optionally with its real QML loaded offscreen.
#include "FakeCamera.h"
#include "FakeShareService.h"
#include "FakeSystemServices.h"
#include "app/App.h"
#include "platform/BackKey.h"
#include "platform/Clock.h"
#include "platform/Gallery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointF>
#include <QTemporaryDir>
#include <memory>

class QQmlApplicationEngine;
class ScriptedHttpServer;
class QQuickWindow;
class QQuickItem;

class AppFixture
{
public:
    // Builds the app from `config`, not started yet; by default the built-in configuration
    // without the campaign check, so that no request leaves for a server that isn't there.
    // `launchLink` is the link the system opened the app with, handed over before anything is created.
    explicit AppFixture(const AppConfig &config = offlineConfig(), const QString &launchLink = {});
    static AppConfig offlineConfig();
    // The built-in configuration with the server addresses pointing at `server`.
    static AppConfig configFor(const ScriptedHttpServer &server);
    ~AppFixture();

    void start() { app->Start(); }
    // Loads qml/Main.qml (the app's hub is the QML singleton `Hub`) and waits until the window
    // is ready (what it builds in the background is there); returns false on any load error.
    bool loadQml();
    QQuickWindow *window() const;
    // The QML item with that objectName, or null.
    QQuickItem *item(const QString &objectName) const;
    // Renders the window and writes it to <build>/screenshots/<name>.png; returns the path.
    QString screenshot(const QString &name) const;

    // What the user sees: the message box's text while it is shown (else empty), whether
    // the loading panel is up, the name of the current page (empty before the first).
    QString message() const;
    bool loading() const;
    QString currentPage() const;
    // Clicks the QML item with that objectName once it is visible (waits for the view to catch
    // up), at `at` in the item's own coordinates or its middle; false if it never shows.
    bool click(const QString &objectName, QPointF at = {-1, -1}) const;
    // Clicks a text field and types `text` into it key by key; false if it cannot take focus.
    bool type(const QString &objectName, const QString &text) const;
    // Against a real server: frames tick and the network works until `cond` holds, bounded in
    // real time because the server's answers take real time.
    template<class F>
    bool waitFor(F cond, int limitMs = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock.frame();
        }
        return cond();
    }

    QTemporaryDir dataDir;
    platform::ManualClock clock;
    FakeSystemServices system;
    // No camera unless a test plugs one in; pictures saved under the data folder.
    FakeCamera camera;
    platform::DesktopPermissions permissions;
    std::unique_ptr<platform::DesktopGallery> gallery;
    FakeShareService share;
    std::unique_ptr<App> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<platform::BackKeyFilter> backKey;
};
