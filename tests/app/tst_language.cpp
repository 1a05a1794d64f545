// The app in Bengali beside English: the system's language on first start, the kept choice,
// the switch at run time on every page, the digits option, and what the user reads on every
// page in Bengali (nothing left in English, nothing clipped) at the phone's width and with
// large text.
#include "AppFixture.h"
#include "VisibleTexts.h"
#include "app/AccessibilitySettings.h"
#include "app/HamburgerController.h"
#include "app/LanguageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "accounts/RegistrationPageController.h"
#include "keyboard/TextKeyboard.h"
#include "services/ComplaintController.h"
#include "platform/Preferences.h"
#include "platform/ui/Translation.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QQmlContext>
#include <QQmlExpression>
#include <QtTest>

using visible_texts::Finding;
using visible_texts::inspect;

namespace {

// The UI's Theme singleton, as the window's own bindings see it.
QObject *theme(QQuickWindow *window)
{
    // The expression runs in the context the window was created in, so the name resolves through
    // the same imports its bindings use. A name that doesn't resolve gives an empty value, which
    // converts to a null pointer; everyPage() checks for that before setting anything on it.
    QQmlExpression expression(qmlContext(window), window, QStringLiteral("Theme"));
    return expression.evaluate().value<QObject *>();
}

} // namespace

