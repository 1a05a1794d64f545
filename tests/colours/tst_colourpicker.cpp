// The colour picker: the weighted distance and its order, the tie rule, the five closest
// against the whole ordering, a tap mapped to its pixel (row 0 at the bottom), the 5×5 sample,
// the catalogue taken once, saving to My Shades (guest, question, body, answers), leaving the
// page, and the page in the real QML from a gallery photo to its five swatches.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorPickerManager.h"
#include "colours/ShadeFixtures.h"
#include "visualiser/RuntimeCamera.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <random>

namespace {

// Fills the whole image, since QImage leaves new pixels uninitialised. The format has an alpha
// channel, so a colour's alpha survives into the photo.
QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    image.fill(c);
    return image;
}

} // namespace

// Runs the picker inside a fresh app for each test, with the service address pointed at a scripted
// local server. The usual test puts a catalogue in the colour codes controller and hands a photo
// to the picker, then taps by pixel or by fractions of the photo. The tap sets colorToApply and
// fills basePanelForColors, which swatchCodes reads back in order, closest first. Clicking a
// swatch opens the question in the message box, and Yes posts the shade to the server. The server
// outlives the app, so its request log has to be emptied between tests.
class tst_ColourPicker : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Declared after the server, so it is destroyed first and the app never outlives the server it
    // talks to.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    ColorPickerManager *picker() const { return hub()->ColorPickerManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    QStringList swatchCodes() const
    {
        QStringList out;
        for (int i = 0; i < picker()->basePanelForColors->count(); ++i)
            out << picker()->basePanelForColors->itemAt<ShadeActions>(i)->Lable->text();
        return out;
    }
    ShadeActions *swatch(int i) const { return picker()->basePanelForColors->itemAt<ShadeActions>(i); }

    // The picker over this catalogue, showing a photo.
    void startWith(ShadeList catalogue, const QImage &photo = solid(8, 8, Qt::red))
    {
        // Has to come before the photo: the picker takes its catalogue when its page first starts
        // and ignores later changes to this list.
        hub()->ColorCodesController->toviraColorCodes = std::move(catalogue);
        picker()->AssignTextureandProceed(photo);
        // A failure here returns from this helper only; the calling test carries on with its
        // remaining steps.
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PickColor"));
    }

    // Sets the user in memory with no login request. The id ends up as userId in the body of a
    // save; the guest is signed in with an empty one.
    void signIn(const QString &id, bool guest = false)
    {
        UserInfo user;
        user.id = id;
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(guest);
    }

