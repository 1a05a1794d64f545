// The awaitable REST helper against the scripted server: the four verbs on one resource path,
// the parsed record or the raw response, what each call makes of a refusal, no token and no
// extra headers, and a client failure failing the result.
#include "ScriptedHttpServer.h"
#include "net/AsynchronousHelper.h"
#include "net/Network.h"

#include <QCoroTask>
#include <QtTest>

namespace {

// The record the helper is exercised with. Its defaults matter: a null name and a zero id are what
// the tests see when a refused GET gives back an empty record.
struct Item
{
    qint32 id = 0;
    QString name;
    double price = 0;

    // Self is deduced, so the same list works for a const record and for a mutable one. The
    // strings are the JSON keys used in the scripted bodies and in the request bodies compared
    // below.
    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name);
        field("price", self.price);
    }
};

Item item(qint32 id, const QString &name, double price)
{
    Item i;
    i.id = id;
    i.name = name;
    i.price = price;
    return i;
}

// Waits for the task in a nested event loop and rethrows what it failed with (QCoro's own
// waitFor never returns when the awaited task throws).
template<class T>
T await(QCoro::Task<T> task)
{
    std::exception_ptr error;
    // The task and the error slot are passed as parameters, not captured. Parameters are kept in
    // the coroutine's own frame, while captures would sit in the lambda object, which is destroyed
    // at the end of this statement, possibly with the coroutine still suspended.
    auto caught = [](QCoro::Task<T> inner, std::exception_ptr &failure) -> QCoro::Task<T> {
        try {
            co_return co_await std::move(inner);
        } catch (...) {
            failure = std::current_exception();
        }
        // Reached only after a failure. T must be default constructible, and the value is thrown
        // away because the stored exception is rethrown below.
        co_return T{};
    }(std::move(task), error);
    T result = QCoro::waitFor(std::move(caught));
    // Meaningful only after waitFor has returned, since the coroutine may fill the slot at any
    // time while the nested loop runs.
    if (error)
        std::rethrow_exception(error);
    return result;
}

} // namespace

// Each test scripts an answer for a verb and path, awaits one helper call, then checks the result
// and often the request the server recorded. The server object is shared by all the tests, so
// requests are cleared before each one.
class tst_AsyncHelper : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;

    AsynchronousHelper<Item> helper() const
    {
        AsynchronousHelper<Item> h(server.baseUrl("/api"));
        h.RequestUri = QStringLiteral("/items");
        return h;
    }

