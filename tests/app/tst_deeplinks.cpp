// Links of the app's own scheme: the launch link opens its page for a guest right after the
// splash page, by the cut at "?" and "=" with exact values; a link arriving later only sets
// the pending choice; guest-only controls; and a second start of the real app handing its
// link to the running one.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/LoginPageController.h"
#include "app/ConditionalFeatures.h"
#include "app/DeepLinkManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/FilePaths.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_DeepLinks : public QObject
{
    Q_OBJECT

private slots:
    void launchLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shown");
        QTest::newRow("calculator") << "toviraquellix://open?page=calculator" << "PaintCalculator";
        QTest::newRow("colours") << "toviraquellix://open?page=coh" << "ColorOfHappiness";
        QTest::newRow("dealers") << "toviraquellix://open?page=bnearyou" << "DealerLocator";
        QTest::newRow("the name is not looked at") << "toviraquellix://open?x=bnearyou" << "DealerLocator";
        QTest::newRow("a second parameter spoils the value") << "toviraquellix://open?page=coh&lang=en" << "Splash";
        QTest::newRow("cut at the next question mark") << "toviraquellix://open?page=calculator?x=1" << "PaintCalculator";
        QTest::newRow("cut at the next equals sign") << "toviraquellix://open?page=bnearyou=1" << "DealerLocator";
        QTest::newRow("values are exact") << "toviraquellix://open?page=Calculator" << "Splash";
        QTest::newRow("no question mark") << "toviraquellix://open/page=calculator" << "Splash";
        QTest::newRow("no equals sign") << "toviraquellix://open?calculator" << "Splash";
        QTest::newRow("no link") << "" << "Splash";
    }
    void launchLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        AppFixture l(AppFixture::offlineConfig(), link);
        l.app->Start();
        QCOMPARE(l.currentPage(), shown);
        const bool opened = shown != QLatin1String("Splash");
        QCOMPARE(l.app->hub->isGuest(), opened);
        // The splash animations still run.
        l.clock.advance(2.5);
        QCOMPARE(l.app->hub->buttonsPanel->opacity(), 1.0);
        if (!opened)
            return;
        QVERIFY(l.app->pageManager->BackGrounds().first()->visible());
        // Back from there returns to the splash page, once the page's own requests have settled
        // (nobody answers here) and their message is closed.
        QTRY_VERIFY(!l.app->hub->loadingPanel->visible());
        l.app->messageBox->Hide();
        l.app->pageManager->OnBackButtonPressed();
        QCOMPARE(l.currentPage(), QStringLiteral("Splash"));
        // The action is kept.
        QVERIFY(DeepLinkManager::Instance->deeplinkAction);
    }

    void laterLinkOnlySetsTheChoice()
    {
        AppFixture l;
        l.app->Start();
        emit l.system.linkArrived(QStringLiteral("toviraquellix://open?page=bnearyou"));
        QCOMPARE(l.currentPage(), QStringLiteral("Splash"));
        QVERIFY(!l.app->hub->isGuest());
        QCOMPARE(DeepLinkManager::Instance->deeplinkValue, QStringLiteral("bnearyou"));
        // An unrecognised one leaves it as it was.
        emit l.system.linkArrived(QStringLiteral("toviraquellix://open?page=nothing"));
        QCOMPARE(DeepLinkManager::Instance->deeplinkValue, QStringLiteral("bnearyou"));
        DeepLinkManager::Instance->DeeplinkPCTest();
        QCOMPARE(DeepLinkManager::Instance->deeplinkValue, QStringLiteral("coh"));
        // A second manager stays out of the way.
        DeepLinkManager second(&l.system);
        QVERIFY(second.isDuplicate());
        QVERIFY(DeepLinkManager::Instance != &second);
    }

    void guestOnlyControls()
    {
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-1"));
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = srv.baseUrl("/api").toStdString();
        AppFixture l(AppConfig::FromJson(root), QStringLiteral("toviraquellix://open?page=calculator"));
        l.app->Start();
        auto *login = l.app->loginPageController;
        auto *tile = qobject_cast<ui::Button *>(login->control(QStringLiteral("tileLoyalty")));
        auto *panel = qobject_cast<ui::Element *>(login->control(QStringLiteral("landingUserPanel")));
        QVERIFY(tile && panel);
        l.app->pageManager->GoHome();
        QCOMPARE(l.currentPage(), QStringLiteral("Landing"));
        QVERIFY(tile->visible());
        QVERIFY(!tile->interactable());
        QVERIFY(!panel->visible()); // no button: hidden whole

        // After a real login the control works the next time its page shows.
        tile->setInteractable(false);
        l.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        login->login_phoneNumber->setText("01711111111");
        login->login_password->setText("pw-123456");
        login->SignIn();
        QTRY_COMPARE(l.currentPage(), QStringLiteral("Landing"));
        QVERIFY(!l.app->hub->isGuest());
        QVERIFY(tile->interactable());
        QVERIFY(panel->visible());

        // Marked to hide whole: a guest does not see the button at all.
        ui::Button button;
        ConditionalFeatures hideWhole(&button, true);
        l.app->hub->setIsGuest(true);
        hideWhole.ApplyCondition();
        QVERIFY(!button.visible());
        QVERIFY(button.interactable());
        l.app->hub->setIsGuest(false);
        hideWhole.ApplyCondition();
        QVERIFY(button.visible());
    }

    // The real app started a second time hands its link to the running one and ends.
    void secondStartForwardsItsLink()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        platform::SingleInstance running(runtime.filePath(QStringLiteral("tovira-quellix")));
        QVERIFY(running.listen());
        QSignalSpy received(&running, &platform::SingleInstance::messageReceived);

        const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tovira-quellix");
        QVERIFY2(QFile::exists(binary), qPrintable(binary));
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), runtime.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), runtime.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("home/config")));
        second.setProcessEnvironment(env);
        second.start(binary, {QStringLiteral("toviraquellix://open?page=bnearyou")});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 20000);
        QCOMPARE(received.first().first().toString(), QStringLiteral("toviraquellix://open?page=bnearyou"));
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        // Wired as in main(): the running app's pending choice changes, its page does not.
        AppFixture l;
        l.app->Start();
        connect(&running, &platform::SingleInstance::messageReceived, &l.system, &platform::SystemServices::linkArrived);
        second.start(binary, {QStringLiteral("toviraquellix://open?page=calculator")});
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 20000);
        QCOMPARE(DeepLinkManager::Instance->deeplinkValue, QStringLiteral("calculator"));
        QCOMPARE(l.currentPage(), QStringLiteral("Splash"));
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitCode(), 0);
    }

    // The real app, started without a link, listens for later starts once its first frame is
    // up: a second start then hands over and ends.
    void realAppTakesLaterStarts()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/tovira-quellix");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("HOME"), runtime.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), runtime.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(binary, {});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime.filePath(QStringLiteral("tovira-quellix"))), 20000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(binary, {});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void staleSocketIsReplaced()
    {
        QTemporaryDir runtime;
        const QString path = runtime.filePath(QStringLiteral("tovira-quellix"));
        {
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        platform::SingleInstance first(path);
        QVERIFY(!first.forwardToRunning(QStringLiteral("x"), 500));
        QVERIFY(first.listen());
        QVERIFY(first.listen()); // a second call keeps the socket it has
    }
};

QTEST_MAIN(tst_DeepLinks)
#include "tst_deeplinks.moc"
