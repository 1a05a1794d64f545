// The shade card: its values for fixed shades, similar and goes-well-with shades against a
// brute-force loop, opening from the grids and by code, its actions (paint, estimate), saving
// and removing against the scripted server (refusals and a server out of reach leave the list
// as it was), sharing on the desktop, and the card page in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "colours/ColourDifference.h"
#include "colours/ShadeCard.h"
#include "colours/ShadeFixtures.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "visualiser/WallPainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QtTest>
#include <cmath>
#include <numbers>

// One scripted server serves the whole run, while each test row gets a new app from init(). Tests
// that skip the network put their shades straight into the controller's lists and then read the
// card.
class tst_ShadeCard : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Rebuilt by init() and released by cleanup(); removeWhileOffline also swaps it for one with
    // another address.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    ShadeCard *card() const { return hub()->ShadeCard; }
    ColorCodesController *shades() const { return hub()->ColorCodesController; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // The name of the page on top, for comparing with the page constants of ShadeCard.
    QString page() const { return f->app->pageManager->currentPage()->objectName(); }

    // Sets the guest flag to false as well, since a guest is stopped with a request to log in
    // before anything is sent.
    void signIn(const QString &id)
    {
        UserInfo user;
        user.id = id;
        hub()->authenticationManager->SetUserInfo(user);
        hub()->setIsGuest(false);
    }
    // A running request is a helper object that is a child of the shade controller, so no such
    // child left means the answers have been dealt with. QTRY_VERIFY keeps the event loop turning
    // meanwhile and fails when its time runs out.
    void settle() { QTRY_VERIFY(shades()->findChildren<EventDrivenHelperBase *>().isEmpty()); }

private slots:
    void init()
    {
        server.clearRequests();
        // The base URL goes into the configuration before the app is built from it, so requests
        // reach the scripted server.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        box()->Start();
    }
    void cleanup() { f.reset(); }

    void values_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QString>("lrv");
        // LRV is the relative luminance in per cent, taken after undoing the sRGB curve. That is
        // why mid grey below gives 21.6 and not 50: 128/255 = 0.502 becomes 0.216 in linear light.
        QTest::newRow("brand blue") << QColor(4, 120, 185) << "#0478B9" << "RGB 4, 120, 185" << "LRV 17.0";
        QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF" << "RGB 255, 255, 255" << "LRV 100.0";
        QTest::newRow("black") << QColor(0, 0, 0) << "#000000" << "RGB 0, 0, 0" << "LRV 0.0";
        QTest::newRow("mid grey") << QColor(128, 128, 128) << "#808080" << "RGB 128, 128, 128" << "LRV 21.6";
    }
    void values()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, hex);
        QFETCH(QString, rgb);
        QFETCH(QString, lrv);
        std::vector<ToviraColorCodes> list{makeShade(7, "BL5907", colour.red(), colour.green(), colour.blue()),
                                           makeShade(8, "XX1", 1, 1, 1)};
        // Only the first shade gets a name. "XX1" stays without one, so DisplayName can be seen
        // falling back to the code.
        list[0].name = "Harbour Blue";
        shades()->toviraColorCodes = MakeShadeList(ToviraColorCodes::Prepare(std::move(list)));
        QVERIFY(card()->OpenShadeCard("BL5907"));
        QCOMPARE(page(), QString("ShadeCard"));
        QCOMPARE(card()->name(), QString("Harbour Blue"));
        // The family follows from the code's letters and not from the colour: the white, black and
        // grey rows use the same code and are "Blues" too.
        QCOMPARE(card()->family(), QString("Blues"));
        QCOMPARE(card()->hex(), hex);
        QCOMPARE(card()->rgbText(), rgb);
        QCOMPARE(card()->lrvText(), lrv);
        // By code, for the places that know only a code: the name, else the code itself.
        QCOMPARE(card()->DisplayName("BL5907"), QString("Harbour Blue"));
        QCOMPARE(card()->DisplayName("XX1"), QString("XX1"));
        QCOMPARE(card()->DisplayName("NOPE"), QString("NOPE"));
        // An unknown code is refused and changes nothing: the card opened before is still the one
        // shown.
        QVERIFY(!card()->OpenShadeCard("NOPE"));
        QCOMPARE(card()->shadeCode(), QString("BL5907"));
    }

    // The eight similar shades are the eight nearest by ΔE00 but itself; each goes-well-with
    // shade is the nearest (but itself) to its colour turned in CIE LCh.
    void similarAndGoesWith()
    {
        // The controller and the loop below use the same list, so positions in labs and in the
        // catalogue agree.
        const ShadeList catalogue = MakeShadeList(familyCatalogue(40));
        shades()->toviraColorCodes = catalogue;
        std::vector<ColourDifference::Lab> labs;
        for (const auto &s : *catalogue)
            labs.push_back(ShadeMatcher::LabOf(s.Color()));
        // Samples spread over the catalogue; the last index needs at least 480 shades in it.
        for (int self : {0, 77, 201, 333, 479}) {
            card()->Open(catalogue->at(size_t(self)));
            QStringList similar;
            // Nine are asked for because the shade is normally its own nearest, at distance 0.
            // Dropping it leaves eight, and the size check holds the list to eight even if a tie
            // has pushed the shade itself out.
            for (int i : ColourDifference::NearestIndex::ClosestPlain(labs, labs[size_t(self)], 9))
                if (i != self && similar.size() < 8)
                    similar << catalogue->at(size_t(i)).shadeCode;
            QCOMPARE(card()->similar->codes(), similar);

            QStringList partners;
            const ColourDifference::Lab &lab = labs[size_t(self)];
            // The order of the turns is the order on the card: opposite, the two neighbours at 30
            // degrees, then 120 degrees round.
            for (double turn : {180.0, -30.0, 30.0, 120.0}) {
                // The hue angle comes from atan2(b, a) and the chroma C from hypot. Only the angle
                // is turned; lightness and chroma stay, so a hue of 20 degrees turned by 180
                // becomes 200 at the same L and C.
                const double h = std::atan2(lab.b, lab.a) + turn * std::numbers::pi / 180, C = std::hypot(lab.a, lab.b);
                // Six candidates are enough: at the last turn no more than four can be passed
                // over, the shade itself and three partners already taken.
                for (int i : ColourDifference::NearestIndex::ClosestPlain(labs, {lab.L, C * std::cos(h), C * std::sin(h)}, 6))
                    if (i != self && !partners.contains(catalogue->at(size_t(i)).shadeCode)) {
                        partners << catalogue->at(size_t(i)).shadeCode;
                        // One partner for each turn: the first candidate not passed over ends the
                        // search.
                        break;
                    }
            }
            QCOMPARE(card()->goesWith->codes(), partners);
        }
        // A grey has no hue to turn: its partners are still four different shades.
        const ShadeList greys = makeShades({{"GR1", 128, 128, 128}, {"GR2", 132, 132, 132}, {"GR3", 120, 120, 120},
                                            {"GR4", 140, 140, 140}, {"GR5", 110, 110, 110}, {"BL1", 20, 40, 200}});
        shades()->toviraColorCodes = greys;
        card()->Open(greys->at(0));
        const QStringList partners = card()->goesWith->codes();
        // With hardly any chroma, the four turned colours fall on almost the same point, so the
        // plain nearest would be one shade four times over. Skipping those already taken gives
        // four of the five others.
        QCOMPARE(partners.size(), 4);
        QCOMPARE(QSet<QString>(partners.begin(), partners.end()).size(), 4);
        QVERIFY(!partners.contains("GR1"));
        // A tap on a similar shade opens its card.
        const QString next = card()->similar->codes().at(2);
        card()->similar->click(2);
        QCOMPARE(card()->shadeCode(), next);
    }

    void openedFromEveryGrid()
    {
        shades()->toviraColorCodes = makeShades({{"BL1", 0, 0, 200}, {"BL2", 0, 0, 150}});
        // My Shades holds only BL2, so a tap in that grid cannot be mistaken for one in the bank.
        shades()->userColorCodes = makeShades({{"BL2", 0, 0, 150}});
        ColorBankGenerator *bank = hub()->ColorBankGenerator;
        bank->ShowBankFamily("");
        bank->ColorBankParent->click(1);
        // Compared with the grid's own code at that place, so the test does not depend on how the
        // bank is sorted.
        QCOMPARE(card()->shadeCode(), bank->ColorBankParent->codes().at(1));
        // The My Shades grid is filled by this call; the list set above has to be there first.
        bank->GenerateUserColors();
        bank->userColorScrollParent->click(0);
        QCOMPARE(card()->shadeCode(), QString("BL2"));
        // The colour menu's taps pick; a long press opens the card.
        f->app->pageManager->ShowPage("Landing", true);
        bank->ShowFamily("BL");
        bank->slideUpScrollParent->hold(0);
        QCOMPARE(page(), QString("ShadeCard"));
        // Still empty: the long press opened the card without also picking the colour for
        // painting.
        QCOMPARE(hub()->ColorManager->selectedColorShadeCode(), QString(""));
        // A long press on My Shades asks to remove.
        bank->userColorScrollParent->hold(0);
        // The long press only asks. Nothing is removed until the question is answered.
        QCOMPARE(f->message(), ColorCodesController::RemoveQuestion("BL2"));
    }

    void paintAndEstimate()
    {
        shades()->toviraColorCodes = makeShades({{"RD1", 255, 128, 0}});
        card()->OpenShadeCard("RD1");
        // No photo on the wall painter yet: first the visualiser's start, to choose one, which
        // then opens the painter with the shade still chosen.
        card()->PaintWithThis();
        // Without a photo there is nothing to paint on, so the user is sent to choose one.
        QCOMPARE(page(), ShadeCard::PhotoPage);
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        hub()->WallPainter->AssignTextureandProceed(photo);
        QCOMPARE(page(), ShadeCard::PaintPage);
        // The choice made on the card has to survive the detour through the photo page.
        QCOMPARE(hub()->ColorManager->selectedColorShadeCode(), QString("RD1"));
        // With a photo, straight to the painter.
        card()->OpenShadeCard("RD1");
        card()->PaintWithThis();
        QCOMPARE(page(), ShadeCard::PaintPage);
        QCOMPARE(hub()->ColorManager->selectedColorShadeCode(), QString("RD1"));
        // Channels are fractions of 255, so 128 becomes 128 / 255.0f; the comparison covers alpha,
        // which is 1.
        QCOMPARE(hub()->ColorManager->selectedColor(), (ShadeColor{1.0f, 128 / 255.0f, 0, 1}));
        QVERIFY(hub()->ColorManager->canPaint());
        card()->OpenShadeCard("RD1");
        card()->EstimatePaint();
        QCOMPARE(page(), ShadeCard::EstimatePage);
    }

    // "after" is the content of My Shades once the answer is in, newest first: saving B to a list
    // with A gives B, A.
    void saveAndRemove_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        const QByteArray entry = envelope(R"({"name":"B","userId":"u-9","colorCodeId":2})");
        QTest::newRow("saved") << "save" << 201 << entry << "Color Saved To <color=yellow>My Shades</color>"
                               << QStringList{"B", "A"};
        // Status 200 in place of 201 means the server had the shade already. For the user it is
        // the same success, with the same message and list.
        QTest::newRow("already there") << "save" << 200 << entry << "Color Saved To <color=yellow>My Shades</color>"
                                       << QStringList{"B", "A"};
        // On a refusal the server's own sentence from errorList is shown, and the list stays as it
        // was.
        QTest::newRow("save refused")
            << "save" << 404
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"colorCodeId","errorList":["There is no shade with this id"]}]})")
            << "There is no shade with this id" << QStringList{"A"};
        // The scripted entry names B although A is being removed, so the message and the list must
        // follow the shade on the card and not the answer.
        QTest::newRow("removed") << "remove" << 200 << entry << "Removed <color=yellow>A</color> from My Shades"
                                 << QStringList{};
        QTest::newRow("not yours to remove")
            << "remove" << 404
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"colorCodeId","errorList":["This shade is not in your My Shades"]}]})")
            << "This shade is not in your My Shades" << QStringList{"A"};
        // There is no body to take a sentence from, so the general message with the status code is
        // shown.
        QTest::newRow("remove, server down") << "remove" << 502 << QByteArray()
                                            << "Critical Server Error!  \nError Code: <color=red>502</color>"
                                            << QStringList{"A"};
    }
    void saveAndRemove()
    {
        QFETCH(QString, action);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        signIn("u-9");
        server.on("POST", action == "save" ? "/api/my-shades" : "/api/my-shades/remove", status, answer);
        // The ids follow the order given here, A is 1 and B is 2, and come back as colorCodeId in
        // the bodies checked below.
        shades()->toviraColorCodes = makeShades({{"A", 255, 0, 0}, {"B", 250, 0, 0}});
        shades()->userColorCodes = makeShades({{"A", 255, 0, 0}});
        // Gives the controller the generator whose My Shades grid is compared at the end, next to
        // the list itself.
        shades()->colorBankGenerator = hub()->ColorBankGenerator;
        hub()->ColorBankGenerator->GenerateUserColors();
        // B is not in My Shades and A is, so the same button offers to save the one and to remove
        // the other.
        card()->OpenShadeCard(action == "save" ? "B" : "A");
        QCOMPARE(card()->saveText(), action == "save" ? QString("Save to My Shades") : QString("Remove from My Shades"));
        card()->SaveOrRemove();
        // Checked before the event loop runs again: the panel must be up as soon as the request is
        // made, and gone once it has been answered.
        QVERIFY(hub()->loadingPanel->visible());
        settle();
        QVERIFY(!hub()->loadingPanel->visible());
        // Only the POSTs are counted, so other requests the app may make do not disturb the check
        // that exactly one was sent.
        QList<ScriptedHttpServer::Request> posts;
        for (const auto &r : server.requests())
            if (r.method == "POST")
                posts << r;
        QCOMPARE(posts.size(), 1);
        // ordered_json keeps the keys as they were sent, so comparing the dumped text checks their
        // order as well as their values.
        const auto body = nlohmann::ordered_json::parse(posts.first().body.toStdString());
        QCOMPARE(QString::fromStdString(body.dump()),
                 action == "save" ? QString(R"({"name":"B","userId":"u-9","colorCodeId":2})")
                                  : QString(R"({"name":"A","userId":"u-9","colorCodeId":1})"));
        QCOMPARE(f->message(), message);
        QCOMPARE(shadeCodes(*shades()->userColorCodes), after);
        QCOMPARE(hub()->ColorBankGenerator->userColorScrollParent->codes(), after);
        // The card's state follows the list: after a refused save it still offers to save, and
        // after a refused removal it still offers to remove.
        QCOMPARE(card()->saved(), after.contains(card()->shadeCode()));
    }

    void removeWhileOffline()
    {
        // Nothing listens at the server's address: the shade stays, and the user is told.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = "http://127.0.0.1:9/api";
        // The old app is released first. Assigning straight away would build the second one while
        // the first was still alive.
        f.reset();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        box()->Start();
        signIn("u-9");
        shades()->toviraColorCodes = makeShades({{"A", 255, 0, 0}});
        shades()->userColorCodes = makeShades({{"A", 255, 0, 0}});
        card()->OpenShadeCard("A");
        card()->SaveOrRemove();
        settle();
        // No answer means there is no HTTP status, and the failure is reported as 500.
        QCOMPARE(f->message(), QString("Critical Server Error!  \nError Code: <color=red>500</color>"));
        QCOMPARE(shadeCodes(*shades()->userColorCodes), QStringList{"A"});
        QVERIFY(card()->saved());
    }

    void guestsAreAskedToLogIn()
    {
        hub()->setIsGuest(true);
        shades()->toviraColorCodes = makeShades({{"A", 255, 0, 0}});
        card()->OpenShadeCard("A");
        card()->SaveOrRemove();
        QCOMPARE(f->message(), QString("Please Login to Save your shades."));
        // Gives a request that might have been queued the chance to go out before the server is
        // checked for none.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    void shareOnTheDesktop()
    {
        std::vector<ToviraColorCodes> list{makeShade(3, "BL5907", 4, 120, 185)};
        list[0].name = "Harbour Blue";
        shades()->toviraColorCodes = MakeShadeList(ToviraColorCodes::Prepare(std::move(list)));
        card()->OpenShadeCard("BL5907");
        card()->Share();
        // The picture is saved with the painters' pictures and put on the clipboard with its line.
        const QString folder = f->dataDir.filePath("Pictures/Tovira");
        // The picture may not be ready when Share() returns, so the message is waited for before
        // the clipboard is read.
        QTRY_VERIFY(box()->isShown());
        QVERIFY2(f->message().contains("on the clipboard"), qPrintable(f->message()));
        QVERIFY(f->message().contains(QDir::toNativeSeparators(folder)));
        const QMimeData *clip = QGuiApplication::clipboard()->mimeData();
        QVERIFY(clip && clip->hasImage());
        QCOMPARE(clip->text(), QString("Tovira Harbour Blue BL5907 (#0478B9)"));
        const QImage picture = qvariant_cast<QImage>(clip->imageData());
        // A point near the top left corner lies in the area filled with the shade's own colour.
        QCOMPARE(picture.pixelColor(10, 10), QColor(4, 120, 185));
        QVERIFY(QFile::exists(folder + "/Shade BL5907.png"));
        // "Show in folder" opens that folder.
        QCOMPARE(box()->button1->text(), ShadeCard::ShowFolderText);
        box()->button1->click();
        // "x" need not exist: absolutePath() drops the last part of the path and gives the folder
        // in the form Qt writes it.
        QCOMPARE(f->share.shownFolders, QStringList{QFileInfo(folder + "/x").absolutePath()});

        // A painted photo saved before goes the same way; one that cannot be read says so.
        QImage painted(64, 48, QImage::Format_RGB32);
        painted.fill(QColor(200, 90, 60));
        const QString photo = folder + "/Painted wall.png";
        // The folder is there already from the share above; QImage::save would not create it.
        QVERIFY(painted.save(photo));
        card()->SharePicture(photo, "My wall in Tovira BL5907");
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), QString("My wall in Tovira BL5907"));
        QVERIFY(f->message().contains("Painted wall.png"));
        // A missing file ends in an error message with the error icon, and nothing is thrown.
        card()->SharePicture(folder + "/missing.png", "x");
        QCOMPARE(f->message(), QString("The picture to share could not be read."));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
    }

    void cardPageInQml()
    {
        // The catalogue is written before the app starts and returned as well, so that the test
        // can look up the named shade at index 300.
        const std::vector<ToviraColorCodes> list = writeNamedCatalogue(40, 300, "Harbour Blue");
        QVERIFY(!list.empty());
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        card()->OpenShadeCard(list[300].shadeCode);
        QTRY_VERIFY(f->item("cardName") && f->item("cardName")->isVisible());
        QCOMPARE(f->item("cardName")->property("text").toString(), QString("Harbour Blue"));
        QCOMPARE(f->item("cardHex")->property("text").toString(), card()->hex());
        QCOMPARE(f->item("cardSave")->property("text").toString(), QString("Save to My Shades"));
        // The partners' row is laid out after the page appears, so a real height is waited for
        // before the screenshot.
        QTRY_VERIFY(f->item("cardGoesWith") && f->item("cardGoesWith")->height() > 50);
        f->screenshot("shade-card");
        // "Paint a wall with this" from the page itself: a photo first.
        QVERIFY(f->click("cardPaint"));
        // This app has no photo yet, so the button leads to the photo page, with the shade already
        // chosen.
        QTRY_COMPARE(page(), ShadeCard::PhotoPage);
        QCOMPARE(hub()->ColorManager->selectedColorShadeCode(), list[300].shadeCode);
    }
};

// As the class is defined in this .cpp, its moc code is included after it.
QTEST_MAIN(tst_ShadeCard)
#include "tst_shadecard.moc"
