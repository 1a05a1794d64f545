// The app's keyboard: key pages and their characters, typing at the caret within the limit,
// backspace, done, key repeat on the clock, the slide; the panel lift with its buffer; number
// clamping; and the real QML: typing into the registration page with the keys, a low field
// lifting the page, a tap outside lowering the keyboard.
#include "AppFixture.h"
#include "accounts/UserInfo.h"
#include "accounts/LoginPageController.h"
#include "services/ServiceRequisitionController.h"
#include "services/ComplaintController.h"
#include "loyalty/AmbassadorCampaignController.h"
#include "app/MessageBoxController.h"
#include "accounts/RegistrationPageController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/AlphabetData.h"
#include "keyboard/ForceUpdateChildWidth.h"
#include "keyboard/InputBoxNumberValidator.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/KeyboardManager.h"
#include "keyboard/TextKeyboard.h"
#include "net/FilePaths.h"
#include "TestData.h"

#include <QDir>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// QFETCH and addColumn carry values through QVariant, so the enum has to be declared as a metatype
// before the first table that has a KeyboardState column.
Q_DECLARE_METATYPE(KeyboardState)

namespace {

// The address lists from their files, so the page asks no server.
void writeLocationFiles()
{
    // mkpath also succeeds when the folder is already there, so the helper can run for more than
    // one row of a table.
    QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    writeFile(FilePaths::ToviraDivisionJSON, R"([{"value":1,"text":"Dhaka"}])");
    writeFile(FilePaths::ToviraDistrictJSON, R"([{"value":10,"text":"Dhaka"},{"value":11,"text":"Gazipur"}])");
    writeFile(FilePaths::ToviraThanaJSON, R"([{"value":100,"text":"Dhanmondi"},{"value":101,"text":"Tongi"}])");
    // These two files join the lists above by name, not by value: division Dhaka holds districts
    // Dhaka and Gazipur, and district Gazipur holds Tongi. A name changed here has to be changed
    // in the "text" entries too.
    writeFile(FilePaths::ToviraDistrictDivisionJSON, R"({"Dhaka":["Dhaka","Gazipur"]})");
    writeFile(FilePaths::ToviraDistrictThanaJSON, R"({"Dhaka":["Dhanmondi"],"Gazipur":["Tongi"]})");
}

} // namespace

