// The colour bank browser: matching by code, the bank search with its two- and three-character
// rules and its one analytics event, the search panel's no-results text, picking from each of
// the five grids, and the bank page and colour menu in the real QML.
#include "AppFixture.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "colours/ShadeFixtures.h"
#include "net/CacheFile.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Counts the search events in the file that the desktop analytics writes, one event to a line. A
// file that can't be opened counts as 0. An event with other content fields, or with a valueToSum,
// gives -1, which no test expects, so a badly formed event fails the same comparison as a wrong
// count.
int searchEvents()
{
    QFile f(platform::DesktopAnalytics::EventsFile());
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.contains("\"fb_mobile_search\"")) {
            ++n;
            if (!line.contains(R"("fb_content_id":"ColorBankGenerator","fb_content_type":"Viewed Page")")
                || line.contains("valueToSum"))
                return -1;
        }
    }
    return n;
}

// Remembers the painting switch, which starts off, so a test can see whether a pick turned it on.
class FakePicture : public PaintablePicture
{
public:
    bool paintingEnabled() const override { return on; }
    void setPaintingEnabled(bool enabled) override { on = enabled; }
    bool on = false;
};

} // namespace

// Every test gets a new app from init(). Most leave the QML out: they put a catalogue straight
// into the shade controller, call the bank generator and read its grids back, with picks showing
// up in the colour manager, the menu state and the current picture. Only the last test loads the
// QML and goes through the catalogue file, the keyboard and the mouse.
class tst_ColourBank : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    // These look the objects up through the fixture on each call, so none of them keeps a pointer
    // into the app of an earlier test.
    UIManager *hub() const { return f->app->hub; }
    ColorBankGenerator *bank() const { return hub()->ColorBankGenerator; }
    ColorCodesController *shades() const { return hub()->ColorCodesController; }
    ColorManager *selection() const { return hub()->ColorManager; }

    void useCatalogue(ShadeList list) { shades()->toviraColorCodes = std::move(list); }

    // Keys go to whatever item has the focus, so a field must be pressed first. Text has to stay
    // within Latin-1, since toLatin1() turns other characters into 0.
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(f->window(), c.toLatin1());
    }

    // A failed QVERIFY2 returns from this helper only; the failure is recorded, but the calling
    // test runs on.
    void press(const QString &name, QPointF at = {-1, -1}) { QVERIFY2(f->click(name, at), qPrintable(name)); }

