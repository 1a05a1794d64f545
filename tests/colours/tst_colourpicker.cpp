// The colour picker: the five nearest by ΔE00 against a brute-force loop, the tie rule, the
// warnings for clipped and dark spots, a tap mapped to its pixel (row 0 at the bottom), the 5×5
// sample, the catalogue taken once (and late when there was none), leaving the page, and the
// page in the real QML from a gallery photo to its five swatches beside "Your colour".
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorPickerManager.h"
#include "colours/ColourDifference.h"
#include "colours/ShadeCard.h"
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

// Format_RGBA8888 keeps the alpha channel, so delta() can pass in a colour with alpha 40 and have
// it reach the picker.
QImage solid(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    image.fill(c);
    return image;
}

} // namespace

// The scripted server lives as long as the test object, while the app is built anew by init() and
// dropped by cleanup() around each test row. State that must not leak between tests belongs in the
// fixture.
class tst_ColourPicker : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // hub(), picker() and box() read through this pointer at every call, so they stay right after
    // a test resets it and runs init() again. A pointer kept from before the reset would dangle.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    ColorPickerManager *picker() const { return hub()->ColorPickerManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // Reads the codes from the swatches' labels in display order, so a comparison covers what the
    // user sees and in which order, not just which shades were matched.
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
        // The catalogue has to be in place before the photo opens the page, because the picker
        // takes it at its first start and keeps it, as catalogueTakenAtFirstStart checks.
        hub()->ColorCodesController->toviraColorCodes = std::move(catalogue);
        picker()->AssignTextureandProceed(photo);
        // A mismatch marks the test as failed but returns only from this helper; the calling test
        // carries on.
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PickColor"));
    }

    void signIn(const QString &id, bool guest = false)
    {
        UserInfo user;
        user.id = id;
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(guest);
    }

