// The colour features against a real tovira-server with a fresh database: the named catalogue
// at start, sign in as the demo user, pick a shade from a photo chosen in the gallery, open its
// card and save it, find it first in My Shades, remove it with a long press, and find the list
// the same after a restart.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorPickerManager.h"
#include "colours/ShadeCard.h"
#include "colours/ShadeFixtures.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class tst_E2eColours : public QObject
{
    Q_OBJECT

    ServerProcess server;
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    MessageBoxController *box() const { return f->app->messageBox; }
    void press(const QString &name, QPointF at = {-1, -1}) { QVERIFY2(f->click(name, at), qPrintable(name)); }

private slots:
    void initTestCase() { QVERIFY2(server.start(), qPrintable(server.errorString())); }

    void pickSaveAndSeeInMyShades()
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        QVERIFY(f->loadQml());
        f->app->errorLogger->Start();
        f->start();

        // The catalogue arrives at start and is kept in its file, newest shade first.
        ColorCodesController *shades = hub()->ColorCodesController;
        QTRY_COMPARE_WITH_TIMEOUT(shades->catalogueSize(), 1500, 20000);
        QVERIFY(QFile::exists(FilePaths::ToviraColorCodesJSON));
        QCOMPARE(shades->toviraColorCodes->front().id, 1500);
        f->clock.advance(3);

        // The bank opens on its first family, each shade under its name.
        f->app->pageManager->ShowPage("ColorOfHappiness", true);
        QTRY_VERIFY(gridCell(f->item("bankGrid"), 0));
        QVERIFY(hub()->ColorBankGenerator->ColorBankParent->codes().first().startsWith("WH"));
        f->screenshot("colour-bank-named");

        LoginPageController *login = f->app->loginPageController;
        f->app->pageManager->ShowPage("Login", true);
        login->login_phoneNumber->setText(ServerProcess::kDemoPhone);
        login->login_password->setText(ServerProcess::kDemoPassword);
        login->SignIn();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("Landing"), 20000);
        QVERIFY(!hub()->isGuest());

        // A photo of one catalogue shade's colour, chosen from the gallery.
        const ToviraColorCodes target = shades->toviraColorCodes->at(321);
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(QColor(target.R.toInt(), target.G.toInt(), target.B.toInt()));
        const QString file = f->dataDir.filePath("wall.jpg");
        QVERIFY(photo.save(file, "PNG"));

        press("tileAreaColorPicker");
        QTRY_COMPARE(f->currentPage(), QString("ColorPicker"));
        QTRY_VERIFY(f->item("pickerGallery") && f->item("pickerGallery")->isVisible());
        press("pickerGallery");
        // The photo lies outside the Pictures folder: "Browse…" from the grid.
        QTRY_VERIFY(hub()->PhotoPicker->isOpen());
        hub()->PhotoPicker->Browse();
        QTRY_VERIFY(f->gallery->dialog());
        f->gallery->dialog()->setProperty("selectedFile", QUrl::fromLocalFile(file));
        QMetaObject::invokeMethod(f->gallery->dialog(), "accept");
        QTRY_COMPARE(f->currentPage(), QString("PickColor"));
        QTRY_VERIFY(f->item("pickArea") && f->item("pickArea")->width() > 100);
        press("pickArea");
        ColorPickerManager *picker = hub()->ColorPickerManager;
        QTRY_COMPARE(picker->basePanelForColors->count(), 5);
        auto *closest = picker->basePanelForColors->itemAt<ShadeActions>(0);
        QCOMPARE(closest->colorCode.shadeCode, target.shadeCode);
        QCOMPARE(closest->deltaText->text(), QString("ΔE00 0.0"));
        QCOMPARE(closest->bandText->text(), QString("same to the eye"));

        // Its card: the server's name, and Save.
        QTRY_VERIFY(f->item("pickSwatch0"));
        press("pickSwatch0");
        QTRY_COMPARE(f->currentPage(), QString("ShadeCard"));
        ShadeCard *card = hub()->ShadeCard;
        QCOMPARE(card->shadeCode(), target.shadeCode);
        QVERIFY(!target.name.isEmpty());
        QCOMPARE(card->name(), target.name);
        QTRY_VERIFY(f->item("cardSave") && f->item("cardSave")->isVisible());
        QTRY_COMPARE(card->saveText(), QString("Save to My Shades")); // the saved shades were asked for
        press("cardSave");
        QTRY_COMPARE_WITH_TIMEOUT(f->message(), QString("Color Saved To <color=yellow>My Shades</color>"), 20000);
        QVERIFY(!hub()->loadingPanel->visible());
        box()->button1->click();
        QCOMPARE(card->saveText(), QString("Remove from My Shades"));

        // My Shades: the demo user's three and the new one first.
        f->app->pageManager->ShowPage("MyShades", true);
        ColorBankGenerator *bank = hub()->ColorBankGenerator;
        QTRY_COMPARE_WITH_TIMEOUT(bank->userColorScrollParent->count(), 4, 20000);
        QCOMPARE(bank->userColorScrollParent->codes().first(), target.shadeCode);
        QTRY_VERIFY(gridCell(f->item("myShadesGrid"), 3));
        QVERIFY(!box()->isShown());

        // A long press on the second offers to remove it; "Yes" removes it on the server.
        const QString second = bank->userColorScrollParent->codes().at(1);
        QQuickItem *cell = gridCell(f->item("myShadesGrid"), 1);
        const QPoint at = cell->mapToScene(QPointF(20, 20)).toPoint();
        QTest::mousePress(f->window(), Qt::LeftButton, {}, at);
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown(), 5000);
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, at, 1000); // held, not a tap
        QVERIFY(f->message().startsWith("Remove <color=yellow>"));
        QCOMPARE(f->currentPage(), QString("MyShades"));
        f->screenshot("my-shades-remove");
        box()->button1->click();
        QTRY_COMPARE_WITH_TIMEOUT(bank->userColorScrollParent->count(), 3, 20000);
        QVERIFY(!bank->userColorScrollParent->codes().contains(second));
        QTRY_VERIFY(f->message().startsWith("Removed <color=yellow>"));
        box()->button1->click();
        f->screenshot("my-shades");

        // The list is the server's: asked again, it is the same.
        const QStringList kept = bank->userColorScrollParent->codes();
        f->app->pageManager->ShowPage("Landing", true);
        hub()->ColorCodesController->userColorCodes = MakeShadeList();
        f->app->pageManager->ShowPage("MyShades", true);
        QTRY_COMPARE_WITH_TIMEOUT(bank->userColorScrollParent->codes(), kept, 20000);
    }
};

QTEST_MAIN(tst_E2eColours)
#include "tst_e2e_colours.moc"
