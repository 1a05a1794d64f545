// The colour features against a real tovira-server with a fresh database: the catalogue at
// start, sign in as the demo user, pick a shade from a photo chosen in the gallery, save it,
// and find it first in My Shades; saving it again keeps it once.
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

        // Save it: the question, "Yes", the server's answer.
        QTRY_VERIFY(f->item("pickSwatch0"));
        press("pickSwatch0");
        QCOMPARE(f->message(), "Do you want to save <color=yellow>" + target.shadeCode + "</color> to My Shades?");
        box()->button1->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->message(), QString("Color Saved To <color=yellow>My Shades</color>"), 20000);
        QVERIFY(!hub()->loadingPanel->visible());
        box()->button1->click();
        // Again: still a success, and still once in the list.
        press("pickSwatch0");
        box()->button1->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->message(), QString("Color Saved To <color=yellow>My Shades</color>"), 20000);
        box()->button1->click();

        // My Shades: the demo user's three and the new one first.
        f->app->pageManager->ShowPage("MyShades", true);
        ColorBankGenerator *bank = hub()->ColorBankGenerator;
        QTRY_COMPARE_WITH_TIMEOUT(bank->userColorScrollParent->count(), 4, 20000);
        QCOMPARE(bank->userColorScrollParent->codes().first(), target.shadeCode);
        QCOMPARE(bank->userColorScrollParent->codes().count(target.shadeCode), 1);
        QTRY_VERIFY(gridCell(f->item("myShadesGrid"), 3));
        QVERIFY(!box()->isShown());
        f->screenshot("my-shades");
    }
};

QTEST_MAIN(tst_E2eColours)
#include "tst_e2e_colours.moc"
