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

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Counts the search events logged so far. A missing file counts as none, since it may not exist
// before the first event. A search event with other content fields, or with a valueToSum, gives
// -1, which equals no expected count, so the comparing test fails.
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

// Stands in for the picture being painted and only remembers the last switch, so a test can read
// from `on` whether a pick turned painting on.
class FakePicture : public PaintablePicture
{
public:
    bool paintingEnabled() const override { return on; }
    void setPaintingEnabled(bool enabled) override { on = enabled; }
    bool on = false;
};

} // namespace

class tst_ColourBank : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;

    // These shortcuts go through the running fixture, so they hold only between init() and
    // cleanup().
    UIManager *hub() const { return f->app->hub; }
    ColorBankGenerator *bank() const { return hub()->ColorBankGenerator; }
    ColorCodesController *shades() const { return hub()->ColorCodesController; }
    ColorManager *selection() const { return hub()->ColorManager; }

    // Puts the list straight into the controller, with no catalogue file and no app start. Call it
    // before a search or a family call, as the grids are filled by those.
    void useCatalogue(ShadeList list) { shades()->toviraColorCodes = std::move(list); }

    // The keys go to the window and so to whatever has the focus: press the field first. Only
    // Latin-1 characters can be typed this way, because of toLatin1().
    void type(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(f->window(), c.toLatin1());
    }

    // QVERIFY2 returns from this helper alone. After a failed click the test is marked as failed,
    // but its next lines still run.
    void press(const QString &name, QPointF at = {-1, -1}) { QVERIFY2(f->click(name, at), qPrintable(name)); }

