#pragma once
// The app's first screen does nothing but load the main screen; the components created before
// it (deep links, analytics) stay.
#include "platform/ui/Translation.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QUrl>
#include <memory>

struct LoadSceneOnStart
{
    static QUrl MainScreen() { return QUrl(QStringLiteral("qrc:/qt/qml/Quellix/Main.qml")); }
    // Starts compiling the main screen (its imports, their modules) in the engine's loading
    // thread and returns at once; Start then takes what is done and waits for the rest. Keep it
    // until Start.
    static std::unique_ptr<QQmlComponent> Prepare(QQmlEngine &engine)
    {
        return std::make_unique<QQmlComponent>(&engine, MainScreen(), QQmlComponent::Asynchronous);
    }
    // The faces of the first page's text (regular and bold), looked up before it is made: the
    // font lookups are the larger part of making it.
    static void LookUpFaces()
    {
        QFont font = QGuiApplication::font();
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            font.setWeight(weight);
            QFontMetricsF(font).height();
            // In Bengali the page's text comes from the fallback face for the script.
            if (ui::Translation::instance().isBengali())
                QFontMetricsF(font).horizontalAdvance(QStringLiteral("রং"));
        }
    }
    static bool Start(QQmlApplicationEngine &engine)
    {
        engine.load(MainScreen());
        return !engine.rootObjects().isEmpty();
    }
};
