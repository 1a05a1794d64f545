// The accordion (entries linked so that one opens at a time, unless several may), the group's
// initial and buffered settings, the FAQ loader against the scripted server, and the FAQ page
// in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/ErrorLogger.h"
#include "services/AccordionController.h"
#include "services/AccordionGroup.h"
#include "services/FAQLoader.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QUuid>
#include <QtTest>

namespace {
// Makes the server's answer with one question per number, in the order given and not sorted.
// faqs({3, 1}) lists "Question 3" with id 30 before "Question 1" with id 10, and faqs({}) gives an
// empty list.
QByteArray faqs(const QList<int> &sequences)
{
    QByteArray list;
    for (int s : sequences)
        list += (list.isEmpty() ? "" : ",") + QByteArray(R"({"id":)") + QByteArray::number(s * 10)
            + R"(,"questionTitle":"Question )" + QByteArray::number(s) + R"(","questionAnswer":"Answer )"
            + QByteArray::number(s) + R"(","sequence":)" + QByteArray::number(s) + "}";
    return envelope("[" + list + "]");
}
} // namespace

// The group tests work on a bare AccordionGroup, while the FAQ tests build a whole application
// whose base URL points at the scripted server. That server is shared by the tests, so each FAQ
// test sets the answers it needs before it loads anything.
class tst_Accordion : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;

    // Three entries; `ids` gives each its own Id unless false.
    static std::vector<AccordionController *> fill(AccordionGroup &group, bool ids)
    {
        std::vector<AccordionController *> entries;
        for (int i = 0; i < 3; ++i) {
            AccordionController *entry = group.MakeEntry();
            // Set before the entry joins the group, so the id is in place by the time the entries
            // are linked.
            if (ids)
                entry->Id = QUuid::createUuid();
            entry->SetText(QString("Header %1").arg(i), QString("Body %1").arg(i));
            group.AddAccordion(entry);
            entries.push_back(entry);
        }
        return entries;
    }
    // Writes one character per entry in list order, so "-O-" means that only the second is open.
    // If an entry's buttons disagree, it returns a sentence that equals no expected state, and the
    // failed comparison then prints the reason.
    static QString open(const std::vector<AccordionController *> &entries)
    {
        QString state;
        for (auto *e : entries) {
            state += e->expanded() ? 'O' : '-';
            // Exactly one of the two buttons shows.
            if (e->ExpandButton->visible() == e->CollaspeButton->visible())
                return "buttons out of step";
        }
        return state;
    }

