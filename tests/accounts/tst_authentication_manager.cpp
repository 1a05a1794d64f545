// The endpoint table read from the configuration, and the campaign check at start.
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "net/HttpResponseExtention.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Checks two stages of AuthenticationManager: filling its fields from a JSON section, and turning
// the server's campaign answer into a flag, signals and a message box. The first test calls
// Configure on a bare manager without a server. The second runs once per table row, starting a
// SessionFixture against a scripted local server and comparing what the manager did with the row's
// expected columns.
class tst_AuthenticationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void configurationUnderEachFieldsName()
    {
        AppConfig::json section = {
            {"baseURL", "https://api.example.test/v1"},
            {"baseAssetURL", "https://files.example.test"},
            {"signInURLExt", "/login"},
            {"PCBrandExt", "/calc/brands"},
            {"checkAmbassadorCampaign", "/campaign"},
            {"hotlineNumber", "08000000000"},
            {"illusionURL", "https://example.test/illusion"},
            {"DisclaimerExpress", "/not/from/config"},
            {"customHeaders",
             {{{"appHeaderKey", "X-One"}, {"appHeaderValue", "1"}}, {{"appHeaderKey", "X-Two"}, {"appHeaderValue", "2"}}}}};
        AuthenticationManager auth;
        auth.Configure(section);
        QCOMPARE(auth.baseURL, QStringLiteral("https://api.example.test/v1"));
        QCOMPARE(auth.baseAssetURL, QStringLiteral("https://files.example.test"));
        QCOMPARE(auth.signInURLExt, QStringLiteral("/login"));
        QCOMPARE(auth.PCBrandExt, QStringLiteral("/calc/brands"));
        QCOMPARE(auth.checkAmbassadorCampaign, QStringLiteral("/campaign"));
        QCOMPARE(auth.hotlineNumber, QStringLiteral("08000000000"));
        QCOMPARE(auth.illusionURL, QStringLiteral("https://example.test/illusion"));
        QCOMPARE(auth.DisclaimerProductOnly, QStringLiteral("/app/disclaimer/product-only"));
        // The section above does carry a DisclaimerExpress entry, yet the field must keep its
        // built-in path: this endpoint is not configurable. DisclaimerProductOnly has no entry and
        // is expected to hold its own fixed path too.
        QCOMPARE(auth.DisclaimerExpress, QStringLiteral("/app/disclaimer/express-painting-service"));
        // A wrong count ends the test here, so the index 1 below stays in range. Checking the
        // second entry shows that the list keeps its order.
        QCOMPARE(auth.customHeaders.size(), size_t(2));
        QCOMPARE(auth.customHeaders[1].appHeaderKey, QStringLiteral("X-Two"));
        QCOMPARE(auth.customHeaders[1].appHeaderValue, QStringLiteral("2"));
        QVERIFY(!auth.userInfo);
        QVERIFY(!auth.campaignAvailibility);
    }

    // Qt Test runs this first and then calls campaignCheck once per row. Values are streamed in
    // the order of the columns, and QFETCH finds them by name and type, so a new column needs a
    // value in each row.
    void campaignCheck_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("agreement"); // -1: left as it was, else shown (1) or hidden (0)
        QTest::addColumn<int>("handedOn");  // -1: not handed on, 0: handed on empty, 1: with the campaign
        QTest::addColumn<QString>("message");

        QTest::newRow("a campaign runs")
            << 200 << QByteArray(R"({"status":"OK","data":{"isCampaignActive":true,"campaignID":4,"campaignName":"Spring"}})")
            << true << 1 << 1 << "";
        // An inactive campaign is still handed on with its data (1); only the flag is false and
        // the agreement is hidden (0).
        QTest::newRow("no campaign runs") << 200 << QByteArray(R"({"data":{"isCampaignActive":false,"campaignName":"Old"}})")
                                          << false << 0 << 1 << "";
        QTest::newRow("success without data") << 200 << QByteArray(R"({"status":"OK","message":"none"})") << false << -1
                                              << 0 << "";
        // Cut-off JSON under status 200 counts as an answer without a campaign: handed on empty,
        // with no message to the user.
        QTest::newRow("success, body is not an envelope") << 200 << QByteArray("{\"status\":") << false << -1 << 0 << "";
        QTest::newRow("server error") << 500 << QByteArray(R"({"status":"Error"})") << false << -1 << -1
                                      << HttpResponseExtention::ServerErrorMessage(500);
        QTest::newRow("unreachable") << 0 << QByteArray() << false << -1 << -1
                                     << HttpResponseExtention::NoConnectionMessage();
    }

    void campaignCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, available);
        QFETCH(int, agreement);
        QFETCH(int, handedOn);
        QFETCH(QString, message);

        // Declared before the fixture, which refers to it, so that it is destroyed after it.
        ScriptedHttpServer srv;
        SessionFixture f(srv);
        srv.on("GET", SessionFixture::CampaignPath(), status, body);
        if (status == 0)
            f.config["AuthenticationManager"]["baseURL"] = ScriptedHttpServer::unreachableBaseUrl("/api").toStdString();
        // The check waits for the stored token, so spies made right after start see its answer.
        f.start();
        QSignalSpy handed(f.auth(), &AuthenticationManager::campaignReceived);
        QSignalSpy shown(f.auth(), &AuthenticationManager::campaignAgreementVisible);
        QVERIFY(!f.auth()->campaignAvailibility);

        // For the other rows either outcome ends the wait, so a wrong one fails in the comparisons
        // below instead of by timeout.
        if (status == 0)
            QTRY_VERIFY(f.box()->isShown());
        else
            QTRY_VERIFY(handed.size() == 1 || f.box()->isShown());
        // Lets events still queued run, so that a surplus signal is counted below.
        QCoreApplication::processEvents();
        QCOMPARE(f.auth()->campaignAvailibility, available);
        QCOMPARE(f.box()->isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.box()->messageText->text(), message);
        // For "no campaign runs" the 0 asks for exactly one signal, carrying false; -1 asks for
        // none.
        QCOMPARE(shown.size(), agreement < 0 ? 0 : 1);
        if (agreement >= 0)
            QCOMPARE(shown[0][0].toBool(), agreement == 1);
        QCOMPARE(handed.size(), handedOn < 0 ? 0 : 1);
        if (handedOn >= 0) {
            // The signal count was compared first, so handed[0] exists here.
            const auto campaign = handed[0][0].value<std::optional<Campaign>>();
            QCOMPARE(campaign.has_value(), handedOn == 1);
        }
        if (status != 0) {
            const auto sent = srv.requests("GET", SessionFixture::CampaignPath());
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent[0].header("X-Tovira-Client"), QByteArray("quellix"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_AuthenticationManager)
#include "tst_authentication_manager.moc"