private slots:
    // QtTest calls this before every test function and every data row, so each row starts with an
    // app of its own.
    void init() { f = std::make_unique<AppFixture>(); }
    void cleanup()
    {
        // The picture was a local of the test function and is gone by now. The pointer is cleared
        // before the fixture is torn down, so nothing can follow it then.
        PaintablePicture::current = nullptr;
        f.reset();
    }

    void matching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // In bank order: the Reds, the Blues, then the codes of no family.
        QTest::newRow("inside, any case") << "12" << QStringList{"bl1200", "AB12", "x120y"};
        QTest::newRow("lower finds upper") << "ab" << QStringList{"AB12", "zzAbc"};
        QTest::newRow("upper finds lower") << "BL" << QStringList{"bl1200"};
        // The catalogue is given as AB12, x120y, zzAbc, bl1200, RD9, so this row also shows that
        // the panel sorts its results, and that a lower-case "bl" still counts as the Blues.
        QTest::newRow("empty lists all") << "" << QStringList{"RD9", "bl1200", "AB12", "x120y", "zzAbc"};
        QTest::newRow("none") << "q" << QStringList{};
        QTest::newRow("at the end") << "9" << QStringList{"RD9"};
        // All six characters of bl1200 match before the text runs past the end of the code, which
        // must not count as a find.
        QTest::newRow("longer than every code") << "bl12000" << QStringList{};
        QTest::newRow("a restart inside") << "x12" << QStringList{"x120y"};
    }
    void matching()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        // Grey: none of its colour words holds a text searched here.
        useCatalogue(makeShades({{"AB12", 128, 128, 128}, {"x120y", 128, 128, 128}, {"zzAbc", 128, 128, 128},
                                 {"bl1200", 128, 128, 128}, {"RD9", 128, 128, 128}}));
        bank()->SearchColorCode(text);
        QCOMPARE(bank()->SearchPanel->codes(), found);
        QCOMPARE(bank()->NoResultsMessage->visible(), found.isEmpty());
        // A following search with one result shows it and hides the message again.
        bank()->SearchColorCode("RD");
        // Just the one code is expected, so the second search has to replace the first one's rows,
        // not add to them.
        QCOMPARE(bank()->SearchPanel->codes(), QStringList{"RD9"});
        QVERIFY(!bank()->NoResultsMessage->visible());
    }

    // Case and accents are ignored on both sides: the Kelvin sign is a k, É an e.
    void matchingBeyondAscii_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("kelvin sign by k") << "k1" << QStringList{QString::fromUtf8("\u212A1"), "K12"};
        QTest::newRow("accent by its lower case") << QString::fromUtf8("café") << QStringList{QString::fromUtf8("CAFÉ")};
        QTest::newRow("plain letter finds the accent") << "cafe" << QStringList{QString::fromUtf8("CAFÉ")};
        // No code holds k1 followed by a z, with or without an accent, so the list stays empty
        // even though two codes hold k1.
        QTest::newRow("accented text finds plain") << QString::fromUtf8("K1Ź") << QStringList{};
    }
    void matchingBeyondAscii()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        // All three shades have one colour, so hue and lightness cannot decide the order the rows
        // expect.
        useCatalogue(makeShades({{QString::fromUtf8("\u212A1"), 1, 2, 3}, {QString::fromUtf8("CAFÉ"), 1, 2, 3}, {"K12", 1, 2, 3}}));
        bank()->SearchColorCode(text);
        QCOMPARE(bank()->SearchPanel->codes(), found);
    }

    // Each row must find exactly one of five shades. For "blue", "BEIGE", "grey" or "red" neither
    // the code nor the name of the shade holds the text, so only a colour word can have matched.
    void colourWordsNamesAndAccents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("colour word") << "blue" << QStringList{"BL200"};
        QTest::newRow("Bengali colour word") << QString::fromUtf8("নীল") << QStringList{"BL200"};
        QTest::newRow("word in capitals") << "BEIGE" << QStringList{"CR300"};
        QTest::newRow("grey") << "grey" << QStringList{"GY400"};
        QTest::newRow("gray") << "gray" << QStringList{"GY400"};
        QTest::newRow("Bengali grey") << QString::fromUtf8("ধূসর") << QStringList{"GY400"};
        QTest::newRow("name") << "harbour" << QStringList{"BL200"};
        QTest::newRow("name without its accents") << "creme brulee" << QStringList{"CR300"};
        QTest::newRow("accents typed, case apart") << QString::fromUtf8("CRÈME") << QStringList{"CR300"};
        QTest::newRow("red") << "red" << QStringList{"RD500"};
        QTest::newRow("code still") << "aq1" << QStringList{"AQ100"};
    }
    void colourWordsNamesAndAccents()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        std::vector<ToviraColorCodes> list = {makeShade(1, "AQ100", 77, 203, 199), makeShade(2, "BL200", 71, 136, 209),
                                              makeShade(3, "CR300", 236, 228, 198), makeShade(4, "GY400", 128, 128, 128),
                                              makeShade(5, "RD500", 195, 34, 45)};
        // Names are set while the list is still a plain vector, as it is moved into Prepare
        // afterwards. GY400 is left without a name, so its rows cannot succeed through one.
        list[0].name = "Sea Glass";
        list[1].name = "Harbour Mist";
        list[2].name = QString::fromUtf8("Crème Brûlée");
        list[4].name = "Chilli";
        useCatalogue(MakeShadeList(ToviraColorCodes::Prepare(std::move(list))));
        bank()->SearchColorCode(text);
        QCOMPARE(bank()->SearchPanel->codes(), found);
        bank()->bankSearchField->setText(text);
        // The bank's field searches from three characters on, and size() counts UTF-16 units: the
        // Bengali word for blue is exactly three, a letter, a vowel sign and a letter.
        if (text.size() >= 3)
            QCOMPARE(bank()->ColorBankParent->codes(), found);
    }

    // Family by family (the configured order, others last), then by hue in steps, light to dark.
    void bankOrder()
    {
        // The blues have nearly one hue, 210 to 212 degrees, and HSL lightnesses of about 190, 140
        // and 72 out of 255, which gives BL1, BL2, BL3. XX1 comes second in the input but has no
        // listed family, so it ends up last.
        const std::vector<ToviraColorCodes> sorted = ColorBankGenerator::SortForBank(
            {makeShade(1, "BL3", 14, 68, 129), makeShade(2, "XX1", 0, 0, 0), makeShade(3, "BL1", 150, 190, 230),
             makeShade(4, "WH1", 242, 241, 237), makeShade(5, "BL2", 71, 136, 209), makeShade(6, "GY2", 60, 60, 60),
             makeShade(7, "GY1", 200, 200, 200)},
            {"WH", "BL", "GY"});
        QCOMPARE(shadeCodes(sorted), (QStringList{"WH1", "BL1", "BL2", "BL3", "GY1", "GY2", "XX1"}));
    }

    // Follows one edit after another on the same field, so the steps depend on their order: each
    // starts from the grid, the remembered prefix and the event count the step before it left.
    void bankSearchTyped()
    {
        useCatalogue(makeShades({{"ABC1", 1, 2, 3}, {"xabcd", 1, 2, 3}, {"AB77", 1, 2, 3}, {"abce", 1, 2, 3}}));
        struct Step { QString text; QStringList grid; QString tempPrefix; int events; };
        // One character changes nothing. Two are remembered as the prefix but leave the grid
        // alone, so going back from "abcd" to "ab" still shows xabcd. Three search and send the
        // event, and a fourth narrows the grid without another. Empty text lists the whole bank
        // and keeps the old prefix "ab".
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
        // The spy starts after the typed steps, so only the two calls below count: an empty prefix
        // refills the grid without scrolling, while "77" scrolls to the top once.
        QSignalSpy scrolled(bank()->ColorBankScrollRect, &ScrollRect::scrolledToTop);
        bank()->GenerateColorCodeWithPrefixInBank("");
        QCOMPARE(bank()->ColorBankParent->count(), 4);
        QCOMPARE(scrolled.size(), 0);
        bank()->GenerateColorCodeWithPrefixInBank("77");
        QCOMPARE(bank()->ColorBankParent->codes(), QStringList{"AB77"});
        QCOMPARE(scrolled.size(), 1);
    }

    // The first column is the object name of a grid, the second whether a click there chooses the
    // shade or only shows it.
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
        shades()->userColorCodes = makeShades({{"RD4512", 255, 128, 0}});
        FakePicture picture;
        PaintablePicture::current = &picture;
        // Each grid is filled through its own call, and each call must leave RD4512 alone in it:
        // the searches and prefixes rule out BL1, and the user's own list never had it.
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
        // The grids are found by object name among the bank's children, so renaming one breaks its
        // row here.
        auto *buttons = bank()->findChild<ColorButtonGrid *>(grid);
        QVERIFY(buttons);
        QCOMPARE(buttons->codes(), QStringList{"RD4512"});
        // Read after the grid is filled, because filling may itself have opened the menu. What is
        // compared below is the change made by the click alone.
        const bool menuBefore = hub()->currentStateOfColorMenu();
        QCOMPARE(selection()->selectedColorShadeCode(), QString(""));
        // Qt treats a null string as equal to an empty one, so the comparison above cannot tell
        // them apart. The code must be empty but not null before the first pick.
        QVERIFY(!selection()->selectedColorShadeCode().isNull());

        buttons->click(0);
        QCOMPARE(selection()->selectedColorShadeCode(), picks ? QString("RD4512") : QString(""));
        QCOMPARE(selection()->canPaint(), picks);
        QCOMPARE(picture.on, picks);
        // A pick flips the menu whatever its state was, and a click in a grid that does not pick
        // leaves it alone.
        QCOMPARE(hub()->currentStateOfColorMenu(), picks ? !menuBefore : menuBefore);
        if (picks) {
            const ShadeColor c = selection()->selectedColor();
            // The channels are scaled from 0..255 to 0..1, so 128 becomes about 0.502. That is not
            // exact in a float, hence the small tolerance, while 0 and 1 can be compared directly.
            QVERIFY(qAbs(c.r - 1.0f) < 1e-6f && qAbs(c.g - 128 / 255.0f) < 1e-6f && c.b == 0 && c.a == 1);
        }
    }

    void familyMenuAlwaysMoves()
    {
        useCatalogue(makeShades({{"RD1", 1, 2, 3}}));
        QSignalSpy scrolled(bank()->WallPainterColorRect, &ScrollRect::scrolledToTop);
        // No code holds "zz", yet the menu still opens and the list still scrolls to the top. The
        // next call finds a shade and closes the menu again: the call toggles, whatever it finds.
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
        // The pick still reaches the selection, so canPaint() turns true although the late picture
        // stays off.
        bank()->slideUpScrollParent->click(0);
        QVERIFY(!late.on);
        QVERIFY(selection()->canPaint());
    }

    void tenThousandShadesAreRows()
    {
        std::vector<ToviraColorCodes> many;
        // The number is padded to five digits, so 42 gives GY00042 and all codes have one length.
        // The red channel wraps at 256 to stay a valid colour value.
        for (int i = 0; i < 10000; ++i)
            many.push_back(makeShade(i + 1, QString("GY%1").arg(i, 5, 10, QChar('0')), i % 256, 0, 0));
        useCatalogue(MakeShadeList(ToviraColorCodes::Prepare(std::move(many))));
        bank()->ShowBankFamily("");
        QCOMPARE(bank()->ColorBankParent->count(), 10000);
        // A grid is a list model: no object per button.
        QVERIFY(bank()->ColorBankParent->children().isEmpty());
        // Without names, a cell's name is its code.
        const QModelIndex last = bank()->ColorBankParent->index(9999);
        QVERIFY(bank()->ColorBankParent->data(last, ColorButtonGrid::ShadeCodeRole).toString().startsWith("GY"));
        QCOMPARE(bank()->ColorBankParent->data(last, ColorButtonGrid::ShadeNameRole),
                 bank()->ColorBankParent->data(last, ColorButtonGrid::ShadeCodeRole));
    }

    // Runs the whole way through the real window: catalogue file, bank page, typed search, colour
    // menu, a pick and the menu's search. Each part goes on from the state the one before it left,
    // so the order matters.
    void bankPageAndColourMenuInQml()
    {
        // The removal has to succeed, so a catalogue file must already be there. The new one is
        // written before the QML is loaded and the app started, so that the start finds it.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        QVERIFY(CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, familyCatalogue(24), true));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        // Twelve families of 24 shades each.
        QCOMPARE(shades()->catalogueSize(), 288);
        UserInfo user;
        user.id = "u-1";
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(false);

        // The bank opens on its first family, chips above; a chip shows its family.
        f->app->pageManager->ShowPage("ColorOfHappiness", true);
        // The view makes its cells in its own time and gridCell() gives null until then, so this
        // waits instead of checking once.
        QTRY_VERIFY(gridCell(f->item("bankGrid"), 0));
        QCOMPARE(f->item("bankCount")->property("text").toString(), QString("24 shades"));
        QVERIFY(bank()->ColorBankParent->codes().first().startsWith("WH"));
        QTRY_VERIFY(f->item("bankFamily3"));
        QVERIFY(f->item("bankFamily1")->property("color").value<QColor>() != QColor("white")); // Whites chosen
        // The bank's chips start with All at 0 and the Whites at 1, so 3 is the Yellows.
        press("bankFamily3");
        QTRY_COMPARE(bank()->ColorBankParent->codes().filter("YE").size(), 24);
        // With 24 codes holding YE and 24 rows in all, nothing from another family can be left in
        // the grid.
        QCOMPARE(bank()->ColorBankParent->count(), 24);
        QTRY_VERIFY(gridCell(f->item("bankGrid"), 0));
        f->screenshot("colour-bank-families");

        // A colour word finds the family's shades; two characters change nothing yet.
        press("bankSearchInput");
        type("bl");
        QCOMPARE(bank()->ColorBankParent->count(), 24);
        press("bankFamily0"); // All
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("288 shades"));
        press("bankSearchInput");
        // The click may have put the cursor anywhere in "bl". End moves it behind the text, so the
        // letter makes "blu".
        QTest::keyClick(f->window(), Qt::Key_End);
        type("u");
        QCOMPARE(bank()->bankSearchField->text(), QString("blu"));
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("24 shades"));
        // No code holds "blu", as digits follow the BL, so these 24 were found by their colour
        // word.
        QCOMPARE(bank()->ColorBankParent->codes().filter("BL").size(), 24);
        QCOMPARE(searchEvents(), 1);
        // Cleared, the search shows the whole bank.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("288 shades"));

        // A search that finds nothing says so, and goes once the text finds shades again.
        type("xyz");
        QTRY_VERIFY(f->item("bankNoMatch")->isVisible());
        QCOMPARE(f->item("bankNoMatch")->property("text").toString(), QString("No shade matches this text."));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTRY_VERIFY(!f->item("bankNoMatch")->isVisible());

        type("GN7");
        // The Greens run from GN7300 to GN7415 (1000 + 9 * 700, then steps of 5), so "GN7" fits
        // all 24.
        QTRY_COMPARE(f->item("bankCount")->property("text").toString(), QString("24 shades"));
        QVERIFY(bank()->ColorBankParent->codes().first().startsWith("GN7"));
        // One event for each time the text grew to three characters: "blu", "xyz" and "GN7".
        QCOMPARE(searchEvents(), 3);
        f->screenshot("colour-bank");

        // The colour menu from the header's palette button: families, a pick, the chosen shade.
        press("colorMenuButton");
        f->clock.advance(0.5);
        QVERIFY(hub()->currentStateOfColorMenu());
        QTRY_VERIFY(gridCell(f->item("familyGrid"), 0));
        // Unlike the bank's chips, these buttons count from the Whites at 0 with no All before
        // them, so 4 is the Reds.
        press("family4"); // Reds
        QTRY_COMPARE(bank()->slideUpScrollParent->codes().filter("RD").size(), 24);
        // Taken from the model before the click, to compare with what clicking the cell at row 3
        // selects.
        const QString fourth = bank()->slideUpScrollParent->codes().at(3);
        f->screenshot("colour-menu-families");
        {
            QQuickItem *cell = gridCell(f->item("familyGrid"), 3);
            QVERIFY(cell);
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, cell->mapToScene(QPointF(20, 20)).toPoint());
        }
        QCOMPARE(selection()->selectedColorShadeCode(), fourth);
        QVERIFY(selection()->canPaint());
        // The state changes with the click itself, before the clock moves. The item is hidden only
        // later, so its visibility is checked after the advance.
        QVERIFY(!hub()->currentStateOfColorMenu());
        f->clock.advance(0.5);
        QTRY_VERIFY(!f->item("colorMenu")->isVisible());

        press("colorMenuButton");
        f->clock.advance(0.5);
        QTRY_COMPARE(f->item("selectedShadeText")->property("text").toString(), "Painting with " + fourth);
        // The shade in use is ticked, and read as checked; its neighbour is neither.
        {
            // The cells are asked for again, as the view may have made new ones since the menu was
            // closed. The grid still holds the Reds, so row 3 is the chosen shade.
            QQuickItem *picked = gridCell(f->item("familyGrid"), 3);
            QQuickItem *other = gridCell(f->item("familyGrid"), 2);
            QVERIFY(picked && other);
            QTRY_VERIFY(picked->property("selected").toBool());
            QVERIFY(!other->property("selected").toBool());
            QAccessibleInterface *said = QAccessible::queryAccessibleInterface(picked);
            QVERIFY(said);
            QVERIFY(said->state().checkable);
            QVERIFY(said->state().checked);
            QVERIFY(!QAccessible::queryAccessibleInterface(other)->state().checked);
            const QImage shot = f->window()->grabWindow();
            // Gives the drawn colour at the centre of a cell's chip. The height is the chip's, not
            // the cell's, and the point is scaled by the pixel ratio because the grabbed image is
            // in device pixels.
            const auto middle = [&](QQuickItem *cell) {
                const qreal dpr = shot.devicePixelRatio();
                const QPointF at = cell->mapToScene(QPointF(cell->width() / 2, cell->property("chipHeight").toReal() / 2));
                return QColor(shot.pixel((at * dpr).toPoint()));
            };
            const QColor swatch = picked->property("swatchColor").value<QColor>();
            // Sum of the three channel differences, from 0 for equal colours to 765 for black
            // against white.
            const auto apart = [](QColor a, QColor b) {
                return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            };
            // The tick has to cover the centre of the chosen chip, which moves it well away from
            // the swatch colour. The neighbour may differ only by small drawing differences.
            QVERIFY2(apart(middle(picked), swatch) > 60, "no mark on the chosen swatch");
            QVERIFY(apart(middle(other), other->property("swatchColor").value<QColor>()) < 12);
            f->screenshot("colour-menu-selected");
        }
        press("colorMenuSearch");
        press("menuSearchInput");
        // The menu's search answers from two characters on, where the bank's field waits for a
        // third.
        type("zz");
        QTRY_VERIFY(f->item("menuNoResults")->isVisible());
        QCOMPARE(f->item("menuNoResults")->property("text").toString(), QString("No shade matches this text."));
        QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTest::keyClick(f->window(), Qt::Key_Backspace);
        type("rd3");
        // The Reds run from RD3800 to RD3915, so "rd3" finds the whole family, whatever the case.
        QTRY_COMPARE(bank()->SearchPanel->count(), 24);
        QTRY_VERIFY(!f->item("menuNoResults")->isVisible());
        QTRY_VERIFY(gridCell(f->item("searchGrid"), 0));
        f->screenshot("colour-menu-search");
        QVERIFY(f->item("colorMenuMine")->isVisible());
    }
};

// The test class has its Q_OBJECT in a .cpp, so moc's output must be included after the class, or
// its meta-object would be missing at link time.
QTEST_MAIN(tst_ColourBank)
#include "tst_colourbank.moc"