private slots:
    void init()
    {
        // The server is shared by the tests, so the requests recorded by the one before are
        // dropped first.
        server.clearRequests();
        // The configuration must be finished before the fixture is built from it. It is the
        // offline one with a single change: the base URL points to the scripted server on this
        // machine.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // The message box is started by hand here; only cameraPhoto and pickerPageInQml go on to
        // call f->start().
        box()->Start();
    }
    void cleanup() { f.reset(); }

    // Flat patches of known colour, and the white, black and mid-grey edges, against a catalogue
    // like the company's: the five shown are the five nearest by ΔE00, in order, with their figures.
    void nearestByDE00_data()
    {
        QTest::addColumn<QColor>("pixel");
        const QColor patches[] = {{196, 164, 132}, {120, 160, 200}, {230, 220, 190}, {150, 60, 50}, {90, 140, 90},
                                  {240, 200, 80},  {200, 120, 160}, {70, 80, 100},   {180, 200, 210}};
        // Each row is named after its colour in hex, so the first one runs as "#c4a484" (196, 164,
        // 132).
        for (const QColor &c : patches)
            QTest::newRow(qPrintable(c.name())) << c;
        QTest::newRow("white") << QColor(255, 255, 255);
        QTest::newRow("black") << QColor(0, 0, 0);
        QTest::newRow("mid grey") << QColor(128, 128, 128);
    }
    void nearestByDE00()
    {
        QFETCH(QColor, pixel);
        // The picker and the loop below share this one list, so an index into labs is also an
        // index into the catalogue.
        const ShadeList catalogue = MakeShadeList(familyCatalogue(125));
        startWith(catalogue, solid(8, 8, pixel));
        // The photo is one flat colour, so the 5×5 average around (4, 4) equals the pixel itself
        // and the expected values can be worked out from it directly.
        picker()->GetColor(QPoint(4, 4));
        std::vector<ColourDifference::Lab> labs;
        for (const auto &s : *catalogue)
            labs.push_back(ShadeMatcher::LabOf(s.Color()));
        // Filled alongside the returned indexes: deltas[k] is the distance of the shade at
        // plain[k].
        std::vector<double> deltas;
        const auto plain = ColourDifference::NearestIndex::ClosestPlain(
            labs, ColourDifference::SrgbToLab(pixel.redF(), pixel.greenF(), pixel.blueF()), 5, &deltas);
        QStringList expected;
        for (int i : plain)
            expected << catalogue->at(size_t(i)).shadeCode;
        // Compared before the loop because QCOMPARE leaves the test on a mismatch, so the swatches
        // read by index below are known to be there.
        QCOMPARE(swatchCodes(), expected);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(swatch(k)->deltaText->text(), "ΔE00 " + ColourDifference::FormatDelta(deltas[size_t(k)]));
            // Equal neighbours are allowed: two different shades can lie at the same distance, so
            // the figures need only not fall.
            if (k > 0)
                QVERIFY(deltas[size_t(k)] >= deltas[size_t(k - 1)]);
        }
        // "Your colour" is the sample.
        QCOMPARE(picker()->pickedColor->color().rgb(), pixel.rgb());
    }

    void warnings_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QString>("warning");
        const QString dark = "This spot is too dark to match reliably: try a spot in even daylight";
        const QString bright = "This spot is too bright to match reliably: try a spot in even daylight";
        QTest::newRow("even daylight") << QColor(120, 160, 200) << "";
        QTest::newRow("black") << QColor(0, 0, 0) << dark;
        // No channel is at 0 here, so the dark warning has to come from the low values and not
        // only from clipping.
        QTest::newRow("deep shadow") << QColor(24, 22, 20) << dark;
        QTest::newRow("burnt out") << QColor(255, 255, 255) << bright;
        QTest::newRow("red clipped") << QColor(255, 120, 90) << bright;
        // The colour as a whole is not dark. One channel at 0 is enough for the dark warning, just
        // as one channel at 255 is enough for the bright one in the row above.
        QTest::newRow("blue clipped at 0") << QColor(200, 150, 0) << dark;
    }
    void warnings()
    {
        QFETCH(QColor, pixel);
        QFETCH(QString, warning);
        // Two shades that are far apart: the count of 2 at the end shows that a warning takes no
        // shade away.
        startWith(makeShades({{"a", 10, 20, 30}, {"b", 200, 200, 200}}), solid(8, 8, pixel));
        picker()->GetColor(QPoint(4, 4));
        QCOMPARE(picker()->sampleWarning->text(), warning);
        // The label is hidden when there is nothing to say, so both its text and its visibility
        // are checked.
        QCOMPARE(picker()->sampleWarning->visible(), !warning.isEmpty());
        // The shades are shown all the same.
        QCOMPARE(picker()->basePanelForColors->count(), 2);
    }

    void clippedOverLessThanHalfThePatchIsFine()
    {
        // A few burnt-out pixels (a reflection) in an even patch: no warning.
        QImage photo = solid(9, 9, QColor(120, 160, 200));
        // The sample around (4, 4) covers columns and rows 2 to 6. One white row of it is 5 of 25
        // pixels, a fifth, which stays below the limit.
        for (int x = 2; x < 7; ++x)
            photo.setPixelColor(x, 4, Qt::white);
        startWith(makeShades({{"a", 120, 160, 200}}), photo);
        picker()->GetColor(QPoint(4, 4));
        QVERIFY(!picker()->sampleWarning->visible());
        photo = solid(9, 9, QColor(120, 160, 200));
        // Rows 2 to 4 are now white: 15 of the 25 sampled pixels, three fifths, so the warning
        // must appear.
        for (int y = 2; y < 5; ++y)
            for (int x = 2; x < 7; ++x)
                photo.setPixelColor(x, y, Qt::white);
        picker()->AssignTextureandProceed(photo);
        picker()->GetColor(QPoint(4, 4));
        QVERIFY(picker()->sampleWarning->visible());
    }

    void catalogueArrivingLate()
    {
        // QFile::remove succeeds only if the file existed, so this also checks that the fixture
        // leaves a saved catalogue. With it gone, none can be read from there in place of the
        // empty list.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        startWith(makeShades({}));
        // A tap without a catalogue is allowed: it gives no swatches and shows the notice instead.
        picker()->GetColor(QPoint(1, 1));
        QCOMPARE(picker()->basePanelForColors->count(), 0);
        QVERIFY(picker()->noCatalogue->visible());
        QCOMPARE(picker()->noCatalogue->text(), ColorPickerManager::NoCatalogueText);
        // The catalogue comes: the next tap matches against it.
        server.on("GET", "/api/shades/catalogue", 200,
                  envelope(R"([{"id":1,"shadeSequence":"1","shadeCode":"RD1","r":"255","g":"0","b":"0"}])"));
        // The answer comes in through the event loop, hence the QTRY_COMPARE after the call. The
        // notice must then be gone before the next tap, not because of it.
        hub()->ColorCodesController->GetToviraColorCodes();
        QTRY_COMPARE(hub()->ColorCodesController->catalogueSize(), 1);
        QVERIFY(!picker()->noCatalogue->visible());
        picker()->GetColor(QPoint(1, 1));
        QCOMPARE(swatchCodes(), QStringList{"RD1"});
    }

    void delta()
    {
        // The weights multiply the differences before squaring.
        QCOMPARE(ColorPickerManager::GetDelta(1, 0, 0, 1, 0, 0), 0.0f);
        // Worked through: green differs by 128/255 = 0.502, times 0.59 is 0.296, squared 0.0877.
        // Weighting after squaring would give 0.1487 instead.
        QVERIFY(qAbs(ColorPickerManager::GetDelta(1, 0, 0, 1, 128 / 255.0f, 0) - 0.0877f) < 0.0001f);
        QVERIFY(qAbs(ColorPickerManager::GetDelta(1, 0, 0, 128 / 255.0f, 0, 0) - 0.0223f) < 0.0001f);
        // The first three arguments of GetDelta are one colour and the last three the other, so
        // the differences pair 0.2 with 0.7, 0.4 with 0.1 and 0.9 with 0.3.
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
        // The pixel is pure red. Of seven shades twin2 is dropped as a repeat, and "far", the blue
        // one, is sixth of the rest and falls outside the five.
        picker()->GetColor(QPoint(0, 0));
        QCOMPARE(swatchCodes(), (QStringList{"twin1", "near", "mid", "low", "lower"}));

        // A second catalogue needs a new picker, since the old one keeps the list it first took.
        // Rebuilding the fixture by hand gives that inside one test.
        f.reset();
        init();
        startWith(makeShades({{"a", 1, 2, 3}, {"b", 50, 60, 70}, {"c", 200, 1, 1}}));
        picker()->GetColor(QPoint(3, 3));
        // With fewer than five shades the panel is not padded: three shades give three swatches,
        // and the empty list below gives none.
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
        // The fixed seed makes the same numbers come up in each run, so a failing round can be
        // repeated.
        std::mt19937 rng(7);
        for (int round = 0; round < 200; ++round) {
            std::vector<ToviraColorCodes> list;
            // Sizes run from 1 to 60, so lists shorter than the five asked for come up as well.
            const int n = 1 + int(rng() % 60);
            // With 3 levels the step is 255 / 2 = 127, so red and green take only 0, 127 and 254.
            // With 256 levels the step is 1. Blue keeps its full range in both cases.
            const int levels = round % 2 ? 3 : 256; // few levels: many equal distances
            for (int i = 0; i < n; ++i)
                list.push_back(makeShade(i + 1, QString::number(i), int(rng() % levels) * (255 / std::max(1, levels - 1)),
                                         int(rng() % levels) * (255 / std::max(1, levels - 1)), int(rng() % 256)));
            const ShadeMatcher matcher(MakeShadeList(ToviraColorCodes::Prepare(std::move(list))));
            const ShadeColor pixel{float(rng() % 256) / 255, float(rng() % 256) / 255, float(rng() % 256) / 255, 1};
            std::vector<int> whole = matcher.Ordered(pixel);
            // The minimum matters: resizing a shorter list to 5 would fill it up with zeros, which
            // would read as the first shade's index.
            whole.resize(std::min<size_t>(whole.size(), 5));
            QCOMPARE(matcher.Closest(pixel, 5), whole);
        }
    }

    // u runs from left to right and v from the bottom up, both from 0 to 1. For instance u = 0.9
    // over 4 columns is 3.6, so column 3; v = 0.2 over 2 rows is 0.4, so the bottom row, which is
    // image row 1.
    void tapToPixel_data()
    {
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("expected");
        // A 4 × 2 photo: the top row (image row 0) is blue, the bottom row red; the last column green.
        QTest::newRow("lower left") << 0.1 << 0.2 << "red";
        QTest::newRow("upper left") << 0.1 << 0.8 << "blue";
        QTest::newRow("lower right") << 0.9 << 0.4 << "green";
        // Exactly 1.0 would be column 4 of 4, one past the end; it must land on the last column.
        QTest::newRow("far corner") << 1.0 << 1.0 << "green";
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
        // Single pixels are wanted here. In a photo of 4 × 2 the 5×5 sample would reach over
        // several colours and blend them.
        picker()->sampleAverage->setIsOn(false);
        picker()->PickAt(u, v);
        // value(0) gives an empty string when there are no swatches, which is what the "outside"
        // row expects.
        QCOMPARE(swatchCodes().value(0), expected);
    }

    void fiveByFiveSample()
    {
        // One odd pixel in a grey field: alone it matches white; the 5×5 average is grey.
        QImage photo = solid(9, 9, QColor(100, 100, 100));
        photo.setPixelColor(4, 4, Qt::white);
        // The grey is chosen to match the average: (24 × 100 + 255) / 25 = 106.2, so 106 is
        // nearest with the sample on, while the pixel alone matches white exactly.
        startWith(makeShades({{"white", 255, 255, 255}, {"grey", 106, 106, 106}}), photo);
        QVERIFY(picker()->sampleAverage->isOn()); // the patch is sampled by default
        picker()->GetColor(QPoint(4, 4));
        QCOMPARE(swatchCodes().value(0), QString("grey"));
        picker()->sampleAverage->setIsOn(false);
        picker()->GetColor(QPoint(4, 4));
        QCOMPARE(swatchCodes().value(0), QString("white"));
        picker()->sampleAverage->setIsOn(true);
        picker()->GetColor(QPoint(4, 4));
        // The average is kept as a fraction. Rounded to 106 it would be off by about 0.0008, far
        // outside this tolerance.
        QVERIFY(qAbs(picker()->colorToApply.r - (24 * 100 + 255) / 25.0f / 255) < 1e-5f);
        // At a corner only the pixels inside the photo count.
        picker()->GetColor(QPoint(0, 0));
        // Around (0, 0) nine pixels lie inside the photo, so the sum is divided by 9. Dividing by
        // 25 would give 36 instead of 100.
        QVERIFY(qAbs(picker()->colorToApply.r - 100 / 255.0f) < 1e-5f);
    }

    void catalogueTakenAtFirstStart()
    {
        startWith(makeShades({{"first", 255, 0, 0}}));
        QCOMPARE(picker()->catalogueSize(), 1);
        // "first" and "later" are the same red, so only the code on the swatch can tell which list
        // was matched.
        hub()->ColorCodesController->toviraColorCodes = makeShades({{"later", 255, 0, 0}, {"x", 0, 0, 0}});
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("PickColor", false);
        picker()->GetColor(QPoint(0, 0));
        QCOMPARE(swatchCodes(), QStringList{"first"});
    }

    void leavingClearsTheSwatches()
    {
        // Opened first so that the back button has this page to return to from PickColor.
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

    void cameraPhoto()
    {
        // The camera and its frame are set up before the app starts.
        f->camera.present = true;
        f->camera.frame = solid(64, 48, QColor(255, 0, 0));
        f->start();
        hub()->ColorCodesController->toviraColorCodes = makeShades({{"red", 255, 0, 0}});
        bool otherHandlerCalled = false;
        // This listener stands for another feature waiting for photos; the picker's own request
        // must keep the photo from reaching it.
        f->app->runtimeCamera->OnPhotoCapture.AddListener([&](const QImage &) { otherHandlerCalled = true; });
        picker()->TakePicture();
        f->clock.advance(0.1);
        QVERIFY(f->app->runtimeCamera->camAvailable());
        f->app->runtimeCamera->shutterButton->click();
        QVERIFY(!otherHandlerCalled); // one photo goes to one feature
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PickColor"));
        // The 64 × 48 frame lies on its side, so turning it a quarter swaps the sides to 48 × 64.
        QCOMPARE(picker()->imageMap.size(), QSize(48, 64)); // turned upright
        picker()->PickAt(0.5, 0.5);
        QCOMPARE(swatchCodes(), QStringList{"red"});
    }

    void pickerPageInQml()
    {
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        // The saved catalogue is replaced before f->start(), so that the app starts with these
        // shades.
        QVERIFY(CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, familyCatalogue(24), true));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        signIn("u-9");
        // A photo of a wall in two colours, upright and wider than tall.
        QImage photo(640, 400, QImage::Format_RGB32);
        // The left part, up to column 320, is one flat blue. The rest darkens downwards, its red
        // falling from 200 to 151.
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
        // Goes the user's way from the button to the file dialog. The dialog is not clicked
        // through: its selectedFile is set and accept invoked. The button is looked up afresh at
        // each call, since the page is used twice.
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
        // The item can exist before it has been laid out, and a tap mapped through an item without
        // a size would miss, so a real width is waited for.
        QTRY_VERIFY(f->item("pickArea") && f->item("pickArea")->width() > 100);
        QQuickItem *area = f->item("pickArea");
        // Keeps the photo's proportions.
        QVERIFY(qAbs(area->width() / area->height() - 1.6) < 0.02);
        // A tap on the blue half, a quarter up from the bottom.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, area->mapToScene(QPointF(area->width() * 0.25, area->height() * 0.75)).toPoint());
        QTRY_COMPARE(picker()->basePanelForColors->count(), 5);
        // The tap is at a quarter of the width, near column 160, well inside the blue half, so the
        // whole sample is flat. rgb() compares it in 8-bit steps.
        QCOMPARE(picker()->colorToApply.toQColor().rgb(), QColor(120, 160, 200).rgb());
        // Waits for the last of the five delegates before the loop reads them.
        QTRY_VERIFY(f->item("pickSwatchDelta4"));
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f->item(QString("pickSwatchDelta%1").arg(i))->property("text").toString().startsWith("ΔE00 "));
            QCOMPARE(f->item(QString("pickSwatchCode%1").arg(i))->property("text").toString(), swatch(i)->colorCode.shadeCode);
        }
        QVERIFY(f->item("pickYourColour")->isVisible());
        QVERIFY(!f->item("pickWarning")->isVisible());
        f->screenshot("colour-picker");

        // A swatch opens its shade's card.
        const QString code = swatch(1)->colorCode.shadeCode;
        QQuickItem *second = f->item("pickSwatch1");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, second->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(f->app->pageManager->currentPage()->objectName(), QString("ShadeCard"));
        QCOMPARE(hub()->ShadeCard->shadeCode(), code);
        QCOMPARE(picker()->currentToBeSavedCode.shadeCode, code);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc code has to be included here, after
// the class.
QTEST_MAIN(tst_ColourPicker)
#include "tst_colourpicker.moc"
