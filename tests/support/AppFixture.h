#pragma once
// The whole app over a ManualClock, fake system services and a temporary data folder,
// optionally with its real QML loaded offscreen.
#include "FakeSystemServices.h"
#include "app/App.h"
#include "platform/BackKey.h"
#include "platform/Clock.h"

#include <QTemporaryDir>
#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;
class QQuickItem;

class AppFixture
{
public:
    // Builds the app from the built-in configuration (or `config`), not started yet.
    explicit AppFixture(const AppConfig &config = AppConfig::Load({}));
    ~AppFixture();

    void start() { app->Start(); }
    // Loads qml/Main.qml with the app as `hub`; returns false on any load error.
    bool loadQml();
    QQuickWindow *window() const;
    // The QML item with that objectName, or null.
    QQuickItem *item(const QString &objectName) const;
    // Renders the window and writes it to <build>/screenshots/<name>.png; returns the path.
    QString screenshot(const QString &name) const;

    QTemporaryDir dataDir;
    platform::ManualClock clock;
    FakeSystemServices system;
    std::unique_ptr<App> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<platform::BackKeyFilter> backKey;
};
