// A page whose list failed to load: it shows a retry where the list would be, the retry asks
// again, and opening the page again asks again too. The real pages, offscreen, against the
// scripted server.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "TestData.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "services/FAQLoader.h"

#include <QFile>
#include <QQuickItem>
#include <QtTest>

// Opens a page whose list request is scripted to fail with status 500, then asks for the list
// twice more: by reopening the page, which fails again, and by the retry button, which succeeds.
// Requests counted at the server show that each of the two asks exactly once. The same steps run
// for the FAQ and the shade catalogue, with the page, path, retry item and answer taken from the
// data rows.
class tst_Retry : public QObject
{
    Q_OBJECT

private slots:
    void failedListOffersRetry_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("retry");
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("questions") << "FAQ" << "/api/faq/general" << "faqRetry"
                                   << envelope(R"([{"id":1,"questionTitle":"Q","questionAnswer":"A","sequence":1}])");
        QTest::newRow("shade catalogue")
            << "ColorOfHappiness" << "/api/shades/catalogue" << "catalogueRetry"
            << envelope(R"([{"id":1,"shadeSequence":"1","shadeCode":"A1","r":"10","g":"20","b":"30","isDeleted":false,"isActive":true}])");
    }
    void failedListOffersRetry()
    {
        QFETCH(QString, page);
        QFETCH(QString, path);
        QFETCH(QString, retry);
        QFETCH(QByteArray, list);
        ScriptedHttpServer srv;
        srv.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":false}})");
        srv.on("GET", path, 500, QByteArray());
        AppFixture f(AppFixture::configFor(srv));
        QFile::remove(FilePaths::ToviraColorCodesJSON); // the catalogue comes from the server here
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        FAQLoader *faq = f.app->hub->faqLoader;
        ColorCodesController *shades = f.app->hub->ColorCodesController;
        auto listed = [&] { return page == "FAQ" ? faq->entries()->count() : shades->catalogueSize(); };
        auto asked = [&] { return srv.requests("GET", path).size(); };
        // Running requests are helper objects parented to their loader, so neither loader having
        // such a child means nothing is under way.
        auto settled = [&] {
            return faq->findChildren<EventDrivenHelperBase *>().isEmpty()
                && shades->findChildren<EventDrivenHelperBase *>().isEmpty();
        };

        f.app->pageManager->ShowPage(page, true);
        QTRY_VERIFY(f.item(retry) && f.item(retry)->isVisible());
        // The first failure must be over before the requests are counted, or a late one would be
        // mistaken for the reopening.
        QTRY_VERIFY(settled() && !f.loading());
        QCOMPARE(listed(), 0);
        f.app->messageBox->Hide();
        f.screenshot("retry-" + retry);

        // Opening the page again asks again.
        const qsizetype before = asked();
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.app->pageManager->ShowPage(page, true);
        QTRY_COMPARE(asked(), before + 1);
        // The second failure brings up its own message. It is awaited and hidden here so that it
        // can't appear later, over the retry button that is about to be clicked.
        QTRY_VERIFY(settled() && f.app->messageBox->isShown());
        f.app->messageBox->Hide();
        QTRY_VERIFY(f.item(retry)->isVisible());

        // The visible retry asks again, and the list that comes replaces it.
        srv.on("GET", path, 200, list);
        QVERIFY(f.click(retry + "Button"));
        // Each scripted list holds one entry, so 1 means that the new answer was parsed and
        // stored.
        QTRY_COMPARE(listed(), 1);
        // One request for the reopening and one for the button; a higher count would mean that a
        // click asked twice.
        QCOMPARE(asked(), before + 2);
        QTRY_VERIFY(!f.item(retry)->isVisible());
        QVERIFY(!f.loading());
        f.screenshot("retry-" + retry + "-loaded");
    }
};

QTEST_MAIN(tst_Retry)
#include "tst_retry.moc"
