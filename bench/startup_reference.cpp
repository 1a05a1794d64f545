// The start-up reference: the bare Qt Quick Controls window in the Material style the app uses,
// at the app's size, with the same first-frame hook as the app.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <atomic>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow {
    width: 412
    height: 915
    visible: true
    title: "Reference"
    Material.theme: Material.Light
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (window && application.arguments().contains(QStringLiteral("--quit-after-first-frame")))
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
            static std::atomic_flag said;
            if (said.test_and_set())
                return;
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }, Qt::DirectConnection);
    return application.exec();
}
