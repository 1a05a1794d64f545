/*
 * Drives the running app in two ways and judges or reports what happens. The check run shows pages
 * and overlays one after another, letting the event loop work between steps, while a process-wide
 * message handler adds up problems; the exit code comes from that counter, so it also covers
 * whatever was logged while the QML loaded. The page tour only wires up standard input and
 * returns, and the app's normal event loop then carries out the commands.
 */
#include "app/SelfTest.h"

#include "app/App.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "location/SearchController.h"
#include "visualiser/RuntimeCamera.h"
#include "app/UIManager.h"
#include "app/AccessibilitySettings.h"

#include <QSocketNotifier>
#include <QTextStream>
#include <unistd.h>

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
    // Catches QML problems logged under another category, by a file name or resource path in the
    // text.
    const bool qmlText = message.contains(QLatin1String(".qml")) || message.startsWith(QLatin1String("qrc:"));
    // Info has to be excluded by name: QtInfoMsg is 4 and QtCriticalMsg is 2, so the last
    // comparison alone would count info messages as critical.
    if (type != QtDebugMsg && type != QtInfoMsg && (qml || qmlText || type >= QtCriticalMsg))
        ++g_problems;
    if (g_previous)
        g_previous(type, context, message);
}

// Several passes are made because handling one event can queue others, such as a loader finishing
// and its bindings then running. Each pass ends early when nothing is pending, so the limit is
// about 5 x 20 ms.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

void SelfTest::InstallMessageCounter()
{
    g_previous = qInstallMessageHandler(countingHandler);
}

// Returns 0 when nothing was counted, 1 when there were problems and 2 when the window did not
// load or become ready.
int SelfTest::Run(App &app, QQmlApplicationEngine &engine)
{
    if (engine.rootObjects().isEmpty()) {
        std::fprintf(stderr, "self-test: the main window did not load\n");
        return 2;
    }
    // What the window builds in the background (the app's keyboard) is checked too.
    QObject *window = engine.rootObjects().first();
    QDeadlineTimer deadline(10000);
    while (!window->property("ready").toBool() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Reads the property again instead of the deadline, so a window that became ready in the last
    // pass still counts.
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
    app.messageBox->Show(QStringLiteral("Done"), QStringLiteral("success"), QStringLiteral("OK"), QStringLiteral("Cancel"));
    settle();
    app.messageBox->Hide();
    // The hub counts loading requests, so this call needs its matching false below or the panel
    // would stay up.
    app.hub->ShowLoadingPanel(true);
    settle();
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

void SelfTest::ServePageTour(App &app, QQmlApplicationEngine &engine)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QStringList names;
    for (UIPages *page : app.pageManager->uiPages())
        names << page->objectName();
    std::fprintf(stdout, "pages %s\n", qPrintable(names.join(QLatin1Char(' '))));
    std::fflush(stdout);
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    // Holds an incomplete line between reads, so it must outlive this function; it is freed
    // together with the notifier.
    auto *buffer = new QByteArray;
    QObject::connect(input, &QObject::destroyed, [buffer] { delete buffer; });
    const auto answerAfterFrame = [window] {
        const auto say = [] {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        };
        if (!window) {
            say();
            return;
        }
        // Single-shot, so each command gets exactly one answer. The update call below requests a
        // frame even when the command changed nothing; without it the answer might never come.
        QObject::connect(window, &QQuickWindow::frameSwapped, window, say, Qt::SingleShotConnection);
        window->update();
    };
    QObject::connect(input, &QSocketNotifier::activated, &app, [&app, input, buffer, answerAfterFrame] {
        char chunk[512];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // End of input or a read error ends the app. The notifier is switched off first because a
        // closed input stays readable and would keep firing.
        if (n <= 0) {
            input->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        buffer->append(chunk, n);
        int end;
        // A read may hold part of a line or several. "show Spl" waits in the buffer; after
        // "ash\nscale 1.5\n" arrives, the loop handles "show Splash" and then "scale 1.5".
        while ((end = buffer->indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(buffer->left(end)).trimmed();
            buffer->remove(0, end + 1);
            if (line.startsWith(QLatin1String("show "))) {
                if (app.hub->HamburgerController->currentStateOfHamMenu())
                    app.hub->HamburgerController->ToggleSideMenu();
                app.pageManager->ShowPage(line.mid(5), true);
            } else if (line.startsWith(QLatin1String("scale "))) {
                app.hub->accessibility->setLargerText(line.mid(6).toDouble());
            }
            // Unrecognised lines are answered too, so the tester can count on one reply per line.
            answerAfterFrame();
        }
    });
}
