// From a painted wall to a booked job against the scripted server, through the real pages: the
// hand-over from the painters to the calculator (rows, kinds, areas, what survives a second
// hand-over), the estimate of each row, the service form filled from it, the request with its
// shades, estimate and picture and every way the picture can fail to go, and the work's page.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "colours/ColorManager.h"
#include "net/FilePaths.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadsManager.h"
#include "services/ServiceRequisitionController.h"
#include "visualiser/PaintProject.h"
#include "visualiser/PaintSurface.h"
#include "visualiser/PresetPaintingController.h"
#include "visualiser/WallPainter.h"

#include <QBuffer>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrlQuery>
#include <QtTest>

namespace {

using json = Records::json;
// This one path serves three uses: POST files a request, GET lists the works, and with
// "/req-77/picture" appended it is the picture route. Counts taken on it match the exact path, so
// picture uploads never add to the number of requests.
const QString RequestPath = QStringLiteral("/api/services/requests");
const QString ProductsPath = QStringLiteral("/api/calculator/products-only");

// The three lists describe the same two districts and must agree by name. Bagerhat comes first and
// Dhaka second, and bookALivingRoom() relies on that order when it selects a district.
const QByteArray Districts = R"([{"value":1,"text":"Bagerhat"},{"value":9,"text":"Dhaka"}])";
const QByteArray Thanas = R"([{"value":101,"text":"Sadar"},{"value":901,"text":"Gulshan"},{"value":902,"text":"Dhanmondi"}])";
const QByteArray DistrictThanas = R"({"Bagerhat":["Sadar"],"Dhaka":["Gulshan","Dhanmondi"]})";

// The living room's surfaces in their order.
enum Living { BackWall, LeftWall, RightWall, Ceiling, Door, Window };

// A job as the server answers it; `pictureKey` false leaves the picture fields out, as an older
// server does.
json job(bool pictureKey, const json &picture = nullptr)
{
    // These fields are in every answer, whichever server is played. The id "req-77" is what the
    // app has to put into the picture route, so the scripted routes below repeat it.
    json j = {{"id", "req-77"}, {"workId", "10077"}, {"customerName", "Rahim Uddin"}, {"addressLine1", "House 5"},
              {"requirementDetail", "Living Room"}, {"serviceRequisitionDetails", json::array()}};
    // A null pictureUrl is not the same as a missing one. With the key present the app goes on to
    // upload the picture; without it no upload is tried, which the first row of
    // pictureFailures_data() checks.
    if (pictureKey) {
        j["pictureUrl"] = picture;
        j["shades"] = json::array({{{"surface", "Back wall"}, {"code", "CR2031"}, {"name", "Creamy Linen"}, {"hex", "#E8DCC4"}}});
        j["estimate"] = nullptr;
    }
    return j;
}

// Wraps data the way a successful answer arrives. The status here is part of the body; the HTTP
// status is given separately when the route is scripted.
QByteArray envelopeOf(const json &data)
{
    return QByteArray::fromStdString(json{{"status", "OK"}, {"statusCode", 200}, {"data", data}}.dump());
}

// One products-only answer: a topcoat line and a putty line (sold by the kilogram).
QByteArray productsAnswer(int packs, double price)
{
    // The total is the topcoat plus one putty pack: 2 packs at 1750 give 3500 + 720 = 4220. Putty
    // has a null packLitres, so it must add to a row's price and its package text but nothing to
    // its litres.
    return envelopeOf({{"total", packs * price + 720},
                       {"items", json::array({{{"product", "Tovira Smooth Matt Emulsion"}, {"noOfPacks", packs}, {"totalCost", packs * price},
                                               {"netPrice", price}, {"packLitres", 3.64}, {"groupCode", "EMULSION"}},
                                              {{"product", "Tovira Acrylic Wall Putty"}, {"noOfPacks", 1}, {"totalCost", 720},
                                               {"netPrice", 720}, {"packLitres", nullptr}, {"groupCode", "PUTTY"}}})}});
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each row starts with
// a new application that is already signed in. The scripted server is the one thing that lives
// through the whole run.
class tst_PaintProject : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Declared after the server, so it would also be destroyed before it. The application never
    // outlives the server it talks to.
    std::unique_ptr<AppFixture> f;

    // These shortcuts go through f each time instead of keeping pointers, because the objects
    // behind them are replaced for every test. They may be used only between init() and cleanup().
    UIManager *hub() const { return f->app->hub; }
    PaintProject *project() const { return hub()->paintProject; }
    PaintCalculationManager *calc() const { return hub()->PaintCalculationManager; }
    ServiceRequisitionController *sr() const { return hub()->serviceRequisitionController; }
    PresetPaintingController *presets() const { return hub()->PresetPaintingController; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Puts the colour manager in the state a chosen shade leaves it in. Colour and code are set
    // separately and must belong together: the rows and the request are later checked by code, not
    // by colour.
    void pick(const QString &code, QColor c)
    {
        hub()->ColorManager->setSelectedColor({float(c.redF()), float(c.greenF()), float(c.blueF()), 1});
        hub()->ColorManager->setSelectedColorShadeCode(code);
        hub()->ColorManager->setCanPaint(true);
    }
    // The click paints with whatever shade is current, so the pick has to come first.
    void paintSurface(int surface, const QString &code, QColor c)
    {
        pick(code, c);
        presets()->current()->surface(surface)->button->click();
    }
    void openLiving()
    {
        // Room 0 is the living room that the Living enum indexes. Another room here would make
        // those indexes point at other surfaces.
        f->app->pageManager->ShowPage("PresetRooms", true);
        presets()->PreparePresetImage(0);
        // A failed check in a helper like this one leaves the helper only, not the test that
        // called it. The test runs on, so the first reported failure is the one to read.
        QCOMPARE(f->currentPage(), QString("PresetImageEdit"));
        QTRY_VERIFY(f->item("presetRoomImage"));
    }
    // Presses the page's "Estimate this" and waits for the calculator with its lists.
    void estimateThis(const QString &button)
    {
        QVERIFY(f->click(button));
        // The picture is taken once the legend shows.
        f->clock.advance(1);
        // The hand-over does not finish inside the click: the clock has to move on and a frame has
        // to be drawn before the calculator can open.
        f->clock.frame();
        QTRY_COMPARE(f->currentPage(), QString("PaintCalculator"));
        // The page shows before its lists have arrived. Estimating needs a surface type and a
        // condition, so this waits for all three scripted types and at least one condition.
        QTRY_VERIFY(!f->loading() && calc()->surfaceTypes.size() == 3 && !calc()->surfaceConditions.empty());
    }
    // Flattens each row to "surface|code|kind|area", so that a whole hand-over can be compared at
    // once. A row with no area ends in a bare bar, as in "Wall 1|CR2031|Interior wall|".
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < project()->rows->count(); ++i) {
            const ProjectRow *r = project()->row(i);
            out << QString("%1|%2|%3|%4").arg(r->shade.surface, r->shade.code, QString::fromUtf8(PaintProject::KindText(r->shade.kind)),
                                              r->areaInput->text());
        }
        return out;
    }
    void estimate()
    {
        // The page's primary button (below the rows, off screen with many of them).
        calc()->ProjectEstimateButton->click();
        // Waits for either outcome. A failed estimate then ends the wait at once, and the next
        // line reports the text of the message box instead of a bare timeout.
        QTRY_VERIFY(project()->estimated() || box()->isShown());
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        QVERIFY(!f->loading());
    }
    // Painted, estimated and on the filled-in service form.
    void bookALivingRoom()
    {
        // Two surfaces are painted because the callers count on two rows: the back wall at 11.8
        // and the ceiling at 21, in that order.
        openLiving();
        paintSurface(BackWall, "CR2031", QColor(232, 220, 196));
        paintSurface(Ceiling, "WH1000", QColor(250, 248, 240));
        estimateThis("presetEstimateButton");
        estimate();
        sr()->BookProject();
        QCOMPARE(f->currentPage(), QString("ServiceRequisition"));
        // The service form loads its types after it opens. Filling it in or sending it before they
        // are there would race with that load.
        QTRY_VERIFY(sr()->ServiceTypesLoaded && !f->loading());
        // The account has no place of its own.
        sr()->districtsOfSR_dropdown->setValue(1);
        // The dropdown's value is a position, not the district's id. Position 1 is Dhaka, whose
        // first thana is Gulshan; id 1 would have been Bagerhat and given Sadar.
        QCOMPARE(sr()->thanasOfSR_dropdown->currentText(), QString("Gulshan"));
        QVERIFY(project()->hasPicture());
    }
    json lastRequestBody() const
    {
        // Takes the newest request, so a test that sends two sees the second. With none sent it
        // gives a null json, in which contains() is false, so a check that a key is absent proves
        // something only once a request is known to have gone out.
        const auto posts = server.requests("POST", RequestPath);
        return posts.isEmpty() ? json() : json::parse(posts.last().body.toStdString());
    }
    // Counts attempts, including those the server refused or cut off, since the last
    // clearRequests().
    int pictureUploads() const { return int(server.requests("POST", RequestPath + "/req-77/picture").size()); }

private slots:
    // Moves the standard data folders to Qt's test locations, so a run does not touch the files of
    // an installed application.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // The server keeps its record between tests. Without this, the exact counts of requests
        // and uploads would include those of earlier rows.
        server.clearRequests();
        // Every route is scripted again for each test, because some tests replace them with errors
        // or closed connections. The latest answer set for a method and path is the one in force.
        server.on("GET", SessionFixture::CampaignPath(), 200, R"({"status":"OK","data":{"isCampaignActive":false}})");
        server.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-rahim"));
        server.on("GET", "/api/calculator/surface-types", 200,
                  envelope(R"([{"value":"ST1","text":"Interior"},{"value":"ST2","text":"Exterior"},{"value":"ST3","text":"Wood/Metal"}])"));
        // One condition only, so the calculator has a single possible choice and every estimate
        // must ask for SC2.
        server.on("GET", "/api/calculator/surface-conditions", 200, envelope(R"([{"value":"SC2","text":"Repaint"}])"));
        server.on("GET", "/api/calculator/packages", 200, envelope(R"([{"value":"P1","text":"Full"}])"));
        server.on("GET", "/api/calculator/brands", 200, envelope(R"([{"value":"B2","text":"Smooth Matt"}])"));
        server.on("GET", ProductsPath, [](const ScriptedHttpServer::Request &r) {
            // More area, more packs: each row gets an answer of its own.
            const int area = QUrlQuery(r.query).queryItemValue("floorArea").toInt() + QUrlQuery(r.query).queryItemValue("roofArea").toInt();
            // Either floorArea or roofArea carries the area, depending on the kind, and one that
            // is missing or zero adds nothing. 128 square feet gives 1 + 128 / 100 = 2 packs, and
            // 227 gives 3.
            return ScriptedHttpServer::Response{200, productsAnswer(1 + area / 100, 1750)};
        });
        server.on("GET", "/api/services/types", 200, envelope(R"([{"value":1,"text":"Interior Painting"}])"));
        // The job comes back with its pictureUrl present but null: the server knows pictures and
        // has none yet for this job. That is what lets the upload follow.
        server.on("POST", RequestPath, 200, envelopeOf(job(true)));
        server.on("POST", RequestPath + "/req-77/picture", 200, envelopeOf(job(true, "/api/services/requests/req-77/picture")));
        server.on("GET", RequestPath, 200, envelopeOf(json::array()));

