// The message box's buttons and actions, and how its rich text renders.
#include "AppFixture.h"
#include "app/MessageBoxController.h"
#include "platform/ui/RichText.h"

#include <QtTest>

// The box is driven through its controller alone: no QML is loaded, and the buttons are clicked as
// objects. Each test and each data row gets its own app, so a message or a listener left by one
// can't reach the next.
class TestMessageBox : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // The app owns the box, so the pointer is good only between init() and cleanup() and should
    // not be kept.
    MessageBoxController *box() const { return f->app->messageBox; }

private slots:
    void init()
    {
        f = std::make_unique<AppFixture>();
        f->start();
    }
    void cleanup() { f.reset(); }

    void registersHidden()
    {
        // The static pointer must lead to the box of the app made in init(), not to one from an
        // earlier test.
        QCOMPARE(MessageBoxController::instance, box());
        QVERIFY(!box()->isShown());
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button2");
        QTest::newRow("error, one button") << "error" << "";
        QTest::newRow("success, one button") << "success" << "";
        // A question has no kind of its own: it is whatever kind was asked for with a second
        // label. An empty second label means one button.
        QTest::newRow("question, two buttons") << "error" << "No";
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button2);
        box()->Show("x", kind, "OK", button2);
        QVERIFY(box()->isShown());
        QCOMPARE(box()->icon->source(), box()->stateIcons.value(kind));
        // Two empty sources would also be equal, so the comparison above proves an icon only
        // together with this check.
        QVERIFY(!box()->icon->source().isEmpty());
        QCOMPARE(box()->button1->text(), QStringLiteral("OK"));
        QCOMPARE(box()->button2->visible(), !button2.isEmpty());
    }

    void shortFormIsOneButtonError()
    {
        box()->Show("x");
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
        QCOMPARE(box()->button1->text(), QStringLiteral("OK"));
        QVERIFY(!box()->button2->visible());
    }

    // An error that replaces a question is only an error: its OK never answers the question "Yes".
    void replacedQuestionForgetsItsAction_data()
    {
        // The action can be set before the question is shown or handed over with it through
        // AskQuestion(). Both ways must lose it when another message takes the question's place.
        QTest::addColumn<bool>("listenerFirst");
        QTest::newRow("listener, then question") << true;
        QTest::newRow("question, then listener") << false;
    }
    void replacedQuestionForgetsItsAction()
    {
        QFETCH(bool, listenerFirst);
        int yes = 0;
        if (listenerFirst) {
            box()->AddButton1Listener([&] { ++yes; });
            box()->Show("Are you Sure to Exit?", "error", "Yes", "No");
        } else {
            AskQuestion("Are you Sure to Exit?", "Yes", "No", [&] { ++yes; });
        }
        // The one-button form replaces the open question without an answer, and the waiting action
        // is dropped with it. The click below therefore only closes the box and the count stays 0.
        box()->Show("Critical Server Error!");
        QVERIFY(!box()->button2->visible());
        box()->button1->click();
        QCOMPARE(yes, 0);
        QVERIFY(!box()->isShown());
        // A question's own "Yes" still runs.
        AskQuestion("Are you Sure to Exit?", "Yes", "No", [&] { ++yes; });
        // The count goes from 0 to 1: the earlier replacement cost the old question its action,
        // but a new one works as usual.
        box()->button1->click();
        QCOMPARE(yes, 1);
    }

    void noClearsTheYesAction()
    {
        int yes = 0;
        box()->AddButton1Listener([&] { ++yes; });
        box()->Show("q", "error", "Yes", "No");
        // "No" closes the box without running the action meant for "Yes", and the next message's
        // OK doesn't run it either.
        box()->button2->click();
        QVERIFY(!box()->isShown());
        box()->Show("later");
        box()->button1->click();
        QCOMPARE(yes, 0);
    }

    void secondListenerReplacesFirst()
    {
        QStringList ran;
        box()->AddButton1Listener([&] { ran << "first"; });
        // There is room for one listener, not a list: the second takes the place of the first, so
        // a single click runs only "second".
        box()->AddButton1Listener([&] { ran << "second"; });
        box()->Show("q", "error", "Yes", "No");
        box()->button1->click();
        QCOMPARE(ran, QStringList{"second"});
    }

    void messageShownByTheActionIsHiddenRightAfter()
    {
        // A click runs the action first and hides the box afterwards. The action's own message
        // thus sets the text but is closed by the same click, so an action can't count on showing
        // a message this way.
        box()->AddButton1Listener([this] { box()->Show("from the action"); });
        box()->Show("q", "error", "Yes", "No");
        box()->button1->click();
        QVERIFY(!box()->isShown());
        QCOMPARE(box()->messageText->text(), QStringLiteral("from the action"));
    }

    void richText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("html");
        QTest::newRow("colour and break")
            << "Critical Server Error!  \nError Code: <color=red>500</color>"
            << "Critical Server Error!  <br>Error Code: <font color=\"#c62828\">500</font>";
        QTest::newRow("yellow reads on white") << "<color=yellow>Tovira</color>" << "<font color=\"#8a5a00\">Tovira</font>";
        QTest::newRow("names in any case") << "<color=Yellow>x</color>" << "<font color=\"#8a5a00\">x</font>";
        // A name the palette doesn't know is passed on as written, while red, yellow and blue are
        // turned into fixed darker shades.
        QTest::newRow("name outside the palette") << "<color=teal>x</color>" << "<font color=\"teal\">x</font>";
        QTest::newRow("markup is shown literally") << "a < b & <script>" << "a &lt; b &amp; &lt;script&gt;";
        // A colour still open at the end of the text is closed there, so the HTML stays balanced.
        QTest::newRow("hex colour, unclosed tag") << "<color=#ff0000>x" << "<font color=\"#ff0000\">x</font>";
        QTest::newRow("stray close ignored") << "x</color>" << "x";
        // A colour value with anything extra in it makes the whole tag plain text. Its closing tag
        // then has nothing to close and is dropped, as in the row for a stray close.
        QTest::newRow("no injection through the colour") << "<color=red onclick=x>y</color>"
                                                         << "&lt;color=red onclick=x&gt;y";
        QTest::newRow("quoted colour") << "<color=\"blue\">x</color>" << "<font color=\"#0d47a1\">x</font>";
        QTest::newRow("unmatched quote is text") << "<color=\"red>x" << "&lt;color=&quot;red&gt;x";
        QTest::newRow("nine hex digits is text") << "<color=#123456789>x" << "&lt;color=#123456789&gt;x";
        // The first bracket starts no known tag and is escaped alone; reading goes on at the very
        // next character, so the b tag after it still counts.
        QTest::newRow("tag right after a bracket") << "<<b>x</b> <i>y</i>" << "&lt;<b>x</b> <i>y</i>";
    }
    void richText()
    {
        QFETCH(QString, message);
        QFETCH(QString, html);
        // Both sides are lowered, so the case of tags and hex digits doesn't matter; nor would a
        // change of case in the message text be noticed.
        QCOMPARE(ui::richTextToHtml(message).toLower(), html.toLower());
    }
};

// No GUI application is created here, so these tests must stay with controllers and strings and
// not open a window.
QTEST_GUILESS_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
