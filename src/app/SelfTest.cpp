/*
 * Drives the loaded app through its registered pages, the message box and several overlays while a
 * message handler counts problems. InstallMessageCounter puts countingHandler ahead of the
 * previous handler, and Run turns the total in g_problems into the exit code: 0 for none, 1 for
 * some, 2 when the window is missing or never becomes ready. settle runs between steps so that
 * delayed work can report its messages before the next step.
 */
#include "app/SelfTest.h"

#include "app/App.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "location/SearchController.h"
#include "visualiser/RuntimeCamera.h"
#include "app/UIManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

namespace {
int g_problems = 0;
QtMessageHandler g_previous = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool qml = context.category && (qstrncmp(context.category, "qml", 3) == 0 || qstrncmp(context.category, "js", 2) == 0);
    const bool qmlText = message.contains(QLatin1String(".qml")) || message.startsWith(QLatin1String("qrc:"));
    // QtInfoMsg has a higher number than QtCriticalMsg, so it has to be excluded by name before
    // the >= comparison. A plain warning counts only if its category or text points to QML; a
    // critical message counts from any source.
    if (type != QtDebugMsg && type != QtInfoMsg && (qml || qmlText || type >= QtCriticalMsg))
        ++g_problems;
    // Passing the message on keeps the normal log output intact.
    if (g_previous)
        g_previous(type, context, message);
}

void settle()
{
    // Handling events can queue further ones, so several short rounds are made instead of one.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

void SelfTest::InstallMessageCounter()
{
    g_previous = qInstallMessageHandler(countingHandler);
}

int SelfTest::Run(App &app, QQmlApplicationEngine &engine)
{
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "self-test: the main window did not load\n");
        return 2;
    }
    // What the window builds in the background (the app's keyboard) is checked too.
    QObject *window = engine.rootObjects().first();
    // Waits up to ten seconds. A window without a "ready" property reads as false and ends in the
    // timeout as well.
    QDeadlineTimer deadline(10000);
    while (!window->property("ready").toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window->property("ready").toBool()) {
        std::fprintf(stderr, "self-test: the main window never became ready\n");
        return 2;
    }
    settle();
    for (UIPages *page : app.pageManager->uiPages()) {
        app.pageManager->ShowPage(page);
        settle();
    }
    app.messageBox->Show(QStringLiteral("Self-test <color=yellow>message</color>\nsecond line"));
    settle();
    // Shown over the first message, this covers the two-button layout and the other icon.
    app.messageBox->Show(QStringLiteral("Done"), QStringLiteral("success"), QStringLiteral("OK"), QStringLiteral("Cancel"));
    settle();
    app.messageBox->Hide();
    app.hub->ShowLoadingPanel(true);
    settle();
    // Pending loads are counted, so each true needs its false or the panel would stay up.
    app.hub->ShowLoadingPanel(false);
    // The camera page loads on first opening; open it once so its QML is checked too.
    app.runtimeCamera->StartCamera();
    settle();
    app.runtimeCamera->CloseCamera();
    // The overlays load when they first open; open each once for the same reason.
    app.hub->ToggleColorMenu();
    app.hamburger->ToggleSideMenu();
    app.hub->searchController->ToggleSearchMenu();
    app.hub->referralPanel->show();
    settle();
    app.hub->referralPanel->hide();
    app.hub->searchController->ToggleSearchMenu();
    std::fprintf(stderr, "self-test: %zu pages shown, %d QML problem(s)\n", app.pageManager->uiPages().size(),
                 g_problems);
    return g_problems == 0 ? 0 : 1;
}