private slots:
    void init()
    {
        server.clearRequests();
        // A session token must not leak into these requests.
        Network::bearerToken = [] { return QStringLiteral("session-token"); };
    }
    void cleanupTestCase() { Network::bearerToken = nullptr; }

    // A 200 body becomes a record and a 404 becomes a default Item, while the raw variant hands
    // over status and body untouched.
    void getParsesTheBodyOrGivesTheEmptyValue()
    {
        server.on("GET", "/api/items", 200, R"({"id":3,"name":"Matt white","price":12.5})");
        AsynchronousHelper<Item> items(server.baseUrl("/api"));
        items.RequestUri = QStringLiteral("/items");
        const Item got = await(items.GetObjectAsync());
        QCOMPARE(got.id, 3);
        QCOMPARE(got.name, QStringLiteral("Matt white"));
        QCOMPARE(got.price, 12.5);
        const auto sent = server.requests("GET", "/api/items");
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent[0].hasHeader("Authorization"));
        QVERIFY(!sent[0].hasHeader("X-Tovira-Client"));

        // The refused body is itself a readable record with id 9, so getting id 0 shows that it
        // was not parsed.
        server.on("GET", "/api/items", 404, R"({"id":9,"name":"not this"})");
        const Item missing = await(items.GetObjectAsync());
        QCOMPARE(missing.id, 0);
        QVERIFY(missing.name.isNull());

        const HttpResponse raw = await(items.GetResponseAsync());
        QCOMPARE(raw.StatusCode, 404);
        QCOMPARE(raw.Content, QByteArray(R"({"id":9,"name":"not this"})"));
    }

    void nullOverwritesAField()
    {
        server.on("GET", "/api/items", 200, R"({"id":0,"name":null,"price":1})");
        // Here the base address already holds the whole path and RequestUri stays unset. The
        // temporary helper lives until the full expression ends, and await blocks inside it, so
        // the task finishes first.
        const Item got = await(AsynchronousHelper<Item>(server.baseUrl("/api/items")).GetObjectAsync());
        QCOMPARE(got.id, 0);
        QVERIFY(got.name.isNull());
        QCOMPARE(got.price, 1.0);
        // A 200 status does not excuse the body: text in a numeric field and a page that is not
        // JSON both throw.
        server.on("GET", "/api/items", 200, R"({"id":"three"})");
        QVERIFY_THROWS_EXCEPTION(JsonReadException, await(AsynchronousHelper<Item>(server.baseUrl("/api/items")).GetObjectAsync()));
        server.on("GET", "/api/items", 200, "<html>portal</html>");
        QVERIFY_THROWS_EXCEPTION(JsonReadException, await(AsynchronousHelper<Item>(server.baseUrl("/api/items")).GetObjectAsync()));
    }

    // Unlike GET, a POST parses the body of a refusal too: the 422 yields the record named
    // "refused".
    void postSendsCompactJsonAndParsesWhateverCameBack()
    {
        server.on("POST", "/api/items", 422, R"({"id":0,"name":"refused","price":0})");
        auto items = helper();
        const Item back = await(items.CreateObjectAsync(item(0, "Silk", 3.25)));
        QCOMPARE(back.name, QStringLiteral("refused"));
        const auto sent = server.requests("POST", "/api/items");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].body, QByteArray(R"({"id":0,"name":"Silk","price":3.25})"));
        QVERIFY(sent[0].header("Content-Type").startsWith("application/json"));
        QVERIFY(!sent[0].hasHeader("Authorization"));

        const HttpResponse raw = await(items.CreateObjectResponseAsync(item(1, "Gloss", 4)));
        QCOMPARE(raw.StatusCode, 422);
    }

    void putFailsOnARefusal()
    {
        auto items = helper();
        server.on("PUT", "/api/items", 200, R"({"id":5,"name":"Updated","price":7})");
        const Item updated = await(items.UpdateObjectAsync(item(5, "Update me", 7)));
        QCOMPARE(updated.name, QStringLiteral("Updated"));
        // The price is a double, so 7 is sent as 7.0.
        QCOMPARE(server.requests("PUT", "/api/items")[0].body, QByteArray(R"({"id":5,"name":"Update me","price":7.0})"));

        server.on("PUT", "/api/items", 409, R"({"message":"conflict"})");
        try {
            await(items.UpdateObjectAsync(item(5, "Again", 7)));
            QFAIL("a refused update must fail");
        } catch (const HttpRequestException &e) {
            QCOMPARE(e.status(), 409);
        }
        // The same 409 that throws from UpdateObjectAsync is an ordinary result here.
        const HttpResponse raw = await(items.UpdateObjectResponseAsync(item(5, "Again", 7)));
        QCOMPARE(raw.StatusCode, 409);
    }

    // The id becomes the last path segment, so "7" goes to /api/items/7. The result is the bare
    // status, and a 404 is returned, not thrown.
    void deleteAddressesTheId()
    {
        server.on("DELETE", "/api/items/7", 204);
        auto items = helper();
        QCOMPARE(await(items.DeleteObjecAsync(QStringLiteral("7"))), 204);
        QCOMPARE(server.requests("DELETE", "/api/items/7").size(), 1);
        QCOMPARE(await(items.DeleteObjecAsync(QStringLiteral("8"))), 404); // unscripted
    }

    // With no server to answer there is no status to report, so even GetResponseAsync throws,
    // although it returns a 404 normally.
    void failuresFailTheResult()
    {
        AsynchronousHelper<Item> nowhere(ScriptedHttpServer::unreachableBaseUrl("/api"));
        nowhere.RequestUri = QStringLiteral("/items");
        QVERIFY_THROWS_EXCEPTION(HttpRequestException, await(nowhere.GetObjectAsync()));
        QVERIFY_THROWS_EXCEPTION(HttpRequestException, await(nowhere.GetResponseAsync()));
        QVERIFY_THROWS_EXCEPTION(HttpRequestException, await(nowhere.DeleteObjecAsync(QStringLiteral("1"))));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 await(helper().UploadFileStream(QStringLiteral("/tmp/a"), QStringLiteral("a"), QStringLiteral("k"))));
    }
};

QTEST_MAIN(tst_AsyncHelper)
#include "tst_async_helper.moc"
