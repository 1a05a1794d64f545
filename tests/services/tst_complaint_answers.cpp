// The user's complaints with the staff's answers on the complaint page: read each time the page
// is shown, shown as plain text, kept when a later read fails, never asked for by a guest.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "services/ComplaintAnswers.h"

#include <QQuickItem>
#include <QtTest>

namespace {
const QString ListPath = QStringLiteral("/api/complaints");
const QByteArray Two = R"([
 {"id":7,"complainType":2,"complainTypeName":"Shade mismatch","complainDetails":"The <b>wall</b> looks darker",
  "status":"ANSWERED","answer":"A consultant visits on Sunday.","created":"2026-12-30T10:00:00","answered":"2026-12-31T09:00:00"},
 {"id":6,"complainType":4,"complainTypeName":"Delay in service","complainDetails":"Nobody came",
  "status":"OPEN","answer":"","created":"2026-12-28T08:00:00","answered":null}])";
} // namespace

class tst_ComplaintAnswers : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<AppFixture> f;

    ComplaintAnswers *answers() const { return f->app->hub->complaintAnswers; }
    void show()
    {
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("Complaints", true);
    }

private slots:
    void init()
    {
        server.clearRequests();
        server.on("GET", "/api/complaints/types", 200, envelope(R"([{"value":2,"text":"Shade mismatch"}])"));
        server.on("GET", "/api/app/hotline", 200, envelope(R"({"id":1,"freeCallNumber":"08000868472"})"));
        server.on("GET", ListPath, 200, envelope(Two));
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
        QCOMPARE(first.value("date").toString(), QString("2026-12-30"));
        QCOMPARE(answers()->complaints().at(1).toMap().value("status").toString(), QString("OPEN"));

        server.on("GET", ListPath, 500, R"({"message":"down"})");
        show();
        QTRY_COMPARE(int(server.requests("GET", ListPath).size()), 2);
        QCOMPARE(answers()->complaints().size(), 2);
    }

    void guestsAskForNothing()
    {
        f->start();
        f->app->hub->setIsGuest(true);
        show();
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
};

QTEST_MAIN(tst_ComplaintAnswers)
#include "tst_complaint_answers.moc"
