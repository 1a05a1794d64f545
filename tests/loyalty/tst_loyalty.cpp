// The loyalty page against the scripted server (guest and member, banners into the carousel,
// benefits, past activities, sharing), and the hub's hotline and referral actions, with the
// page and the referral dialog in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "loyalty/CarouselAdButton.h"
#include "loyalty/LoyaltyProgramController.h"
#include "loyalty/PastActivityRecord.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "services/AccordionController.h"
#include "services/AccordionGroup.h"
#include "services/PayslipUI.h"

#include <QBuffer>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <atomic>

namespace {

const QString MemberLoyaltyPath = QStringLiteral("/api/loyalty/01711111111");
const QString PastPath = QStringLiteral("/api/activities/past");
const QString HotlinePath = QStringLiteral("/api/app/hotline");

// Makes a picture of one colour in memory. PNG keeps colours exactly, so a test can tell which
// banner is on show by comparing a single pixel.
QByteArray png(QColor colour, QSize size = {90, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A loyalty answer: `banners` are image paths, an empty one a banner without a picture.
QByteArray loyaltyAnswer(int points, const QStringList &banners = {"banners/a.png", "banners/b.png", "banners/c.png"})
{
    // Made an array explicitly: a default JSON value is null, and an answer without banners would
    // then carry null instead of an empty list.
    Records::json list = Records::json::array();
    int id = 0;
    for (const QString &b : banners)
        list.push_back({{"id", ++id}, {"name", "Banner"}, {"imageUrl", b.isEmpty() ? Records::json() : Records::json(b.toStdString())}});
    Records::json data = {
        {"user",
         {{"id", "u-1"}, {"fullName", "Rahim Uddin"}, {"points", points}, {"pointsCategory", "Silver"}, {"referralCode", "RAHIM7"}}},
        {"promotionalBanners", list},
        {"benefits",
         {{{"id", 1}, {"name", "Points on every job"}, {"description", "One point per 100 taka."}},
          {{"id", 2}, {"name", "Referral bonus"}, {"description", "50 points per friend."}}}},
        {"termsConditions", {{"name", "Terms"}, {"value", "Points have no cash value."}}}};
    return envelope(QByteArray::fromStdString(data.dump()));
}

// Two activities: the first has two estimate documents and an empty list of payment slips, the
// second lacks both fields. The location is pasted into the JSON as it stands, so it must not
// contain quotes or backslashes.
QByteArray pastAnswer(const QByteArray &location = "House 12, Road 5, Dhaka")
{
    return envelope(R"([{"stage":"COMPLETED","created":"2021-03-05T14:30:00","workDetailsId":"w-1","location":")" + location
                    + R"(","totalCost":1500,"pointsAccumulated":15,"financialEstimateUrl":[)"
                      R"({"lqhPackageId":"PKG-1","lqhLeadDetailGuid":"g1","reportUrl":"docs/e1.pdf"},)"
                      R"({"lqhPackageId":"PKG-2","lqhLeadDetailGuid":"g2","reportUrl":"docs/e2.pdf"}],"paymentSlipUrl":[]},)"
                      R"({"stage":"CLOSED","created":"2020-12-31T00:00:00","location":"Mirpur","totalCost":250000,"pointsAccumulated":2500}])");
}

// The phone number is the last segment of MemberLoyaltyPath and the id is the one in the referral
// paths, so changing either here means changing those paths too.
UserInfo rahim()
{
    UserInfo user;
    user.id = "u-1";
    user.fullName = "Rahim Uddin";
    user.phoneNumber = "01711111111";
    return user;
}

} // namespace

// One server serves the whole run, while each test gets a new app. What initTestCase() registers
// stays in place; init() renews the answers that tests tend to replace.
class tst_Loyalty : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<AppFixture> f;
    // Read by the member's handler at each request, so changing it changes the next answer without
    // registering a new one. Being atomic, it may be used from a handler's thread as well as from
    // the test's.
    std::atomic<int> points{350};

    UIManager *hub() const { return f->app->hub; }
    LoyaltyProgramController *loyalty() const { return hub()->LoyaltyProgramController; }
    CarouselAdButton *carousel() const { return loyalty()->adSegmentRegistered; }
    MessageBoxController *box() const { return f->app->messageBox; }
    PastActivityRecord *row(int i) const { return loyalty()->pastDetailsRoot->itemAt<PastActivityRecord>(i); }
    // Counts since init() last emptied the log. Building another app within a test does not reset
    // it.
    int count(const QString &method, const QString &path) const { return int(server.requests(method, path).size()); }
    // Lists the units in the order in which the carousel steps through them, so both the numbering
    // and the sorting are checked at once.
    QList<int> carouselOrders() const
    {
        QList<int> orders;
        for (const AdUnit &u : carousel()->AdUnits)
            orders << u.Order;
        return orders;
    }

