// From a painted room to a booked job against the reference server: sign in, paint the living
// room, estimate it with the server's products estimate, book painters, and find the job in
// "My works" with its shades and the picture read back from the server.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "location/LocationDataManager.h"
#include "net/FilePaths.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadsManager.h"
#include "services/ServiceRequisitionController.h"
#include "visualiser/PaintProject.h"
#include "visualiser/PaintSurface.h"
#include "visualiser/PresetPaintingController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QStandardPaths>
#include <QtTest>

// Drives one long scenario in a single test slot, where each step leans on the state the one
// before left in the app. The server starts once in initTestCase, and its addresses are then
// patched into the configuration from which the fixture is built. The painted surfaces become the
// project's rows, the rows give the estimate and the text of the request, and the booked job is
// read back from the server and compared with the project still held in memory. Waits poll a
// condition, since answers arrive asynchronously.
class tst_E2EPaintProject : public QObject
{
    Q_OBJECT

    ServerProcess server;
    // Built inside the test, because its configuration needs addresses that exist once the server
    // runs. Being declared after the server it is destroyed first, so the app goes while the
    // server still stands.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    PaintProject *project() const { return hub()->paintProject; }
    MessageBoxController *box() const { return f->app->messageBox; }
    template<class F>
    bool waitFor(F cond, int limitMs = 20000) { return f->waitFor(cond, limitMs); }
    // Puts the colour, its code and the permission to paint in place first and clicks last, so the
    // click finds a complete selection. The surface number is an index into the preset room on
    // show.
    void paint(int surface, const QString &code, QColor c)
    {
        hub()->ColorManager->setSelectedColor({float(c.redF()), float(c.greenF()), float(c.blueF()), 1});
        hub()->ColorManager->setSelectedColorShadeCode(code);
        hub()->ColorManager->setCanPaint(true);
        hub()->PresetPaintingController->current()->surface(surface)->button->click();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
    }

    void paintEstimateBookAndSeeTheJob()
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        // The server's own catalogue, so that the shades painted are the server's.
        QFile::remove(FilePaths::ToviraColorCodesJSON);
        QVERIFY(f->loadQml());
        f->start();
        QVERIFY(waitFor([this] { return hub()->ColorCodesController->catalogueSize() == 1500; }));
        f->clock.advance(3);

        auto *login = f->app->loginPageController;
        login->login_phoneNumber->setText(ServerProcess::kDemoPhone);
        login->login_password->setText(ServerProcess::kDemoPassword);
        login->SignIn();
        QVERIFY(waitFor([this] { return f->currentPage() == "Landing"; }));

        // The living room: creamy walls, a white ceiling.
        f->app->pageManager->ShowPage("PresetRooms", true);
        hub()->PresetPaintingController->PreparePresetImage(0);
        QVERIFY(waitFor([this] { return f->item("presetRoomImage") != nullptr; }));
        paint(0, "CR1701", QColor(236, 224, 200));
        paint(1, "CR1701", QColor(236, 224, 200));
        paint(3, "WH1000", QColor(250, 248, 242));
        f->clock.frame();
        f->screenshot("e2e-project-1-painted");
        QVERIFY(f->click("presetEstimateButton"));
        QVERIFY(waitFor([this] { return f->currentPage() == "PaintCalculator"; }));
        auto *calc = hub()->PaintCalculationManager;
        // The three rows compared next need the calculator's lists as well as the page, so the
        // wait covers both the page's loading state and the lists themselves.
        QVERIFY(waitFor([this, calc] { return !f->loading() && calc->surfaceTypes.size() >= 3 && !calc->surfaceConditions.empty(); }));
        QCOMPARE(project()->rows->count(), 3);
        // Rows follow the painted surfaces and not the surface numbers: 0, 1 and 3 were painted,
        // so surface 3, the ceiling, stands in row 2.
        QCOMPARE(project()->row(2)->shade.kind, project::SurfaceKind::Ceiling);
        QCOMPARE(project()->row(2)->areaInput->text(), QString("21"));

        calc->ProjectEstimateButton->click();
        // A message box ends the wait too. A refused estimate then fails at the next check with
        // the box's own text instead of running out the 20 seconds.
        QVERIFY(waitFor([this] { return !f->loading() && (project()->estimated() || box()->isShown()); }));
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(project()->row(i)->estimate->litres > 0);
            QVERIFY(project()->row(i)->estimate->price > 0);
        }
        f->screenshot("e2e-project-2-estimated");

        hub()->serviceRequisitionController->BookProject();
        auto *sr = hub()->serviceRequisitionController;
        // The dropdown's text is checked besides the list, because a list that has arrived does
        // not yet prove that the form shows a choice from it.
        QVERIFY(waitFor([sr, this] {
            return sr->ServiceTypesLoaded && !f->loading() && !hub()->LocationDataManager->Thanas.isEmpty()
                && !sr->thanasOfSR_dropdown->currentText().isEmpty();
        }));
        // "Living Room:" is 12 characters long, so this compares exactly the heading and leaves
        // the rest of the details free.
        QCOMPARE(sr->sr_details->text().left(12), QString("Living Room:"));
        QVERIFY(sr->sr_details->text().contains("walls CR1701"));
        f->screenshot("e2e-project-3-request");
        sr->RequestServiceButton->click();
        QVERIFY(waitFor([this] { return box()->isShown() && !f->loading(); }));
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        box()->Hide();

        // "My works": the new job, with what was chosen.
        QCOMPARE(f->currentPage(), QString("ExpressPainting"));
        auto *works = hub()->expressPaintingController;
        QVERIFY(waitFor([this, works] { return works->loaded() && !f->loading(); }));
        // The new job is recognised by its picture. If several rows had one the last would win,
        // and with none the pointer stays null and the check after the loop stops the test.
        IndividualWorkManager *job = nullptr;
        for (int i = 0; i < works->sr_WorkContentPanel->count(); ++i) {
            auto *w = works->sr_WorkContentPanel->itemAt<IndividualWorkManager>(i);
            if (!w->serviceData.pictureUrl.isEmpty())
                job = w;
        }
        QVERIFY(job);
        // A job without shades gives an empty list here, so the size check fails cleanly. That
        // check must precede shades[2], since a failed QCOMPARE leaves the slot before the index
        // is used.
        const auto shades = job->serviceData.shades.value_or(std::vector<JobShade>{});
        QCOMPARE(shades.size(), size_t(3));
        QCOMPARE(shades[2].code, QString("WH1000"));
        QVERIFY(shades[2].hex.startsWith('#'));
        job->button->click();
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));
        auto *leads = hub()->leadsManager;
        QVERIFY(waitFor([leads] { return leads->jobPicture->hasPicture(); }));
        // The server keeps the picture re-encoded, at the size it was sent.
        QCOMPARE(leads->jobPicture->picture().size(), project()->picture->picture().size());
        QCOMPARE(leads->jobShades->count(), 3);
        QVERIFY(waitFor([this] { return f->item("workPicture") && f->item("workPicture")->isVisible(); }));
        f->screenshot("e2e-project-4-work-page");
    }
};

QTEST_MAIN(tst_E2EPaintProject)
#include "tst_e2e_paintproject.moc"
