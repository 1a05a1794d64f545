// The shade catalogue and My Shades: file first, else the server; the held order (the server's
// reversed) in memory and in the file across a restart; colours from text components; every
// failure text; the My Shades grid across answers.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QtTest>

namespace {

// The values go into the text as they are, so callers must pass strings that need no JSON
// escaping. The components are written as JSON strings, so "red" or "12x" still gives valid JSON
// and the shade fails later, when the component is read as a number. No "name" key is written.
QByteArray shade(int id, const QByteArray &code, const QByteArray &r = "10", const QByteArray &g = "20",
                 const QByteArray &b = "30")
{
    return "{\"id\":" + QByteArray::number(id) + ",\"shadeSequence\":\"" + QByteArray::number(id) + "\",\"shadeCode\":\""
        + code + "\",\"r\":\"" + r + "\",\"g\":\"" + g + "\",\"b\":\"" + b + "\",\"isDeleted\":false,\"isActive\":true}";
}

// Reduces a list to its codes in held order, so that one comparison checks both which shades are
// there and their order. The list is dereferenced, so it must not be null; an empty one gives an
// empty result.
QStringList codes(const ShadeList &list)
{
    QStringList out;
    for (const auto &s : *list)
        out << s.shadeCode;
    return out;
}

// Includes the "/api" that init() puts at the end of the base URL, since the scripted server works
// with the whole path.
const QString kCatalogue = "/api/shades/catalogue";

} // namespace

