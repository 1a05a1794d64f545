// The app with a keyboard alone (a hardware keyboard, a switch): Tab walks a page's controls in
// reading order, Space and Enter act on the one in focus, as a tap would.
#include "AppFixture.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "services/LeadRatingController.h"
#include "services/RatingButtonLogic.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class TestKeyboardAccess : public QObject
{
    Q_OBJECT

    static QString focused(const AppFixture &f)
    {
        QQuickItem *item = f.window()->activeFocusItem();
        // A field's focus sits on its input; the control is what the page names.
        while (item && item->objectName().isEmpty())
            item = item->parentItem();
        return item ? item->objectName() : QString();
    }

private slots:
    void tabOrderAndKeysOnTheSignInPage()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.clock.advance(1);
        f.item("loginPhoneNumber")->forceActiveFocus();
        const QStringList order{"loginPassword", "loginRememberMe", "loginSignIn", "loginGuest",
                                "loginForgotPassword", "loginRegister"};
        for (const QString &next : order) {
            QTest::keyClick(f.window(), Qt::Key_Tab);
            QCOMPARE(focused(f), next);
        }
        QTest::keyClick(f.window(), Qt::Key_Backtab);
        QCOMPARE(focused(f), QStringLiteral("loginForgotPassword"));

        // Space on the check box toggles it and the page keeps the choice.
        f.item("loginRememberMe")->forceActiveFocus();
        const bool before = f.app->loginPageController->rememberMe->isOn();
        QTest::keyClick(f.window(), Qt::Key_Space);
        QCOMPARE(f.app->loginPageController->rememberMe->isOn(), !before);

        // Enter on a button presses it.
        f.item("loginRegister")->forceActiveFocus();
        QTest::keyClick(f.window(), Qt::Key_Return);
        QCOMPARE(f.currentPage(), QStringLiteral("Registration"));
    }

    void tilesAndStarsByKeyboard()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.clock.advance(1);
        QQuickItem *tile = f.item("tileFAQ");
        QVERIFY(tile);
        tile->forceActiveFocus();
        QVERIFY(tile->hasActiveFocus());
        QTest::keyClick(f.window(), Qt::Key_Space);
        QCOMPARE(f.currentPage(), QStringLiteral("FAQ"));

        f.app->pageManager->ShowPage(QStringLiteral("ServiceRating"), true);
        f.clock.advance(1);
        QQuickItem *star = f.item("painterRatingStar3");
        QVERIFY(star);
        star->forceActiveFocus();
        QTest::keyClick(f.window(), Qt::Key_Return);
        QCOMPARE(f.app->hub->leadRatingController->painterRating->Rating(), 4);
        QTest::keyClick(f.window(), Qt::Key_Tab);
        QTest::keyClick(f.window(), Qt::Key_Space);
        QCOMPARE(f.app->hub->leadRatingController->painterRating->Rating(), 5);
        f.screenshot(QStringLiteral("keyboard-stars"));
    }

    // An open message keeps Tab on its answers: the page under it is out of the keyboard's reach.
    void messageKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QStringList>("tabs"); // where Tab, Shift+Tab, Tab… land
        QTest::newRow("one answer") << false << QStringList{"messageButton1", "messageButton1", "messageButton1"};
        QTest::newRow("two answers") << true
                                     << QStringList{"messageButton2", "messageButton1", "messageButton2", "messageButton1"};
    }
    void messageKeepsTheFocus()
    {
        QFETCH(bool, question);
        QFETCH(QStringList, tabs);
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.clock.advance(1);
        f.item("loginPhoneNumber")->forceActiveFocus();
        if (question)
            AskQuestion(QStringLiteral("Remove this shade?"), QStringLiteral("Yes"), QStringLiteral("No"), [] {});
        else
            ShowMessage(QStringLiteral("Something went wrong"));
        f.clock.advance(1);
        QTRY_COMPARE(focused(f), QStringLiteral("messageButton1"));
        for (qsizetype i = 0; i < tabs.size(); ++i) {
            QTest::keyClick(f.window(), i % 2 ? Qt::Key_Backtab : Qt::Key_Tab);
            QCOMPARE(focused(f), tabs[i]);
        }
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboardaccess.moc"
