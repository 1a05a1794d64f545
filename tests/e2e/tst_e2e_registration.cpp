// A newcomer against the reference server: registers with the address lists the server
// sends, confirms the texted code, signs in and requests the express painting service.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "services/ServiceRequisitionController.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

const QString BengaliName = QStringLiteral("নাসরিন আক্তার");

class tst_E2ERegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void registerConfirmSignInAndRequestService()
    {
        ServerProcess server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        AppFixture f(AppConfig::FromJson(root));
        // As on a phone where the catalogue has already made the cache folder.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        f.start();
        App *app = f.app.get();
        auto *pages = app->pageManager;
        auto *box = app->messageBox;
        auto *hub = app->hub;
        const auto page = [pages] { return pages->currentPage() ? pages->currentPage()->objectName() : QString(); };

        // The registration page fills its lists from the server.
        pages->ShowPage(QStringLiteral("Registration"), true);
        auto *reg = app->registrationPageController;
        // Five answers in any order; each one takes the loading panel down.
        QTRY_VERIFY_WITH_TIMEOUT(reg->count >= 2 && app->findChildren<EventDrivenHelperBase *>().isEmpty(), 20000);
        QVERIFY(!hub->loadingPanel->visible());
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));
        QVERIFY(reg->signUp_division->options().size() > 1);
        QVERIFY(QFile::exists(FilePaths::ToviraDistrictThanaJSON));

        // Second division, its first district and the last of that district's thanas.
        reg->signUp_division->setValue(1);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));
        const QString division = reg->signUp_division->currentText();
        const QString district = reg->dlDistrictDropdown->currentText();
        QVERIFY(app->locationDataManager->DivisionWithDistrict.value(division).contains(district));
        reg->dlThanaDropdown->setValue(int(reg->dlThanaDropdown->options().size()) - 1);
        const QString thana = reg->dlThanaDropdown->currentText();
        QVERIFY(!thana.isEmpty());

        const QString phone = QStringLiteral("01912345678");
        const QString password = QStringLiteral("painted-walls");
        // A name in Bengali script travels to the server and back unchanged.
        reg->signUp_fullName->setText(BengaliName);
        reg->signUp_phoneNumber->setText(phone);
        reg->signUp_password->setText(password);
        reg->signUp_address->setText("Flat 3B, 27 Lake Circus");
        reg->signUp_email->setText("nasrin@example.com");
        reg->signUp_dobDay->setText("3");
        reg->signUp_dobMonth->setText("11");
        reg->signUp_dobYear->setText("1988");
        reg->signUp_gender->setValue(1);
        reg->SubmitButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("LoginOTP"), 20000);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));

        // A wrong code first, then the one the server texted.
        const QString otp = server.latestOtp(phone);
        QCOMPARE(otp.size(), 6);
        reg->otpReg_field1->setText(otp == "000000" ? "111111" : "000000");
        reg->SubmitOTPForReg();
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown(), 20000);
        QCOMPARE(box->messageText->text(), QStringLiteral("Wrong OTP"));
        box->Hide();
        reg->otpReg_field1->setText(otp);
        reg->SubmitOTPForReg();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("Login"), 20000);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));

        // Sign in with the new account.
        auto *login = app->loginPageController;
        login->login_phoneNumber->setText(phone);
        login->login_password->setText(password);
        login->SignIn();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("Landing"), 20000);
        QVERIFY(app->authenticationManager->userInfo);
        QCOMPARE(app->authenticationManager->userInfo->districtName, district);

        // The service form knows the user; the lists come from the files stored above.
        pages->ShowRequestServicePage();
        QCOMPARE(page(), QStringLiteral("ServiceRequisition"));
        auto *sr = app->serviceRequisitionController;
        QTRY_VERIFY_WITH_TIMEOUT(sr->ServiceTypesLoaded, 20000);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));
        QCOMPARE(app->authenticationManager->userFullName(), BengaliName);
        QCOMPARE(sr->sr_fullName->text(), BengaliName);
        QCOMPARE(sr->sr_phoneNumber->text(), phone);
        QCOMPARE(sr->sr_address->text(), QStringLiteral("Flat 3B, 27 Lake Circus"));
        QCOMPARE(sr->districtsOfSR_dropdown->currentText(), district);
        QCOMPARE(sr->thanasOfSR_dropdown->currentText(), thana);
        QVERIFY(!sr->typeOfRequirement_dropdown->options().isEmpty());

        sr->sr_details->setText("Living room and two bedrooms, light colours.");
        sr->RequestServiceButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown() && !hub->loadingPanel->visible(), 20000);
        QCOMPARE(box->messageText->text(), QStringLiteral("Your Request has been accepted. Please wait for confirmation."));
        QCOMPARE(page(), QStringLiteral("ExpressPainting"));
    }
};

QTEST_MAIN(tst_E2ERegistration)
#include "tst_e2e_registration.moc"