// The tests up to bengaliFace() work on the controller, the translation singleton or a text layout
// alone; the later ones each build a whole app and read what its window shows. All of them but
// bengaliFace() change the one process-wide ui::Translation, so each must leave it as the next
// expects to find it.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every data row. The translation outlives the controllers and the
    // fixtures, so without this a row that ended in Bengali would change the starting point of the
    // next.
    void cleanup() { ui::Translation::instance().setLanguage(QStringLiteral("en")); ui::Translation::instance().setEnglishDigits(false); }

    void systemLanguageOnFirstStart_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("Bangladesh") << "bn_BD" << "bn";
        QTest::newRow("Bengali") << "bn" << "bn";
        // Only the language part of the locale counts, not the territory: bn_BD, bn and bn_IN all
        // give "bn". A language the app doesn't have, such as hi_IN, or the neutral C locale falls
        // back to English.
        QTest::newRow("Bengali in India") << "bn_IN" << "bn";
        QTest::newRow("English") << "en_US" << "en";
        QTest::newRow("Hindi") << "hi_IN" << "en";
        QTest::newRow("C") << "C" << "en";
    }
    void systemLanguageOnFirstStart()
    {
        QFETCH(QString, system);
        QFETCH(QString, language);
        platform::MemoryPreferences preferences;
        // The locale is passed in, so the result doesn't depend on how the machine running the
        // test is set up.
        LanguageController controller(&preferences, QLocale(system));
        QCOMPARE(controller.language(), language);
        // A language taken from the system is not written down as a choice. If it were, a later
        // start could not tell it from one the user made.
        QVERIFY(!preferences.HasKey(LanguageController::LanguageKey()));
    }

    void choiceIsKeptOverTheSystemLanguage()
    {
        // This store stands for what survives between runs of the app: it outlives each controller
        // made on it below.
        platform::MemoryPreferences preferences;
        {
            LanguageController first(&preferences, QLocale(QStringLiteral("en_US")));
            first.SetLanguage(QStringLiteral("bn"));
            first.SetEnglishDigits(true);
        }
        // The first controller is gone, but the singleton still holds what it set. Putting it back
        // to English means the next controller can get Bengali and the English digits only from
        // the preferences.
        ui::Translation::instance().setLanguage(QStringLiteral("en"));
        ui::Translation::instance().setEnglishDigits(false);
        LanguageController again(&preferences, QLocale(QStringLiteral("en_US")));
        QVERIFY(again.bengali());
        QVERIFY(again.englishDigits());
        again.SetLanguage(QStringLiteral("en"));
        // English chosen by hand must win on a Bengali system too, so a stored "en" is not the
        // same as no stored choice.
        LanguageController third(&preferences, QLocale(QStringLiteral("bn_BD")));
        QCOMPARE(third.language(), QStringLiteral("en"));
    }

    void formats_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("englishDigits");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // The date rows leave the value column at 0.0, since formats() uses the fixed day 5 March
        // 2025 for them.
        QTest::newRow("date") << "bn" << false << "date" << 0.0 << "৫ মার্চ ২০২৫";
        QTest::newRow("date, English digits") << "bn" << true << "date" << 0.0 << "5 মার্চ 2025";
        QTest::newRow("date in English, as the component wrote it") << "en" << false << "date" << 0.0 << "05-03-2025";
        QTest::newRow("money") << "bn" << false << "money" << 30240.0 << "৳ ৩০,২৪০";
        // Grouping takes the last three digits first and then pairs: 1234567 becomes 12,34,567,
        // not 1,234,567.
        QTest::newRow("money in lakhs") << "bn" << false << "money" << 1234567.0 << "৳ ১২,৩৪,৫৬৭";
        // Paisa appear only when there are some, and then with two digits: 99.5 gives 99.50, while
        // 240 stays 240.
        QTest::newRow("money with paisa") << "bn" << false << "money" << 99.5 << "৳ ৯৯.৫০";
        QTest::newRow("small money") << "bn" << false << "money" << 240.0 << "৳ ২৪০";
        // The digits option changes the digits alone. The currency sign, its place in front and
        // the grouping stay as in Bengali.
        QTest::newRow("money, English digits") << "bn" << true << "money" << 30240.0 << "৳ 30,240";
        QTest::newRow("money in English") << "en" << false << "money" << 30240.0 << "30240 TK";
        QTest::newRow("negative number") << "bn" << false << "number" << -1234.5 << "-১,২৩৪.৫";
        // The number rows ask for one decimal, and it is kept even when it is zero.
        QTest::newRow("zero") << "bn" << false << "number" << 0.0 << "০.০";
        QTest::newRow("number in English") << "en" << false << "number" << 1234.5 << "1234.5";
    }
    void formats()
    {
        QFETCH(QString, language);
        QFETCH(bool, englishDigits);
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, expected);
        auto &t = ui::Translation::instance();
        QVERIFY(t.setLanguage(language));
        t.setEnglishDigits(englishDigits);
        QString shown;
        // Each value carries both its raw form and the English text a component would write;
        // Bengali is formatted from the raw form. It matters for the lakh row: QString::number()
        // keeps six significant digits, so its English text there is "1.23457e+06", yet the
        // expected Bengali shows every digit.
        if (kind == QLatin1String("date"))
            shown = t.shown(ui::compose("%1", {ui::day(QDate(2025, 3, 5), QStringLiteral("05-03-2025"))}));
        else if (kind == QLatin1String("money"))
            shown = t.shown(ui::compose("%1", {ui::money(value, QString::number(value) + QStringLiteral(" TK"))}));
        else
            shown = t.shown(ui::compose("%1", {ui::number(value, 1)}));
        QCOMPARE(shown, expected);
    }

    // Components keep composing English; the view shows the same text in Bengali, values in
    // Bengali digits; what nobody marked (the server's words) stays as it is.
    void composedTextsFollowTheLanguage()
    {
        auto &t = ui::Translation::instance();
        // compose() returns plain English, and that same string is what shown() later recognises.
        // QT_TRANSLATE_NOOP only marks the pattern for the translation tools and leaves it
        // unchanged at run time.
        const QString english = ui::compose(QT_TRANSLATE_NOOP("Quellix", "Send the code again in %1 s"), {ui::integer(59)});
        QCOMPARE(english, QStringLiteral("Send the code again in 59 s"));
        QCOMPARE(t.shown(english), english);
        QVERIFY(t.setLanguage(QStringLiteral("bn")));
        // The Bengali sentence puts the number first, so the value is placed anew in the
        // translated pattern, not swapped inside the English text.
        QCOMPARE(t.shown(english), QStringLiteral("৫৯ সেকেন্ড পরে আবার কোড পাঠান"));
        QCOMPARE(t.shown(QStringLiteral("OK")), QStringLiteral("ঠিক আছে"));
        // An unmarked text is passed through whole: even the 10 in it keeps its Western digits.
        QCOMPARE(t.shown(QStringLiteral("Kalbela Paint House, Mirpur 10")), QStringLiteral("Kalbela Paint House, Mirpur 10"));
        // The separator closes one colour tag and opens the next, so the outer pair in the pattern
        // covers the first item's start and the last item's end. The items and the separator are
        // translated on their own, which is how the English article disappears from the Bengali
        // list.
        const QString list = ui::compose(QT_TRANSLATE_NOOP("Quellix", "Please choose a <color=yellow>%1</color> before calculating."),
                                         {ui::markedList({QStringLiteral("Surface Type"), QStringLiteral("Brand")},
                                                         QT_TRANSLATE_NOOP("Quellix", "</color>, a <color=yellow>"))});
        QCOMPARE(list, QStringLiteral("Please choose a <color=yellow>Surface Type</color>, a <color=yellow>Brand</color> before calculating."));
        QCOMPARE(t.shown(list), QStringLiteral("হিসাব করার আগে <color=yellow>দেয়ালের ধরন</color>, <color=yellow>ব্র্যান্ড</color> বেছে নিন।"));

        // A long run composes without end (a countdown every second); a text still on screen
        // keeps its Bengali however many came after it.
        const QString points = ui::compose("%1", {ui::integer(1235)});
        // The rounds use 100000 to 102999 and 103000 to 105999, so all 6000 texts differ and none
        // can be answered by an earlier one. The watched text is asked for after each round, as a
        // view that still shows it would do.
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3000; ++i)
                ui::compose(QT_TRANSLATE_NOOP("Quellix", "Send the code again in %1 s"), {ui::integer(100000 + round * 3000 + i)});
            QCOMPARE(t.shown(points), QStringLiteral("১,২৩৫"));
        }
    }

    // Bengali is drawn in Noto Sans Bengali (fonts-noto-core), whatever face the rest uses.
    void bengaliFace()
    {
        // The layout starts from the app's ordinary font. Its glyph runs report the face really
        // used after font fallback, which the requested QFont would not tell.
        QTextLayout layout(QStringLiteral("রং করা"), QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const auto runs = layout.glyphRuns();
        // With no runs the loop below would check nothing and the test would pass.
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun &run : runs)
            QCOMPARE(run.rawFont().familyName(), QStringLiteral("Noto Sans Bengali"));
    }

    // The side menu switches at once: the header, the tiles, the menu and a message in the box
    // all change without a restart, and back again to the exact English.
    void switchAtRunTime()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        QTRY_COMPARE(f.item("headerText")->property("text").toString(), QStringLiteral("Home"));
        // The language buttons are in the side menu, so it is opened and given half a second on
        // the fixture's clock before the click.
        f.app->hamburger->ToggleSideMenu();
        f.clock.advance(0.5);
        QVERIFY(f.click(QStringLiteral("languageBengali")));
        QCOMPARE(f.app->hub->language->language(), QStringLiteral("bn"));
        // QTRY_COMPARE keeps running the event loop until the text matches or the time is up, so
        // the header may follow a little after the controller's own state.
        QTRY_COMPARE(f.item("headerText")->property("text").toString(), QStringLiteral("হোম"));
        QCOMPARE(f.item("sideMenuHome")->property("text").toString(), QStringLiteral("হোম"));
        QVERIFY(f.item("englishDigits")->isVisible());
        f.screenshot(QStringLiteral("bn-side-menu"));
        f.app->hamburger->ToggleSideMenu();
        f.clock.advance(0.5);
        // The caller still passes English; the box shows it in Bengali because the language was
        // switched before.
        ShowMessage(QStringLiteral("Please select a service type"));
        QTRY_VERIFY(f.item("messageBox") == nullptr || f.item("messageBox")->isVisible());
        QCOMPARE(f.app->messageBox->messageHtml().contains(QStringLiteral("অনুগ্রহ করে সার্ভিসের ধরন বেছে নিন")), true);
        QCOMPARE(f.app->messageBox->button1->property("text").toString(), QStringLiteral("ঠিক আছে"));
        f.app->messageBox->Hide();
        // Going back uses the controller directly, since the menu with the buttons was closed
        // above. The texts must be the exact ones from before the switch.
        f.app->hub->language->SetLanguage(QStringLiteral("en"));
        QTRY_COMPARE(f.item("headerText")->property("text").toString(), QStringLiteral("Home"));
        QCOMPARE(f.item("sideMenuHome")->property("text").toString(), QStringLiteral("Home"));
    }

    // Counts and percentages on the pages follow the digits: the complaint form's counter and
    // the side menu's "Larger text", in Bengali digits unless English digits are asked for.
    void countsFollowTheDigits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("englishDigits");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("largerText");
        QTest::newRow("Bengali") << "bn" << false << "৩ / ২,০০০" << "বড় লেখা: ১৩০%";
        // English digits keep the grouping comma of the Bengali format, whereas the English app
        // writes 2000 without one.
        QTest::newRow("Bengali, English digits") << "bn" << true << "3 / 2,000" << "বড় লেখা: 130%";
        QTest::newRow("English") << "en" << false << "3 / 2000" << "Larger text: 130%";
    }
    void countsFollowTheDigits()
    {
        QFETCH(QString, language);
        QFETCH(bool, englishDigits);
        QFETCH(QString, counter);
        QFETCH(QString, largerText);
        AppFixture f;
        QVERIFY(f.loadQml());
        f.app->hub->language->SetLanguage(language);
        f.app->hub->language->SetEnglishDigits(englishDigits);
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage(QStringLiteral("Complaints"), true);
        QTRY_VERIFY(f.item("complaintCharacterCount"));
        // Three letters give the 3 in the expected counter. The text is set on the component's
        // field, so the item in the page has to pick it up from there.
        f.app->hub->complaintController->complaintDetailsIInput->setText(QStringLiteral("abc"));
        QTRY_COMPARE(f.item("complaintCharacterCount")->property("text").toString(), counter);
        // The factor is shown as a percentage: 1.3 reads 130%.
        f.app->hub->accessibility->setLargerText(1.3);
        f.app->hamburger->ToggleSideMenu();
        f.clock.advance(0.5);
        QTRY_COMPARE(f.item("largerTextCaption")->property("text").toString(), largerText);
    }

    // In the Bengali app a name field opens the keyboard on the Bengali letters; "রং করা" is
    // typed with the real keys (shift for ং), ABC and বাং switch the letters, and a vowel sign
    // after hasanta or at a word's start is typed as the vowel.
    void bengaliKeyboardTypes()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.app->hub->language->SetLanguage(QStringLiteral("bn"));
        f.start();
        f.app->pageManager->ShowPage(QStringLiteral("Registration"), true);
        QTRY_VERIFY(f.item("onScreenKeyboard"));
        // The rest of the test clicks in the window and checks active focus, so the window must be
        // on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clock.advance(0.5);
        f.app->messageBox->Hide(); // the address lists' offline message
        QVERIFY(f.click(QStringLiteral("signUpFullNameInput")));
        QTRY_VERIFY(f.item("signUpFullNameInput")->hasActiveFocus());
        TextKeyboard *kb = f.app->hub->TextKeyboard;
        QVERIFY(kb->isActive());
        // State FIVE is the page with the Bengali letters; ONE, checked further down, is the one
        // ABC leads to.
        QCOMPARE(kb->keyboardState(), KeyboardState::FIVE);
        f.clock.advance(2.0);
        QTRY_VERIFY(f.item("onScreenKeyboard")->isVisible());
        // Waits until the keys are spread over the width: the tenth key of the first row must have
        // reached the right half of the window. Before that, a click aimed at a key could land on
        // another.
        QTRY_VERIFY(f.item("key0_9")->x() > f.window()->width() / 2);
        // The key showing `label` on the current page, clicked in the window.
        const auto key = [&](const QString &label) {
            // Finds the key by what it shows now, not by a fixed place, so the same call works on
            // every page of the keyboard. The first match in row order is clicked. A label that
            // isn't on the current page gives a warning and false, which fails the QVERIFY around
            // the call.
            for (int row = 0; row < 5; ++row)
                for (int k = 0; k < kb->horizontal_layouts[size_t(row)]->count(); ++k)
                    if (kb->key(row, k)->text->textShown() == label)
                        return f.click(QStringLiteral("key%1_%2").arg(row).arg(k));
            qWarning() << "no key" << label << "on page" << kb->keyboardStateIndex();
            return false;
        };
        const QString shift = QStringLiteral("\u21E7");
        // Shift is pressed on both sides of ং because key() sees only the page now showing: ং is
        // looked up on the shifted page and the letters after it on the plain one.
        for (const QString &k : {QStringLiteral("র"), shift, QStringLiteral("ং"), shift, QStringLiteral("স্পেস"),
                                 QStringLiteral("ক"), QStringLiteral("র"), QStringLiteral("া")})
            QVERIFY(key(k));
        ui::TextField *name = f.app->registrationPageController->signUp_fullName;
        QCOMPARE(name->text(), QStringLiteral("রং করা"));
        // The component's field and the item on screen are compared separately, since the keys
        // must reach both.
        QCOMPARE(f.item("signUpFullNameInput")->property("text").toString(), QStringLiteral("রং করা"));
        // With the keyboard open, its key labels are inspected along with the page.
        const Finding keys = inspect(f.window(), true);
        QVERIFY2(keys.english.isEmpty() && keys.clipped.isEmpty(), qPrintable((keys.english + keys.clipped).join(u'\n')));
        f.screenshot(QStringLiteral("bn-keyboard"));

        name->setText(QString());
        name->setCaretPosition(0);
        // At the start of a word া has no consonant to sit on and becomes আ, so the first word is
        // আম. After ক and hasanta, ি becomes ই and the hasanta goes, which gives কই.
        for (const QString &k : {QStringLiteral("া"), QStringLiteral("ম"), QStringLiteral("স্পেস"), QStringLiteral("ক"),
                                 QStringLiteral("্"), QStringLiteral("ি")})
            QVERIFY(key(k));
        QCOMPARE(name->text(), QStringLiteral("আম কই"));
        QVERIFY(key(QStringLiteral("ABC")));
        QCOMPARE(kb->keyboardState(), KeyboardState::ONE);
        QVERIFY(key(QStringLiteral("a")));
        QVERIFY(key(QStringLiteral("বাং")));
        QCOMPARE(kb->keyboardState(), KeyboardState::FIVE);
        // The field still holds the earlier text plus the "a", so the two switch keys typed
        // nothing and the page change did not disturb the input.
        QCOMPARE(name->text(), QStringLiteral("আম কইa"));
    }

    // Every page, in both languages, at the phone's width and with large text: in Bengali no
    // English is left but brand names and codes, and nothing is cut off. Screenshots of the
    // Bengali pages are left under build/screenshots/bn-*.png.
    void everyPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("fontScale");
        QTest::newRow("Bengali") << "bn" << 1.0;
        QTest::newRow("Bengali, large text") << "bn" << 1.3;
        QTest::newRow("English") << "en" << 1.0;
        QTest::newRow("English, large text") << "en" << 1.3;
    }
    void everyPage()
    {
        QFETCH(QString, language);
        QFETCH(double, fontScale);
        const bool bengali = language == QLatin1String("bn");
        AppFixture f;
        QVERIFY(f.loadQml());
        QObject *themeObject = theme(f.window());
        QVERIFY(themeObject);
        // Set before the app starts and the first page is shown, so the whole walk uses the one
        // text size.
        themeObject->setProperty("textScale", fontScale);
        f.app->hub->language->SetLanguage(language);
        f.start();
        f.clock.advance(3);
        // Keeps the pictures of the four rows apart, for example "bn-large-page-Login" beside
        // "en-page-Login".
        const QString prefix = (bengali ? QStringLiteral("bn-") : QStringLiteral("en-"))
            + (fontScale > 1 ? QStringLiteral("large-") : QString());
        // Findings are gathered and judged at the end, so one run lists what is wrong on all pages
        // and not just on the first bad one.
        QStringList problems;
        // The list comes from the page manager, so a page registered there is covered without a
        // change here. Each needs an item named "page" plus its object name.
        for (UIPages *page : f.app->pageManager->uiPages()) {
            const QString name = page->objectName();
            f.app->pageManager->ShowPage(page);
            QQuickItem *loader = f.item(QStringLiteral("page") + name);
            QVERIFY2(loader && loader->isVisible(), qPrintable(name));
            // Being visible is not enough: the loader must also hold its one child, the page
            // itself, or there would be nothing to inspect.
            QTRY_VERIFY2(loader->childItems().size() == 1, qPrintable(name));
            f.clock.advance(0.5);
            QCoreApplication::processEvents();
            // With the message the offline start shows, then without it for the picture.
            for (bool withMessage : {true, false}) {
                // The first pass takes the page as it comes, with a message if one is open; the
                // second hides it, so the screenshot after the loop shows the bare page.
                if (!withMessage && f.app->messageBox->isShown()) {
                    f.app->messageBox->Hide();
                    f.clock.advance(0.5);
                    QCoreApplication::processEvents();
                }
                // Both passes inspect the window even if no message was open, so one fault on a
                // page can be listed twice and the final count is of findings, not of distinct
                // faults.
                const Finding found = inspect(f.window(), bengali);
                for (const QString &s : found.english)
                    problems << name + QStringLiteral(" in English: ") + s;
                for (const QString &s : found.clipped)
                    problems << name + QStringLiteral(" clipped: ") + s;
            }
            f.screenshot(prefix + QStringLiteral("page-") + name);
        }
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.app->hamburger->ToggleSideMenu();
        f.clock.advance(0.5);
        const Finding menu = inspect(f.window(), bengali);
        for (const QString &s : menu.english + menu.clipped)
            problems << QStringLiteral("side menu: ") + s;
        f.screenshot(prefix + QStringLiteral("side-menu"));
        // The second call closes the side menu, so that the colour menu is inspected and pictured
        // without it.
        f.app->hamburger->ToggleSideMenu();
        f.app->hub->ToggleColorMenu();
        f.clock.advance(1.0);
        const Finding colours = inspect(f.window(), bengali);
        for (const QString &s : colours.english + colours.clipped)
            problems << QStringLiteral("colour menu: ") + s;
        f.screenshot(prefix + QStringLiteral("colour-menu"));
        // The full list goes out as a warning with noquote(), which keeps its line breaks; the
        // failure message below carries only the number.
        if (!problems.isEmpty())
            qWarning().noquote() << problems.join(QLatin1Char('\n'));
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + QStringLiteral(" problems (listed above)")));
    }
};

// QTEST_MAIN creates a GUI application, which the windows, the fonts and the glyph runs in these
// tests need.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