// Each test works on the view-models of an app that the fixture starts, mostly without QML, and
// moves time by hand through f->clock, so delays, repeats and slides need no real waiting. Tests
// that need another start order or configuration replace the fixture that init() made.
class tst_Keyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // Looked up through f on every call, so it stays right after a test has replaced the fixture.
    // A pointer kept from before the replacement would dangle.
    TextKeyboard *kb() const { return f->app->hub->TextKeyboard; }
    InputFieldForScreenKeyboardPanelAdjuster *adjuster() const
    {
        // The manager hands the adjuster out as a general object; the cast gives null if it is of
        // another type.
        return qobject_cast<InputFieldForScreenKeyboardPanelAdjuster *>(f->app->hub->KeyboardManager->adjusterObject());
    }
    ui::TextField *field() const { return f->app->registrationPageController->signUp_fullName; }
    // Presses the key at (row, position) of the current page, as a click.
    void press(int row, int position) { kb()->key(row, position)->OnClick_KeyButton(); }
    // Searches the five rows of the page now showing and clicks the first key with this id. The
    // page must therefore be chosen first: "shift2", for example, is looked for only after
    // ShowPage(TWO).
    void pressId(const QString &id)
    {
        for (int row = 0; row < 5; ++row)
            for (int k = 0; k < kb()->horizontal_layouts[size_t(row)]->count(); ++k)
                if (kb()->key(row, k)->id() == id)
                    return kb()->key(row, k)->OnClick_KeyButton();
        QFAIL(qPrintable("no key " + id));
    }
    // The bottom edge is measured upwards, so a larger number means a higher field. The default of
    // 1e6 is above any keyboard height used here and keeps the panel from lifting in tests that
    // are not about the lift.
    void selectField(ui::TextField *target, double bottom = 1e6, bool digits = false)
    {
        f->app->hub->KeyboardManager->OnFieldPressed(target, bottom, digits);
    }

    static void click(AppFixture &fx, QQuickItem *item)
    {
        // The click is sent to the window at the item's centre, not to the item, so an invisible
        // item would pass it on to whatever lies at that point.
        QVERIFY(item && item->isVisible());
        QTest::mouseClick(fx.window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

private slots:
    // Qt Test runs this before each row of a data table as well, so no text, caret or page is
    // carried from one row to the next.
    void init()
    {
        f = std::make_unique<AppFixture>();
        f->start();
    }
    void cleanup() { f.reset(); }

    void pagesAndCharacters_data()
    {
        QTest::addColumn<KeyboardState>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("typed");
        QTest::newRow("small q") << KeyboardState::ONE << 1 << 0 << "q";
        QTest::newRow("capital Q") << KeyboardState::TWO << 1 << 0 << "Q";
        QTest::newRow("plus on the first symbols") << KeyboardState::THREE << 1 << 0 << "+";
        QTest::newRow("grave accent on the second symbols") << KeyboardState::FOUR << 1 << 0 << "`";
        QTest::newRow("zero on ONE") << KeyboardState::ONE << 0 << 9 << "0";
        QTest::newRow("zero on FOUR") << KeyboardState::FOUR << 0 << 9 << "0";
        QTest::newRow("z after the shift key") << KeyboardState::ONE << 3 << 1 << "z";
        QTest::newRow("Z") << KeyboardState::TWO << 3 << 1 << "Z";
        QTest::newRow("minus") << KeyboardState::THREE << 3 << 1 << "-";
        QTest::newRow("full stop") << KeyboardState::FOUR << 3 << 1 << ".";
        QTest::newRow("at sign") << KeyboardState::THREE << 2 << 1 << "@";
        QTest::newRow("quotation mark") << KeyboardState::THREE << 3 << 3 << "\"";
        QTest::newRow("vertical bar") << KeyboardState::FOUR << 1 << 3 << "|";
        QTest::newRow("backslash") << KeyboardState::FOUR << 1 << 2 << "\\";
        QTest::newRow("l ends row 2") << KeyboardState::ONE << 2 << 8 << "l";
        // Row 3 has its characters at positions 1 to 7, between the two wide keys at 0 and 8 that
        // keySizes() measures.
        QTest::newRow("masculine ordinal ends row 3") << KeyboardState::FOUR << 3 << 7 << "\u00BA";
    }
    void pagesAndCharacters()
    {
        QFETCH(KeyboardState, page);
        QFETCH(int, row);
        QFETCH(int, position);
        QFETCH(QString, typed);
        // One key is checked in three ways: the id worked out from row, position and page, the
        // label on the key, and the text that reaches the field. All three have to agree.
        QCOMPARE(TextKeyboard::IdGeneration(row, position, page), typed);
        // Selecting comes before ShowPage, because selecting a new field opens a page of its own
        // choice and would undo the one wanted here.
        selectField(field());
        kb()->ShowPage(page);
        QCOMPARE(kb()->key(row, position)->text->text(), typed);
        press(row, position);
        QCOMPARE(field()->text(), typed);
        QCOMPARE(field()->caretPosition(), 1);
        QCOMPARE(kb()->keyboardState(), page); // pages are locks
        // The bottom row has no characters of its own on any page; its keys go by ids such as
        // "space" and "done".
        QVERIFY(TextKeyboard::IdGeneration(4, 0, page).isEmpty());
        QVERIFY(!AlphabetData::englishAlphabetDictionary().contains(36));
        QVERIFY(!AlphabetData::englishAlphabetDictionary().contains(81));
    }

    void pageKeys_data()
    {
        QTest::addColumn<KeyboardState>("from");
        QTest::addColumn<QString>("id");
        QTest::addColumn<KeyboardState>("to");
        // The shift keys switch within a pair, ONE with TWO and THREE with FOUR, while symbols1
        // and symbols2 cross between letters and symbols. Both symbol pages lead back to ONE, the
        // small letters.
        QTest::newRow("shift1") << KeyboardState::ONE << "shift1" << KeyboardState::TWO;
        QTest::newRow("shift2") << KeyboardState::TWO << "shift2" << KeyboardState::ONE;
        QTest::newRow("symbols1 from letters") << KeyboardState::TWO << "symbols1" << KeyboardState::THREE;
        QTest::newRow("shift3") << KeyboardState::THREE << "shift3" << KeyboardState::FOUR;
        QTest::newRow("shift4") << KeyboardState::FOUR << "shift4" << KeyboardState::THREE;
        QTest::newRow("symbols2 from THREE") << KeyboardState::THREE << "symbols2" << KeyboardState::ONE;
        QTest::newRow("symbols2 from FOUR") << KeyboardState::FOUR << "symbols2" << KeyboardState::ONE;
    }
    void pageKeys()
    {
        QFETCH(KeyboardState, from);
        QFETCH(QString, id);
        QFETCH(KeyboardState, to);
        selectField(field());
        kb()->ShowPage(from);
        pressId(id);
        QCOMPARE(kb()->keyboardState(), to);
        // The state alone could change while the keys kept their old ids, so the first key of row
        // 1 is checked against the new page.
        QCOMPARE(kb()->key(1, 0)->id(), TextKeyboard::IdGeneration(1, 0, to));
        QVERIFY(field()->text().isEmpty());
    }

    void editing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        // Backspace takes the character before the caret: with the caret at 2 in "abc" the b goes,
        // which leaves "ac" and the caret at 1.
        QTest::newRow("backspace in the middle") << "abc" << 2 << 0 << "backspace" << "ac" << 1;
        QTest::newRow("backspace at the end") << "abc" << 3 << 0 << "backspace" << "ab" << 2;
        QTest::newRow("backspace at the start") << "abc" << 0 << 0 << "backspace" << "abc" << 0;
        QTest::newRow("backspace on empty") << "" << 0 << 0 << "backspace" << "" << 0;
        QTest::newRow("letter at the caret") << "ac" << 1 << 0 << "b" << "abc" << 2;
        QTest::newRow("space at the caret") << "ab" << 1 << 0 << "space" << "a b" << 2;
        QTest::newRow("full field takes no letter") << "01711111111" << 11 << 11 << "q" << "01711111111" << 11;
        // The caret at 5 shows that the limit counts the length of the text and not the caret: 11
        // characters with a limit of 11 refuse the space, and the caret stays at 5.
        QTest::newRow("full field takes no space") << "01711111111" << 5 << 11 << "space" << "01711111111" << 5;
        QTest::newRow("full field still deletes") << "01711111111" << 11 << 11 << "backspace" << "0171111111" << 10;
        // A limit of 0 switches the check off, so the fourth character is taken.
        QTest::newRow("no limit means no limit") << "abc" << 3 << 0 << "q" << "abcq" << 4;
    }
    void editing()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, limit);
        QFETCH(QString, key);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        field()->setCharacterLimit(limit);
        field()->setText(text);
        selectField(field());
        // The caret is placed last, after the text and the selection, so that neither of them can
        // move it away from the position under test.
        field()->setCaretPosition(caret);
        pressId(key);
        QCOMPARE(field()->text(), after);
        QCOMPARE(field()->caretPosition(), caretAfter);
    }

    // Faults of typing into particular fields: a refused key leaves the caret where it was, a
    // code takes digits only, and backspace works in a field filled in before it was selected.
    void fieldKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("after");
        // The plus is dropped and the caret stays at 4, so the 5 lands right after "0171". Had the
        // caret moved on, the final caret check would fail.
        QTest::newRow("refused key in a phone number") << "phone" << QStringList{"0171", "+", "5"} << "01715";
        QTest::newRow("code takes digits only") << "code" << QStringList{"48", "a", " ", "29"} << "4829";
        // Backspace takes the last of the eleven digits and the 9 fills its place, so the length
        // is eleven again.
        QTest::newRow("backspace in a remembered number") << "remembered" << QStringList{"backspace", "9"} << "01711111119";
    }
    void fieldKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, keys);
        QFETCH(QString, after);
        ui::TextField *target = kind == "phone" ? f->app->registrationPageController->signUp_phoneNumber
            : kind == "code"                    ? f->app->registrationPageController->otpReg_field1
                                                : f->app->loginPageController->login_phoneNumber;
        if (kind == "remembered")
            target->setText("01711111111"); // as the login page fills it in at start
        // The field is selected once, before the loop. The keys then go to whatever field the
        // keyboard holds as active.
        selectField(target, 1e6, true);
        for (const QString &key : keys) {
            // "backspace" is the id of a key. Any other entry is split into characters that are
            // handed straight to the keyboard, because "a" is not on the symbol page that a digit
            // field opens and pressId() would not find it.
            if (key == "backspace")
                pressId(key);
            else
                for (QChar c : key)
                    kb()->OnClick_KeyButton({QString(c), QString(c)});
        }
        QCOMPARE(target->text(), after);
        QCOMPARE(target->caretPosition(), int(after.size()));
    }

    // The multi-line Details fields bring the keyboard up for their own view-model.
    void detailsFieldsBringTheKeyboard_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("item");
        QTest::newRow("service request") << "ServiceRequisition" << "srDetails";
        QTest::newRow("campaign lead") << "Ambassador" << "leadDetails";
        QTest::newRow("complaint") << "Complaints" << "complaintDetails";
    }
    void detailsFieldsBringTheKeyboard()
    {
        QFETCH(QString, page);
        QFETCH(QString, item);
        // The fixture from init() has already been started without QML, and here the QML has to be
        // loaded first, so a new one takes its place.
        f.reset();
        f = std::make_unique<AppFixture>();
        writeLocationFiles();
        QVERIFY(f->loadQml());
        f->start();
        QVERIFY(QTest::qWaitForWindowExposed(f->window()));
        Campaign running;
        running.isCampaignActive = true;
        running.campaignName = QStringLiteral("Spring");
        f->app->hub->ambassadorController->SetCampaign(running); // the lead form shows while one runs
        f->app->pageManager->ShowPage(page, true);
        QTRY_VERIFY(f->item(item) && f->item(item)->isVisible());
        // The click goes to whatever is on top at that point, so loading has to be over and the
        // message box hidden before the field can receive it.
        QTRY_VERIFY(!f->loading());
        f->app->messageBox->Hide();
        // Two of the controllers have a member of the same name, sr_details, so the right object
        // has to be picked by page.
        ui::TextField *expected = page == "ServiceRequisition" ? f->app->serviceRequisitionController->sr_details
            : page == "Ambassador" ? f->app->hub->ambassadorController->sr_details
                                   : f->app->hub->complaintController->complaintDetailsIInput;
        click(*f, f->item(item));
        QTRY_VERIFY(kb()->isActive());
        // Compares the objects themselves: the clicked item must have selected the field of its
        // own controller, not merely some field.
        QCOMPARE(kb()->activeInputField.data(), expected);
        for (QChar c : QStringLiteral("Two rooms"))
            kb()->OnClick_KeyButton({QString(c), QString(c)});
        QCOMPARE(expected->text(), QStringLiteral("Two rooms"));
        // Checks the way back, from the view-model to the QML item. The item may follow a little
        // later, hence the retry.
        QTRY_COMPARE(f->item(item)->property("text").toString(), QStringLiteral("Two rooms"));
    }

    void doneEndsEditingAndLowers()
    {
        // The spy is attached before anything is selected, so it also counts an edit that ends too
        // early; exactly one signal is expected by the end.
        QSignalSpy ended(field(), &ui::TextField::onEndEdit);
        f->app->hub->KeyboardManager->Connect(field());
        selectField(field());
        QVERIFY(kb()->isActive());
        // The handlers of the Done key are kept by name. Selecting the field a second time must
        // not add them again, so that one press of Done ends the edit once.
        QVERIFY(kb()->OnClickDoneKey.Contains("KeyboardDown"));
        selectField(field());
        // Selected again: the handlers are there once each.
        QCOMPARE(kb()->OnClickDoneKey.size(), 2);
        field()->setText("Nasrin");
        f->clock.advance(0.1); // past the buffer of the selection
        pressId("done");
        QCOMPARE(ended.size(), 1);
        // The signal carries the final text as its first argument.
        QCOMPARE(ended.first().first().toString(), QStringLiteral("Nasrin"));
        QVERIFY(!kb()->isActive());
    }

    void digitFieldsOpenOnTheSymbolPage()
    {
        auto *reg = f->app->registrationPageController;
        selectField(reg->signUp_phoneNumber, 1e6, true);
        QCOMPARE(kb()->keyboardState(), KeyboardState::THREE);
        // Moving to another field chooses the page anew: the symbol page of the phone number is
        // not kept for the name.
        selectField(reg->signUp_fullName, 1e6, false);
        QCOMPARE(kb()->keyboardState(), KeyboardState::ONE);
        // Typing stays on the chosen page of the same field.
        pressId("shift1");
        // The digits flag is false again, which would mean page ONE if the choice were made anew.
        // Staying on TWO shows that selecting the same field leaves the page alone.
        selectField(reg->signUp_fullName, 1e6, false);
        QCOMPARE(kb()->keyboardState(), KeyboardState::TWO);
    }

    void heldKeyRepeats()
    {
        selectField(field());
        KeyButton *q = kb()->key(1, 0);
        q->OnPointerDown();
        QCOMPARE(q->animationState(), int(KeyButton::pressed));
        // Counted from the press, nothing is typed at 0.99 s, one q is there at 1.01 s, two at
        // 1.16 s and four at 1.46 s. Changing the delay or the repeat interval means working these
        // steps out again.
        f->clock.advance(0.99);
        QCOMPARE(field()->text(), QString());
        f->clock.advance(0.02); // 1 s after the pointer went down
        QCOMPARE(field()->text(), QStringLiteral("q"));
        f->clock.advance(0.15);
        QCOMPARE(field()->text(), QStringLiteral("qq"));
        f->clock.advance(0.30);
        QCOMPARE(field()->text(), QStringLiteral("qqqq"));
        q->OnPointerExit(); // leaving the key stops it
        QCOMPARE(q->animationState(), int(KeyButton::unpressed));
        // A full second more would bring several repeats if the key were still held.
        f->clock.advance(1.0);
        QCOMPARE(field()->text(), QStringLiteral("qqqq"));

        // A short press types once, through the click.
        KeyButton *w = kb()->key(1, 1);
        // The calls follow the order of a real press: down, up, click. Half a second is short of
        // the repeat delay, so one w in all shows that down and up add nothing to the click.
        w->OnPointerDown();
        f->clock.advance(0.5);
        w->OnPointerUp();
        w->OnClick_KeyButton();
        f->clock.advance(2.0);
        QCOMPARE(field()->text(), QStringLiteral("qqqqw"));
    }

    void slidesUpAndDown()
    {
        kb()->panel->setHeight(300);
        // Hidden means moved down by the panel's own height, and 0 means fully shown. The height
        // is set first because the hidden position follows from it.
        QCOMPARE(kb()->panel->anchoredY(), -300.0);
        selectField(field());
        f->clock.advance(0.05);
        const double partWay = kb()->panel->anchoredY();
        // Both bounds are strict, so a panel that jumps to its end position fails. The length of
        // the slide is left open; 2 s is simply more than enough.
        QVERIFY(partWay > -300 && partWay < 0);
        f->clock.advance(2.0);
        QCOMPARE(kb()->panel->anchoredY(), 0.0);
        kb()->setIsActive(false);
        f->clock.advance(2.0);
        QCOMPARE(kb()->panel->anchoredY(), -300.0);
    }

    void keySizes()
    {
        kb()->setLayoutWidth(412);
        // The layout is not redone at once when a width arrives, so the clock has to move before
        // the sizes are read.
        f->clock.advance(0.25);
        const float s = kb()->h_LayoutSpacing;
        // Ten keys have eleven gaps, nine between them and one at each edge. With a spacing of 2,
        // for instance, a key would be (412 - 22) / 10 = 39 wide.
        const float keyWidth = (412 - 11 * s) / 10;
        QCOMPARE(kb()->key_width, keyWidth);
        QCOMPARE(kb()->key(2, 4)->width(), double(keyWidth));
        // Row 3 has nine keys and ten gaps; the two wide keys share what seven normal keys leave.
        // With a spacing of 2 that is (412 - 20 - 273) / 2 = 59.5.
        const double wide = (412 - s * 10 - 7 * keyWidth) * 0.5;
        QCOMPARE(kb()->key(3, 0)->width(), wide);
        QCOMPARE(kb()->key(3, 8)->width(), wide);
        // Row 4 has four keys and five gaps, and the space key takes what three wide keys leave:
        // 412 - 10 - 178.5 = 223.5 with a spacing of 2.
        QCOMPARE(kb()->key(4, 2)->width(), 412 - s * 5 - 3 * wide);
        QCOMPARE(kb()->keyboardState(), KeyboardState::ONE);
    }

    void panelLift()
    {
        InputFieldForScreenKeyboardPanelAdjuster *a = adjuster();
        // A separate adjuster with its own panel, given only the clock, so the lift can be driven
        // by direct calls without a field or a keyboard.
        InputFieldForScreenKeyboardPanelAdjuster fresh(&f->clock);
        fresh.panel->setHeight(1600);
        fresh.Start();
        fresh.KeyboardUp();
        // The lift is 0.45 of the panel's height: 1600 * 0.45 = 720.
        QCOMPARE(fresh.panel->anchoredY(), 720.0);
        QCOMPARE(fresh.currentKeyboardHeightRatio, 0.45f);
        // Moves past the buffer, so the next call has no effect because the panel is already up
        // and not because it came too soon. A second lift on top would give 1440.
        f->clock.advance(0.05);
        fresh.KeyboardUp(); // already lifted
        QCOMPARE(fresh.panel->anchoredY(), 720.0);
        fresh.KeyboardDown();
        QCOMPARE(fresh.panel->anchoredY(), 0.0);
        QCOMPARE(fresh.currentKeyboardHeightRatio, 0.0f);
        // Right after a lowering, a lift is ignored; after the fixed step it goes.
        fresh.KeyboardUp();
        QCOMPARE(fresh.panel->anchoredY(), 0.0);
        f->clock.advance(0.05);
        fresh.KeyboardUp();
        QCOMPARE(fresh.panel->anchoredY(), 720.0);
        fresh.OnPanelHidden(); // no buffer for a hidden panel
        QCOMPARE(fresh.panel->anchoredY(), 0.0);
        QVERIFY(a != &fresh);
    }

    void lowFieldLiftsHighFieldDoesNot()
    {
        kb()->panel->setHeight(300);
        adjuster()->panel->setHeight(800);
        auto *reg = f->app->registrationPageController;
        // The keyboard is 300 high. A bottom edge at 500 clears it, while the 120 used below would
        // be covered and lifts the panel by 800 * 0.45 = 360.
        selectField(reg->signUp_fullName, 500); // above the keyboard
        QVERIFY(kb()->isActive());
        QCOMPARE(adjuster()->panel->anchoredY(), 0.0);
        f->clock.advance(0.05);
        selectField(reg->signUp_email, 120); // the keyboard would cover it
        QCOMPARE(adjuster()->panel->anchoredY(), 800 * 0.45);
        f->clock.advance(0.05);
        // A tap on the panel right after a selection is ignored; later it lowers everything.
        selectField(reg->signUp_email, 120);
        adjuster()->KeyboardDown();
        adjuster()->OnPanelPointerDown();
        QVERIFY(!kb()->isActive());
        QCOMPARE(adjuster()->panel->anchoredY(), 0.0);
        // Another page puts it back too.
        f->clock.advance(0.05);
        selectField(reg->signUp_email, 120);
        QVERIFY(adjuster()->lifted());
        // Changing the page has to do both, lower the panel and close the keyboard; otherwise the
        // next page would start out lifted.
        f->app->pageManager->ShowPage(QStringLiteral("Login"), true);
        QVERIFY(!adjuster()->lifted());
        QVERIFY(!kb()->isActive());
    }

    void bufferIgnoresATapRightAfterSelecting()
    {
        adjuster()->panel->setHeight(800);
        kb()->panel->setHeight(300);
        // 100 is below the keyboard's height of 300, so the selection lifts the panel at once.
        selectField(field(), 100);
        QVERIFY(adjuster()->lifted());
        // A tap on a field can reach the panel as well. Without the buffer the keyboard would
        // close in the same tap that opened it.
        adjuster()->OnPanelPointerDown(); // the same tap that selected
        QVERIFY(adjuster()->lifted());
        QVERIFY(kb()->isActive());
        f->clock.advance(0.05);
        adjuster()->OnPanelPointerDown();
        QVERIFY(!adjuster()->lifted());
        QVERIFY(!kb()->isActive());
    }

    void numberValidator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The validator gets 0 as its third argument and true as its last, and 0 is then not taken
        // as the upper limit: 2099 comes down to 2026 and 1988 is kept.
        QTest::newRow("future year") << "2099" << "2026";
        QTest::newRow("too early") << "1850" << "1900";
        QTest::newRow("in range") << "1988" << "1988";
        QTest::newRow("blanks and sign") << " +1990 " << "1990";
        QTest::newRow("negative") << "-5" << "1900";
        // Text that gives no number is left as it is, not raised to 1900. The same holds for
        // "19x0" in the next row.
        QTest::newRow("empty") << "" << "";
        QTest::newRow("not a number") << "19x0" << "19x0";
    }
    void numberValidator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        ui::TextField year;
        // The validator is declared after the field it points to, so it is destroyed first.
        InputBoxNumberValidator validator(&year, 1900, 0, true);
        year.setText(typed);
        // The check comes at the end of editing, since a year that is still being typed passes
        // through values such as 19 that lie below the lower limit.
        year.endEdit();
        QCOMPARE(year.text(), after);
    }

    void selectedPosition()
    {
        ui::TextField empty, filled;
        filled.setText("abc");
        // An empty field is given a single space, while one with text is not touched.
        adjuster()->SelectedPosition(&empty);
        QCOMPARE(empty.text(), QStringLiteral(" "));
        // A field that holds text keeps it.
        adjuster()->SelectedPosition(&filled);
        QCOMPARE(filled.text(), QStringLiteral("abc"));
        filled.setSelectionAnchor(2);
        adjuster()->SelectedPosition(&filled);
        // The field's selection anchor is handed on to the keyboard.
        QCOMPARE(kb()->selectionPosition, 2);
    }

    void switchedOffInTheConfiguration()
    {
        // The fixture takes its configuration when it is made, so the changed copy needs a new
        // fixture and not a switch on the running one.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["TextKeyboard"]["enabled"] = false;
        f.reset();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->start();
        selectField(field());
        QVERIFY(!kb()->isActive());
    }

    // The real page: keys typed with the mouse, the page lifted for a low field, a tap outside.
    // A row as wide as the vertical list that holds it, less the list's inner margins, and
    // again whenever the list's width or margins change.
    void childWidthFollowsTheList_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("widened");
        // The first number is the width at the start, the second the width after the list has
        // grown by 100. Here 300 - 10 - 6 gives 284, then 384. Equal numbers mark the cases where
        // the helper must leave the row alone.
        QTest::newRow("column with padding")
            << QByteArray("Column { objectName: 'list'; width: 300; leftPadding: 10; rightPadding: 6;"
                          " Item { objectName: 'row'; width: 20; ForceUpdateChildWidth {} } }")
            << 284.0 << 384.0;
        // The Row in between is no vertical list, so the width comes from the Column further up.
        QTest::newRow("inside a row inside a column")
            << QByteArray("Column { objectName: 'list'; width: 300;"
                          " Row { Item { objectName: 'row'; width: 20; ForceUpdateChildWidth {} } } }")
            << 300.0 << 400.0;
        QTest::newRow("column layout")
            << QByteArray("ColumnLayout { objectName: 'list'; width: 250;"
                          " Item { objectName: 'row'; ForceUpdateChildWidth {} } }")
            << 250.0 << 350.0;
        // Both margins count: 300 - 8 - 12 = 280. The model has three rows, and only row0 is
        // measured.
        QTest::newRow("vertical list view with margins")
            << QByteArray("ListView { objectName: 'list'; width: 300; height: 200; leftMargin: 8; rightMargin: 12; model: 3;"
                          " delegate: Item { objectName: 'row' + index; height: 20; ForceUpdateChildWidth {} } }")
            << 280.0 << 380.0;
        QTest::newRow("horizontal list view is no vertical list")
            << QByteArray("ListView { objectName: 'list'; width: 300; height: 50; orientation: ListView.Horizontal; model: 1;"
                          " delegate: Item { objectName: 'row' + index; width: 20; height: 20; ForceUpdateChildWidth {} } }")
            << 20.0 << 20.0;
        QTest::newRow("no list: left as it is")
            << QByteArray("Item { objectName: 'list'; width: 300; Item { objectName: 'row'; width: 20; ForceUpdateChildWidth {} } }")
            << 20.0 << 20.0;
        QTest::newRow("switched off")
            << QByteArray("Column { objectName: 'list'; width: 300;"
                          " Item { objectName: 'row'; width: 20; ForceUpdateChildWidth { enabled: false } } }")
            << 20.0 << 20.0;
    }
    void childWidthFollowsTheList()
    {
        QFETCH(QByteArray, qml);
        QFETCH(qreal, width);
        QFETCH(qreal, widened);
        QQmlEngine engine;
        // The module Quellix.Core is found in the resources under this path.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Layouts\nimport Quellix.Core\nItem { width: 500; height: 500; "
                              + qml + " }",
                          QUrl());
        // create() hands the object over to the caller. The pointer is declared after the engine,
        // so the objects are gone before the engine is.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *list = root->findChild<QQuickItem *>(QStringLiteral("list"));
        QVERIFY(list);
        // Looks the row up afresh each time, because a list view makes its delegates later and may
        // not have one yet. Delegates hang below the view's contentItem as visual children, where
        // findChild() does not have to reach them, so they are searched by hand. Null until the
        // row exists.
        const auto row = [&] {
            auto *item = root->findChild<QQuickItem *>(QStringLiteral("row"));
            if (!item && list->inherits("QQuickListView"))
                for (QQuickItem *child : list->property("contentItem").value<QQuickItem *>()->childItems())
                    if (child->objectName() == QLatin1String("row0"))
                        item = child;
            return item;
        };
        QTRY_VERIFY(row());
        QTRY_COMPARE(row()->width(), width);
        list->setWidth(list->width() + 100);
        QTRY_COMPARE(row()->width(), widened);
        // Something else sizing the row is undone while the helper is on.
        row()->setWidth(5);
        // No retry here: the width must be put back within the setWidth() call itself. Where the
        // helper does not act, the 5 stays.
        QCOMPARE(row()->width(), width == widened ? 5.0 : widened);
        // An acting helper also moves the row's transform origin to the top left; Center is Qt's
        // default and shows that the row was not touched.
        QCOMPARE(row()->transformOrigin(), width == widened ? QQuickItem::Center : QQuickItem::TopLeft);
    }

    void keyboardOverTheRegistrationPage()
    {
        // The QML is loaded before the app starts, as in main().
        f.reset();
        f = std::make_unique<AppFixture>();
        writeLocationFiles();
        QVERIFY(f->loadQml());
        f->start();
        QVERIFY(QTest::qWaitForWindowExposed(f->window()));
        QVERIFY(!f->item("onScreenKeyboard"));
        f->app->pageManager->ShowPage(QStringLiteral("Registration"), true);
        // The page's fields have the keyboard made in the background.
        QQuickItem *keyboard = nullptr;
        // The assignment is part of the condition, so each retry asks for the item again and the
        // pointer is set once it exists.
        QTRY_VERIFY((keyboard = f->item("onScreenKeyboard")));
        QVERIFY(!keyboard->isVisible());

        click(*f, f->item("signUpFullNameInput"));
        QTRY_VERIFY(f->item("signUpFullNameInput")->hasActiveFocus());
        QVERIFY(kb()->isActive());
        f->clock.advance(2.0); // slides up; the layout is set 0.2 s after the width arrived
        QTRY_VERIFY(keyboard->isVisible());
        // The lower edge of the keyboard meets the lower edge of the window, which means that the
        // slide has ended.
        QCOMPARE(keyboard->y() + keyboard->height(), qreal(f->window()->height()));
        // The rows are laid out with the key widths (on the next polish).
        QTRY_VERIFY(f->item("key0_9")->x() > f->window()->width() / 2);
        // The item names give row and position as kb()->key() counts them: key3_0 is row 3,
        // position 0.
        click(*f, f->item("key3_0")); // shift
        for (const char *key : {"key3_6", "key2_0"}) // N, A
            click(*f, f->item(key));
        click(*f, f->item("key3_0")); // back to small letters
        for (const char *key : {"key2_1", "key1_3", "key1_7", "key3_6"}) // s r i n
            click(*f, f->item(key));
        QCOMPARE(field()->text(), QStringLiteral("NAsrin"));
        // Physical keys type too, at the same caret.
        QTest::keyClick(f->window(), Qt::Key_Home);
        QCOMPARE(field()->caretPosition(), 0);
        click(*f, f->item("key4_2")); // space at the caret
        QCOMPARE(field()->text(), QStringLiteral(" NAsrin"));
        QCOMPARE(f->item("signUpFullNameInput")->property("text").toString(), QStringLiteral(" NAsrin"));
        f->screenshot("keyboard-registration");

        // Done lowers it.
        f->clock.advance(0.1);
        click(*f, f->item("key4_3"));
        QVERIFY(!kb()->isActive());
        f->clock.advance(2.0);
        QTRY_VERIFY(!keyboard->isVisible());

        // The e-mail field lies where the keyboard comes up: the page lifts so it shows above it.
        QQuickItem *email = f->item("signUpEmailInput");
        // Taken before the click, while the page is still in its normal place.
        const qreal emailBottom = email->mapToScene(QPointF(0, email->height())).y();
        // A precondition of this part: a field that already cleared the keyboard would not lift
        // the page.
        QVERIFY2(emailBottom > f->window()->height() - keyboard->height(), "the e-mail field should be low");
        click(*f, email);
        QVERIFY(adjuster()->lifted());
        f->clock.advance(1.0);
        // Scene coordinates grow downwards, so a smaller or equal value puts the field's bottom
        // edge at or above the keyboard's top edge.
        QVERIFY(email->mapToScene(QPointF(0, email->height())).y() <= keyboard->y());
        QCOMPARE(kb()->keyboardState(), KeyboardState::ONE);
        f->screenshot("keyboard-registration-lifted");

        // A digit field opens on the symbol page with the digits row.
        f->clock.advance(0.1);
        // Done lowers the keyboard and the page first, so that the phone field is clicked in its
        // normal place.
        click(*f, f->item("key4_3"));
        f->clock.advance(2.0);
        QQuickItem *phone = f->item("signUpPhoneNumberInput");
        click(*f, phone);
        QCOMPARE(kb()->keyboardState(), KeyboardState::THREE);
        f->clock.advance(2.0);
        // The digits row starts at 1 and ends with 0, so positions 9, 0 and 6 type 0, 1 and 7.
        for (const char *key : {"key0_9", "key0_0", "key0_6"})
            click(*f, f->item(key));
        QCOMPARE(f->app->registrationPageController->signUp_phoneNumber->text(), QStringLiteral("017"));

        // A tap on the page outside any field lowers it.
        f->clock.advance(0.1);
        QQuickItem *title = f->item("registrationFlick");
        // A point close to the top left corner of the scrolling area, away from the input fields.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, title->mapToScene(QPointF(4, 8)).toPoint());
        QVERIFY(!kb()->isActive());
        QVERIFY(!adjuster()->lifted());
        f->clock.advance(2.0);
        QTRY_VERIFY(!keyboard->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class.
QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
