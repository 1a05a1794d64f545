// Finding an entry of a long list by typing: the search panel's rows, their narrowing, a tap
// selecting the option (listeners once, only on a change) and the slide; the autocomplete
// field's filtered list and its clearing once the list closes; the panel in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/RegistrationPageController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/KeyButton.h"
#include "keyboard/TextKeyboard.h"
#include "location/AutocompleteDropdown.h"
#include "location/SearchController.h"
#include "location/SearchResults.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Tests address rows and options by position here: Tongi is 2, Kaliakair is 4, and "pur" is found
// at 1 and 3. Reordering the list breaks those numbers.
const QStringList Thanas = {"Dhanmondi", "Mohammadpur", "Tongi", "Gazipur Sadar", "Kaliakair", "DHAKA Cantonment"};

// Rows that do not match are hidden, not removed, so the count stays the same and row(i) still
// belongs to option i after narrowing.
QStringList shownRows(SearchController *search)
{
    QStringList rows;
    for (int i = 0; i < search->searchResultsContentPanel->count(); ++i)
        if (search->row(i)->button->visible())
            rows << search->row(i)->label->text();
    return rows;
}

// Two districts, four thanas: the address lists of every form, from their files.
void writeLocationFiles()
{
    // In a helper a failed QVERIFY records the failure and returns from the helper only; the
    // calling test goes on. Callers run this after constructing the fixture and before f.start().
    QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    writeFile(FilePaths::ToviraDivisionJSON, R"([{"value":1,"text":"Dhaka"}])");
    writeFile(FilePaths::ToviraDistrictJSON, R"([{"value":10,"text":"Dhaka"},{"value":11,"text":"Gazipur"}])");
    writeFile(FilePaths::ToviraThanaJSON,
              R"([{"value":100,"text":"Dhanmondi"},{"value":101,"text":"Mohammadpur"},{"value":102,"text":"Tejgaon"},{"value":103,"text":"Tongi"}])");
    writeFile(FilePaths::ToviraDistrictDivisionJSON, R"({"Dhaka":["Dhaka","Gazipur"]})");
    // Names here must equal the texts in the district and thana lists above. Dhaka's three thanas
    // are what the registration page shows first, and Tongi alone is expected once Gazipur is
    // picked.
    writeFile(FilePaths::ToviraDistrictThanaJSON, R"({"Dhaka":["Dhanmondi","Mohammadpur","Tejgaon"],"Gazipur":["Tongi"]})");
}

// Gives window coordinates, so items with different parents can be compared with one another and
// clicked.
QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// The first three tests drive the controllers directly with a manual clock, so slides and delays
// move only when the test advances it. The later two load the real QML through AppFixture, use
// that fixture's own clock, and send mouse and key events to its window.
class tst_Search : public QObject
{
    Q_OBJECT