        f = std::make_unique<AppFixture>(AppFixture::configFor(server));
        // The folder has to exist before the three place lists are written into it, and the lists
        // are in place before the application starts.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        writeFile(FilePaths::ToviraDistrictJSON, Districts);
        writeFile(FilePaths::ToviraThanaJSON, Thanas);
        writeFile(FilePaths::ToviraDistrictThanaJSON, DistrictThanas);
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        // Signing in yields the token "tok-rahim", which the upload and the work page's picture
        // read are later expected to carry.
        auto *login = f->app->loginPageController;
        login->login_phoneNumber->setText("01711111111");
        login->login_password->setText("secret-1");
        login->SignIn();
        QTRY_COMPARE(f->currentPage(), QString("Landing"));
    }
    // Takes the application down while the server is still there.
    void cleanup() { f.reset(); }

    // What each way of painting hands to the calculator, and what a second hand-over keeps.
    void handOver_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("description");
        // A photo says nothing about the size of its walls, so these rows arrive without an area
        // and the user has to type one.
        QTest::newRow("painter with two shades")
            << "painter" << QStringList{"Wall 1|CR2031|Interior wall|", "Wall 2|BL5907|Interior wall|"}
            << "My wall: wall 1 CR2031, wall 2 BL5907";
        // Preset surfaces bring their own areas. Two walls in the same shade stay two rows, each
        // with its own area, while the description joins them as "walls CR2031".
        QTest::newRow("preset room with four surfaces")
            << "four" << QStringList{"Back wall|CR2031|Interior wall|11.8", "Left wall|CR2031|Interior wall|14", "Ceiling|WH1000|Ceiling|21", "Door|BR3010|Trim|1.9"}
            << "Living Room: walls CR2031, ceiling WH1000, door BR3010";
        // The new shade takes the row over, but 9.5 stays in place of the preset's 11.8, because
        // the typed area belongs to the surface and not to the shade.
        QTest::newRow("the legend edited: the typed area stays with its surface")
            << "edited" << QStringList{"Back wall|GR4420|Interior wall|9.5", "Ceiling|WH1000|Ceiling|21"}
            << "Living Room: back wall GR4420, ceiling WH1000";
        QTest::newRow("a shade removed") << "removed" << QStringList{"Back wall|CR2031|Interior wall|9.5"}
                                         << "Living Room: back wall CR2031";
    }
    void handOver()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, expected);
        QFETCH(QString, description);
        if (scenario == "painter") {
            f->app->pageManager->ShowPage("PaintColor", true);
            // Two walls: a light one on the left, a dark one on the right.
            QImage photo(160, 120, QImage::Format_RGB32);
            photo.fill(QColor(220, 220, 215));
            // Only the right half, from x = 80, is repainted dark. The hard edge keeps the two
            // fills apart: (20, 20) lies in the light wall and (140, 100) in the dark one.
            for (int y = 0; y < 120; ++y)
                for (int x = 80; x < 160; ++x)
                    photo.setPixel(x, y, qRgb(60, 50, 40));
            hub()->WallPainter->AssignTextureandProceed(photo);
            // The canvas item must exist before painting is switched on and the fills are made.
            QTRY_VERIFY(f->item("paintCanvas"));
            hub()->WallPainter->rawImage->canvas->setPaintingEnabled(true);
            pick("CR2031", QColor(232, 220, 196));
            hub()->WallPainter->FillAt({20, 20});
            pick("BL5907", QColor(40, 90, 200));
            hub()->WallPainter->FillAt({140, 100});
            estimateThis("estimateThisButton");
        } else {
            openLiving();
            paintSurface(BackWall, "CR2031", QColor(232, 220, 196));
            if (scenario == "four") {
                paintSurface(LeftWall, "CR2031", QColor(232, 220, 196));
                paintSurface(Ceiling, "WH1000", QColor(250, 248, 240));
                paintSurface(Door, "BR3010", QColor(110, 70, 40));
            } else {
                paintSurface(Ceiling, "WH1000", QColor(250, 248, 240));
            }
            f->screenshot("project-" + scenario + "-painted");
            estimateThis("presetEstimateButton");
            if (scenario != "four") {
                // Back to the room, change it, and hand it over again.
                project()->row(0)->areaInput->setText("9.5");
                f->app->pageManager->OnBackButtonPressed();
                QCOMPARE(f->currentPage(), QString("PresetImageEdit"));
                if (scenario == "edited")
                    paintSurface(BackWall, "GR4420", QColor(120, 160, 120));
                else
                    presets()->current()->Undo();
                // Undo has taken back the last painted surface, the ceiling, so the "removed" case
                // hands over the back wall alone.
                estimateThis("presetEstimateButton");
            }
        }
        // Compared before the empty areas are filled in below, since the painter's expected rows
        // end without one.
        QCOMPARE(rows(), expected);
        QCOMPARE(project()->Description(), description);
        QVERIFY(project()->hasPicture());
        // The picture carries the legend: it is the phone's screen, not the bare photo.
        QVERIFY(project()->picture->picture().height() > project()->picture->picture().width());
        // An estimate needs an area in each row. Preset rows keep theirs; only the painter's get
        // 12.
        for (int i = 0; i < project()->rows->count(); ++i)
            if (project()->row(i)->areaInput->text().isEmpty())
                project()->row(i)->areaInput->setText("12");
        f->screenshot("project-" + scenario + "-calculator");

        estimate();
        // One products estimate a row: its surface type from its kind, its area in square feet.
        const auto asked = server.requests("GET", ProductsPath);
        // One request a row, and no more: the first hand-over of the edited and removed cases is
        // never estimated, so it leaves no requests behind.
        QCOMPARE(asked.size(), qsizetype(expected.size()));
        QStringList sent, wanted;
        for (const auto &request : asked) {
            const QUrlQuery q(request.query);
            QCOMPARE(q.queryItemValue("surfaceConditionCode"), QString("SC2"));
            // The estimate leaves the brand open, although the server offers one.
            QVERIFY(!q.hasQueryItem("brandCode"));
            sent << q.queryItemValue("surfaceTypeCode") + " " + q.queryItemValue("floorArea");
        }
        for (int i = 0; i < project()->rows->count(); ++i) {
            const ProjectRow *r = project()->row(i);
            // Areas are entered in square metres and rounded up to whole feet: 11.8 × 10.7639 is
            // about 127.01, so 128 is asked for. The small subtraction keeps floating-point noise
            // from pushing an exact whole number up to the next foot.
            const int feet = int(std::ceil(r->area() * 10.7639 - 1e-6));
            // Walls and ceilings both count as ST1 and trim as ST3. Exterior does not occur in
            // these scenarios; correctedKindAndFailedEstimate() covers it.
            wanted << QString(r->shade.kind == project::SurfaceKind::Trim ? "ST3 " : "ST1 ") + QString::number(feet);
            const int packs = 1 + feet / 100;
            // Only the topcoat counts here: 2 packs make 7.28 litres, whatever putty goes with
            // them. The tolerance is for the rounding of fractional litres.
            QVERIFY(std::abs(r->estimate->litres - packs * 3.64) < 1e-3);
            QCOMPARE(r->estimate->packages, QString("%1 × 3.64 L Tovira Smooth Matt Emulsion, 1 × Tovira Acrylic Wall Putty").arg(packs));
            QCOMPARE(r->estimate->price, packs * 1750.0 + 720);
            QVERIFY(!r->resultText->text().isEmpty());
        }
        // Both lists are sorted because what matters is which requests were made, not the order in
        // which they reached the server.
        sent.sort();
        wanted.sort();
        QCOMPARE(sent, wanted);
        QCOMPARE(project()->Estimate()->rows.size(), size_t(expected.size()));
        QVERIFY(!project()->totalText->text().isEmpty());
        f->screenshot("project-" + scenario + "-estimated");

        // Booking fills the description; the user's own words would stay.
        sr()->BookProject();
        QCOMPARE(f->currentPage(), QString("ServiceRequisition"));
        QCOMPARE(sr()->sr_details->text(), description);
        QVERIFY(sr()->withProject());
        // The item is looked up anew on each try and tested for null first, since it may not exist
        // yet just after the page opens.
        QTRY_VERIFY(f->item("srProjectThumbnail") && f->item("srProjectThumbnail")->isVisible() && !f->loading());
        f->screenshot("project-" + scenario + "-request");
    }

    // A kind the user corrects is estimated as that surface type; a failed estimate keeps the
    // rows and can be asked again.
    void correctedKindAndFailedEstimate()
    {
        openLiving();
        paintSurface(BackWall, "CR2031", QColor(232, 220, 196));
        estimateThis("presetEstimateButton");
        // Setting the dropdown must reach the row's shade at once, because the estimate takes the
        // surface type from there.
        project()->row(0)->kindDropdown->setValue(int(project::SurfaceKind::Exterior));
        QCOMPARE(project()->row(0)->shade.kind, project::SurfaceKind::Exterior);
        // Replaces the area-dependent answer from init(), so the one row's estimate fails.
        server.on("GET", ProductsPath, 503, R"({"status":"Error"})");
        QVERIFY(f->click("calcCalculate"));
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QVERIFY(!project()->estimated());
        QCOMPARE(box()->button1->text(), QString("Try again"));
        QCOMPARE(project()->row(0)->areaInput->text(), QString("11.8"));
        // The fixed answer ignores the area. It must be in place before "Try again" is pressed, as
        // that button repeats the estimate without another click on the calculator.
        server.on("GET", ProductsPath, 200, productsAnswer(2, 3400));
        box()->button1->click();
        QTRY_VERIFY(project()->estimated());
        // The failed attempt is in the record too, so only the last request is the retry. An
        // exterior row sends its area as roofArea with one floor and a floorArea of 0: 11.8
        // becomes 128 there.
        const QUrlQuery q(server.requests("GET", ProductsPath).last().query);
        QCOMPARE(q.queryItemValue("surfaceTypeCode"), QString("ST2"));
        QCOMPARE(q.queryItemValue("roofArea"), QString("128"));
        QCOMPARE(q.queryItemValue("noOfFloors"), QString("1"));
        QCOMPARE(q.queryItemValue("floorArea"), QString("0"));
        // Handed over again, the room keeps the kind the user chose.
        f->app->pageManager->OnBackButtonPressed();
        QTRY_COMPARE(f->currentPage(), QString("PresetImageEdit"));
        estimateThis("presetEstimateButton");
        QCOMPARE(project()->row(0)->shade.kind, project::SurfaceKind::Exterior);
        QCOMPARE(project()->row(0)->kindDropdown->value(), int(project::SurfaceKind::Exterior));
    }

    // Going back and forth keeps what was chosen; changing an area drops the old estimate.
    void backAndForthKeepsEverything()
    {
        bookALivingRoom();
        // This overwrites the description that booking filled in, and so marks the text as the
        // user's own.
        sr()->sr_details->setText("Please come on Friday");
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), QString("PaintCalculator"));
        QTRY_VERIFY(!f->loading());
        QVERIFY(project()->estimated());
        QCOMPARE(project()->rows->count(), 2);
        // The old estimate goes as soon as the text changes, without waiting for a new
        // calculation: the checks that follow run straight after it.
        project()->row(0)->areaInput->setText("20");
        QVERIFY(!project()->estimated());
        QVERIFY(project()->row(0)->resultText->text().isEmpty());
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), QString("PresetImageEdit"));
        QVERIFY(presets()->current()->surface(BackWall)->shade().painted);
        QVERIFY(f->click("presetEstimateButton"));
        f->clock.frame();
        QTRY_COMPARE(f->currentPage(), QString("PaintCalculator"));
        // The typed 20 must win over the preset's 11.8, also after the trip back to the room.
        QCOMPARE(project()->row(0)->areaInput->text(), QString("20"));
        QTRY_VERIFY(!f->loading());
        // The project is booked a second time, with no estimate asked for after the area changed.
        // The form still holds text, so the description must not replace it.
        sr()->BookProject();
        // What the user wrote is theirs.
        QCOMPARE(sr()->sr_details->text(), QString("Please come on Friday"));
    }

    // The request carries shades and estimate; the picture follows, raw, to the job's id.
    void sendsShadesEstimateAndPicture()
    {
        bookALivingRoom();
        sr()->RequestServiceButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        QCOMPARE(f->currentPage(), QString("ExpressPainting"));
        const json body = lastRequestBody();
        // A shade travels as surface and code only, in row order. Name and colour are not sent.
        QCOMPARE(body["shades"], json::parse(R"([{"surface":"Back wall","code":"CR2031"},{"surface":"Ceiling","code":"WH1000"}])"));
        QCOMPARE(body["estimate"]["rows"].size(), size_t(2));
        QCOMPARE(body["estimate"]["rows"][0]["code"], "CR2031");
        QCOMPARE(body["estimate"]["rows"][0]["area"], 11.8);
        // The total is the sum of the rows. The back wall's 128 feet take 2 packs, 4220, and the
        // ceiling's 227 take 3 packs, 5970, so the request carries 10190.
        QCOMPARE(body["estimate"]["total"].get<double>(),
                 body["estimate"]["rows"][0]["price"].get<double>() + body["estimate"]["rows"][1]["price"].get<double>());
        // Follows from the inactive campaign that init() scripts.
        QCOMPARE(body["IsCampaignLead"], false);
        const auto uploads = server.requests("POST", RequestPath + "/req-77/picture");
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads[0].header("Content-Type"), QByteArray("image/jpeg"));
        QCOMPARE(uploads[0].header("Authorization"), QByteArray("bearer tok-rahim"));
        QImage sent;
        QVERIFY(sent.loadFromData(uploads[0].body, "JPEG"));
        // A picture within the limit goes at its full size. Decoding the body also shows that it
        // is the bare JPEG and not a form wrapped around it.
        QCOMPARE(sent.size(), project()->picture->picture().size());

        // A picture too large for the server's limit goes smaller, never over it.
        QImage noise(1440, 3200, QImage::Format_RGB32);
        // Noise hardly compresses as JPEG, which makes a picture of this size exceed the limit.
        // The fixed seed gives the same pixels on every run, and the unsigned arithmetic may wrap
        // freely.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
        project()->SetPicture(noise);
        const QByteArray jpeg = project()->PictureJpeg();
        // The limit is 2 MiB, 2097152 bytes. An empty result would also be small enough, so it is
        // ruled out first.
        QVERIFY(!jpeg.isEmpty() && jpeg.size() <= 2 * 1024 * 1024);
        QVERIFY(sent.loadFromData(jpeg, "JPEG"));
        // The picture is fitted by lowering its dimensions, not by compression alone.
        QVERIFY(sent.width() < noise.width());
    }

    // Whatever happens to the picture, the request stands or can be sent again, and nothing
    // the user chose is lost.
    void pictureFailures_data()
    {
        QTest::addColumn<QByteArray>("requestAnswer");
        QTest::addColumn<int>("uploadStatus");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("uploads");
        const QByteArray current = envelopeOf(job(true));
        const QString notAttached = "Your Request has been accepted. Please wait for confirmation.\n\nThe picture could not be attached";
        // This row's picture route would answer 200, yet no upload may reach it: the missing key
        // alone decides.
        QTest::newRow("old server: the job has no pictureUrl") << envelopeOf(job(false)) << 200 << false << notAttached << 0;
        // The three refusals behave alike: one attempt, no retry, and a note added to the message
        // that the request was accepted.
        QTest::newRow("old server: no picture route") << current << 404 << false << notAttached << 1;
        QTest::newRow("method not allowed") << current << 405 << false << notAttached << 1;
        QTest::newRow("too big") << current << 413 << false << notAttached << 1;
        // A lost connection is different from a refusal, as trying again can help. The message
        // therefore differs and the user stays on the form.
        QTest::newRow("offline while uploading") << current << 0 << true
                                                 << "Your request has been accepted, but its picture could not be sent." << 0;
    }
    void pictureFailures()
    {
        QFETCH(QByteArray, requestAnswer);
        QFETCH(int, uploadStatus);
        QFETCH(bool, offline);
        QFETCH(QString, expected);
        QFETCH(int, uploads);
        // Set before booking, in place of the answers from init(), so the first send already meets
        // them.
        server.on("POST", RequestPath, 200, requestAnswer);
        if (offline)
            server.on("POST", RequestPath + "/req-77/picture", ScriptedHttpServer::Fault::Close);
        else
            server.on("POST", RequestPath + "/req-77/picture", uploadStatus, R"({"status":"Error"})");
        bookALivingRoom();
        sr()->RequestServiceButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(f->message(), expected);
        // A connection closed under it is tried once more by the network stack itself.
        const int tried = pictureUploads();
        // A refusal must match the expected count exactly, while a closed connection only has to
        // show that an upload was tried. The real number is kept in tried for the check after the
        // retry.
        QVERIFY(offline ? tried >= 1 : tried == uploads);
        QCOMPARE(server.requests("POST", RequestPath).size(), 1);
        // Nothing chosen is lost.
        QVERIFY(project()->hasPicture());
        QCOMPARE(project()->rows->count(), 2);
        QVERIFY(project()->estimated());
        // Each run of characters other than letters becomes one hyphen, which makes the row's name
        // fit for a file: "old server: no picture route" turns into "old-server-no-picture-route".
        f->screenshot(QString("project-picture-") + QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-zA-Z]+"), "-"));
        if (!offline) {
            QCOMPARE(f->currentPage(), QString("ExpressPainting"));
            return;
        }
        // "Try again" sends the picture again (not the request) once the server is back.
        QCOMPARE(f->currentPage(), QString("ServiceRequisition"));
        server.on("POST", RequestPath + "/req-77/picture", 200, envelopeOf(job(true, "/api/services/requests/req-77/picture")));
        box()->button1->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        // Measured against the attempts already made, so that the network stack's own repeat does
        // not matter. Exactly one more upload, with the number of requests still 1, shows that the
        // job was not booked twice.
        QCOMPARE(pictureUploads(), tried + 1);
        QCOMPARE(server.requests("POST", RequestPath).size(), 1);
        QCOMPARE(f->currentPage(), QString("ExpressPainting"));
    }

    // A refused or unreachable request keeps the form, the project and its picture.
    void requestFailureKeepsEverything_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::newRow("refused") << false;
        QTest::newRow("offline") << true;
    }
    void requestFailureKeepsEverything()
    {
        QFETCH(bool, offline);
        if (offline)
            server.on("POST", RequestPath, ScriptedHttpServer::Fault::Close);
        else
            server.on("POST", RequestPath, 400,
                      R"({"status":"Error","errors":[{"propertyName":"shades","errorList":["CR2031 is not a shade of the catalogue"]}]})");
        bookALivingRoom();
        // Read before sending, so the comparison below proves that the failure left the text
        // alone.
        const QString details = sr()->sr_details->text();
        sr()->RequestServiceButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        // The server's own words are shown, taken from the error list. For the closed connection
        // only the presence of a message is checked.
        if (!offline)
            QCOMPARE(f->message(), QString("<color=yellow>CR2031 is not a shade of the catalogue</color>"));
        // Without an accepted request there is no job id to attach a picture to.
        QCOMPARE(pictureUploads(), 0);
        QCOMPARE(f->currentPage(), QString("ServiceRequisition"));
        QCOMPARE(sr()->sr_details->text(), details);
        QVERIFY(project()->hasPicture() && project()->estimated());
    }

    // A removed picture is not sent; a plain request from the landing page carries no project.
    void removedPictureAndPlainRequests()
    {
        bookALivingRoom();
        // Removes the picture alone. The shades remain and must still be in the request.
        QVERIFY(f->click("srRemovePicture"));
        QVERIFY(!project()->hasPicture());
        QTRY_VERIFY(!f->item("srProjectThumbnail")->isVisible());
        sr()->RequestServiceButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        QCOMPARE(pictureUploads(), 0);
        QVERIFY(lastRequestBody().contains("shades"));
        // Booked: the next request does not carry the project unless booked again.
        QVERIFY(!sr()->withProject());

        // Another account: the project and the attachment leave with the first one.
        hub()->authenticationManager->SetUserInfo(std::nullopt);
        // The user is cleared first, so whatever listens to this signal already finds nobody
        // signed in.
        emit hub()->authenticationManager->accountChanged();
        QVERIFY(project()->empty());
        QVERIFY(!sr()->withProject());
        f->app->pageManager->ShowRequestServicePage();
        sr()->sr_details->setText("Paint my stairs");
        // With the account gone, the name and phone number are typed in by hand.
        sr()->sr_fullName->setText("Karim");
        sr()->sr_phoneNumber->setText("01722222222");
        sr()->districtsOfSR_dropdown->setValue(1);
        sr()->RequestServiceButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        // This looks at the second request. Had it not been sent, the last body would still be the
        // first one, which contains shades, and the check would fail.
        QVERIFY(!lastRequestBody().contains("shades"));
        QVERIFY(!lastRequestBody().contains("estimate"));
    }

    // The work's page shows the picture (read with the session's token) and the shades; a
    // picture address off the server is not followed.
    void workPageShowsPictureAndShades_data()
    {
        QTest::addColumn<QString>("pictureUrl");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("on the server") << "/api/services/requests/req-77/picture" << true;
        QTest::newRow("another host") << "http://example.net/steal" << false;
        // It begins with a slash like a path on the server but names another host, so testing for
        // a leading slash would not be enough to tell them apart.
        QTest::newRow("scheme-relative") << "//example.net/steal" << false;
    }
    void workPageShowsPictureAndShades()
    {
        QFETCH(QString, pictureUrl);
        QFETCH(bool, fetched);
        QImage picture(90, 160, QImage::Format_RGB32);
        picture.fill(QColor(232, 220, 196));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        server.on("GET", RequestPath + "/req-77/picture", 200, png, "image/png");
        // The list holds one job, and its pictureUrl is the address under test. The picture route
        // above answers in every row, so only the application's choice decides whether it is read.
        server.on("GET", RequestPath, 200, envelopeOf(json::array({job(true, pictureUrl.toStdString())})));
        f->app->pageManager->ShowPage("ExpressPainting", true);
        auto *works = hub()->expressPaintingController;
        QTRY_VERIFY(works->sr_WorkContentPanel->count() == 1 && !f->loading());
        works->sr_WorkContentPanel->itemAt<IndividualWorkManager>(0)->button->click();
        // A work without leads yet opens for its picture and shades.
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));
        auto *leads = hub()->leadsManager;
        QCOMPARE(leads->jobShades->count(), 1);
        QCOMPARE(leads->jobShades->itemAt<JobShadeRow>(0)->text->text(), QString("Back wall: CR2031 Creamy Linen"));
        QCOMPARE(leads->jobShades->itemAt<JobShadeRow>(0)->swatch->color(), QColor("#E8DCC4"));
        // Asks the server's record anew at each call, so it also sees reads that arrive later.
        const auto reads = [this] { return server.requests("GET", RequestPath + "/req-77/picture"); };
        if (!fetched) {
            // One frame gives the page the chance to start a download before its absence is
            // checked.
            f->clock.frame();
            QVERIFY(!leads->jobPicture->hasPicture());
            QVERIFY(reads().isEmpty());
            return;
        }
        // The picture arrives after the page has opened, so this has to wait, while the shades
        // above were there at once.
        QTRY_VERIFY(leads->jobPicture->hasPicture());
        QCOMPARE(leads->jobPicture->picture().size(), picture.size());
        // The picture is not public to the page: it is read with the same session token as the
        // other calls of the signed-in user.
        QCOMPARE(reads().first().header("Authorization"), QByteArray("bearer tok-rahim"));
        QTRY_VERIFY(f->item("workPicture") && f->item("workPicture")->isVisible());
        f->screenshot("project-work-page");
    }
};

// Creates the Qt application and runs the private slots. Since the class with Q_OBJECT is defined
// in a .cpp, its generated moc code has to be included at the end, after the class is complete.
QTEST_MAIN(tst_PaintProject)
#include "tst_paintproject.moc"
