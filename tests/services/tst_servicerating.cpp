// The rating page against the scripted server: stars, the submit rule, the rating body and the
// server's answers; payslip downloads and browser links; PayslipUI's buttons; the rating page,
// the payslip sheet and the document view in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/ErrorLogger.h"
#include "net/FileDownloader.h"
#include "net/FilePaths.h"
#include "services/DocumentViewer.h"
#include "services/LeadRatingController.h"
#include "services/PayslipUI.h"
#include "services/ServiceDocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QBuffer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

namespace {

// Depth-first search by objectName that tests root itself before its descendants and returns the
// first match, or null when nothing matches. It follows childItems(), the visual tree, rather than
// QObject children. The root is dereferenced at once, so it must not be null.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

const QString RatingPath = QStringLiteral("/api/services/rating");

// The url is relative to the asset base: with a base of ".../files", "payslips/77-a.pdf" is
// fetched and opened as ".../files/payslips/77-a.pdf". The guid ends up in the saved file's name
// and the package id in the labels.
PaymentSlipUrl slip(const QString &package, const QString &guid, const QString &url)
{
    PaymentSlipUrl s;
    s.lqhPackageId = package;
    s.lqhLeadDetailGuid = guid;
    s.reportUrl = url;
    return s;
}

// Builds a work with a single child lead whose status is COMPLETED. The slips are taken by value
// and moved in, so a caller that passes a named vector keeps its own copy, as payslipRefusals()
// does.
ServiceData finishedWork(const QString &workId, std::vector<PaymentSlipUrl> slips)
{
    ServiceData w;
    w.workId = workId;
    ChildLeadModel l;
    l.Status = "COMPLETED";
    w.serviceRequisitionDetails = std::vector<ChildLeadModel>{l};
    w.paymentSlipUrl = std::move(slips);
    return w;
}

// A two-page PDF, as the file server holds them.
QByteArray makePdf(const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit is one point, so an A4 page is about 595 by 842 units
    // and the rectangles below, which end at x = 540, fit its width. It has to be set before the
    // painter opens the writer.
    writer.setResolution(72);
    QPainter p(&writer);
    p.setFont(QFont("DejaVu Sans", 24));
    p.drawText(QRect(40, 40, 500, 60), title);
    p.setFont(QFont("DejaVu Sans", 14));
    p.drawText(QRect(40, 120, 500, 40), "Amount: 18500 BDT");
    writer.newPage();
    p.drawText(QRect(40, 40, 500, 40), "Page two");
    // Ending the painter makes the writer finish the document, so bytes holds a complete PDF
    // before it is returned.
    p.end();
    return bytes;
}

} // namespace