class tst_ShadeCatalogue : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Made anew by init() and dropped by cleanup(), so the accessors below are valid only in
    // between. The server is declared before it and so outlives it.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    ColorCodesController *shades() const { return hub()->ColorCodesController; }
    ColorBankGenerator *bank() const { return hub()->ColorBankGenerator; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Waits until every request the controller sent has been answered and handled.
    void settle()
    {
        // A pending request is a helper object under the controller, so no helper left means
        // nothing is under way. With nothing sent this passes at once, so call it after the
        // request has been started. A timeout returns from settle() alone; the calling test goes
        // on to its own checks.
        QTRY_VERIFY(shades()->findChildren<EventDrivenHelperBase *>().isEmpty());
    }

    // Sets the signed-in state directly instead of going through the login page. The id ends up in
    // the request path: "u-7" asks for /api/my-shades/u-7.
    void signInAs(const QString &id)
    {
        UserInfo user;
        user.id = id;
        user.fullName = "Nadia Islam";
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(false);
    }

private slots:
    void init()
    {
        // The server is shared by all tests and rows, so requests logged by the one before would
        // spoil the counts.
        server.clearRequests();
        AppConfig::json root = AppFixture::offlineConfig().root();
        // Has to be in the configuration before the fixture is built from it.
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // QFile::remove fails when there is no file, so this also proves that the fixture supplied
        // one. Left in place, it would be read instead of asking the server.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        // With the folder gone too, a test that finds a saved file has shown that saving makes the
        // folder.
        QVERIFY(QDir(FilePaths::OfflineData).removeRecursively());
        box()->Start();
    }
    void cleanup() { f.reset(); }

    void serverOrderReversedInMemoryFileAndAfterRestart()
    {
        // Script the answer before Start(), which sends the request. The server gives ids 1, 2, 3;
        // held reversed they are 3, 2, 1, hence C, B, A.
        server.on("GET", kCatalogue, 200, envelope("[" + shade(1, "A") + "," + shade(2, "B") + "," + shade(3, "C") + "]"));
        shades()->Start(bank());
        settle();
        QCOMPARE(codes(shades()->toviraColorCodes), (QStringList{"C", "B", "A"}));
        QVERIFY(!box()->isShown());
        // The file: compact, every key in order, nulls written, in the held order; the folder made.
        const QByteArray file = readFile(FilePaths::ToviraColorCodesJSON);
        // Compared byte for byte, so a changed key order or an added blank fails here. The answer
        // had no name, so the null comes from the writing side. The prefix runs on into id 2 to
        // pin the order of the shades as well.
        QVERIFY(file.startsWith(R"([{"id":3,"shadeSequence":"3","shadeCode":"C","r":"10","g":"20","b":"30","isDeleted":false,"isActive":true,"name":null},{"id":2,)"));
        QVERIFY(!file.contains('\n') && !file.contains(": "));

        // The next start reads the file as it is (not reversed again) and asks nobody.
        server.clearRequests();
        // A second controller on the same hub plays the restart. Were the list reversed again on
        // reading, it would come out as A, B, C. It gets no colour bank, as only the list is
        // compared.
        ColorCodesController next(hub());
        next.Start(nullptr);
        QCOMPARE(codes(next.toviraColorCodes), (QStringList{"C", "B", "A"}));
        // Gives a request that was sent by mistake the chance to reach the server; without it the
        // empty log would prove little.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
        // Started twice, it loads once.
        shades()->Start(bank());
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    // What decides is whether at least one readable shade comes out of the file, not whether the
    // file exists or parses: "[]" parses well and still leads to a request.
    void fileWithAShadeMeansNoRequest_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("asksServer");
        QTest::newRow("one shade") << QByteArray("[" + shade(7, "OLD1") + "]") << false;
        // This shade also lacks shadeSequence, so an absent key there does not make a shade
        // unreadable.
        QTest::newRow("a deleted, inactive shade still counts")
            << QByteArray(R"([{"id":7,"shadeCode":"OLD1","r":"1","g":"2","b":"3","isDeleted":true,"isActive":false}])") << false;
        QTest::newRow("empty array") << QByteArray("[]") << true;
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("corrupt") << QByteArray(R"([{"id":7,"shadeCode":)") << true;
        QTest::newRow("not a list") << QByteArray(R"({"id":7})") << true;
        QTest::newRow("only an unreadable shade") << QByteArray("[" + shade(7, "BAD", "red") + "]") << true;
    }
    void fileWithAShadeMeansNoRequest()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, asksServer);
        server.on("GET", kCatalogue, 200, envelope("[" + shade(1, "NEW1") + "]"));
        // init() removed the folder, and the file cannot be written without it.
        QVERIFY(QDir().mkpath(FilePaths::OfflineData));
        writeFile(FilePaths::ToviraColorCodesJSON, file);
        shades()->Start(bank());
        settle();
        // OLD1 can come only from the file and NEW1 only from the server. The request count is
        // checked as well, to catch a request whose answer is then ignored.
        QCOMPARE(server.requests().size(), asksServer ? 1 : 0);
        QCOMPARE(codes(shades()->toviraColorCodes), QStringList{asksServer ? "NEW1" : "OLD1"});
    }

    void colours_data()
    {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<float>("red");
        QTest::addColumn<float>("green");
        QTest::addColumn<float>("blue");
        // A component is divided by 255: 128 / 255 = 0.50196.
        QTest::newRow("255,128,0") << "255" << "128" << "0" << true << 1.0f << 0.50196f << 0.0f;
        QTest::newRow("blanks around") << " 51 " << "0" << "0" << true << 0.2f << 0.0f << 0.0f;
        // 300 gives about 1.176 and -5 about -0.0196, so values outside 0 to 255 pass through;
        // 12.75 / 255 = 0.05.
        QTest::newRow("decimal, not clamped") << "300" << "12.75" << "-5" << true << 300 / 255.0f << 0.05f << -5 / 255.0f;
        QTest::newRow("word") << "red" << "0" << "0" << false << 0.f << 0.f << 0.f;
        QTest::newRow("empty") << "0" << "" << "0" << false << 0.f << 0.f << 0.f;
        QTest::newRow("missing") << "0" << "0" << QString() << false << 0.f << 0.f << 0.f;
        QTest::newRow("comma decimal") << "0" << "0" << "1,5" << false << 0.f << 0.f << 0.f;
        // Qt's text-to-number conversion accepts "inf", so a successful conversion is not enough
        // to make a component readable.
        QTest::newRow("not finite") << "inf" << "0" << "0" << false << 0.f << 0.f << 0.f;
    }
    void colours()
    {
        QFETCH(QString, r);
        QFETCH(QString, g);
        QFETCH(QString, b);
        QFETCH(bool, readable);
        QFETCH(float, red);
        QFETCH(float, green);
        QFETCH(float, blue);
        ToviraColorCodes s;
        s.R = r;
        s.G = g;
        s.B = b;
        QCOMPARE(s.IsReadable(), readable);
        // The zeros in the unreadable rows are fillers and are not compared.
        if (!readable)
            return;
        const ShadeColor c = s.Color();
        QVERIFY2(qAbs(c.r - red) < 1e-5f && qAbs(c.g - green) < 1e-5f && qAbs(c.b - blue) < 1e-5f,
                 qPrintable(QString("%1 %2 %3").arg(c.r).arg(c.g).arg(c.b)));
        QCOMPARE(c.a, 1.0f);
    }

    // "12x" begins with a number but is not one, so B goes and the other two keep their reversed
    // order: A, B, C becomes C, A. The file is checked too, or the shade could return at the next
    // start.
    void unreadableShadeIsLeftOut()
    {
        server.on("GET", kCatalogue, 200,
                  envelope("[" + shade(1, "A") + "," + shade(2, "B", "12x") + "," + shade(3, "C") + "]"));
        shades()->Start(bank());
        settle();
        QCOMPARE(codes(shades()->toviraColorCodes), (QStringList{"C", "A"}));
        QVERIFY(!readFile(FilePaths::ToviraColorCodesJSON).contains("\"B\""));
    }

    // The error code is the status's name where it has one and its digits otherwise (599). A body
    // that is not JSON counts as InternalServerError even with status 200, while JSON of the wrong
    // shape keeps its own status as digits. Null data counts as an empty list, not as a wrong
    // shape. The texts are compared exactly, blanks at line ends included.
    void catalogueFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QString failed = "Failed to Load Color Codes. Colors of happiness will not work!  \nError Code: ";
        const QString empty = "Server returned <color=yellow>0</color> color codes! Color of happiness will not work ";
        QTest::newRow("404") << 404 << QByteArray() << failed + "NotFound";
        QTest::newRow("500 with an envelope") << 500 << QByteArray(R"({"status":"Error","errors":[]})")
                                               << failed + "InternalServerError";
        QTest::newRow("unnamed status") << 599 << QByteArray() << failed + "599";
        QTest::newRow("empty list") << 200 << envelope("[]") << empty;
        QTest::newRow("no data") << 200 << QByteArray(R"({"status":"OK","data":null})") << empty;
        QTest::newRow("a web page is no answer") << 200 << QByteArray("<html>portal</html>") << failed + "InternalServerError";
        QTest::newRow("not an envelope") << 200 << QByteArray("[1,2]") << failed + "200";
        QTest::newRow("data of another shape") << 200 << envelope(R"({"id":1})") << failed + "200";
    }
    void catalogueFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server.on("GET", kCatalogue, status, body);
        shades()->Start(bank());
        settle();
        QCOMPARE(f->message(), expected);
        QCOMPARE(shades()->catalogueSize(), 0);
        // With no file left behind, the next start asks the server again.
        QVERIFY(!QFile::exists(FilePaths::ToviraColorCodesJSON));
        QVERIFY(!hub()->loadingPanel->visible());
    }

    void myShades()
    {
        signInAs("u-7");
        const QString path = "/api/my-shades/u-7";
        server.on("GET", path, 200, envelope("[" + shade(4, "X1") + "," + shade(5, "X2") + "]"));
        // Start() is not called here, so the bank whose grid is checked below has to be set by
        // hand.
        shades()->colorBankGenerator = bank();
        hub()->ShowLoadingPanel(true); // the list leaves the loading panel alone
        shades()->GetUserColorCodes();
        settle();
        QVERIFY(hub()->loadingPanel->visible());
        QCOMPARE(server.requests().first().path, path);
        // My shades are reversed like the catalogue: 4, 5 is held as X2, X1. The list and the grid
        // are compared separately, since one could be updated without the other.
        QCOMPARE(codes(shades()->userColorCodes), (QStringList{"X2", "X1"}));
        QCOMPARE(bank()->userColorScrollParent->codes(), (QStringList{"X2", "X1"}));

        // A failure says so and keeps the list.
        server.on("GET", path, 401, R"({"status":"Unauthorized","errors":[]})");
        shades()->GetUserColorCodes();
        settle();
        QCOMPARE(f->message(), QString("Failed to load User Color Codes. My shades will not work!  \nError Code: Unauthorized"));
        QCOMPARE(codes(shades()->userColorCodes), (QStringList{"X2", "X1"}));
        // Puts away the failure's message, so that a box shown after the next answer can only be a
        // new one.
        box()->Hide();

        // The list is the server's: empty after non-empty empties it, without a message (the
        // page explains how to add a shade).
        server.on("GET", path, 200, envelope("[]"));
        shades()->GetUserColorCodes();
        settle();
        QVERIFY(!box()->isShown());
        QCOMPARE(bank()->userColorScrollParent->count(), 0);
        QCOMPARE(shades()->userShadesCount(), 0);
    }

    // A catalogue with names shows them; one from a server before names shows the codes.
    void namesWhereTheCatalogueHasThem()
    {
        server.on("GET", kCatalogue, 200,
                  envelope(R"([{"id":1,"shadeCode":"BL1","r":"1","g":"2","b":"3","name":"Harbour Blue"},)"
                           R"({"id":2,"shadeCode":"BL2","r":"1","g":"2","b":"4"}])"));
        shades()->Start(bank());
        settle();
        // The list is reversed, so index 0 is id 2, which has no name and falls back to its code.
        QCOMPARE(shades()->toviraColorCodes->at(0).DisplayName(), QString("BL2"));
        QCOMPARE(shades()->toviraColorCodes->at(1).DisplayName(), QString("Harbour Blue"));
        QVERIFY(readFile(FilePaths::ToviraColorCodesJSON).contains(R"("name":"Harbour Blue")"));
    }

    void myShadesOfAGuestAsksNobody()
    {
        UserInfo guest;
        hub()->authenticationManager->SetUserInfo(guest);
        hub()->setIsGuest(true);
        // The message is compared right after the call with no wait, so the refusal has to happen
        // within the call itself.
        shades()->GetUserColorCodes();
        QCOMPARE(f->message(), QString("Please Login to see your saved shades."));
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }
};

QTEST_MAIN(tst_ShadeCatalogue)
#include "tst_shadecatalogue.moc"
