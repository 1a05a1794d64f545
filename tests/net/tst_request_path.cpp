// The request path against every hostile answer the scripted server can give: what reaches
// the wire, and what the request helper and the answer reader make of it.
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "location/ValueData.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/Network.h"
#include "net/ReadData.h"
#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Fault = ScriptedHttpServer::Fault;
// Lets the enum travel in a QVariant, which addColumn<Fault> and QFETCH(Fault, ...) need. It
// stands at global scope because the macro may not be used inside a namespace.
Q_DECLARE_METATYPE(ScriptedHttpServer::Fault)

namespace {
// In seconds. faults() derives its clock steps from it: 5 - 0.5 = 4.5 is still before the
// deadline, and 1 more makes 5.5, just past it.
constexpr double Deadline = 5;

// The shared client's reply in flight, once its status line has arrived; null before.
QNetworkReply *answeringReply()
{
    // The manager is the parent of its replies, so they can be found as its children. isRunning()
    // leaves out finished replies that still wait for deletion, and the status attribute stays
    // invalid until the status line has been parsed.
    for (QNetworkReply *r : Network::manager()->findChildren<QNetworkReply *>())
        if (r->isRunning() && r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return r;
    return nullptr;
}
} // namespace

// Drives the shared client in Network with one server, one manual clock and one log folder for the
// whole run. The configuration and the clock are global, so init() puts the configuration and the
// log back before each row. The fault table then goes through EventDrivenHelper and ReadData,
// while faultsOnTheWire() checks the same faults with a plain Qt client.
class tst_RequestPath : public QObject
{
    Q_OBJECT
    ScriptedHttpServer m_server;
    QTemporaryDir m_dir;
    // Installed globally by address, so cleanupTestCase() must take it out before this member is
    // destroyed.
    platform::ManualClock m_clock;
    ErrorLogger m_logger;

private slots:
    // The folder is checked and handed to FilePaths before the logger starts, so that the error
    // log lies in the temporary folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        FilePaths::Init(m_dir.path());
        m_logger.Start();
        platform::Clock::setInstance(&m_clock);
    }

    void cleanupTestCase() { platform::Clock::setInstance(nullptr); }

    // QTest calls this before each data row too. Without the removal, an entry from an earlier row
    // would break the check that no log file exists; without the fresh configuration, a limit such
    // as the 8 bytes of one trickle row would carry over to the next.
    void init()
    {
        QFile::remove(FilePaths::ErrorLogText);
        Network::config = NetworkConfig{};
        Network::config.requestDeadlineSeconds = Deadline;
    }

    // Every hostile answer ends in the outcome a handler can act on, logged when it failed,
    // never as a success and never by waiting for ever.
    void faults_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<int>("status");        // -1: nobody listens; -2: TLS to a plain server
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<qint64>("maxBytes");   // 0: the default limit
        QTest::addColumn<bool>("needsDeadline"); // ends only when the deadline passes
        QTest::addColumn<int>("handlerStatus");
        QTest::addColumn<QString>("reason");    // empty: the server's own
        QTest::addColumn<ReadOutcome>("outcome");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("logged");    // the status name in the error log; empty: no entry

