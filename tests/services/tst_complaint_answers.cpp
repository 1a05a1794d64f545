// The user's complaints with the staff's answers on the complaint page: read each time the page
// is shown, shown as plain text, kept when a later read fails, never asked for by a guest.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "services/ComplaintAnswers.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

namespace {
// The same constant scripts the answer and counts the requests, so the counts refer to exactly the
// route that was scripted.
const QString ListPath = QStringLiteral("/api/complaints");
// The order matters: tests read the answered complaint at index 0 and the open one at index 1. The
// first carries markup in its details for the plain text check; the second has an empty answer and
// a null date.
const QByteArray Two = R"([
 {"id":7,"complainType":2,"complainTypeName":"Shade mismatch","complainDetails":"The <b>wall</b> looks darker",
  "status":"ANSWERED","answer":"A consultant visits on Sunday.","created":"2026-12-30T10:00:00","answered":"2026-12-31T09:00:00"},
 {"id":6,"complainType":4,"complainTypeName":"Delay in service","complainDetails":"Nobody came",
  "status":"OPEN","answer":"","created":"2026-12-28T08:00:00","answered":null}])";
} // namespace

// The scripted server lives through all the tests, while init() gives each test a new app. The
// tests call start() themselves, because one of them has to load the QML before it and another
// turns the user into a guest right after it.
class tst_ComplaintAnswers : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<AppFixture> f;

    ComplaintAnswers *answers() const { return f->app->hub->complaintAnswers; }
    // Going to Landing first makes each call a new showing of the Complaints page, which is what
    // the tests expect to set off one read of the list.
    void show()
    {
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("Complaints", true);
    }

