// Waiting for the server as the user sees it: a stalled request offers "Cancel" after 10 s, and
// Cancel or Back stop the wait without a word; a server that cannot be reached is said plainly,
// with a way to try again.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"

#include <QQuickItem>
#include <QtTest>

class tst_Waiting : public QObject
{
    Q_OBJECT

    static void signIn(AppFixture &f)
    {
        f.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.app->loginPageController->login_phoneNumber->setText("01711111111");
        f.app->loginPageController->login_password->setText("pw");
        f.app->loginPageController->SignIn();
    }

private slots:
    void stalledRequestCanBeLeft_data()
    {
        // Both ways out of the wait go through the same checks and must leave the same state
        // behind.
        QTest::addColumn<bool>("byBack");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Back") << true;
    }

    void stalledRequestCanBeLeft()
    {
        QFETCH(bool, byBack);
        ScriptedHttpServer srv;
        // The login gets no answer, so the wait goes on until the user leaves it or the deadline
        // passes.
        srv.on("POST", "/api/account/login", ScriptedHttpServer::Fault::Stall);
        srv.on("GET", "/api/campaign/current", 200, R"({"data":{"isCampaignActive":false}})");
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        // The start-up request is let through first, so that the wait seen below is the login's
        // own.
        QTRY_COMPARE(srv.requests("GET", "/api/campaign/current").size(), 1);
        signIn(f);
        QTRY_COMPARE(srv.requests("POST", "/api/account/login").size(), 1);
        QVERIFY(f.loading());
        // The fixture's clock is moved by hand, so the test need not sit through the wait. With
        // the offer at 10 s, the two steps land on 9.5 s, where the button must be hidden, and
        // 10.5 s, where it must show.
        f.clock.advance(UIManager::CancelOfferSeconds - 0.5);
        QVERIFY(!f.app->hub->loadingCancelButton->visible());
        f.clock.advance(1);
        QVERIFY(f.app->hub->loadingCancelButton->visible());
        // The controller's state is right at once, but the QML item may follow a little later,
        // hence the retry.
        QTRY_VERIFY(f.item("loadingCancelButton") && f.item("loadingCancelButton")->isVisible());
        f.screenshot(byBack ? "waiting-cancel-offered-back" : "waiting-cancel-offered");

        if (byBack)
            f.app->pageManager->OnBackButtonPressed();
        else
            QVERIFY(f.click("loadingCancelButton"));
        QTRY_VERIFY(!f.loading());
        QVERIFY(!f.app->hub->loadingCancelButton->visible());
        QCOMPARE(f.currentPage(), QStringLiteral("Login"));
        // The request helper is gone too, so a late answer would find nothing left to handle it.
        QVERIFY(f.app->findChildren<EventDrivenHelperBase *>().isEmpty());
        // Nothing more is said, even when the deadline passes.
        f.clock.advance(200);
        QCoreApplication::processEvents();
        QCOMPARE(f.message(), QString());
        QVERIFY(!f.app->authenticationManager->userInfo);

        // The next wait starts afresh: no Cancel before its own 10 s.
        signIn(f);
        QVERIFY(f.loading());
        QVERIFY(!f.app->hub->loadingCancelButton->visible());
    }

    void noConnectionIsSaid()
    {
        ScriptedHttpServer srv;
        srv.on("GET", "/api/campaign/current", 200, R"({"data":{"isCampaignActive":false}})");
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        QTRY_COMPARE(srv.requests("GET", "/api/campaign/current").size(), 1);
        // Changed after start-up, so that the campaign request still succeeds and the login alone
        // meets a dead address.
        f.app->authenticationManager->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
        signIn(f);
        QTRY_VERIFY(!f.loading());
        QCOMPARE(f.message(), QStringLiteral("No connection. Check your internet and try again."));
        QCOMPARE(f.app->messageBox->button1->text(), QStringLiteral("Try again"));
        QTRY_VERIFY(f.item("messageBox") && f.item("messageBox")->isVisible());
        f.screenshot("waiting-no-connection");

        // "Try again" sends the login again, now to a server that answers.
        srv.on("POST", "/api/account/login", 401,
               R"({"errors":[{"propertyName":"password","errorList":["Wrong password. Try again."]}]})");
        // Set before the click, because the repeated login has to go to the new address.
        f.app->authenticationManager->baseURL = srv.baseUrl("/api");
        f.app->messageBox->button1->click();
        // The first attempt could not reach this server, so the one login counted here was sent by
        // the button.
        QTRY_COMPARE(srv.requests("POST", "/api/account/login").size(), 1);
        // The text comes from the server's answer, which shows that the second attempt was handled
        // to its end.
        QTRY_COMPARE(f.message(), QStringLiteral("Wrong password. Try again."));
    }
};

QTEST_MAIN(tst_Waiting)
#include "tst_waiting.moc"