        const QByteArray json = "application/json; charset=utf-8";
        const QByteArray html = ScriptedHttpServer::HtmlPage;
        const QString unknown = QStringLiteral("Unknown");
        const QString ise = QStringLiteral("InternalServerError");
        using O = ReadOutcome;
        // Takes plain literals and streams them with the exact column types. The order must stay
        // that of the addColumn calls above, because QTest matches values to columns by position
        // and type.
        const auto row = [&](const char *name, const char *verb, int status, const QByteArray &body,
                             const QByteArray &type, Fault fault, qint64 maxBytes, bool deadline, int handlerStatus,
                             const QString &reason, O outcome, int entries, const QString &logged) {
            QTest::newRow(name) << QString::fromLatin1(verb) << status << body << type << fault << maxBytes << deadline
                                << handlerStatus << reason << outcome << entries << logged;
        };
        const QByteArray good = envelope(R"([{"value":1,"text":"Dhaka"},{"value":2,"text":"Khulna"}])");
        row("a good list", "GET", 200, good, json, Fault::None, 0, false, 200, "OK", O::Received, 2, "");
        row("refused", "GET", -1, {}, {}, Fault::None, 0, false, 500, unknown, O::Failed, 0, ise);
        row("TLS handshake fails", "GET", -2, {}, {}, Fault::None, 0, false, 500, unknown, O::Failed, 0, ise);
        // For rows with a fault, faults() scripts the fault alone and ignores status, body and
        // type. The 200 here merely keeps the row clear of the special values -1 and -2.
        row("closed without an answer", "GET", 200, {}, {}, Fault::Close, 0, false, 500, unknown, O::Failed, 0, ise);
        // The reason tells the two kinds of 500 apart: the server's own keeps its phrase, while
        // one made up on the client's side says "Unknown".
        row("500 empty", "GET", 500, {}, json, Fault::None, 0, false, 500, "Internal Server Error", O::Failed, 0, ise);
        row("500 HTML", "GET", 500, html, "text/html", Fault::None, 0, false, 500, "Internal Server Error", O::Failed, 0, ise);
        row("200 HTML", "GET", 200, html, "text/html", Fault::None, 0, false, 500, unknown, O::Failed, 0, ise);
        // The content type alone does not decide: HTML is turned into a 500 even under a JSON
        // label. The truncated JSON of the next row passes as a 200 and is refused only by
        // ReadData.
        row("200 HTML labelled JSON", "GET", 200, html, json, Fault::None, 0, false, 500, unknown, O::Failed, 0, ise);
        row("200 truncated JSON", "GET", 200, ScriptedHttpServer::TruncatedJson, json, Fault::None, 0, false, 200, "OK",
            O::NoEnvelope, 0, "");
        // From here the transport succeeded, so the handler sees 200 and nothing is logged;
        // ReadData alone reports the trouble. A wrong shape leaves no entries.
        row("200 wrong types", "GET", 200, envelope(R"([{"value":"x","text":5}])"), json, Fault::None, 0, false, 200, "OK",
            O::WrongShape, 0, "");
        row("200 objects for lists", "GET", 200, envelope(R"({"value":1,"text":"Dhaka"})"), json, Fault::None, 0, false,
            200, "OK", O::WrongShape, 0, "");
        row("200 null everywhere", "GET", 200, envelope(R"([{"value":null,"text":null},null])"), json, Fault::None, 0,
            false, 200, "OK", O::WrongShape, 0, "");
        row("200 envelope without data", "GET", 200, R"({"status":"OK","statusCode":200})", json, Fault::None, 0, false,
            200, "OK", O::NoData, 0, "");
        row("401", "GET", 401, R"({"message":"Unauthorized"})", json, Fault::None, 0, false, 401, "Unauthorized",
            O::Failed, 0, "Unauthorized");
        row("404 with envelope", "POST", 404, R"({"data":null,"errors":[{"errorList":["No such thing"]}]})", json,
            Fault::None, 0, false, 404, "Not Found", O::Failed, 0, "NotFound");
        // Too long for the default limit of 8 << 20 = 8388608 bytes. This row and the chunked one
        // must end alike, whether or not the length is known beforehand.
        row("20 MB list with its length", "GET", 200, {}, {}, Fault::HugeList, 0, false, 500, unknown, O::Failed, 0, ise);
        row("20 MB list, chunked", "GET", 200, {}, {}, Fault::HugeListChunked, 0, false, 500, unknown, O::Failed, 0, ise);
        // 32 << 20 = 33554432 bytes leaves room for the list. The -1 makes faults() check for more
        // than 500000 entries instead of an exact count.
        row("20 MB list under a raised limit", "GET", 200, {}, {}, Fault::HugeList, 32 << 20, false, 200, "OK",
            O::Received, -1, "");
        row("headers, then a stall", "GET", 200, {}, {}, Fault::Stall, 0, true, 500, unknown, O::Failed, 0, ise);
        // The limit is one byte below the announced length, so the request must fail without any
        // help from the clock.
        row("a stall after announcing too much", "GET", 200, {}, {}, Fault::Stall, ScriptedHttpServer::StallLength - 1,
            false, 500, unknown, O::Failed, 0, ise);
        row("a stalled POST", "POST", 200, {}, {}, Fault::Stall, 0, true, 500, unknown, O::Failed, 0, ise);
        row("a trickle", "GET", 200, {}, {}, Fault::Trickle, 0, true, 500, unknown, O::Failed, 0, ise);
        // With a limit of 8 bytes the count of received bytes ends the request; the row before has
        // the default limit and needs the deadline.
        row("a trickle past the limit", "GET", 200, {}, {}, Fault::Trickle, 8, false, 500, unknown, O::Failed, 0, ise);
        row("a drop mid-body", "GET", 200, {}, {}, Fault::DropMidBody, 0, false, 500, unknown, O::Failed, 0, ise);
        row("a POST dropped mid-body", "POST", 200, {}, {}, Fault::DropMidBody, 0, false, 500, unknown, O::Failed, 0, ise);
    }

    void faults()
    {
        QFETCH(QString, verb);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(Fault, fault);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, needsDeadline);
        QFETCH(int, handlerStatus);
        QFETCH(QString, reason);
        QFETCH(ReadOutcome, outcome);
        QFETCH(int, entries);
        QFETCH(QString, logged);

        if (maxBytes > 0)
            Network::config.maxAnswerBytes = maxBytes;
        if (fault != Fault::None)
            m_server.on(verb, "/api/list", fault);
        else
            m_server.on(verb, "/api/list", status, body, contentType);
        // For -2 only the scheme changes: the client starts a TLS handshake with a server that
        // speaks plain HTTP.
        QString base = status == -1 ? ScriptedHttpServer::unreachableBaseUrl("/api") : m_server.baseUrl("/api");
        if (status == -2)
            base.replace("http://", "https://");

        auto *helper = new EventDrivenHelper<bool>(base, "/list", this);
        int calls = 0;
        HttpResponse received;
        QString logAtHandler;
        // Captures locals by reference, so it must not run after this function returns; the guard
        // below sees to that when a check fails early.
        auto handler = [&](const HttpResponse &r) {
            ++calls;
            received = r;
            // Read here and not after the wait, to prove that the entry is already written when
            // the handler runs.
            logAtHandler = QString::fromUtf8(readFile(FilePaths::ErrorLogText));
        };
        // Becomes null when the helper is deleted, so the guard deletes nothing in a row that ran
        // to its end, and the check near the end can see that the helper is gone.
        QPointer<EventDrivenHelperBase> alive = helper;
        // A failed check must not leave a request behind that calls into this finished row.
        const auto cleanup = qScopeGuard([&] { delete alive.data(); });
        if (verb == "GET") {
            helper->OnGetRequestComplete += handler;
            helper->Get();
        } else {
            helper->OnPostRequestComplete += handler;
            helper->Post(true);
        }

        if (needsDeadline) {
            // The answer has begun and then nothing more comes: only the deadline ends it.
            QTRY_VERIFY(answeringReply());
            // At 4.5 seconds the handler must not have run; at 5.5 it must have, once. The counts
            // are compared right after advance() with no event loop between, so the deadline has
            // to act inside that call.
            m_clock.advance(Deadline - 0.5);
            QCOMPARE(calls, 0);
            m_clock.advance(1);
            QCOMPARE(calls, 1);
        } else {
            // The 20 seconds are real time. The manual clock stands still here, so a row that ends
            // has ended without its deadline.
            QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 20000);
        }
        QCOMPARE(calls, 1);
        QCOMPARE(received.StatusCode, handlerStatus);
        QCOMPARE(received.ReasonPhrase, reason);
        // An answer broken off or refused by the client must not hand over the part of its body
        // that did arrive.
        if (reason == "Unknown")
            QVERIFY(received.Content.isEmpty());

        const auto answer = ReadData<std::vector<ValueData>>(received);
        QCOMPARE(answer.outcome, outcome);
        if (entries >= 0)
            QCOMPARE(int(answer.data.size()), entries);
        else
            QVERIFY(answer.data.size() > 500000);

        if (logged.isEmpty()) {
            QVERIFY(!QFile::exists(FilePaths::ErrorLogText));
        } else {
            // The entry names the end point as given to the helper, "/list", without the "/api" of
            // the base address.
            const QString line = "EndPoint: /list\nHTTP VERB: " + verb + "\nError Code: " + logged + "\n";
            QVERIFY2(logAtHandler.contains(line), qPrintable(logAtHandler));
        }
        // Nothing more arrives later, and the helper is gone.
        m_clock.advance(2 * Deadline);
        // Retries with the event loop running, so a deletion that was put off can still take
        // place.
        QTRY_VERIFY(!alive);
        QCOMPARE(calls, 1);
    }

    // The server sets none, and a kept cookie would outlive a logout or a guest login.
    void noCookiesAreKept()
    {
        QNetworkCookieJar *jar = Network::manager()->cookieJar();
        const QUrl url(m_server.baseUrl("/api/list"));
        // False means that the jar took no cookie. The second check asks for the same address, so
        // a cookie stored regardless would show up.
        QVERIFY(!jar->setCookiesFromUrl({QNetworkCookie("session", "abc")}, url));
        QVERIFY(jar->cookiesForUrl(url).isEmpty());
    }

    void configuration_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<double>("deadline");
        QTest::newRow("missing") << QByteArray("{}") << qint64(8 << 20) << 100.0;
        QTest::newRow("set") << QByteArray(R"({"maxAnswerBytes":1024,"requestDeadlineSeconds":2.5})") << qint64(1024) << 2.5;
        QTest::newRow("one set") << QByteArray(R"({"requestDeadlineSeconds":30})") << qint64(8 << 20) << 30.0;
        // One bad field discards the whole section: the valid deadline of 3 is dropped as well and
        // 100 stays.
        QTest::newRow("wrong type keeps the defaults") << QByteArray(R"({"maxAnswerBytes":"big","requestDeadlineSeconds":3})")
                                                       << qint64(8 << 20) << 100.0;
        QTest::newRow("negative keeps the defaults") << QByteArray(R"({"maxAnswerBytes":-1})") << qint64(8 << 20) << 100.0;
    }

    // init() has just set the deadline to 5, yet the row "missing" expects 100. Configure() must
    // therefore start from the defaults and not from the configuration in force.
    void configuration()
    {
        QFETCH(QByteArray, section);
        QFETCH(qint64, maxBytes);
        QFETCH(double, deadline);
        const auto j = Records::Parse(section);
        QVERIFY(j);
        // Has to come before Configure(). It also demands the warning: QTest fails the row if an
        // ignored message never arrives.
        if (section.contains("big") || section.contains("-1"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("wrong shape"));
        Network::Configure(*j);
        QCOMPARE(Network::config.maxAnswerBytes, maxBytes);
        QCOMPARE(Network::config.requestDeadlineSeconds, deadline);
    }

    // The faults as a plain client sees them: the server side of the fault table is honest.
    void faultsOnTheWire_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("finishes");  // false: the answer never ends by itself
        QTest::addColumn<int>("status");     // 0: no status line at all
        QTest::addColumn<bool>("networkError");
        QTest::addColumn<qint64>("minBytes");
        // With no status line the attribute is an invalid QVariant, and its toInt() gives 0.
        QTest::newRow("close") << Fault::Close << true << 0 << true << qint64(0);
        QTest::newRow("drop mid-body") << Fault::DropMidBody << true << 200 << true << qint64(10);
        QTest::newRow("huge list") << Fault::HugeList << true << 200 << false << qint64(ScriptedHttpServer::HugeListBytes);
        QTest::newRow("huge chunked list") << Fault::HugeListChunked << true << 200 << false
                                           << qint64(ScriptedHttpServer::HugeListBytes);
        QTest::newRow("stall") << Fault::Stall << false << 200 << false << qint64(0);
        QTest::newRow("trickle") << Fault::Trickle << false << 200 << false << qint64(3);
    }

    void faultsOnTheWire()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, finishes);
        QFETCH(int, status);
        QFETCH(bool, networkError);
        QFETCH(qint64, minBytes);

        m_server.on("GET", "/fault", fault);
        // A manager of its own, so the size limit and deadline of the shared client can't cut the
        // answer short.
        QNetworkAccessManager nam;
        QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(m_server.baseUrl("/fault"))));
        qint64 bytes = 0;
        // Counts the bytes as they come, since an endless answer has no end at which to count
        // them. For answers that finish, a last readAll() below picks up what is left.
        connect(reply, &QNetworkReply::readyRead, reply, [&] { bytes += reply->readAll().size(); });
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QSignalSpy headers(reply, &QNetworkReply::metaDataChanged);
        if (finishes) {
            QVERIFY(finished.wait(10000));
            bytes += reply->readAll().size();
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            QCOMPARE(reply->error() != QNetworkReply::NoError, networkError);
        } else {
            QTRY_VERIFY(headers.size() > 0);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
            QTRY_VERIFY(bytes >= minBytes);
            // Must precede abort(), which itself makes the reply emit finished.
            QVERIFY(finished.isEmpty());
            reply->abort();
        }
        QVERIFY2(bytes >= minBytes, qPrintable(QString::number(bytes)));
        delete reply;
    }
};

QTEST_GUILESS_MAIN(tst_RequestPath)
#include "tst_request_path.moc"