private slots:
    void init()
    {
        // The server outlives a single test; without this the exact request counts would include
        // those of the test before.
        server.clearRequests();
        server.on("GET", "/api/complaints/types", 200, envelope(R"([{"value":2,"text":"Shade mismatch"}])"));
        server.on("GET", "/api/app/hotline", 200, envelope(R"({"id":1,"freeCallNumber":"08000868472"})"));
        // Scripted anew for each test, because some tests put a failure or a paging handler in its
        // place.
        server.on("GET", ListPath, 200, envelope(Two));
        server.on("GET", "/api/campaign/current", 200, R"({"data":{"isCampaignActive":false}})");
        f = std::make_unique<AppFixture>(AppFixture::configFor(server));
    }
    void cleanup() { f.reset(); }

    void readEachShowingAndKeptOnFailure()
    {
        f->start();
        show();
        QTRY_COMPARE(answers()->complaints().size(), 2);
        const QVariantMap first = answers()->complaints().at(0).toMap();
        QCOMPARE(first.value("answer").toString(), QString("A consultant visits on Sunday."));
        // Only the day is kept of the created time: 2026-12-30T10:00:00 becomes 2026-12-30.
        QCOMPARE(first.value("date").toString(), QString("2026-12-30"));
        QCOMPARE(answers()->complaints().at(1).toMap().value("status").toString(), QString("OPEN"));

        server.on("GET", ListPath, 500, R"({"message":"down"})");
        show();
        // One request for each showing makes 2. Waiting for that count proves the second read was
        // sent, so the complaints are not there merely because nobody asked again.
        QTRY_COMPARE(int(server.requests("GET", ListPath).size()), 2);
        QCOMPARE(answers()->complaints().size(), 2);
    }

    void guestsAskForNothing()
    {
        f->start();
        f->app->hub->setIsGuest(true);
        show();
        // A request that must not happen cannot be waited for, so pending events are run before
        // the zero is checked.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(int(server.requests("GET", ListPath).size()), 0);
        QVERIFY(answers()->complaints().isEmpty());
    }

    void pageInQml()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Complaints", true);
        QTRY_VERIFY(f->item("complaintAnswer"));
        QQuickItem *card = f->item("complaintAnswer");
        // The customer's text is shown as typed, markup included.
        QTRY_VERIFY(card->height() > 60);
        // Collecting the texts of all items under the card keeps the check independent of its
        // layout. An item without a text property gives an invalid QVariant and is left out.
        QStringList texts;
        for (QQuickItem *child : card->findChildren<QQuickItem *>())
            if (child->property("text").isValid())
                texts << child->property("text").toString();
        QVERIFY2(texts.contains("The <b>wall</b> looks darker"), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains("Tovira's answer: A consultant visits on Sunday."), qPrintable(texts.join('|')));
        QQuickItem *flick = f->item("complaintsFlick");
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QTRY_COMPARE(f->item("hotlineButton")->property("text").toString(), QString("Call Hotline  08000868472"));
        f->screenshot("complaints-answers");
    }

    // A long list comes a page at a time as the page is scrolled to its end, each complaint once.
    void complaintsComePageByPage_data()
    {
        QTest::addColumn<bool>("paging");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("pagesAsked");
        // With 20 complaints to a page, page 1 brings 20 and page 2 the remaining 5. That page is
        // short, so page 3 is not asked for.
        QTest::newRow("a server with pages") << true << 25 << QStringList{"1", "2"};
        // The list again for page 2: nothing is shown twice and nothing more is asked.
        QTest::newRow("without pages, a list of one page") << false << 20 << QStringList{"1", "2"};
        // The first answer already holds 25, more than a page, which is enough to tell that the
        // server ignores paging; page 2 is not asked for.
        QTest::newRow("without pages, a longer list") << false << 25 << QStringList{"1"};
    }
    void complaintsComePageByPage()
    {
        QFETCH(bool, paging);
        QFETCH(int, total);
        QFETCH(QStringList, pagesAsked);
        // Both values are captured by copy, since the handler stays with the server after this
        // function has returned.
        server.on("GET", ListPath, [paging, total](const ScriptedHttpServer::Request &req) {
            const QUrlQuery q(req.query);
            const int page = q.queryItemValue("page").toInt(), size = q.queryItemValue("pageSize").toInt();
            QByteArray list = "[";
            // For page 2 of 25 complaints at 20 a page this gives 20 to 25. A page 3 would run
            // from 40 to 25, so the loop would not turn and the list would be empty.
            const int from = paging ? (page - 1) * size : 0, to = paging ? std::min(total, page * size) : total;
            // Ids fall from 1000, so 25 complaints end at 976. %2 stands twice in the text and one
            // arg() fills both places.
            for (int i = from; i < to; ++i)
                list += QStringLiteral(R"(%1{"id":%2,"complainType":2,"complainTypeName":"Shade mismatch","complainDetails":"Complaint %2",)"
                                       R"("status":"OPEN","answer":"","created":"2026-12-01T10:00:00","answered":null})")
                            .arg(i > from ? "," : "")
                            .arg(1000 - i)
                            .toUtf8();
            return ScriptedHttpServer::Response{200, envelope(list + "]")};
        });
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Complaints", true);
        auto cards = [this] {
            int n = 0;
            // The walk follows childItems(), the visual tree, because items made by a view need
            // not be QObject children of the item that shows them.
            QList<QQuickItem *> items{f->item("complaintsFlick")};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeLast();
                n += item->objectName() == "complaintAnswer";
                items += item->childItems();
            }
            return n;
        };
        auto asked = [this] {
            QStringList pages;
            for (const auto &r : server.requests("GET", ListPath))
                pages << QUrlQuery(r.query).queryItemValue("page");
            return pages;
        };
        QTRY_COMPARE(cards(), paging ? int(ComplaintAnswers::kComplaintsPerPage) : total);
        // Laid out and not scrolled: the first page fills the screen, so nothing more is asked.
        QTRY_VERIFY(!f->item("complaintsFlick")->property("atYEnd").toBool());
        QCOMPARE(asked(), QStringList{"1"});
        QQuickItem *flick = f->item("complaintsFlick");
        // The end is worked out on each call, as contentHeight grows when a page is added.
        const auto toEnd = [flick] {
            flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        };
        toEnd();
        QTRY_COMPARE(asked(), pagesAsked);
        QTRY_COMPARE(cards(), total);
        // The last complaint has index total - 1, so for 25 its number is 1000 - 25 + 1 = 976.
        QCOMPARE(answers()->complaints().back().toMap().value("details").toString(), QString("Complaint %1").arg(1000 - total + 1));
        if (paging)
            f->screenshot("complaints-second-page");
        // At the end again: the last page was short (or came again), so nothing more is asked.
        toEnd();
        QTest::qWait(0);
        QCOMPARE(asked(), pagesAsked);
    }
};

QTEST_MAIN(tst_ComplaintAnswers)
#include "tst_complaint_answers.moc"