    platform::ManualClock clock;

private slots:
    void matching_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty shows all") << "" << Thanas;
        // Upper and lower case are ignored on both sides: Dhanmondi and DHAKA Cantonment both
        // begin with the typed letters.
        QTest::newRow("lower case finds mixed case") << "dha" << QStringList{"Dhanmondi", "DHAKA Cantonment"};
        QTest::newRow("inside a word") << "mad" << QStringList{"Mohammadpur"};
        QTest::newRow("across a blank") << "ur s" << QStringList{"Gazipur Sadar"};
        // The letters d, n and m occur in this order in Dhanmondi, but with others between them,
        // so a fuzzy match would wrongly show it.
        QTest::newRow("letters apart do not match") << "dnm" << QStringList{};
        QTest::newRow("nothing") << "xyz" << QStringList{};
    }
    // StartSearch() makes a row for each option, and later changes of the input text only switch
    // the rows' visibility. Emptying the text brings the full list back without a new search.
    void matching()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        SearchController search(&clock);
        ui::Dropdown thanas;
        thanas.replaceOptions(Thanas);
        search.StartSearch(&thanas);
        QCOMPARE(search.searchResultsContentPanel->count(), Thanas.size());
        search.searchInput->setText(typed);
        QCOMPARE(shownRows(&search), rows);
        search.searchInput->setText(QString());
        QCOMPARE(shownRows(&search), Thanas);
    }

    // Opening and closing change the menu's state at once, while the panel's position follows the
    // clock. The two are therefore checked separately.
    void tapSelectsAndSlidesOut()
    {
        SearchController search(&clock);
        ui::Dropdown thanas;
        thanas.replaceOptions(Thanas);
        QSignalSpy changed(&thanas, &ui::Dropdown::valueChanged);
        QCOMPARE(search.searchPanel->anchoredY(), -2500.0);
        search.StartSearch(&thanas);
        QVERIFY(search.currentStateOfSearchMenu());
        // Half of the slide: from -2500 towards 0, 0.15 of 0.3 seconds gives -2500 + 1250 = -1250.
        clock.advance(0.15);
        QCOMPARE(search.searchPanel->anchoredY(), -1250.0); // linear, 0.3 s
        // Brings the total to 0.35 seconds, past the end of the slide, so the panel must stop at 0
        // and not overshoot.
        clock.advance(0.2);
        QCOMPARE(search.searchPanel->anchoredY(), 0.0);

        search.searchInput->setText("tongi");
        // Tongi keeps row 2 although it is the only row shown, and that row number is also the
        // value the dropdown receives.
        search.row(2)->button->click();
        QCOMPARE(thanas.value(), 2);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!search.currentStateOfSearchMenu());
        clock.advance(0.35);
        QCOMPARE(search.searchPanel->anchoredY(), -2500.0);

        // The option already selected: no listener runs, the panel still closes.
        search.StartSearch(&thanas);
        clock.advance(0.35);
        // Calls the selection directly instead of clicking the button. The value is 2 already, so
        // the count of valueChanged signals stays at 1.
        search.row(2)->SelectItem();
        QCOMPARE(changed.size(), 1);
        QVERIFY(!search.currentStateOfSearchMenu());
        // Rows stay until the next search, which lists the dropdown's options anew.
        QCOMPARE(search.searchResultsContentPanel->count(), Thanas.size());
        ui::Dropdown other;
        other.replaceOptions({"Sylhet"});
        search.StartSearch(&other);
        QCOMPARE(shownRows(&search), QStringList{"Sylhet"});
        // The new rows must refer to the dropdown of the latest search; otherwise a tap would
        // change the one searched before.
        QCOMPARE(search.row(0)->dropdownToChange.data(), &other);
    }

    // Follows one use of the field: focus, typing, end of editing, and then the ways in which its
    // text is emptied. Filtering takes effect on the dropdown's open list through shownItems(),
    // which holds one flag per option.
    void autocompleteFiltersTheOpenList()
    {
        ui::Dropdown thanas;
        thanas.replaceOptions(Thanas);
        AutocompleteDropdown autocomplete(&thanas, &clock);
        // A faint colour is set before Start(), which keeps it as inputColor with the alpha raised
        // to full. That is the opacity the image gets on focus.
        autocomplete.inputFieldImage->setColor(QColor(255, 255, 255, 40));
        autocomplete.Start();
        QCOMPARE(autocomplete.inputColor.alphaF(), 1.0);

        autocomplete.searchInputField->setText("old");
        // Focus discards the old text and makes the field's image opaque.
        autocomplete.searchInputField->select(); // the user starts typing
        QVERIFY(autocomplete.searchInputField->text().isEmpty());
        QCOMPARE(autocomplete.inputFieldImage->color().alphaF(), 1.0);
        autocomplete.searchInputField->setText("pur");
        // The end of editing opens the dropdown, applies the filter and hides the image again, so
        // the list is not opened by the test itself.
        autocomplete.searchInputField->endEdit();
        QVERIFY(thanas.expanded());
        // Options 1 and 3, Mohammadpur and Gazipur Sadar, contain the typed text.
        QCOMPARE(autocomplete.shownItems(), (QVariantList{false, true, false, true, false, false}));
        QCOMPARE(autocomplete.inputFieldImage->color().alphaF(), 0.0);

        // The field keeps its text while the list stays open, and is empty soon after it closes.
        clock.advance(0.5);
        QCOMPARE(autocomplete.searchInputField->text(), QStringLiteral("pur"));
        thanas.setExpanded(false);
        // Closing the list does not need to empty the field in the same instant; a clock step of
        // 0.05 seconds is enough. The filter goes with the text, so all options are shown again.
        clock.advance(0.05);
        QVERIFY(autocomplete.searchInputField->text().isEmpty());
        QCOMPARE(autocomplete.shownItems().count(true), Thanas.size());

        // Picking a value empties the field too; losing the focus hides it.
        autocomplete.searchInputField->setText("x");
        // Here no clock step follows: a changed value must empty the field immediately.
        thanas.setValue(4);
        QVERIFY(autocomplete.searchInputField->text().isEmpty());
        autocomplete.searchInputField->setText("y");
        autocomplete.OnInputFocusLost();
        QVERIFY(autocomplete.searchInputField->text().isEmpty());
        QCOMPARE(autocomplete.inputFieldImage->color().alphaF(), 0.0);
    }

    // The registration page: the search button beside the thanas opens the panel, typing
    // narrows it, a tap picks the thana.
    void searchPanelOverTheRegistrationPage()
    {
        AppFixture f;
        writeLocationFiles();
        QVERIFY(f.loadQml());
        f.start();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.app->pageManager->ShowPage(QStringLiteral("Registration"), true);
        auto *reg = f.app->registrationPageController;
        // Only the thanas of Dhaka are offered. Tongi is in the thana file but belongs to Gazipur
        // in the map, so it is absent until the district changes.
        QTRY_COMPARE(reg->dlThanaDropdown->options(), (QStringList{"Dhanmondi", "Mohammadpur", "Tejgaon"}));

        QQuickItem *button = f.item("signUpThanaSearch");
        QTRY_VERIFY(button && button->isVisible() && button->isEnabled());
        // mapToScene turns the centre of the button into the window coordinates that mouseClick
        // expects.
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        auto *search = f.app->hub->searchController;
        QVERIFY(search->currentStateOfSearchMenu());
        // Longer than the 0.3 second slide, so the panel has arrived when its position in the QML
        // is compared.
        f.clock.advance(0.4);
        QQuickItem *panel = f.item("searchPanel");
        QTRY_COMPARE(panel->y(), 0.0);
        QVERIFY(f.app->hub->TextKeyboard->isActive()); // typing goes to the search field
        QTRY_VERIFY(f.item("searchInputInput")->hasActiveFocus());
        // Key events reach whichever item has the active focus, hence the wait before this loop.
        // Going through QByteArray leaves out the terminating zero that a loop over the literal
        // itself would type as well.
        for (const char c : QByteArray("te"))
            QTest::keyClick(f.window(), c);
        QCOMPARE(search->searchInput->text(), QStringLiteral("te"));
        QCOMPARE(shownRows(search), QStringList{"Tejgaon"});
        f.clock.advance(2.0);
        f.screenshot("search-panel-registration");

        // Tejgaon is the third of the three options, so its row keeps number 2 although the other
        // rows are hidden.
        QQuickItem *row = f.item("searchRow2");
        QTRY_VERIFY(row && row->isVisible() && row->height() > 0);
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, row->mapToScene(QPointF(20, row->height() / 2)).toPoint());
        QCOMPARE(reg->dlThanaDropdown->currentText(), QStringLiteral("Tejgaon"));
        QVERIFY(!search->currentStateOfSearchMenu());
        QVERIFY(!f.app->hub->TextKeyboard->isActive());
        f.clock.advance(0.4);
        // The panel item disappears only after it has slid out, which is why the clock is advanced
        // first.
        QTRY_VERIFY(!panel->isVisible());
        QTRY_COMPARE(f.item("signUpThanaCombo")->property("currentText").toString(), QStringLiteral("Tejgaon"));

        // The district list filters as typed into the field laid over it.
        QQuickItem *filter = f.item("signUpDistrictFilter");
        QVERIFY(filter && filter->isVisible());
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, filter->mapToScene(QPointF(20, filter->height() / 2)).toPoint());
        QTRY_VERIFY(filter->hasActiveFocus());
        for (const char c : QByteArray("gaz"))
            QTest::keyClick(f.window(), c);
        // Return ends the editing, and that is what opens the district list.
        QTest::keyClick(f.window(), Qt::Key_Return);
        QVERIFY(reg->dlDistrictDropdown->expanded());
        QQuickItem *combo = f.item("signUpDistrictCombo");
        // The popup is reached as a plain QObject and read through its properties, so the test
        // needs no private Qt Quick Controls types.
        QObject *popup = combo->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        auto *autocomplete = qobject_cast<AutocompleteDropdown *>(f.app->hub->searchController->autocompleteFor(reg->dlDistrictDropdown));
        QCOMPARE(autocomplete->shownItems(), (QVariantList{false, true}));
        f.clock.advance(2.0); // the keyboard settles
        QTRY_COMPARE(popup->property("opacity").toDouble(), 1.0);
        f.screenshot("autocomplete-registration");
        QCOMPARE(autocomplete->searchInputField->text(), QStringLiteral("gaz"));
        // Emits the combo's signal with index 1, Gazipur, in place of a tap on the row. The popup
        // is then hidden by hand, because the field is emptied only after the list has closed.
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1));
        popup->setProperty("visible", false);
        QTRY_VERIFY(!reg->dlDistrictDropdown->expanded());
        QCOMPARE(reg->dlDistrictDropdown->currentText(), QStringLiteral("Gazipur"));
        f.clock.advance(0.05);
        QVERIFY(autocomplete->searchInputField->text().isEmpty());
        // Picking the district has replaced the thana options through the district-thana map.
        QCOMPARE(reg->dlThanaDropdown->options(), QStringList{"Tongi"});
    }

    // Every form with a long address list: typed text narrows the open list, which is a card
    // of its own clear of the field, the header and the app's keyboard (up after Return, down
    // after the keyboard's done key), and a tap on a row picks it.
    void filteredListOnEachForm_data()
    {
        QTest::addColumn<QString>("page");
        // A prefix for QML object names: signUpThana leads to signUpThanaCombo, signUpThanaSearch,
        // signUpThanaFilter and signUpThanaRows, and the name alone is the item that carries the
        // dropdown.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("match");
        // Chooses how editing ends: true presses the app keyboard's done key, which hides the
        // keyboard, and false sends Return, which leaves it up.
        QTest::addColumn<bool>("doneKey");
        QTest::newRow("registration thana") << "Registration" << "signUpThana" << "moha" << "Mohammadpur" << false;
        QTest::newRow("service form district") << "ServiceRequisition" << "srDistrict" << "gaz" << "Gazipur" << true;
        QTest::newRow("registration district") << "Registration" << "signUpDistrict" << "GAZ" << "Gazipur" << false;
        // Matches in the middle of the name, Ga-zip-ur, so this row also covers text that is not
        // at the start.
        QTest::newRow("dealer locator district") << "DealerLocator" << "dealerDistrict" << "zip" << "Gazipur" << true;
        QTest::newRow("campaign lead district") << "Ambassador" << "leadDistrict" << "gaz" << "Gazipur" << false;
        QTest::newRow("campaign lead thana") << "Ambassador" << "leadThana" << "DHAN" << "Dhanmondi" << true;
    }
    void filteredListOnEachForm()
    {
        QFETCH(QString, page);
        QFETCH(QString, list);
        QFETCH(QString, typed);
        QFETCH(QString, match);
        QFETCH(bool, doneKey);
        // Declared before the fixture, so it is destroyed after the app that talks to it. Replies
        // for all the pages are scripted in each row, whichever page is shown.
        ScriptedHttpServer server;
        server.on("GET", "/api/services/types", 200, envelope(R"([{"value":1,"text":"Interior painting"}])"));
        server.on("GET", "/api/campaign/current", 200,
                  envelope(R"({"isCampaignActive":true,"campaignID":1,"campaignName":"Colour Ambassador"})"));
        // The campaign form asks for its own lists.
        server.on("GET", "/api/location/districts", 200, envelope(R"([{"value":10,"text":"Dhaka"},{"value":11,"text":"Gazipur"}])"));
        server.on("GET", "/api/location/thanas", 200,
                  envelope(R"([{"value":100,"text":"Dhanmondi"},{"value":101,"text":"Mohammadpur"},)"
                           R"({"value":102,"text":"Tejgaon"},{"value":103,"text":"Tongi"}])"));
        // The server form is a list of named objects, while the file written by
        // writeLocationFiles() is an object keyed by district. Both describe the same thanas.
        server.on("GET", "/api/location/district-thanas", 200,
                  envelope(R"([{"name":"Dhaka","thanas":[{"name":"Dhanmondi"},{"name":"Mohammadpur"},{"name":"Tejgaon"}]},)"
                           R"({"name":"Gazipur","thanas":[{"name":"Tongi"}]}])"));
        AppFixture f(AppFixture::configFor(server));
        writeLocationFiles();
        QVERIFY(f.loadQml());
        f.start();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clock.advance(3);
        f.app->pageManager->ShowPage(page, true);
        QTRY_VERIFY(!f.loading());
        QQuickItem *combo = f.item(list + "Combo");
        // More than one entry must be present, or finding a single row later would say nothing
        // about the filter.
        QTRY_VERIFY(combo && combo->isVisible() && combo->property("count").toInt() > 1);
        QVERIFY(f.item(list + "Search")->isVisible()); // the search button beside it

        QQuickItem *filter = f.item(list + "Filter");
        QVERIFY(filter && filter->isVisible());
        // Scrolled to the upper part of the form, as a user would before typing.
        for (QQuickItem *up = filter->parentItem(); up; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) {
                // The field's distance from the top of the visible area. With contentY 100 and y
                // 500 the new contentY is 100 + 500 - 200 = 400, which puts the field 200 below
                // the top; the result is kept from going below 0.
                const qreal y = up->mapFromItem(filter, QPointF(0, 0)).y();
                up->setProperty("contentY", qMax<qreal>(0, up->property("contentY").toReal() + y - 200));
                // Only the nearest scrolling ancestor is moved, since the position was worked out
                // relative to that one.
                break;
            }
        // The rectangle is computed after scrolling; a position taken earlier would miss the
        // field.
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, sceneRect(filter).center().toPoint());
        QTRY_VERIFY(filter->hasActiveFocus());
        TextKeyboard *kb = f.app->hub->TextKeyboard;
        QVERIFY(kb->isActive());
        for (const QChar c : typed)
            QTest::keyClick(f.window(), c.toLatin1());
        f.clock.advance(2.0); // the keyboard is fully up
        QQuickItem *keyboard = f.item("onScreenKeyboard");
        QTRY_VERIFY(keyboard->isVisible());
        if (doneKey) {
            KeyButton *done = nullptr;
            // The key is looked up by its id within its keyboard row, so its place in that row may
            // change without breaking the test.
            for (int k = 0; k < kb->horizontal_layouts[4]->count(); ++k)
                if (kb->key(4, k)->id() == QLatin1String("done"))
                    done = kb->key(4, k);
            QVERIFY(done);
            done->OnClick_KeyButton();
            QVERIFY(!kb->isActive());
        } else {
            QTest::keyClick(f.window(), Qt::Key_Return);
        }
        QObject *popup = combo->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("opened").toBool());
        f.clock.advance(2.0); // the keyboard settles, up or down
        // An opened popup may still be fading in, so full opacity is awaited before measuring and
        // taking the screenshot.
        QTRY_COMPARE(popup->property("opacity").toDouble(), 1.0);

        // One row left, on an opaque card that covers neither the field, the header nor the keyboard.
        QQuickItem *rows = f.item(list + "Rows");
        QVERIFY(rows);
        QQuickItem *shown = nullptr;
        int shownCount = 0;
        // The content item can have children that are not rows. Only visible ones with a height
        // and a text property are counted, so rows filtered out by collapsing or hiding are left
        // out too.
        for (QQuickItem *row : rows->property("contentItem").value<QQuickItem *>()->childItems())
            if (row->isVisible() && row->height() > 0 && row->property("text").isValid()) {
                shown = row;
                ++shownCount;
            }
        QCOMPARE(shownCount, 1);
        QCOMPARE(shown->property("text").toString(), match);
        QCOMPARE(shown->width(), rows->width()); // rows span the card
        auto *card = popup->property("background").value<QQuickItem *>();
        const QRectF cardRect = sceneRect(card);
        const QRectF field = sceneRect(combo);
        QTRY_VERIFY2(cardRect.height() >= shown->height(), qPrintable(QString::number(cardRect.height())));
        // The card may open on either side of the field, as long as it lies wholly above or wholly
        // below it.
        QVERIFY(cardRect.bottom() <= field.top() || cardRect.top() >= field.bottom());
        QVERIFY(cardRect.top() >= 56);
        // With the keyboard down the lower limit is the window's edge, so the next check also
        // keeps the card inside the window.
        const qreal keyboardTop = keyboard->isVisible() ? keyboard->mapToScene(QPointF(0, 0)).y() : f.window()->height();
        QVERIFY2(cardRect.bottom() <= keyboardTop, qPrintable(QStringLiteral("%1 > %2").arg(cardRect.bottom()).arg(keyboardTop)));
        // Guards the setup of the row: the keyboard must still be up after Return and gone after
        // the done key, or the position checks above covered the wrong case.
        QCOMPARE(keyboard->isVisible() && keyboardTop < f.window()->height(), !doneKey);
        f.screenshot(QStringLiteral("autocomplete-%1-%2").arg(page, list));

        // A real click on the one remaining row. The combo must then show the matched text, which
        // fails if the row's position among the shown rows were taken for the option's index.
        QTest::mouseClick(f.window(), Qt::LeftButton, {}, sceneRect(shown).center().toPoint());
        QTRY_VERIFY(!popup->property("visible").toBool());
        QTRY_COMPARE(combo->property("currentText").toString(), match);
        f.clock.advance(0.05);
        // The autocomplete object is found through the dropdown that the QML item carries, so the
        // same lookup works for all the pages.
        auto *autocomplete = qobject_cast<AutocompleteDropdown *>(
            f.app->hub->searchController->autocompleteFor(f.item(list)->property("dropdown").value<QObject *>()));
        QVERIFY(autocomplete);
        QVERIFY(autocomplete->searchInputField->text().isEmpty());
    }
};

// The last two tests show real windows, so the program needs the GUI application object that this
// macro creates according to the Qt modules in use.
QTEST_MAIN(tst_Search)
#include "tst_search.moc"
