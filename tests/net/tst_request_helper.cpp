// The request helper against the scripted loopback server: headers, bodies, the answer's
// delivery and the error-log entries of failed requests.
#include "ScriptedHttpServer.h"
#include "accounts/UserInfo.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/Network.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// Gives an empty text both for a missing and for an empty file. Where that difference matters, the
// tests ask QFile::exists as well.
QString readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// `fcmToken` is left unset on purpose of the body checks: it has to appear in the sent JSON as
// null.
UserLoginInfo login(const QString &password)
{
    UserLoginInfo info;
    info.phoneNumber = QStringLiteral("01711111111");
    info.password = password;
    return info;
}
} // namespace

// One logger and one server serve all tests. `initTestCase` runs once, while `init` runs before
// each test and each data row and clears what the previous one left in the log, the server's
// request list and the token.
class tst_RequestHelper : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after `m_dir`, so it is destroyed first and the folder holding its log outlives it.
    ErrorLogger m_logger;
    ScriptedHttpServer m_server;

private slots:
    void initTestCase()
    {
        // Keeps Qt's standard paths away from the real user's folders. The application's own paths
        // are then set to the temporary folder before the logger starts.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        FilePaths::Init(m_dir.path());
        m_logger.Start();
    }

    void init()
    {
        // Rows without a failure check that the log file does not exist, so emptying it would not
        // be enough.
        QFile::remove(FilePaths::ErrorLogText);
        m_server.clearRequests();
        // `request` leaves its token function in place when it ends. Without this reset, a later
        // row that expects a bare "bearer " would send the old token.
        Network::bearerToken = {};
    }

    // `model` picks both the helper's type and the body posted, and GET rows have none. An empty
    // `sentBody` is compared only when the model is "none"; in the other rows it means that the
    // body is not checked.
    void request_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QStringList>("extraHeaders"); // name=value
        QTest::addColumn<int>("status");               // 0: nobody listens
        QTest::addColumn<QByteArray>("sentAuthorization");
        QTest::addColumn<QByteArray>("sentContentType"); // null: no such header
        QTest::addColumn<QByteArray>("sentBody");
        QTest::addColumn<int>("handlerStatus");
        QTest::addColumn<QString>("handlerReason");
        QTest::addColumn<QStringList>("logHas"); // empty: no entry at all
        QTest::addColumn<QStringList>("logLacks");

        const QByteArray json = "application/json; charset=utf-8";
        QTest::newRow("no stored token gives bare bearer")
            << "GET" << "none" << "" << QStringList() << 200 << QByteArray("bearer ") << QByteArray() << QByteArray()
            << 200 << "OK" << QStringList() << QStringList();
        QTest::newRow("stored token travels")
            << "GET" << "none" << "t0k3n" << QStringList() << 200 << QByteArray("bearer t0k3n") << QByteArray()
            << QByteArray() << 200 << "OK" << QStringList() << QStringList();
        QTest::newRow("null field written as null, indented, declared order")
            << "POST" << "login" << "" << QStringList() << 200 << QByteArray("bearer ") << json
            << QByteArray("{\n  \"phoneNumber\": \"01711111111\",\n  \"password\": \"pw\",\n  \"fcmToken\": null\n}")
            << 200 << "OK" << QStringList() << QStringList();
        QTest::newRow("no model: empty body with JSON content type")
            << "POST" << "none" << "" << QStringList() << 200 << QByteArray("bearer ") << json << QByteArray() << 200
            << "OK" << QStringList() << QStringList();
        // A body of false must still be sent as the text false, not be mistaken for "no model",
        // which sends an empty body.
        QTest::newRow("Post(false) sends false")
            << "POST" << "false" << "" << QStringList() << 200 << QByteArray("bearer ") << json << QByteArray("false")
            << 200 << "OK" << QStringList() << QStringList();
        // The log names the endpoint's path only. The server's address must not appear in it.
        QTest::newRow("404 GET: NotFound entry, then the handler")
            << "GET" << "none" << "" << QStringList() << 404 << QByteArray("bearer ") << QByteArray() << QByteArray()
            << 404 << "Not Found"
            << QStringList{"\nAPI\n\nEndPoint: /api/x\nHTTP VERB: GET\nError Code: NotFound\n"}
            << QStringList{"127.0.0.1"};
        // Nothing reaches a server, so the columns for sent headers stay null. The handler still
        // gets an answer, a made-up 500 with the reason "Unknown", and the log shows the name that
        // belongs to 500.
        QTest::newRow("unreachable: 500 Unknown, no body")
            << "GET" << "none" << "" << QStringList() << 0 << QByteArray() << QByteArray() << QByteArray() << 500
            << "Unknown" << QStringList{"HTTP VERB: GET\nError Code: InternalServerError\n"} << QStringList();
        // Only the values of secret headers and fields are replaced. Their names, the order, the
        // phone number and the ordinary client header stay readable. `logLacks` then searches the
        // entire entry, so a secret repeated elsewhere would be found too.
        QTest::newRow("POST failure: headers in order, secrets redacted")
            << "POST" << "login-secret" << "tok-SECRET" << QStringList{"X-Tovira-Client=quellix", "AppRegistrationOTP=4321"}
            << 400 << QByteArray("bearer tok-SECRET") << json << QByteArray()
            << 400 << "Bad Request"
            << QStringList{"EndPoint: /api/x\nHTTP VERB: POST\nError Code: BadRequest\nHttp Headers:\n"
                           "Authorization : [redacted]\nX-Tovira-Client : quellix\nAppRegistrationOTP : [redacted]\n"
                           "Payload Data: \n{\n  \"phoneNumber\": \"01711111111\",\n  \"password\": \"[redacted]\",\n"
                           "  \"fcmToken\": null\n}\n"}
            << QStringList{"tok-SECRET", "pw-SECRET", "4321"};
        // This body is free JSON and not a declared record, so redaction has to work for its keys
        // as well. The pieces are looked for one by one, which leaves their order open.
        QTest::newRow("reset body: one-time code and new password redacted")
            << "POST" << "reset" << "" << QStringList() << 500 << QByteArray("bearer ") << json << QByteArray() << 500
            << "Internal Server Error"
            << QStringList{"Error Code: InternalServerError\n", "\"phoneNumber\": \"01711111111\"", "\"OTP\": \"[redacted]\"",
                           "\"NewPassword\": \"[redacted]\""}
            << QStringList{"5555", "np-SECRET"};
        QTest::newRow("a status without a name is written as its number")
            << "GET" << "none" << "" << QStringList() << 418 << QByteArray("bearer ") << QByteArray() << QByteArray()
            << 418 << "I'm a teapot" << QStringList{"Error Code: 418\n"} << QStringList();
        // 201 counts as a success just like 200, so no log file may appear.
        QTest::newRow("a success writes no entry")
            << "POST" << "login" << "" << QStringList() << 201 << QByteArray("bearer ") << json << QByteArray() << 201
            << "Created" << QStringList() << QStringList();
    }

    void request()
    {
        QFETCH(QString, verb);
        QFETCH(QString, model);
        QFETCH(QString, token);
        QFETCH(QStringList, extraHeaders);
        QFETCH(int, status);
        QFETCH(QByteArray, sentAuthorization);
        QFETCH(QByteArray, sentContentType);
        QFETCH(QByteArray, sentBody);
        QFETCH(int, handlerStatus);
        QFETCH(QString, handlerReason);
        QFETCH(QStringList, logHas);
        QFETCH(QStringList, logLacks);

        // The token is captured by value because the function stays set after this test returns,
        // when the local variable no longer exists.
        if (!token.isEmpty())
            Network::bearerToken = [token] { return token; };
        m_server.on(verb, "/api/x", status, R"({"status":"x","data":null})");
        const QString base = status == 0 ? ScriptedHttpServer::unreachableBaseUrl() : m_server.baseUrl();

        // The shared checks need only the base class, but Post belongs to the typed helper. The
        // casts further down must follow the same `model` branches as here, since a static_cast to
        // the wrong type is undefined behaviour.
        EventDrivenHelperBase *helper = nullptr;
        if (model == "false")
            helper = new EventDrivenHelper<bool>(base, "/api/x", this);
        else if (model == "reset")
            helper = new EventDrivenHelper<Records::json>(base, "/api/x", this);
        else
            helper = new EventDrivenHelper<UserLoginInfo>(base, "/api/x", this);
        // Splits at the first equals sign only: "a=b=c" gives the name a and the value b=c.
        for (const QString &h : extraHeaders)
            helper->AddHeader(h.section('=', 0, 0), h.section('=', 1));
        // Authorization comes first, then the added headers in order.
        QCOMPARE(helper->Headers().size(), 1 + extraHeaders.size());
        QCOMPARE(helper->Headers().first().first, QStringLiteral("Authorization"));
        // The unreachable row has a null `sentAuthorization` because nothing is sent, yet the
        // helper already holds "bearer ". The trailing blank is still present at this point.
        QCOMPARE(helper->Headers().first().second, QString::fromUtf8(sentAuthorization.isNull() ? "bearer " : sentAuthorization));

        int getCalls = 0, postCalls = 0;
        HttpResponse received;
        QString logAtHandler;
        bool onMainThread = false;
        // Both events get the same handler with a counter of their own, so an answer delivered to
        // the wrong event is noticed. The log is read inside the handler because only that shows
        // what had been written by then.
        auto handler = [&](int &counter) {
            return [&](const HttpResponse &r) {
                ++counter;
                received = r;
                onMainThread = QThread::currentThread() == thread();
                logAtHandler = readFile(FilePaths::ErrorLogText);
            };
        };
        helper->OnGetRequestComplete += handler(getCalls);
        helper->OnPostRequestComplete += handler(postCalls);
        // QPointer becomes null when the helper is deleted, so its lifetime can be watched without
        // touching freed memory.
        QPointer<EventDrivenHelperBase> alive = helper;

        if (verb == "GET") {
            helper->Get();
        } else if (model == "false") {
            static_cast<EventDrivenHelper<bool> *>(helper)->Post(false);
        } else if (model == "reset") {
            static_cast<EventDrivenHelper<Records::json> *>(helper)->Post(Records::json{
                {"phoneNumber", "01711111111"}, {"OTP", "5555"}, {"NewPassword", "np-SECRET"}});
        } else if (model == "none") {
            static_cast<EventDrivenHelper<UserLoginInfo> *>(helper)->Post();
        } else {
            static_cast<EventDrivenHelper<UserLoginInfo> *>(helper)->Post(login(model == "login-secret" ? "pw-SECRET" : "pw"));
        }
        QCOMPARE(getCalls + postCalls, 0); // never inside Get()/Post()

        int &expected = verb == "GET" ? getCalls : postCalls;
        const int &other = verb == "GET" ? postCalls : getCalls;
        // QTRY_COMPARE keeps the event loop running until the value matches or time runs out. The
        // answer needs that loop to arrive.
        QTRY_COMPARE(expected, 1);
        QCOMPARE(other, 0);
        QVERIFY(onMainThread);
        QCOMPARE(received.StatusCode, handlerStatus);
        QCOMPARE(received.ReasonPhrase, handlerReason);
        if (status == 0)
            QVERIFY(received.Content.isEmpty());
        QTRY_VERIFY(!alive); // one request, then the helper is gone

        if (status != 0) {
            const auto sent = m_server.requests();
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent[0].method, verb);
            // HTTP drops trailing blanks of a header value on the wire.
            QCOMPARE(sent[0].header("Authorization"), sentAuthorization.trimmed());
            QCOMPARE(sent[0].hasHeader("Content-Type"), !sentContentType.isNull());
            if (!sentContentType.isNull())
                QCOMPARE(sent[0].header("Content-Type"), sentContentType);
            // An empty `sentBody` would be ambiguous on its own. With the model "none" the body
            // really must be empty; otherwise the row makes no statement about it.
            if (!sentBody.isEmpty() || model == "none")
                QCOMPARE(sent[0].body, sentBody);
            for (const QString &h : extraHeaders)
                QCOMPARE(sent[0].header(h.section('=', 0, 0).toUtf8()), h.section('=', 1).toUtf8());
        }

        // The entry exists before the handler runs, and nothing more is written after it.
        QCOMPARE(readFile(FilePaths::ErrorLogText), logAtHandler);
        // An empty log text would also come from an empty file, so the file itself must be absent.
        if (logHas.isEmpty())
            QVERIFY(!QFile::exists(FilePaths::ErrorLogText));
        // A missing piece prints the whole entry to compare with, while a leaked one below prints
        // just the text that was found.
        for (const QString &text : logHas)
            QVERIFY2(logAtHandler.contains(text), qPrintable(logAtHandler));
        for (const QString &text : logLacks)
            QVERIFY2(!logAtHandler.contains(text), qPrintable(text));
    }

    // Deleting the helper's parent before the answer arrives calls nobody back.
    void parentGoneBeforeAnswer()
    {
        m_server.on("GET", "/api/y", 200, "{}");
        // The helper is a child of this object, and QObject deletes its children along with
        // itself. The request is thus dropped while it is still under way.
        auto *owner = new QObject;
        int calls = 0;
        auto *helper = new EventDrivenHelper<bool>(m_server.baseUrl(), "/api/y", owner);
        helper->OnGetRequestComplete += [&](const HttpResponse &) { ++calls; };
        helper->Get();
        delete owner;
        // A later request's answer: by then a stray call-back would have arrived.
        int sentinel = 0;
        // Checking `calls` straight after the delete would prove nothing, since no event has been
        // handled yet. Waiting for a second full exchange with the same server gives a late answer
        // time to show.
        auto *next = new EventDrivenHelper<bool>(m_server.baseUrl(), "/api/y", this);
        next->OnGetRequestComplete += [&](const HttpResponse &) { ++sentinel; };
        next->Get();
        QTRY_COMPARE(sentinel, 1);
        QCOMPARE(calls, 0);
    }

    void unusableAddressIsReportedLikeNoAnswer()
    {
        int calls = 0;
        HttpResponse received;
        // An empty base address leaves no usable URL, so this failure can be known at once,
        // without any network traffic.
        auto *helper = new EventDrivenHelper<bool>(QString(), "/api/x", this);
        helper->OnGetRequestComplete += [&](const HttpResponse &r) { ++calls; received = r; };
        helper->Get();
        // Even so, the report must not come from inside Get(). Callers can rely on the handler
        // running later, whatever the cause of the failure, and on the same 500 and log entry as
        // for a server that does not answer.
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
        QCOMPARE(received.StatusCode, 500);
        QCOMPARE(received.ReasonPhrase, QStringLiteral("Unknown"));
        QVERIFY(readFile(FilePaths::ErrorLogText).contains("Error Code: InternalServerError"));
    }
};

QTEST_GUILESS_MAIN(tst_RequestHelper)
#include "tst_request_helper.moc"