private slots:
    void oneOpenAtATime_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("ids");
        QTest::addColumn<QStringList>("states");
        // After: expand 2nd, expand 3rd, expand 1st, collapse 1st.
        QTest::newRow("linked") << false << true << QStringList{"-O-", "--O", "O--", "---"};
        // Nothing closes by itself here: the third joins the second, the first joins both, and
        // collapsing the first leaves "-OO".
        QTest::newRow("several allowed") << true << true << QStringList{"-O-", "-OO", "OOO", "-OO"};
        // The states equal those of the row above although several open entries are not allowed,
        // because entries without an Id of their own do not close each other.
        QTest::newRow("shared all-zero ids are not linked") << false << false << QStringList{"-O-", "-OO", "OOO", "-OO"};
    }
    void oneOpenAtATime()
    {
        QFETCH(bool, multi);
        QFETCH(bool, ids);
        QFETCH(QStringList, states);
        AccordionGroup group;
        // Set before the entries are added, so the setting holds both while they are linked and
        // while they are opened.
        group.AllowMultiExpand = multi;
        auto entries = fill(group, ids);
        QCOMPARE(open(entries), QString("---"));
        // The four steps use the expand button, Toggle(), Expand() and the collapse button in
        // turn, so each way of changing an entry has to keep the others and the buttons in step.
        entries[1]->ExpandButton->click();
        QCOMPARE(open(entries), states[0]);
        entries[2]->Toggle();
        QCOMPARE(open(entries), states[1]);
        entries[0]->Expand();
        QCOMPARE(open(entries), states[2]);
        entries[0]->CollaspeButton->click();
        QCOMPARE(open(entries), states[3]);
    }

    // A long list links in linear time: each entry gets one handler, and opening one still
    // closes the one open before, at either end of the list.
    void longListLinksOnce()
    {
        AccordionGroup group;
        const int n = 10000;
        for (int i = 0; i < n; ++i) {
            AccordionController *entry = group.MakeEntry();
            entry->Id = QUuid::createUuid();
            group.AddAccordion(entry);
        }
        // The sum over all entries must be n, here 10000. A handler for every pair of entries
        // would give 10000 * 9999 = 99990000, and filling the list would become very slow.
        std::size_t handlers = 0;
        for (const auto &entry : group.Accordions)
            handlers += entry->OnExpand.size();
        QCOMPARE(handlers, std::size_t(n));
        // First and last are the farthest apart, so this shows that the link spans the whole list;
        // the middle entry then closes the last one.
        group.Accordions.front()->Expand();
        group.Accordions.back()->Expand();
        QVERIFY(!group.Accordions.front()->expanded());
        QVERIFY(group.Accordions.back()->expanded());
        group.Accordions[n / 2]->Expand();
        QVERIFY(!group.Accordions.back()->expanded());
    }

    void groupOperations()
    {
        AccordionGroup group;
        auto entries = fill(group, true);
        group.ExpandAll();
        QCOMPARE(open(entries), QString("--O")); // each expansion closed the others
        group.CollaspAll();
        QCOMPARE(open(entries), QString("---"));

        // Showing collapses by default; a buffered collapse applies even without it.
        entries[0]->Expand();
        group.OnShown();
        QCOMPARE(open(entries), QString("---"));
        // With the default off and nothing buffered, showing the group leaves the open entry as it
        // was.
        group.CollaspeAllInitially = false;
        entries[1]->Expand();
        group.OnShown();
        QCOMPARE(open(entries), QString("-O-"));
        // A buffered request serves one showing: OnShown() carries it out and resets the flag, so
        // the showing after that does not repeat it.
        group.SetColaspeAllBuffer();
        group.OnShown();
        QCOMPARE(open(entries), QString("---"));
        QVERIFY(!group.CollaspeAllBuffered);
        // A buffered expand is honoured at the next showing (linked: the last stays open).
        group.SetExpandAllBuffer();
        group.OnShown();
        QCOMPARE(open(entries), QString("--O"));
        QVERIFY(!group.ExpandAllBuffered);

        // Entries removed from the container are forgotten safely.
        group.container->clear();
        // The container was emptied without telling the group, so ExpandAll() must cope with
        // entries that are gone. The pointers in `entries` must not be used from here on.
        group.ExpandAll();
        group.RemoveAll();
        QVERIFY(group.Accordions.empty());
    }

    // Status and body are the server's second answer. "Question 9" comes from a first, successful
    // load, so its presence tells kept questions from replaced ones.
    void faqLoader_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("server order, not by sequence") << 200 << faqs({3, 1, 2})
                                                      << QStringList{"Question 3", "Question 1", "Question 2"};
        QTest::newRow("empty list clears the page") << 200 << faqs({}) << QStringList{};
        QTest::newRow("failure keeps the questions") << 500 << QByteArray() << QStringList{"Question 9"};
        // The status is 200 and the JSON is valid, but data is an object where a list is expected;
        // this must count as a failure and not as an empty list.
        QTest::newRow("unreadable keeps the questions") << 200 << QByteArray(R"({"data":{"questionTitle":"not a list"}})")
                                                        << QStringList{"Question 9"};
    }
    void faqLoader()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, headers);
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        AppFixture f(AppConfig::FromJson(root));
        // Started so that the check for a shown message further down is made on a running message
        // box.
        f.app->messageBox->Start();
        FAQLoader *loader = f.app->hub->faqLoader;
        QCOMPARE(loader->EndPoint, QString("/faq/general"));
        // The path is the base URL's "/api" followed by the loader's EndPoint.
        server.on("GET", "/api/faq/general", 200, faqs({9}));
        loader->GetFAQs();
        // The answer arrives through the event loop, so the count has to be waited for.
        QTRY_COMPARE(loader->entries()->count(), 1);
        QVERIFY(!f.app->hub->loadingPanel->visible());

        server.on("GET", "/api/faq/general", status, body);
        loader->GetFAQs();
        // The panel must be up as soon as GetFAQs() returns, before any answer can be handled. Its
        // hiding marks the end of the load in every row; the number of entries could not, as it
        // stays at 1 after a failure.
        QVERIFY(f.app->hub->loadingPanel->visible());
        QTRY_VERIFY(!f.app->hub->loadingPanel->visible());
        QStringList got;
        std::vector<AccordionController *> entries;
        for (int i = 0; i < loader->entries()->count(); ++i) {
            entries.push_back(loader->entries()->itemAt<AccordionController>(i));
            got << entries.back()->HeaderText->text();
        }
        QCOMPARE(got, headers);
        // The container and the group must agree: a reload that left old entries in the group
        // would give 4 here instead of 3.
        QCOMPARE(loader->AccordionGroup->Accordions.size(), size_t(headers.size()));
        QVERIFY(!f.app->messageBox->isShown()); // a failure shows nothing
        // Only the row with three questions gets here. The first entry is the one with sequence 3,
        // hence "Answer 3".
        if (entries.size() == 3) {
            QCOMPARE(entries[0]->BodyText->text(), QString("Answer 3"));
            // Every question has its own Id: opening one closes the others.
            entries[0]->Expand();
            entries[2]->Expand();
            QCOMPARE(open(entries), QString("--O"));
        }
    }

    void faqPageInQml()
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        AppFixture f(AppConfig::FromJson(root));
        // Both answers are in place before the application starts, so no request can come too
        // early for them.
        server.on("GET", "/api/faq/general", 200,
                  envelope(R"([{"id":1,"questionTitle":"How do I find the nearest Tovira dealer?","questionAnswer":"Open Dealer Locator, choose your division and district and tap Search.","sequence":1},)"
                           R"({"id":2,"questionTitle":"Is calling the hotline free?","questionAnswer":"Yes, the hotline number is toll-free from every operator.","sequence":2},)"
                           R"({"id":3,"questionTitle":"How accurate is the paint calculator?","questionAnswer":"It estimates from typical room proportions.","sequence":3}])"));
        server.on("GET", "/api/app/hotline", 200, envelope(R"({"id":1,"freeCallNumber":"08000868472"})"));
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        f.app->pageManager->ShowPage("FAQ", true);
        // faqHeader2 belongs to the last of the three questions, so once it exists the others can
        // be tapped too.
        QTRY_VERIFY(f.item("faqHeader2"));
        // Clicks at a point inside the item, mapped to the window, so the tap follows the item
        // when the layout moves. The item must exist, because it is used without a check.
        auto tap = [&f](const QString &name) {
            QQuickItem *item = f.item(name);
            QTest::mouseClick(f.window(), Qt::LeftButton, {}, item->mapToScene(QPointF(30, 20)).toPoint());
        };
        auto *loader = f.app->hub->faqLoader;
        tap("faqHeader0");
        // The controller changes within the click and is checked at once, whereas the heights and
        // opacity in the QML are waited for.
        QVERIFY(loader->entries()->itemAt<AccordionController>(0)->expanded());
        QTRY_VERIFY(f.item("faqBody0")->height() > 20);
        tap("faqHeader1");
        QVERIFY(!loader->entries()->itemAt<AccordionController>(0)->expanded());
        QVERIFY(loader->entries()->itemAt<AccordionController>(1)->expanded());
        // Waiting for the closed body to reach height 0 and the opened one full opacity also lets
        // the page settle before the screenshot and the next tap.
        QTRY_COMPARE(f.item("faqBody0")->height(), 0.0);
        QTRY_COMPARE(f.item("faqBody1")->opacity(), 1.0);
        // The number comes from the second scripted answer, so the label is waited for before the
        // button is tapped.
        QTRY_COMPARE(f.item("hotlineButton")->property("text").toString(), QString("Call Hotline  08000868472"));
        f.screenshot("faq");
        tap("hotlineButton");
        // The fixture records the links that are opened; comparing the whole list also shows that
        // nothing else was opened.
        QCOMPARE(f.system.opened, QList<QUrl>{QUrl("tel:08000868472")});
    }
};

QTEST_MAIN(tst_Accordion)
#include "tst_accordion.moc"