    // The base address is a parameter so that a test can build an app whose server cannot be
    // reached. Pictures have their own root: "banners/a.png" in an answer is fetched from
    // /files/banners/a.png.
    void build(const QString &base)
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = (base + "/api").toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = (base + "/files").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
    }

    // Puts a user in place without going through the login page. The guest flag is held by the
    // hub, apart from the user's data, so both have to be set.
    void signInAs(const UserInfo &user, bool guest = false)
    {
        f->app->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(guest);
    }

    // Shows the page and waits for its answers (the programme's questions may answer first and
    // hide the shared loading panel before the loyalty data has arrived).
    void showLoyalty()
    {
        f->app->pageManager->ShowPage("Loyalty", true);
        // The panel must be up as soon as the page is shown; without this check the wait after it
        // could pass before a request had begun.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QTRY_VERIFY(loyalty()->findChildren<EventDrivenHelperBase *>().isEmpty());
    }

private slots:
    void initTestCase()
    {
        server.on("GET", "/files/banners/a.png", [](const auto &) { return ScriptedHttpServer::Response{200, png(Qt::red), "image/png"}; });
        server.on("GET", "/files/banners/b.png", [](const auto &) { return ScriptedHttpServer::Response{200, png(Qt::green), "image/png"}; });
        server.on("GET", "/files/banners/c.png", [](const auto &) { return ScriptedHttpServer::Response{200, png(Qt::blue), "image/png"}; });
        // A web page sent with status 200, as a network's sign-in page would be. The status alone
        // does not give it away; the content has to fail as a picture.
        server.on("GET", "/files/banners/page.png", [](const auto &) {
            return ScriptedHttpServer::Response{200, "<html>sign in to the wifi</html>", "text/html"};
        });
        // Not renewed by init(), so a test that replaces this answer does so for the tests that
        // run after it as well.
        server.on("GET", "/api/faq/loyalty", 200, envelope("[]"));
    }

    void init()
    {
        points = 350;
        // A guest has no phone number, so the guest's request ends at the slash. The member's path
        // is registered separately and answers with other points, which keeps the two apart.
        server.on("GET", "/api/loyalty/", 200, loyaltyAnswer(0));
        // A handler rather than a fixed answer: the points are read when the request comes, so a
        // redeemed code can raise them between two loads.
        server.on("GET", MemberLoyaltyPath, [this](const auto &) {
            return ScriptedHttpServer::Response{200, loyaltyAnswer(points)};
        });
        server.on("GET", PastPath, 200, pastAnswer());
        server.clearRequests();
        build(server.baseUrl());
    }
    void cleanup() { f.reset(); }

    void guestSeesTheProgrammeOnly()
    {
        UserInfo guest;
        guest.fullName = "Guest";
        signInAs(guest, true);
        showLoyalty();
        QCOMPARE(count("GET", "/api/loyalty/"), 1);
        QVERIFY(!loyalty()->personalPanel->visible());
        QCOMPARE(loyalty()->benefitsListAccordionGroup->container->count(), 2);
        auto *first = loyalty()->benefitsListAccordionGroup->container->itemAt<AccordionController>(0);
        QCOMPARE(first->HeaderText->text(), QString("Points on every job"));
        QCOMPARE(first->BodyText->text(), QString("One point per 100 taka."));
        // The pictures are fetched after the loyalty answer has named them, so the carousel fills
        // later than the rest of the page.
        QTRY_COMPARE(carousel()->size(), 3);
        // The guest's answer also contains a user with a name, points and a code. The empty texts
        // show that the page leaves them out for a guest, not that they were absent.
        QCOMPARE(loyalty()->userNameText->text(), QString());
        QCOMPARE(loyalty()->pointsText->text(), QString());
        QCOMPARE(loyalty()->referalCodeShowText->text(), QString());
        QCOMPARE(count("GET", PastPath), 0);
    }

    void memberSeesStandingAndActivities()
    {
        signInAs(rahim());
        showLoyalty();
        QVERIFY(loyalty()->personalPanel->visible());
        QCOMPARE(loyalty()->userNameText->text(), QString("Rahim Uddin"));
        QCOMPARE(loyalty()->pointsText->text(), QString("350"));
        QCOMPARE(loyalty()->userCategoryText->text(), QString("Silver"));
        QCOMPARE(loyalty()->referalCodeShowText->text(), QString("RAHIM7"));
        // Past activities come from a request of their own, so the rows are waited for separately.
        QTRY_COMPARE(loyalty()->pastDetailsRoot->count(), 2);
        QCOMPARE(row(0)->dateText->text(), QString("05-03-2021"));
        QCOMPARE(row(0)->locationText->text(), QString("House 12, Road 5, Dhaka"));
        // The cost is written as a plain number followed by TK, without thousands separators:
        // 250000 in the second row stays "250000 TK".
        QCOMPARE(row(0)->costText->text(), QString("1500 TK"));
        QCOMPARE(row(0)->pointsText->text(), QString("15"));
        QCOMPARE(row(1)->dateText->text(), QString("31-12-2020"));
        QCOMPARE(row(1)->costText->text(), QString("250000 TK"));
        // A row opens the list of its estimate documents.
        row(0)->Button->click();
        QVERIFY(hub()->payslipUi->PayslipRoot->visible());
        QCOMPARE(hub()->payslipUi->ButtonParent->count(), 2);
        // A document's button is labelled with its package id; index 1 is the second estimate,
        // PKG-2.
        QCOMPARE(hub()->payslipUi->ButtonParent->itemAt<ui::Button>(1)->text(), QString("PKG-2"));
        row(1)->Button->click();
        // The second activity has no documents, so the two buttons of the first must be gone.
        // Opening a row replaces the list instead of adding to it.
        QCOMPARE(hub()->payslipUi->ButtonParent->count(), 0);
        // The request carries the session's bearer header.
        QVERIFY(server.requests("GET", PastPath).first().hasHeader("Authorization"));
    }

    // Three answers without a usable activity: an empty list, an error status, and a success whose
    // body is not JSON. In each case the rows already shown have to stay.
    void pastActivitiesKeptOnEmptyOrFailedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty list") << 200 << envelope("[]");
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("not an envelope") << 200 << QByteArray("<html></html>");
    }
    void pastActivitiesKeptOnEmptyOrFailedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        signInAs(rahim());
        showLoyalty();
        QTRY_COMPARE(loyalty()->pastDetailsRoot->count(), 2);
        server.on("GET", PastPath, status, body);
        showLoyalty();
        // Proves that the second visit did ask again. Without it, unchanged rows could simply mean
        // that no request was made.
        QTRY_COMPARE(count("GET", PastPath), 2);
        // The server has seen the request by now, but the app may not have handled the answer; the
        // rows are compared after that.
        QTRY_VERIFY(loyalty()->findChildren<EventDrivenHelperBase *>().isEmpty());
        QCOMPARE(loyalty()->pastDetailsRoot->count(), 2);
        QCOMPARE(row(0)->costText->text(), QString("1500 TK"));
    }

    void failedLoyaltyAnswerKeepsThePage_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("refused") << QString();
        QTest::newRow("unreachable") << ScriptedHttpServer::unreachableBaseUrl();
    }
    void failedLoyaltyAnswerKeepsThePage()
    {
        QFETCH(QString, base);
        signInAs(rahim());
        showLoyalty();
        QTRY_COMPARE(loyalty()->pastDetailsRoot->count(), 2);
        // An empty base marks the "refused" row, where the server answers with 401. The other row
        // moves the app to an address where nothing answers.
        if (base.isEmpty()) {
            server.on("GET", MemberLoyaltyPath, 401, R"({"status":"Error","message":"Please log in to continue"})");
        } else {
            auto *auth = f->app->authenticationManager;
            // The address is changed on the running app, so the data of the first visit is still
            // held when the next request fails.
            auth->baseURL = base + "/api";
        }
        showLoyalty(); // the loading panel goes away in every case
        // The points and benefits of the first visit remain, and no message appears: a failed
        // reload of this page is silent.
        QCOMPARE(loyalty()->pointsText->text(), QString("350"));
        QCOMPARE(loyalty()->benefitsListAccordionGroup->container->count(), 2);
        QVERIFY(!box()->isShown());
    }

    void banners_data()
    {
        QTest::addColumn<QStringList>("banners");
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<bool>("downloadedAgain");
        QTest::addColumn<QColor>("firstShown");
        // Order counts down from the length of the server's list, so a, b and c get 3, 2 and 1.
        // Sorted upwards, the carousel starts with c, the blue one.
        QTest::newRow("all with pictures") << QStringList{"banners/a.png", "banners/b.png", "banners/c.png"}
                                           << QList<int>{1, 2, 3} << false << QColor(Qt::blue);
        // The banner without a picture takes no number: a gets 3 and c gets 2, not 1. It also
        // keeps the set from counting as downloaded, so the next visit fetches the pictures again.
        QTest::newRow("second without a picture") << QStringList{"banners/a.png", "", "banners/c.png"} << QList<int>{2, 3}
                                                  << true << QColor(Qt::blue);
        // Both failing banners have an address, so they are requested and use up their numbers,
        // but no unit comes of them. Unlike a missing address, a failed download does not cause
        // another fetch on the next visit.
        QTest::newRow("one missing, one not a picture")
            << QStringList{"banners/a.png", "banners/missing.png", "banners/page.png"} << QList<int>{3} << false
            << QColor(Qt::red);
    }
    void banners()
    {
        QFETCH(QStringList, banners);
        QFETCH(QList<int>, orders);
        QFETCH(bool, downloadedAgain);
        QFETCH(QColor, firstShown);
        server.on("GET", "/api/loyalty/", 200, loyaltyAnswer(0, banners));
        signInAs(UserInfo{}, true);
        showLoyalty();
        // The loyalty answer ends the loading panel, while the pictures may still be on their way;
        // the carousel is looked at once they are done.
        QTRY_VERIFY(!loyalty()->bannersLoading());
        QCOMPARE(carouselOrders(), orders);
        // The first banner of the server's list comes last; the carousel starts at the lowest Order.
        QCOMPARE(carousel()->GetCurrentTexture().pixelColor(0, 0), firstShown);
        // Already on the first visit, the strip steps by itself once its banners have come.
        QVERIFY(carousel()->AutoSlide);
        // Just past one interval, which is enough for one automatic step and too little for a
        // second.
        f->clock.advance(carousel()->AutoSlideTime + 0.05);
        // Three or two units move on to index 1. A single unit has nowhere to go, and qMin(1, 0)
        // gives index 0.
        QCOMPARE(carousel()->index(), qMin(1, int(orders.size()) - 1));
        int downloads = 0;
        for (const auto &r : server.requests())
            if (r.path.startsWith("/files/")) {
                ++downloads;
                QVERIFY(!r.hasHeader("Authorization")); // a plain download
            }
        // Downloads are counted as requests, not as successes: the row with a missing file and a
        // web page still expects three.
        const int withPicture = int(banners.size()) - int(banners.count(QString()));
        QCOMPARE(downloads, withPicture);
        QCOMPARE(loyalty()->adsDownloaded, !downloadedAgain);

        showLoyalty();
        QTRY_VERIFY(!loyalty()->bannersLoading());
        int again = 0;
        for (const auto &r : server.requests())
            again += r.path.startsWith("/files/");
        // The log still holds the first visit's downloads. In the row without a second picture,
        // two downloads per visit make four; in the others the count stays at three.
        QCOMPARE(again, downloadedAgain ? 2 * withPicture : withPicture);
        // After a second download the units are the same as before, so a new delivery replaces the
        // old units rather than adding to them.
        QCOMPARE(carouselOrders(), orders);
    }

    void adsFolderOfAnOlderVersionGoesAway()
    {
        QVERIFY(QDir().mkpath(FilePaths::Ads));
        // With a file inside, the folder cannot be removed as an empty directory; its contents
        // have to go with it.
        writeFile(FilePaths::Ads + "/old.png", "x");
        signInAs(UserInfo{}, true);
        showLoyalty();
        QVERIFY(!QDir(FilePaths::Ads).exists());
    }

    void sharesTheReferralCode()
    {
        signInAs(rahim());
        loyalty()->shareButton->click(); // no loyalty answer yet: nothing
        QVERIFY(f->system.shared.isEmpty());
        showLoyalty();
        loyalty()->shareButton->click();
        QCOMPARE(f->system.shared.size(), 1);
        // Each share is recorded as a pair: the text first, the title second.
        QCOMPARE(f->system.shared[0].second, QString("Download Tovira Quellix"));
        QCOMPARE(f->system.shared[0].first,
                 QString("Hi, I invite you to Enjoy tovira quellix. This is the quickest way to test tovira products and "
                         "service requisition. Download the the app from Google Play Store or Apple App Store and Use the "
                         "code -RAHIM7 to get bonus points."));
        // No message here, since the system's own sharing gives the user something to see. The
        // clipboard gives no such sign, which is why the case below does show one.
        QVERIFY(!box()->isShown());
        // Where sharing is the clipboard, the user is told.
        f->system.shareToClipboard = true;
        loyalty()->shareButton->click();
        QVERIFY(f->message().contains("copied to the clipboard"));
        QVERIFY(f->message().contains("RAHIM7"));
    }

    // Whatever keeps a number from being read, be it a status, a missing field or a body that is
    // not JSON, ends with the same fallback, 08004455667.
    void hotline_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("number");
        QTest::newRow("fetched") << 200 << envelope(R"({"id":1,"freeCallNumber":"08000868472"})") << "08000868472";
        QTest::newRow("server error") << 500 << QByteArray() << "08004455667";
        QTest::newRow("not found") << 404 << QByteArray(R"({"message":"no"})") << "08004455667";
        QTest::newRow("no number in the answer") << 200 << envelope(R"({"id":1})") << "08004455667";
        QTest::newRow("not an envelope") << 200 << QByteArray("<html>portal</html>") << "08004455667";
    }
    void hotline()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, number);
        server.on("GET", HotlinePath, status, body);
        // Set so that the test can tell a replaced number from a kept one: after a failure the
        // fallback takes over, not the number from before.
        f->app->authenticationManager->hotlineNumber = "0123"; // an earlier value
        hub()->GetHotline();
        // The answer is still outstanding at this point, so this shows that the fetch runs without
        // blocking the screen.
        QVERIFY(!f->loading());
        QTRY_COMPARE(f->app->authenticationManager->hotlineNumber, number);
        QCOMPARE(hub()->hotlineNumber(), number);
        if (number == "08004455667")
            QCOMPARE(f->message(), QString("Failed to retrieve <color=yellow>Hotline Number</color> from server"));
        else
            QVERIFY(!box()->isShown());
        // Puts away the message of a failed fetch, so that the last check concerns the call alone.
        box()->Hide();
        hub()->CallHotline();
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl("tel:" + number)});
        QVERIFY(!box()->isShown());
    }

    void hotlineFetchReplacesTheFallbackAndUnhandledDialIsSaid()
    {
        f.reset();
        // The app starts without a reachable server, so that the fallback is in use before a real
        // number arrives.
        build(ScriptedHttpServer::unreachableBaseUrl());
        hub()->GetHotline();
        QTRY_COMPARE(hub()->hotlineNumber(), QString("08004455667"));
        // The same app then gets a working address. A number fetched later must replace the
        // fallback, so the fallback cannot count as a final answer.
        f->app->authenticationManager->baseURL = server.baseUrl("/api");
        server.on("GET", HotlinePath, 200, envelope(R"({"id":1,"freeCallNumber":"09612345678"})"));
        hub()->GetHotline();
        QTRY_COMPARE(hub()->hotlineNumber(), QString("09612345678"));
        box()->Hide();
        // Makes the fake system refuse the link, as a device without a dialler would. The number
        // then goes into the message, where the user can read it.
        f->system.urlHandled = false;
        hub()->CallHotline();
        QVERIFY(f->system.opened.isEmpty());
        QVERIFY(f->message().contains("09612345678"));
    }

    // The paths are written decoded. What is tested is that the typed code reaches the server
    // unchanged, whatever characters it contains.
    void referralCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("letters and digits") << "TQDEMO25" << "/api/referral/u-1/TQDEMO25";
        // Unescaped, the slash would begin another segment, the question mark a query and the hash
        // a fragment, and the dots would climb one level up.
        QTest::newRow("hostile: one segment") << "../x?y#z" << "/api/referral/u-1/../x?y#z";
        QTest::newRow("spaces kept, untrimmed") << " ab c " << "/api/referral/u-1/ ab c ";
        // A percent sign typed by the user must itself be escaped, or "%of" would be taken for the
        // start of an escape sequence. The Bengali letter checks text outside ASCII.
        QTest::newRow("percent and unicode") << "50%off-ক" << "/api/referral/u-1/50%off-ক";
    }
    void referralCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, path);
        server.on("POST", path, 200, R"({"status":"Success","data":true,"message":"Referral code accepted"})");
        signInAs(rahim());
        hub()->referalCodeInput->setText(code);
        hub()->UseReferralCode();
        // Called while the first request is still running, which is when a second tap would come.
        // The count is compared again at the end, to catch a second request that arrives late.
        hub()->UseReferralCode(); // a double tap redeems once
        QVERIFY(!f->loading());
        QTRY_COMPARE(count("POST", path), 1);
        const auto request = server.requests("POST", path).first();
        // The path arrives as the one segment typed, with no query or fragment split off.
        QCOMPARE(request.query, QString());
        // The body is the bare JSON value false; the user and the code are in the path alone.
        QCOMPARE(request.body, QByteArray("false"));
        QVERIFY(request.header("Content-Type").startsWith("application/json"));
        QTRY_VERIFY(box()->isShown());
        QCOMPARE(f->message(), QString("Referral code has been used successfully. You have received your gift. Check Loyalty "
                                    "Program for reward."));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        QCOMPARE(count("POST", path), 1);
    }

    void redeemedCodeReloadsThePoints()
    {
        signInAs(rahim());
        // Shown by hand, as no login runs in this test. It has to be visible at first for its
        // disappearance at the end to mean something.
        f->app->loginPageController->referalUseButton->show();
        showLoyalty();
        QCOMPARE(loyalty()->pointsText->text(), QString("350"));
        // The points are raised before the answer goes out, so the reload that follows a
        // successful redemption reads 450.
        server.on("POST", "/api/referral/u-1/FRIEND1", [this](const auto &) {
            points = 450;
            return ScriptedHttpServer::Response{200, R"({"status":"Success","data":true})"};
        });
        f->app->loginPageController->referalUseButton->click();
        QVERIFY(hub()->referralPanel->visible());
        hub()->referalCodeInput->setText("FRIEND1");
        hub()->UseReferralCode();
        QTRY_COMPARE(loyalty()->pointsText->text(), QString("450"));
        // One load from showing the page and one from the redemption. The new points come from the
        // server, not from adding to the number on screen.
        QCOMPARE(count("GET", MemberLoyaltyPath), 2);
        QVERIFY(!hub()->referralPanel->visible());
        QVERIFY(!f->app->loginPageController->referalUseButton->visible());
    }

    // Status 0 marks the rows in which no request is to arrive: no answer is registered for them,
    // and the test checks that the server saw none.
    void referralRefusals_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty: nothing sent") << "" << true << 0 << QByteArray() << "Please Enter A Referral Code";
        // Two dots as a whole segment mean the parent path in a URL, and escaping them does not
        // change that. The code is therefore refused before sending, with the words the server
        // uses for an unknown code.
        QTest::newRow("dots cannot be a segment") << ".." << true << 0 << QByteArray() << "This referral code does not exist";
        QTest::newRow("refused: the server's message")
            << "NOPE" << true << 404
            << QByteArray(R"({"status":"NotFound","message":"This referral code does not exist","errors":[]})")
            << "This referral code does not exist";
        // Without a readable message from the server the user gets the same text as for a lost
        // connection, though an answer did arrive.
        QTest::newRow("refused without an envelope") << "NOPE" << true << 502 << QByteArray("Bad gateway")
                                                     << "Could not reach the server. Please check your connection and try again.";
        QTest::newRow("unreachable") << "NOPE" << false << 0 << QByteArray()
                                     << "Could not reach the server. Please check your connection and try again.";
    }
    void referralRefusals()
    {
        QFETCH(QString, code);
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        if (!reachable) {
            f.reset();
            build(ScriptedHttpServer::unreachableBaseUrl());
        }
        if (status)
            server.on("POST", "/api/referral/u-1/" + code, status, body);
        signInAs(rahim());
        hub()->ShowReferralPanel();
        hub()->referalCodeInput->setText(code);
        hub()->UseReferralCode();
        QTRY_COMPARE(f->message(), expected);
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
        QVERIFY(hub()->referralPanel->visible()); // the code stays for another try
        QCOMPARE(hub()->referalCodeInput->text(), code);
        if (!status)
            QCOMPARE(count("POST", "/api/referral/u-1/" + code), 0);
        // The points are fetched again after a success; a refusal has changed nothing, so no
        // loyalty request may follow it.
        QCOMPARE(count("GET", MemberLoyaltyPath), 0);
    }

    void pageInQml()
    {
        server.on("GET", "/api/faq/loyalty", 200,
                  envelope(R"([{"id":1,"questionTitle":"How do I earn points?","questionAnswer":"Finish a job.","sequence":1}])"));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        signInAs(rahim());
        f->app->pageManager->ShowPage("Loyalty", true);
        QTRY_COMPARE(f->item("loyaltyPoints")->property("text").toString(), QString("350"));
        QTRY_VERIFY(f->item("pastActivity1"));
        QTRY_COMPARE(carousel()->size(), 3);
        // The questions come from a request of their own, so their first header is awaited apart
        // from the loyalty data.
        QTRY_VERIFY(f->item("loyaltyFaqHeader0"));
        QCOMPARE(f->item("loyaltyReferralCode")->property("text").toString(), QString("RAHIM7"));

        // A swipe to the left shows the next banner; the arrows step both ways.
        QQuickItem *swipe = f->item("carouselSwipe");
        // Starts right of the middle, so that the 120 pixels to the left are travelled over the
        // carousel.
        const QPoint from = swipe->mapToScene(QPointF(swipe->width() * 0.7, swipe->height() / 2)).toPoint();
        QTest::mousePress(f->window(), Qt::LeftButton, {}, from);
        // The movement between press and release is what makes this a swipe; without it the pair
        // would be a tap.
        QTest::mouseMove(f->window(), from - QPoint(120, 0));
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, from - QPoint(120, 0));
        QCOMPARE(carousel()->index(), 1);
        QQuickItem *left = f->item("carouselLeft");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint());
        QCOMPARE(carousel()->index(), 0);
        // It steps by itself while the page is shown.
        f->clock.advance(3.05);
        // The clock stood still during the swipe and the arrow, so 3.05 seconds hold one step:
        // from index 0 to 1.
        QCOMPARE(carousel()->index(), 1);

        // A benefit opens under its header.
        QQuickItem *header = f->item("benefitsHeader1");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, header->mapToScene(QPointF(30, 20)).toPoint());
        QVERIFY(loyalty()->benefitsListAccordionGroup->container->itemAt<AccordionController>(1)->expanded());
        // The header's state changes at once, while the body may fade in, so its opacity is waited
        // for.
        QTRY_COMPARE(f->item("benefitsBody1")->opacity(), 1.0);
        QTRY_COMPARE(f->item("carouselImage")->property("status").toInt(), 1); // Image.Ready
        f->screenshot("loyalty");

        // A past activity's documents open in the document sheet.
        QQuickItem *documents = f->item("pastActivityDocuments0");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, documents->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(f->item("payslipView")->isVisible());
        QTRY_VERIFY(f->item("payslipButton1"));
        f->screenshot("loyalty-documents");
        hub()->payslipUi->Hide();

        // Leaving the page stops the stepping.
        f->app->pageManager->ShowPage("Landing", true);
        // Read after the page has been left, so the comparison covers the ten seconds that follow
        // and not the leaving itself.
        const int index = carousel()->index();
        f->clock.advance(10);
        QCOMPARE(carousel()->index(), index);
    }

    // Past activities come a page at a time: "Show more" asks for the next while the last page
    // was full; a server that answers the whole list again is asked no further.
    void pastActivitiesComePageByPage_data()
    {
        QTest::addColumn<bool>("paging");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("shown");   // after "Show more" (or without it)
        QTest::addColumn<QStringList>("pagesAsked");
        // The first page holds 20 of the 23 activities and the second the remaining 3. A page that
        // is not full ends the list, so page 3 is not asked for.
        QTest::newRow("a server with pages") << true << 23 << 23 << QStringList{"1", "2"};
        // All 23 come at once. That is not a full page of 20 but a longer list, so "Show more" is
        // not offered.
        QTest::newRow("without pages, a longer list") << false << 23 << 23 << QStringList{"1"};
        // Twenty activities look just like a full first page, so a second is asked for. The server
        // sends the same twenty again, and the count must stay at 20, without doubled rows.
        QTest::newRow("without pages, a list of one page") << false << 20 << 20 << QStringList{"1", "2"};
    }
    void pastActivitiesComePageByPage()
    {
        QFETCH(bool, paging);
        QFETCH(int, total);
        QFETCH(int, shown);
        QFETCH(QStringList, pagesAsked);
        server.on("GET", PastPath, [paging, total](const ScriptedHttpServer::Request &req) {
            const QUrlQuery q(req.query);
            const int page = q.queryItemValue("page").toInt(), size = q.queryItemValue("pageSize").toInt();
            QByteArray list = "[";
            // With pages of 20 and a total of 23, page 2 runs from 20 up to min(23, 40) = 23.
            // Without paging the query is ignored and the whole list is sent.
            const int from = paging ? (page - 1) * size : 0, to = paging ? std::min(total, page * size) : total;
            for (int i = from; i < to; ++i)
                list += QByteArray(i > from ? "," : "")
                        + QStringLiteral("{\"stage\":\"COMPLETED\",\"created\":\"2021-03-05T14:30:00\",\"workDetailsId\":\"w-%1\","
                                         "\"location\":\"Job %2\",\"totalCost\":1500,\"pointsAccumulated\":15}")
                              .arg(i)
                              .arg(i + 1)
                              .toUtf8();
            return ScriptedHttpServer::Response{200, envelope(list + "]")};
        });
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        signInAs(rahim());
        showLoyalty();
        // With paging, the first visit shows one page; without it, whatever the server sent is
        // shown, even when that is more than a page.
        QTRY_COMPARE(loyalty()->pastDetailsRoot->count(), std::min(total, paging ? LoyaltyProgramController::kPastPerPage : total));
        QQuickItem *more = f->item("pastActivitiesMore");
        QVERIFY(more);
        QCOMPARE(more->isVisible(), total == LoyaltyProgramController::kPastPerPage || paging);
        if (more->isVisible()) {
            // Scrolled down to the button, as a finger would, and tapped. Banners and questions
            // arriving meanwhile move it, so the scroll is repeated until it holds.
            QQuickItem *scroll = f->item("loyaltyScroll");
            QTRY_VERIFY(!loyalty()->bannersLoading());
            // Scrolls the button to about the middle of the view and tells whether it now lies
            // wholly inside the window. Used with QTRY_VERIFY, it scrolls again on each try.
            auto scrolledTo = [&] {
                auto *contentItem = scroll->property("contentItem").value<QQuickItem *>();
                // The button's position is taken within the scrolled content, so it does not
                // depend on how far the page is scrolled at the moment.
                scroll->setProperty("contentY", more->mapToItem(contentItem, QPointF(0, 0)).y() - scroll->height() / 2);
                const qreal y = more->mapToScene(QPointF(0, 0)).y();
                return y > 0 && y + more->height() < f->window()->height();
            };
            QTRY_VERIFY(scrolledTo());
            if (paging)
                f->screenshot("loyalty-past-activities-more");
            // Repeated just before the tap, because the layout may have moved while the screenshot
            // was taken and the tap uses the button's current position.
            QTRY_VERIFY(scrolledTo());
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, more->mapToScene(QPointF(more->width() / 2, more->height() / 2)).toPoint());
            QTRY_VERIFY(loyalty()->findChildren<EventDrivenHelperBase *>().isEmpty());
            // The button goes away in both cases that get here: after a page of 3, which is not
            // full, and after an answer that repeats the first.
            QTRY_VERIFY(!more->isVisible());
        }
        QCOMPARE(loyalty()->pastDetailsRoot->count(), shown);
        QStringList pages;
        // The page numbers are read from the recorded queries in the order of arrival, so a
        // skipped, repeated or extra page would show.
        for (const auto &r : server.requests("GET", PastPath))
            pages << QUrlQuery(r.query).queryItemValue("page");
        QCOMPARE(pages, pagesAsked);
        // Rows are numbered from zero, so 22 is the last of the 23 and belongs to the second page.
        if (paging)
            QTRY_VERIFY(f->item("pastActivity22"));
    }

    void referralDialogInQml()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        signInAs(rahim());
        f->app->loginPageController->referalUseButton->show();
        f->app->pageManager->ShowPage("Landing", true);
        QQuickItem *offer = nullptr;
        // The item may not exist yet on the first tries, so it is looked up again on each one, and
        // its visibility is asked only once it has been found.
        QTRY_VERIFY((offer = f->item("referalUseButton")) && offer->isVisible());
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, offer->mapToScene(QPointF(40, 20)).toPoint());
        QTRY_VERIFY(f->item("referralDialog")->isVisible());
        QQuickItem *input = f->item("referralCodeInput");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, input->mapToScene(QPointF(20, 20)).toPoint());
        for (QChar c : QString("TQDEMO25"))
            QTest::keyClick(f->window(), c.toLatin1());
        QCOMPARE(hub()->referalCodeInput->text(), QString("TQDEMO25"));
        f->screenshot("referral-dialog");
        // Registered before the tap on the use button, so the answer is ready when the request
        // arrives.
        server.on("POST", "/api/referral/u-1/TQDEMO25", 200, R"({"status":"Success","data":true})");
        QQuickItem *use = f->item("referralUse");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, use->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_VERIFY(f->message().startsWith("Referral code has been used successfully."));
        // A success closes the dialog, whereas a refused code leaves it open with the code still
        // in it.
        QTRY_VERIFY(!f->item("referralDialog")->isVisible());
    }
};

QTEST_MAIN(tst_Loyalty)
#include "tst_loyalty.moc"