// The scripted server lives as long as the test object, while the app fixture is built anew in
// init() and destroyed in cleanup() for each test and each data row. Most tests drive the
// view-models directly and read the outcome from the fixture (message, loading state, current
// page, opened URLs) and from the requests the server recorded; the last three also load QML.
class tst_ServiceRating : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<AppFixture> f;

    LeadRatingController *rating() const { return f->app->hub->leadRatingController; }
    PayslipUI *payslips() const { return f->app->hub->payslipUi; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // Takes ratings from 1 to 5, with 0 meaning that the row is left untouched. Stars are indexed
    // from zero, so rate(4, 5, 3) clicks star(3), star(4) and star(2).
    void rate(int consultant, int painter, int service)
    {
        if (consultant)
            rating()->colorConsultantRating->star(consultant - 1)->button->click();
        if (painter)
            rating()->painterRating->star(painter - 1)->button->click();
        if (service)
            rating()->serviceRating->star(service - 1)->button->click();
    }
    // Downloads need both the event loop and the fixture's clock to move, so each pass handles
    // events for up to 5 ms and then steps one frame. It gives up after 15 seconds, and the result
    // tells whether the downloads really ended or the time ran out.
    bool runDownloads()
    {
        QElapsedTimer t;
        t.start();
        while (FileDownloader::Instance->runningDownloads() > 0 && t.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            f->clock.frame();
        }
        return FileDownloader::Instance->runningDownloads() == 0;
    }
    // Sends a real mouse click to the centre of the item, converted to scene coordinates, so the
    // item has to be visible and laid out. A failed check here returns from this helper only: the
    // test is marked as failed, but the calling function goes on.
    void click(const QString &name)
    {
        QQuickItem *it = f->item(name);
        QVERIFY2(it && it->isVisible(), qPrintable(name));
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }

private slots:
    void init()
    {
        // The server outlives the single test, so its record is emptied first; later checks such
        // as requests().isEmpty() and requests(...).first() count on that.
        server.clearRequests();
        // The works view an accepted rating opens.
        server.on("GET", "/api/services/requests", 200, R"({"status":"OK","data":[]})");
        // The server's address is known only at run time, so both base URLs are written into a
        // copy of the offline configuration before the fixture is built from it. The API sits
        // under /api and the files under /files, which is why the scripted paths carry those
        // prefixes.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.baseUrl("/files").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // Most tests here never call f->start(), so the message box and the error logger are
        // started on their own.
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
    }
    void cleanup() { f.reset(); }

    // Clicking the star at index 2 gives a rating of 3 and paints stars 0 to 2 white and the other
    // two grey. A later click on a lower star brings the rating down again, so the row is not
    // limited to growing.
    void stars()
    {
        RatingButtonLogic *row = rating()->painterRating;
        QCOMPARE(row->StarPanel->count(), 5);
        QCOMPARE(row->Rating(), 0);
        // The spy is attached before the first click, and the count of 1 shows that one click
        // emits the signal once although three stars change colour.
        QSignalSpy rated(row, &RatingButtonLogic::OnRate);
        row->star(2)->button->click();
        QCOMPARE(row->Rating(), 3);
        QCOMPARE(rated.size(), 1);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(row->star(i)->image->color(), i < 3 ? QColor(Qt::white) : QColor::fromRgbF(0.5f, 0.5f, 0.5f));
        row->star(0)->button->click();
        QCOMPARE(row->Rating(), 1);
        QCOMPARE(row->star(1)->image->color(), QColor::fromRgbF(0.5f, 0.5f, 0.5f));
    }

    // Zero stands for a row that was not rated. Two rows leave out exactly one rating, the last or
    // the first, and the final row shows that the lowest rating, 1, counts as given.
    void submitRule_data()
    {
        QTest::addColumn<int>("consultant");
        QTest::addColumn<int>("painter");
        QTest::addColumn<int>("service");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("none") << 0 << 0 << 0 << false;
        QTest::newRow("two of three") << 4 << 5 << 0 << false;
        QTest::newRow("first missing") << 0 << 2 << 2 << false;
        QTest::newRow("all three") << 4 << 5 << 3 << true;
        QTest::newRow("all ones") << 1 << 1 << 1 << true;
    }
    void submitRule()
    {
        QFETCH(int, consultant);
        QFETCH(int, painter);
        QFETCH(int, service);
        QFETCH(bool, enabled);
        rate(consultant, painter, service);
        QCOMPARE(rating()->SubmitButton->interactable(), enabled);
    }

    // The server's text is shown when the first error entry carries one, as in "Already rated".
    // The last three rows each lack it in another way (no body, no error entry, an empty message)
    // and all fall back to "Server Error".
    void ratingBodyAndAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted") << 201 << envelope(R"({"workId":"W"})")
                                  << "Your Rating has been successfuly received. Thank you for using tovira quellix.";
        QTest::newRow("already rated") << 409
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"workId","errorList":["Already rated"]}]})")
            << "Already rated";
        QTest::newRow("empty body") << 500 << QByteArray() << "Server Error";
        QTest::newRow("no error entry") << 400 << QByteArray(R"({"errors":[]})") << "Server Error";
        QTest::newRow("empty message") << 400 << QByteArray(R"({"errors":[{"errorList":[""]}]})") << "Server Error";
    }
    void ratingBodyAndAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server.on("POST", RatingPath, status, body);
        rating()->Initializer(finishedWork("W", {}));
        QCOMPARE(f->currentPage(), QString("ServiceRating"));
        rate(4, 5, 3);
        rating()->SubmitButton->click();
        // Checked before the event loop runs again, so the answer cannot have been handled yet and
        // the loading state must come from the click itself.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        const auto sent = Records::json::parse(server.requests("POST", RatingPath).first().body.toStdString());
        // The comparison covers the order of the fields as well as their values: workId comes
        // before colorConsultantRating, which is not alphabetical, so the JSON type has to keep
        // insertion order.
        QCOMPARE(QString::fromStdString(sent.dump()),
                 QString(R"({"workId":"W","colorConsultantRating":4,"painterRating":5,"serviceRating":3})"));
        QCOMPARE(f->message(), expected);
        // The rows use 201, 400, 409 and 500, so a test against 300 is enough to tell success from
        // failure. A refusal leaves the user on the rating page, where the rating can be sent
        // again.
        const bool ok = status < 300;
        QCOMPARE(box()->icon->source(), box()->stateIcons.value(ok ? "success" : "error"));
        QCOMPARE(f->currentPage(), ok ? QString("ExpressPainting") : QString("ServiceRating"));
        // The stars stay as they were.
        QCOMPARE(rating()->painterRating->Rating(), 5);
    }

    // Follows one slip from the server to the disk. Work "77" with guid "G" is saved as
    // Services/77/G_payslip.pdf under the base path, while the message names only the folder.
    void payslipDownload()
    {
        server.on("GET", "/files/payslips/77-a.pdf", 200, "%PDF-1.4 slip");
        rating()->Initializer(finishedWork("77", {slip("PKG-7701", "G", "payslips/77-a.pdf")}));
        QCOMPARE(rating()->Payslips->count(), 1);
        rating()->DownloadPayslipButton->click();
        QVERIFY(f->loading());
        QVERIFY(runDownloads());
        QVERIFY(!f->loading());
        const QString folder = QDir(FilePaths::basePath).filePath("Services/77");
        QCOMPARE(f->message(), "Saved file at " + folder);
        QCOMPARE(readFile(QDir(folder).filePath("G_payslip.pdf")), QByteArray("%PDF-1.4 slip"));
        QVERIFY(rating()->Payslips->itemAt<ServiceDocument>(0)->OpenButton->visible());
        // The browser button opens the slip's web address, not the saved copy. The list of opened
        // URLs must hold exactly this one, so the download before it opened nothing.
        rating()->PayslipBrowserButton->click();
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl(server.baseUrl("/files/payslips/77-a.pdf"))});
    }

    // The work id and the guid become parts of a file path, so values that climb out of the
    // folder, are absolute or are empty must be refused. QString() is null and stands for a work
    // without slips, whereas "" is empty but not null and makes a slip with an empty guid.
    void payslipRefusals_data()
    {
        QTest::addColumn<QString>("workId");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no slips") << "77" << QString() << "Critical Server Error! No file found";
        QTest::newRow("climbing work") << "../77" << "G" << "Critical Server Error! The document has a name that can not be saved";
        QTest::newRow("absolute work") << "/tmp/77" << "G" << "Critical Server Error! The document has a name that can not be saved";
        QTest::newRow("climbing guid") << "77" << "../../G" << "Critical Server Error! The document has a name that can not be saved";
        QTest::newRow("empty guid") << "77" << "" << "Critical Server Error! The document has a name that can not be saved";
    }
    void payslipRefusals()
    {
        QFETCH(QString, workId);
        QFETCH(QString, guid);
        QFETCH(QString, expected);
        std::vector<PaymentSlipUrl> slips;
        if (!guid.isNull())
            slips.push_back(slip("PKG", guid, "payslips/x.pdf"));
        rating()->Initializer(finishedWork(workId, slips));
        rating()->DownloadPayslipButton->click();
        QCOMPARE(f->message(), expected);
        QVERIFY(!f->loading());
        QCOMPARE(FileDownloader::Instance->runningDownloads(), 0);
        // One pass of the event loop gives a request that was wrongly issued the chance to reach
        // the server before its record is checked. The refusal must also come before the folder
        // for the works is created.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
        QVERIFY(!QDir(FilePaths::leadFolder).exists());
        // Without a slip the browser button has no address to open and must give the same message
        // as the download button.
        if (slips.empty()) {
            box()->Hide();
            rating()->PayslipBrowserButton->click();
            QCOMPARE(f->message(), expected);
            QVERIFY(f->system.opened.isEmpty());
        }
    }

    // There is one button per slip, in the order given and labelled with the package id; button 1
    // therefore opens payslips/2.pdf. Each showing replaces the earlier buttons instead of adding
    // to them. An empty list removes the buttons but still shows the sheet, which closes through
    // Hide().
    void payslipButtons()
    {
        payslips()->ShowPayslip({slip("PKG-1", "a", "payslips/1.pdf"), slip("PKG-2", "b", "payslips/2.pdf"),
                                 slip("PKG-3", "c", "payslips/3.pdf")});
        QVERIFY(payslips()->PayslipRoot->visible());
        QCOMPARE(payslips()->ButtonParent->count(), 3);
        QStringList labels;
        for (int i = 0; i < 3; ++i)
            labels << payslips()->ButtonParent->itemAt<ui::Button>(i)->text();
        QCOMPARE(labels, (QStringList{"PKG-1", "PKG-2", "PKG-3"}));
        payslips()->ButtonParent->itemAt<ui::Button>(1)->click();
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl(server.baseUrl("/files/payslips/2.pdf"))});
        payslips()->ShowPayslip({slip("PKG-9", "z", "payslips/9.pdf")});
        QCOMPARE(payslips()->ButtonParent->count(), 1);
        QCOMPARE(payslips()->ButtonParent->itemAt<ui::Button>(0)->text(), QString("PKG-9"));
        payslips()->ShowPayslip({});
        QCOMPARE(payslips()->ButtonParent->count(), 0);
        QVERIFY(payslips()->PayslipRoot->visible());
        payslips()->Hide();
        QVERIFY(!payslips()->PayslipRoot->visible());
    }

    void pagesInQml()
    {
        // Only the first slip's file is scripted. The second slip is there to give the list a
        // second row, payslipRow1, and is never downloaded.
        server.on("GET", "/files/payslips/10002-a.pdf", 200, makePdf("Payment slip PKG-1000201"));
        server.on("POST", RatingPath, 201, envelope(R"({"workId":"10002"})"));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        rating()->Initializer(finishedWork("10002", {slip("PKG-1000201", "G1", "payslips/10002-a.pdf"),
                                                     slip("PKG-1000202", "G2", "payslips/10002-b.pdf")}));
        QTRY_VERIFY(f->item("ratingSubmit"));
        QVERIFY(!f->item("ratingSubmit")->isEnabled());
        // Item names count stars from zero too, so consultantRatingStar3 is the fourth star and
        // gives the rating 4 checked below.
        click("consultantRatingStar3");
        click("painterRatingStar4");
        click("serviceRatingStar2");
        QCOMPARE(rating()->colorConsultantRating->Rating(), 4);
        QTRY_VERIFY(f->item("ratingSubmit")->isEnabled());
        QTRY_VERIFY(f->item("payslipRow1"));
        f->screenshot("service-rating");

        // A slip the file server holds: downloaded, then read in the app.
        rating()->Initializer(finishedWork("10002", {slip("PKG-1000201", "G1", "payslips/10002-a.pdf")}));
        click("payslipDownload");
        QVERIFY(runDownloads());
        QTRY_VERIFY(box()->isShown());
        QVERIFY(f->message().startsWith("Saved file at"));
        box()->Hide();
        QTRY_VERIFY(f->item("payslipRow0Open") && f->item("payslipRow0Open")->isVisible());
        click("payslipRow0Open");
        QTRY_COMPARE(f->currentPage(), QString("DocumentView"));
        // The page count matches the two pages drawn by makePdf(), so this also waits until the
        // document has been loaded.
        QTRY_COMPARE(f->item("documentPages")->property("text").toString(), QString("Page 1 of 2"));
        QCOMPARE(f->item("documentTitle")->property("text").toString(), QString("PKG-1000201"));
        // Let the pages render before the picture is taken.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        f->screenshot("document-view");
        click("documentZoomIn");
        click("documentShare");
        QCOMPARE(f->system.shared.size(), 1);
        QVERIFY(f->system.shared.first().first.endsWith("Services/10002/G1_payslip.pdf"));
        click("documentOpenExternally");
        // Opening externally hands over the downloaded file as a local URL, unlike the browser
        // button on the rating page, which uses the server's address.
        QCOMPARE(f->system.opened.last(), QUrl::fromLocalFile(QDir(FilePaths::leadFolder).filePath("10002/G1_payslip.pdf")));

        // Back on the rating page, the rating goes out.
        f->app->pageManager->OnBackButtonPressed();
        QTRY_COMPARE(f->currentPage(), QString("ServiceRating"));
        // The stars were clicked before the second Initializer() call and before the visit to the
        // document view. The rating can go out only if they were kept through both.
        click("ratingSubmit");
        QTRY_COMPARE(f->currentPage(), QString("ExpressPainting"));
    }

    // The two failures show at different moments. A file that does not exist is refused at once
    // and the current page stays. A file that exists opens the document view first, and the
    // message follows when its content turns out not to be a PDF, which is why that check is
    // retried.
    void unreadableOrMissingDocument()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->hub->documentViewer->Open(QDir(FilePaths::leadFolder).filePath("77/none.pdf"), "Missing");
        QCOMPARE(f->message(), QString("The document has not been downloaded yet"));
        QCOMPARE(f->currentPage(), QString("Splash"));
        box()->Hide();
        // A captive portal's page saved under a PDF name.
        QVERIFY(QDir().mkpath(QDir(FilePaths::leadFolder).filePath("77")));
        const QString portal = QDir(FilePaths::leadFolder).filePath("77/G_payslip.pdf");
        writeFile(portal, "<html><body>Please sign in to the Wi-Fi</body></html>");
        f->app->hub->documentViewer->Open(portal, "PKG-7701");
        QCOMPARE(f->currentPage(), QString("DocumentView"));
        QTRY_COMPARE(f->message(), QString("This document can not be shown. Please download it again."));
    }

    // Hosts PayslipView in a small window of its own with a separate engine, bound to
    // Hub.payslipUi. ShowPayslip() is called on the fixture's hub after the window exists, so the
    // buttons appear only if the view follows that same object.
    void payslipSheetInQml()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import QtQuick.Controls
            import Quellix
            ApplicationWindow {
                width: 412; height: 915; visible: true
                PayslipView { anchors.fill: parent; payslip: Hub.payslipUi; title: "Activity documents" }
            })", QUrl("qrc:/sheet.qml"));
        // Declared after the engine and the component, so the window is destroyed before the
        // engine it runs in.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        payslips()->ShowPayslip({slip("PKG-1000101", "a", "payslips/1.pdf"), slip("PKG-1000102", "b", "payslips/2.pdf")});
        QQuickItem *button = nullptr;
        // The buttons are created after ShowPayslip(), so the lookup is repeated until it
        // succeeds. The inner parentheses keep the assignment inside the macro's condition, and
        // the found pointer is used afterwards.
        QTRY_VERIFY((button = findItem(window->contentItem(), "payslipButton1")));
        QTRY_VERIFY(button->isVisible() && button->width() > 0);
        window->grabWindow().save(QDir(QStringLiteral(QUELLIX_SCREENSHOT_DIR)).filePath("payslip-sheet.png"));
        QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(20, 20)).toPoint());
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl(server.baseUrl("/files/payslips/2.pdf"))});
        QQuickItem *close = findItem(window->contentItem(), "payslipClose");
        QVERIFY(close);
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(QPointF(20, 20)).toPoint());
        QVERIFY(!payslips()->PayslipRoot->visible());
    }
};

QTEST_MAIN(tst_ServiceRating)
#include "tst_servicerating.moc"