private slots:
    // Qt Test calls this before every test and every data row. tiesAndShortCatalogues also calls
    // it by hand to get another app within one test.
    void init()
    {
        server.clearRequests();
        AppConfig::json root = AppFixture::offlineConfig().root();
        // The address ends in /api, so the picker's save arrives at /api/my-shades, the path the
        // saving test scripts.
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        box()->Start();
    }
    void cleanup() { f.reset(); }

    void order_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QStringList>("expected");
        // With red, green and blue weighted 0.3, 0.59 and 0.11, dark red is 0.0223 away and orange
        // 0.0877. Unweighted, the two would lie almost equally far off, 127 steps of red against
        // 128 of green.
        QTest::newRow("red: red, dark red, orange") << QColor(255, 0, 0) << QStringList{"red", "dark red", "orange"};
        QTest::newRow("orange first for orange") << QColor(255, 128, 0) << QStringList{"orange", "red", "dark red"};
        QTest::newRow("black") << QColor(0, 0, 0) << QStringList{"dark red", "red", "orange"};
    }
    void order()
    {
        QFETCH(QColor, pixel);
        QFETCH(QStringList, expected);
        startWith(makeShades({{"red", 255, 0, 0}, {"orange", 255, 128, 0}, {"dark red", 128, 0, 0}}), solid(4, 4, pixel));
        picker()->GetColor(QPoint(1, 1));
        QCOMPARE(swatchCodes(), expected);
        // Three routes must agree: the panel, the list the tap leaves in finalShuffled, and a
        // direct call with the colour the tap stored.
        QCOMPARE(shadeCodes(picker()->finalShuffled), expected);
        QCOMPARE(shadeCodes(picker()->GetClosestMatchs(picker()->colorToApply)), expected);
    }

    void delta()
    {
        // The weights multiply the differences before squaring.
        QCOMPARE(ColorPickerManager::GetDelta(1, 0, 0, 1, 0, 0), 0.0f);
        // 128 / 255 is 0.502; times 0.59 is 0.296, squared 0.0877. Weighting after squaring would
        // give 0.1487.
        QVERIFY(qAbs(ColorPickerManager::GetDelta(1, 0, 0, 1, 128 / 255.0f, 0) - 0.0877f) < 0.0001f);
        QVERIFY(qAbs(ColorPickerManager::GetDelta(1, 0, 0, 128 / 255.0f, 0, 0) - 0.0223f) < 0.0001f);
        // Worked through, these are -0.15, 0.177 and 0.066, whose squares add up to 0.0225 +
        // 0.031329 + 0.004356 = 0.058185. No square root is taken, which leaves the order of
        // distances unchanged.
        const float dr = (0.2f - 0.7f) * 0.3f, dg = (0.4f - 0.1f) * 0.59f, db = (0.9f - 0.3f) * 0.11f;
        const float rg = dr * dr + dg * dg;
        QCOMPARE(ColorPickerManager::GetDelta(0.2f, 0.4f, 0.9f, 0.7f, 0.1f, 0.3f), rg + db * db);
        // Alpha plays no part; the pixel's alpha comes along but is not matched.
        startWith(makeShades({{"A", 255, 0, 0}}), solid(2, 2, QColor(255, 0, 0, 40)));
        picker()->GetColor(QPoint(0, 0));
        QCOMPARE(swatchCodes(), QStringList{"A"});
    }

    void tiesAndShortCatalogues()
    {
        // Two shades of one colour: the earlier stays, the next different one moves up.
        startWith(makeShades({{"far", 0, 0, 255}, {"twin1", 250, 0, 0}, {"twin2", 250, 0, 0}, {"near", 200, 0, 0},
                              {"mid", 120, 0, 0}, {"low", 60, 0, 0}, {"lower", 30, 0, 0}}));
        picker()->GetColor(QPoint(0, 0));
        // twin2 is as far from the red pixel as twin1 and takes no place, so the fifth goes to
        // lower. far stays out: its 0.1021 is more than lower's 0.0701.
        QCOMPARE(swatchCodes(), (QStringList{"twin1", "near", "mid", "low", "lower"}));

        // A new catalogue needs a new app, because the picker keeps the first one it took.
        // Resetting first destroys the old app before init builds the next; the assignment in init
        // alone would do it the other way round.
        f.reset();
        init();
        startWith(makeShades({{"a", 1, 2, 3}, {"b", 50, 60, 70}, {"c", 200, 1, 1}}));
        picker()->GetColor(QPoint(3, 3));
        QCOMPARE(picker()->basePanelForColors->count(), 3);

        f.reset();
        init();
        startWith(makeShades({}));
        picker()->GetColor(QPoint(3, 3));
        QCOMPARE(picker()->basePanelForColors->count(), 0);
    }

    // The tap path keeps the best five as it goes; it must equal the first five of the whole
    // ordering with its tie rule, ties and all.
    void closestFiveEqualsTheWholeOrdering()
    {
        std::mt19937 rng(7);
        for (int round = 0; round < 200; ++round) {
            std::vector<ToviraColorCodes> list;
            const int n = 1 + int(rng() % 60);
            // In odd rounds red and green are 0, 127 or 254, as 255 / 2 is 127 in whole numbers;
            // in even rounds they run from 0 to 255. Blue has the full range in both.
            const int levels = round % 2 ? 3 : 256; // few levels: many equal distances
            for (int i = 0; i < n; ++i)
                list.push_back(makeShade(i + 1, QString::number(i), int(rng() % levels) * (255 / std::max(1, levels - 1)),
                                         int(rng() % levels) * (255 / std::max(1, levels - 1)), int(rng() % 256)));
            const ShadeMatcher matcher(MakeShadeList(ToviraColorCodes::Prepare(std::move(list))));
            const ShadeColor pixel{float(rng() % 256) / 255, float(rng() % 256) / 255, float(rng() % 256) / 255, 1};
            std::vector<int> whole = matcher.Ordered(pixel);
            // Lists can be as short as one shade, and a plain resize(5) would pad a short result
            // with zeros and make the comparison fail.
            whole.resize(std::min<size_t>(whole.size(), 5));
            QCOMPARE(matcher.Closest(pixel, 5), whole);
        }
    }

    void tapToPixel_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("expected");
        // A 4 × 2 photo: the top row (image row 0) is blue, the bottom row red; the last column green.
        QTest::newRow("lower left") << 0.1 << 0.2 << "red";
        // 0.8 of two rows is 1.6, which falls in the second row from the bottom, image row 0.
        QTest::newRow("upper left") << 0.1 << 0.8 << "blue";
        QTest::newRow("lower right") << 0.9 << 0.4 << "green";
        // 1.0 times four columns is 4, one past the last; the tap still has to land on column 3.
        QTest::newRow("far corner") << 1.0 << 1.0 << "green";
        // A tap outside gives no swatch, and value(0) of an empty list is an empty string.
        QTest::newRow("outside") << 1.2 << 0.5 << "";
    }
    void tapToPixel()
    {
        QFETCH(double, u);
        QFETCH(double, v);
        QFETCH(QString, expected);
        QImage photo = solid(4, 2, Qt::red);
        for (int x = 0; x < 3; ++x)
            photo.setPixelColor(x, 0, Qt::blue);
        photo.setPixelColor(3, 0, Qt::green);
        photo.setPixelColor(3, 1, Qt::green);
        startWith(makeShades({{"red", 255, 0, 0}, {"green", 0, 255, 0}, {"blue", 0, 0, 255}}), photo);
        picker()->PickAt(u, v);
        QCOMPARE(swatchCodes().value(0), expected);
    }

    void fiveByFiveSample()
    {
        // One odd pixel in a grey field: alone it matches white; the 5×5 average is grey.
        QImage photo = solid(9, 9, QColor(100, 100, 100));
        photo.setPixelColor(4, 4, Qt::white);
        // The second shade is 106, not the field's 100, because the average takes in the white
        // pixel: (24 * 100 + 255) / 25 = 106.2.
        startWith(makeShades({{"white", 255, 255, 255}, {"grey", 106, 106, 106}}), photo);
        QVERIFY(!picker()->sampleAverage->isOn());
        picker()->GetColor(QPoint(4, 4));
        QCOMPARE(swatchCodes().value(0), QString("white"));
        picker()->sampleAverage->setIsOn(true);
        picker()->GetColor(QPoint(4, 4));
        QCOMPARE(swatchCodes().value(0), QString("grey"));
        QVERIFY(qAbs(picker()->colorToApply.r - (24 * 100 + 255) / 25.0f / 255) < 1e-5f);
        // At a corner only the pixels inside the photo count.
        picker()->GetColor(QPoint(0, 0));
        // The window around the corner holds 3 by 3 pixels, all 100. Dividing their sum of 900 by
        // 25 would give 36.
        QVERIFY(qAbs(picker()->colorToApply.r - 100 / 255.0f) < 1e-5f);
    }

    void catalogueTakenAtFirstStart()
    {
        startWith(makeShades({{"first", 255, 0, 0}}));
        QCOMPARE(picker()->catalogueSize(), 1);
        // Both lists match red exactly under different codes, so the swatch tells which one was
        // used.
        hub()->ColorCodesController->toviraColorCodes = makeShades({{"later", 255, 0, 0}, {"x", 0, 0, 0}});
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("PickColor", false);
        picker()->GetColor(QPoint(0, 0));
        QCOMPARE(swatchCodes(), QStringList{"first"});
    }

    void leavingClearsTheSwatches()
    {
        f->app->pageManager->ShowPage("ColorPicker", true);
        startWith(makeShades({{"a", 255, 0, 0}, {"b", 0, 0, 0}}));
        QVERIFY(!hub()->HomemButton->visible());
        picker()->GetColor(QPoint(0, 0));
        QCOMPARE(picker()->basePanelForColors->count(), 2);
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("ColorPicker"));
        QCOMPARE(picker()->basePanelForColors->count(), 0);
        QVERIFY(hub()->HomemButton->visible());
        // Coming back: the same photo, no swatches until the next tap.
        f->app->pageManager->ShowPage("PickColor", false);
        QVERIFY(picker()->planeRenderer->hasPicture());
        QCOMPARE(picker()->basePanelForColors->count(), 0);
        QVERIFY(!hub()->HomemButton->visible());
    }

    void saving_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("kind");
        QTest::newRow("saved") << 201 << envelope(R"({"name":"b","userId":"u-9","colorCodeId":2})")
                               << "Color Saved To <color=yellow>My Shades</color>" << "success";
        // The 200 and 201 answers get the same message: saving a shade twice is no error to the
        // user.
        QTest::newRow("already there") << 200 << envelope(R"({"name":"b","userId":"u-9","colorCodeId":2})")
                                       << "Color Saved To <color=yellow>My Shades</color>" << "success";
        // The text comes from the errorList in the answer; with no such text, as in the 502 row,
        // the message is built from the status.
        QTest::newRow("refused with a text")
            << 404 << QByteArray(R"({"status":"Error","errors":[{"propertyName":"colorCodeId","errorList":["There is no shade with this id"]}]})")
            << "There is no shade with this id" << "error";
        QTest::newRow("no text") << 502 << QByteArray() << "Critical Server Error!  \nError Code: <color=red>502</color>" << "error";
    }
    void saving()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, expected);
        QFETCH(QString, kind);
        server.on("POST", "/api/my-shades", status, answer);
        signIn("u-9");
        // The default photo is red, so the order is a, b, c and swatch 1 is b, with id 2.
        startWith(makeShades({{"a", 255, 0, 0}, {"b", 250, 0, 0}, {"c", 0, 0, 0}}));
        picker()->GetColor(QPoint(0, 0));
        swatch(1)->button->click();
        QCOMPARE(picker()->currentToBeSavedCode.shadeCode, QString("b"));
        QCOMPARE(f->message(), QString("Do you want to save <color=yellow>b</color> to My Shades?"));
        QCOMPARE(box()->button1->text(), QString("Yes"));
        QCOMPARE(box()->button2->text(), QString("No"));
        // New swatches do not change what is offered.
        picker()->GetColor(QPoint(1, 1));
        box()->button1->click();
        QVERIFY(hub()->loadingPanel->visible());
        // The request's helper object is a child of the picker until its answer has been handled,
        // so none left means done.
        QTRY_VERIFY(picker()->findChildren<EventDrivenHelperBase *>().isEmpty());
        QVERIFY(!hub()->loadingPanel->visible());
        QCOMPARE(server.requests().size(), 1);
        // ordered_json keeps the keys as they were sent; plain json would sort them and hide their
        // order.
        const auto body = nlohmann::ordered_json::parse(server.requests().first().body.toStdString());
        QCOMPARE(QString::fromStdString(body.dump()), QString(R"({"name":"b","userId":"u-9","colorCodeId":2})"));
        QCOMPARE(f->message(), expected);
        QCOMPARE(box()->icon->source(), box()->stateIcons.value(kind));
    }

    void noAndGuests()
    {
        signIn("u-9");
        startWith(makeShades({{"a", 255, 0, 0}}));
        picker()->GetColor(QPoint(0, 0));
        swatch(0)->button->click();
        box()->button2->click();
        QVERIFY(!box()->isShown());
        signIn("", true);
        swatch(0)->button->click();
        QCOMPARE(f->message(), QString("Please Login to Save your shades."));
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    void cameraPhoto()
    {
        f->camera.present = true;
        f->camera.frame = solid(64, 48, QColor(255, 0, 0));
        f->start();
        hub()->ColorCodesController->toviraColorCodes = makeShades({{"red", 255, 0, 0}});
        bool otherHandlerCalled = false;
        f->app->runtimeCamera->OnPhotoCapture.AddListener([&](const QImage &) { otherHandlerCalled = true; });
        picker()->TakePicture();
        f->clock.advance(0.1);
        QVERIFY(f->app->runtimeCamera->camAvailable());
        f->app->runtimeCamera->shutterButton->click();
        QVERIFY(!otherHandlerCalled); // one photo goes to one feature
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PickColor"));
        QCOMPARE(picker()->imageMap.size(), QSize(48, 64)); // turned upright
        picker()->PickAt(0.5, 0.5);
        QCOMPARE(swatchCodes(), QStringList{"red"});
    }

    void pickerPageInQml()
    {
        // The catalogue is swapped before the app starts, because it is read from this file at the
        // start. Its 24 shades leave enough for five swatches.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        QVERIFY(CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, familyCatalogue(24), true));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        signIn("u-9");
        // A photo of a wall in two colours, upright and wider than tall.
        QImage photo(640, 400, QImage::Format_RGB32);
        photo.fill(QColor(120, 160, 200));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x)
                if (x > 320)
                    photo.setPixelColor(x, y, QColor(200 - y / 8, 90, 60));
        const QString file = f->dataDir.filePath("wall.png");
        QVERIFY(photo.save(file));
        const QString broken = f->dataDir.filePath("broken.png");
        writeFile(broken, "not a picture");

        f->app->pageManager->ShowPage("ColorPicker", true);
        QTRY_VERIFY(f->item("pickerGallery"));
        // Takes the user's route from the button to the file dialog, then sets the file and
        // accepts by code instead of clicking in the dialog. A wait that fails returns from the
        // lambda only.
        auto choose = [&](const QString &path) {
            QQuickItem *button = f->item("pickerGallery");
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, button->mapToScene(QPointF(40, 20)).toPoint());
            // The photo lies outside the Pictures folder: "Browse…" from the grid.
            QTRY_VERIFY(f->app->hub->PhotoPicker->isOpen());
            f->app->hub->PhotoPicker->Browse();
            QTRY_VERIFY(f->gallery->dialog());
            f->gallery->dialog()->setProperty("selectedFile", QUrl::fromLocalFile(path));
            QMetaObject::invokeMethod(f->gallery->dialog(), "accept");
        };
        choose(broken);
        QTRY_COMPARE(f->message(), "Couldn't load texture from " + broken);
        box()->Hide();
        choose(file);
        QTRY_COMPARE(f->app->pageManager->currentPage()->objectName(), QString("PickColor"));
        // The tap's position is worked out from the size, so the area must be laid out first.
        QTRY_VERIFY(f->item("pickArea") && f->item("pickArea")->width() > 100);
        QQuickItem *area = f->item("pickArea");
        // Keeps the photo's proportions.
        QVERIFY(qAbs(area->width() / area->height() - 1.6) < 0.02);
        // A tap on the blue half, a quarter up from the bottom.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, area->mapToScene(QPointF(area->width() * 0.25, area->height() * 0.75)).toPoint());
        QTRY_COMPARE(picker()->basePanelForColors->count(), 5);
        // A quarter across is column 160 of 640, inside the blue half. QML counts y downwards, so
        // 0.75 of the height is a quarter up.
        QCOMPARE(picker()->colorToApply.toQColor().rgb(), QColor(120, 160, 200).rgb());
        // The panel's count can be right before QML has made the items, so wait for the last
        // label.
        QTRY_VERIFY(f->item("pickSwatchDelta4"));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f->item(QString("pickSwatchDelta%1").arg(i))->property("text").toString().startsWith("ΔE00 "));
            QCOMPARE(f->item(QString("pickSwatchCode%1").arg(i))->property("text").toString(), swatch(i)->colorCode.shadeCode);
        }
        f->screenshot("colour-picker");

        QQuickItem *second = f->item("pickSwatch1");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, second->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(f->message(), ColorPickerManager::SaveQuestion(swatch(1)->colorCode.shadeCode));
        f->screenshot("colour-picker-save");
    }
};

QTEST_MAIN(tst_ColourPicker)
#include "tst_colourpicker.moc"
