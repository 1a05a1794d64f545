#pragma once
// The app's first screen does nothing but load the main screen; the components created before
// it (deep links, analytics) stay.
#include <QQmlApplicationEngine>
#include <QUrl>

struct LoadSceneOnStart
{
    static QUrl MainScreen() { return QUrl(QStringLiteral("qrc:/qt/qml/Quellix/Main.qml")); }
    static bool Start(QQmlApplicationEngine &engine)
    {
        engine.load(MainScreen());
        return !engine.rootObjects().isEmpty();
    }
};