private slots:
    void init() { f = std::make_unique<AppFixture>(); }
    // Runs even when a check has ended the test early. The pictures are locals of the tests and
    // are gone by now, so the static pointer is cleared before the app is taken down.
    void cleanup()
    {
        PaintablePicture::current = nullptr;
        f.reset();
    }

    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Results keep the order of the catalogue, here and in the other rows, wherever in the
        // code the match sits.
        QTest::newRow("inside, any case") << "12" << QStringList{"AB12", "x120y", "bl1200"};
        QTest::newRow("lower finds upper") << "ab" << QStringList{"AB12", "zzAbc"};
        QTest::newRow("upper finds lower") << "BL" << QStringList{"bl1200"};
        QTest::newRow("empty lists all") << "" << QStringList{"AB12", "x120y", "zzAbc", "bl1200", "RD9"};
        QTest::newRow("none") << "q" << QStringList{};
        QTest::newRow("at the end") << "9" << QStringList{"RD9"};
        QTest::newRow("longer than every code") << "bl12000" << QStringList{};
        QTest::newRow("a restart inside") << "x12" << QStringList{"x120y"};
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        useCatalogue(makeShades({{"AB12", 1, 2, 3}, {"x120y", 1, 2, 3}, {"zzAbc", 1, 2, 3}, {"bl1200", 1, 2, 3}, {"RD9", 1, 2, 3}}));
        bank()->SearchColorCode(text);
        QCOMPARE(bank()->SearchPanel->codes(), found);
        // The message depends on the result and not on the text: an empty search lists everything
        // and so hides it.
        QCOMPARE(bank()->NoResultsMessage->visible(), found.isEmpty());
        // A following search with one result shows it and hides the message again.
        bank()->SearchColorCode("RD");
        QCOMPARE(bank()->SearchPanel->codes(), QStringList{"RD9"});
        QVERIFY(!bank()->NoResultsMessage->visible());
    }

    // Codes outside ASCII fold as Qt folds them: the Kelvin sign is a k, and an accented
    // letter is matched by its own lower case only.
    void matchingBeyondAscii_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // Both codes match because U+212A folds to the same k as the plain letter in "K12".
        QTest::newRow("kelvin sign by k") << "k1" << QStringList{QString::fromUtf8("\u212A1"), "K12"};
        QTest::newRow("accent by its lower case") << QString::fromUtf8("é") << QStringList{QString::fromUtf8("CAFÉ")};
        QTest::newRow("accent is not the plain letter") << "cafe" << QStringList{};
    }
    void matchingBeyondAscii()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        useCatalogue(makeShades({{QString::fromUtf8("\u212A1"), 1, 2, 3}, {QString::fromUtf8("CAFÉ"), 1, 2, 3}, {"K12", 1, 2, 3}}));
        bank()->SearchColorCode(text);
        QCOMPARE(bank()->SearchPanel->codes(), found);
    }

    void bankSearchTyped()
    {
        useCatalogue(makeShades({{"ABC1", 1, 2, 3}, {"xabcd", 1, 2, 3}, {"AB77", 1, 2, 3}, {"abce", 1, 2, 3}}));
        // The expected state after each edit. The events are a running total for the test, not the
        // number sent by that step.
        struct Step { QString text; QStringList grid; QString tempPrefix; int events; };
        // One character does nothing and two are only remembered. At three the grid is filtered
        // and the event sent; "abcd" filters again without a second event. Going back to "ab"
        // leaves the xabcd result standing. Clearing the field searches for the remembered "ab",
        // which all four codes contain, so the full list returns. The order matters, since each
        // step starts from the grid and prefix left by the one before.
        const QList<Step> steps = {
            {"a", {}, "", 0},
            {"ab", {}, "ab", 0},
            {"abc", {"ABC1", "xabcd", "abce"}, "abc", 1},
            {"abcd", {"xabcd"}, "abcd", 1},
            {"ab", {"xabcd"}, "ab", 1},
            {"", {"ABC1", "xabcd", "AB77", "abce"}, "ab", 1},
        };
        for (const Step &step : steps) {
            bank()->bankSearchField->setText(step.text); // as the field hands each edit over
            QCOMPARE(bank()->ColorBankParent->codes(), step.grid);
            QCOMPARE(bank()->tempPrefixText(), step.tempPrefix);
            QCOMPARE(searchEvents(), step.events);
        }
        // The buttons of the bank only show a shade.
        QVERIFY(!bank()->ColorBankParent->at(0).picks());
        // Created after the typed steps so that their scrolling is not counted.
        QSignalSpy scrolled(bank()->ColorBankScrollRect, &ScrollRect::scrolledToTop);
        bank()->GenerateColorCodeWithPrefixInBank("");
        QCOMPARE(bank()->ColorBankParent->count(), 4);
        QCOMPARE(scrolled.size(), 0);
        // This direct call has no three-character rule, and despite its name it matches inside a
        // code: "77" finds AB77. Unlike the empty text above, it scrolls to the top.
        bank()->GenerateColorCodeWithPrefixInBank("77");
        QCOMPARE(bank()->ColorBankParent->codes(), QStringList{"AB77"});
        QCOMPARE(scrolled.size(), 1);
    }

    void picking_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("picks");
        QTest::newRow("search panel") << "SearchPanel" << true;
        QTest::newRow("slide-up catalogue") << "SlideUpScrollParent" << true;
        QTest::newRow("slide-up My Shades") << "SlideUpUserScrollParent" << true;
        QTest::newRow("colour bank") << "ColorBankParent" << false;
        QTest::newRow("My Shades page") << "UserColorScrollParent" << false;
    }
    void picking()
    {
        QFETCH(QString, grid);
        QFETCH(bool, picks);
        useCatalogue(makeShades({{"RD4512", 255, 128, 0}, {"BL1", 0, 0, 255}}));
        // My Shades holds just the one code, and the searches below leave BL1 out, so all five
        // routes end with the same single button.
        shades()->userColorCodes = makeShades({{"RD4512", 255, 128, 0}});
        FakePicture picture;
        // Has to be set before the grid is filled, because the buttons don't switch on a picture
        // that is made after them.
        PaintablePicture::current = &picture;
        if (grid == "SearchPanel")
            bank()->SearchColorCode("rd");
        else if (grid == "SlideUpScrollParent")
            bank()->GenerateColorCodeWithPrefix("RD"); // opens the menu
        else if (grid == "SlideUpUserScrollParent")
            bank()->GenerateUserColorsOnPaintWall();
        else if (grid == "ColorBankParent")
            bank()->GenerateColorCodeWithPrefixInBank("RD4");
        else
            bank()->GenerateUserColors();
        auto *buttons = bank()->findChild<ColorButtonGrid *>(grid);
        QVERIFY(buttons);
        QCOMPARE(buttons->codes(), QStringList{"RD4512"});
        // Read after the grid is filled, since filling can itself move the menu. A pick is then
        // expected to flip whatever state this is, not to reach a fixed one.
        const bool menuBefore = hub()->currentStateOfColorMenu();
        QCOMPARE(selection()->selectedColorShadeCode(), QString(""));
        // An empty and a null QString compare equal, so the line above can't tell them apart and
        // this needs its own check.
        QVERIFY(!selection()->selectedColorShadeCode().isNull());

        buttons->click(0);
        QCOMPARE(selection()->selectedColorShadeCode(), picks ? QString("RD4512") : QString(""));
        QCOMPARE(selection()->canPaint(), picks);
        QCOMPARE(picture.on, picks);
        QCOMPARE(hub()->currentStateOfColorMenu(), picks ? !menuBefore : menuBefore);
        if (picks) {
            const ShadeColor c = selection()->selectedColor();
            // The channels are scaled from 0-255 to 0-1: 255 gives 1, and 128 gives about 0.502,
            // which is why the comparison has a tolerance.
            QVERIFY(qAbs(c.r - 1.0f) < 1e-6f && qAbs(c.g - 128 / 255.0f) < 1e-6f && c.b == 0 && c.a == 1);
        }
    }

    void familyMenuAlwaysMoves()
    {
        useCatalogue(makeShades({{"RD1", 1, 2, 3}}));
        QSignalSpy scrolled(bank()->WallPainterColorRect, &ScrollRect::scrolledToTop);
        // The call flips the menu even when nothing matches: the first one opens it on an empty
        // grid and the second closes it again.
        bank()->GenerateColorCodeWithPrefix("zz");
        QCOMPARE(bank()->slideUpScrollParent->count(), 0);
        QVERIFY(hub()->currentStateOfColorMenu());
        QCOMPARE(scrolled.size(), 1);
        bank()->GenerateColorCodeWithPrefix("RD");
        QVERIFY(!hub()->currentStateOfColorMenu());
        // The menu's own family buttons fill the grid and leave the menu where it is.
        bank()->ShowFamily("zz");
        QCOMPARE(bank()->slideUpScrollParent->count(), 0);
        QVERIFY(!hub()->currentStateOfColorMenu());
        // A picture made after the buttons is not switched on by them.
        bank()->ShowFamily("RD");
        FakePicture late;
        PaintablePicture::current = &late;
        // The pick still reaches the colour manager, so painting is allowed although this picture
        // stays off.
        bank()->slideUpScrollParent->click(0);
        QVERIFY(!late.on);
        QVERIFY(selection()->canPaint());
    }

    void tenThousandShadesAreRows()
    {
        std::vector<ToviraColorCodes> many;
        // The number is padded to five digits, so index 9999 becomes GY09999; the modulo keeps red
        // within 0-255.
        for (int i = 0; i < 10000; ++i)
            many.push_back(makeShade(i + 1, QString("GY%1").arg(i, 5, 10, QChar('0')), i % 256, 0, 0));
        useCatalogue(MakeShadeList(ToviraColorCodes::Prepare(std::move(many))));
        bank()->ShowWholeBankIfEmpty();
        QCOMPARE(bank()->ColorBankParent->count(), 10000);
        // A grid is a list model: no object per button.
        QVERIFY(bank()->ColorBankParent->children().isEmpty());
        QCOMPARE(bank()->ColorBankParent->data(bank()->ColorBankParent->index(9999), ColorButtonGrid::ShadeCodeRole),
                 QVariant("GY09999"));
    }

    void bankPageAndColourMenuInQml()
    {
        // remove() returns false if there is no file, so one must already be in place. The new
        // catalogue is written before start() so that the app comes up with it.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        QVERIFY(CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, familyCatalogue(24), true));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        // Twelve families of 24 shades make 288.
        QCOMPARE(shades()->catalogueSize(), 288);
        UserInfo user;
        user.id = "u-1";
        // A signed-in user who is not a guest; the last check of the test expects the
        // colorMenuMine item to be visible in this state.
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(false);

        // The bank: the whole catalogue, then a typed search.
        f->app->pageManager->ShowPage("ColorOfHappiness", true);
        QTRY_VERIFY(gridCell(f->item("bankGrid"), 0));
        QCOMPARE(f->item("bankCount")->property("text").toString(), QString("288 shades"));
        press("bankSearchInput");
        type("bl");
        QCOMPARE(bank()->ColorBankParent->count(), 288); // two characters change nothing
        type("5");
        // BL is family 7 counted from 0, so its codes run from 1000 + 7 * 700 = 5900 in steps of 5
        // up to 6015. "bl5" matches 5900 to 5995, which is 20 of the 24.
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("20 shades"));
        QCOMPARE(bank()->ColorBankParent->codes().first(), QString("BL5900"));
        QCOMPARE(searchEvents(), 1);
        type("91");
        // The text is now "bl591", which only BL5910 and BL5915 contain.
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("2 shades"));
        // Five keys empty the field by way of "bl59", "bl5", "bl" and "b". Passing "bl" sets the
        // remembered prefix, and the empty field then lists that whole family.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("24 shades")); // "bl" remembered
        QCOMPARE(searchEvents(), 2); // passing "bl5" again on the way back is a three-character search

        type("GN7");
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("24 shades"));
        // The family shown before also had 24 shades, so the count alone doesn't prove the change;
        // the first code does. GN is family 9, and 1000 + 9 * 700 = 7300.
        QCOMPARE(bank()->ColorBankParent->codes().first(), QString("GN7300"));
        QCOMPARE(searchEvents(), 3);
        f->screenshot("colour-bank");

        // The colour menu from the header's palette button: families, a pick, the chosen shade.
        press("colorMenuButton");
        f->clock.advance(0.5);
        QVERIFY(hub()->currentStateOfColorMenu());
        QTRY_VERIFY(gridCell(f->item("familyGrid"), 0));
        press("family4"); // Reds
        // The reds are family 4, so their codes start at 1000 + 4 * 700 = 3800.
        QTRY_COMPARE(bank()->slideUpScrollParent->codes().first(), QString("RD3800"));
        f->screenshot("colour-menu-families");
        {
            // Rows count from 0, so row 3 is 3800 + 3 * 5 = RD3815. The click is a real one at a
            // point inside the cell, which must be mapped to window coordinates first.
            QQuickItem *cell = gridCell(f->item("familyGrid"), 3);
            QVERIFY(cell);
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, cell->mapToScene(QPointF(20, 20)).toPoint());
        }
        QCOMPARE(selection()->selectedColorShadeCode(), QString("RD3815"));
        QVERIFY(selection()->canPaint());
        QVERIFY(!hub()->currentStateOfColorMenu());
        // The menu's state changes with the pick itself, but its item leaves the screen only
        // later, so the clock is moved on before that is checked.
        f->clock.advance(0.5);
        QTRY_VERIFY(!f->item("colorMenu")->isVisible());

        press("colorMenuButton");
        f->clock.advance(0.5);
        QTRY_COMPARE(f->item("selectedShadeText")->property("text").toString(), QString("Painting with RD3815"));
        press("colorMenuSearch");
        press("menuSearchInput");
        // Two characters are enough for a search here; the three-character rule belongs to the
        // bank's field.
        type("zz");
        QTRY_VERIFY(f->item("menuNoResults")->isVisible());
        QCOMPARE(f->item("menuNoResults")->property("text").toString(), QString("No shade code contains this text."));
        // Both characters must go, or the next text would be typed on as "zzrd3" and find nothing.
        QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTest::keyClick(f->window(), Qt::Key_Backspace);
        type("rd3");
        // The reds run from RD3800 to RD3915, so "rd3" matches all 24.
        QTRY_COMPARE(bank()->SearchPanel->count(), 24);
        QTRY_VERIFY(!f->item("menuNoResults")->isVisible());
        QTRY_VERIFY(gridCell(f->item("searchGrid"), 0));
        f->screenshot("colour-menu-search");
        QVERIFY(f->item("colorMenuMine")->isVisible());
    }
};

QTEST_MAIN(tst_ColourBank)
#include "tst_colourbank.moc"
