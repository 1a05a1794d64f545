// The demo member's own pages in Bengali against a real tovira-server: money with the taka
// sign and dates in Bengali digits (English digits when asked), the server's own words as
// they are, nothing cut off; screenshots build/screenshots/bn-e2e-*.png.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "VisibleTexts.h"
#include "accounts/LoginPageController.h"
#include "app/LanguageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "calculator/PaintCalculatorDetails.h"
#include "loyalty/LoyaltyProgramController.h"
#include "loyalty/PastActivityRecord.h"
#include "net/FilePaths.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

class tst_E2eBengali : public QObject
{
    Q_OBJECT

    ServerProcess server;
    std::unique_ptr<AppFixture> f;

    void expectNothingClipped(const QString &where)
    {
        const auto found = visible_texts::inspect(f->window(), false);
        QVERIFY2(found.clipped.isEmpty(), qPrintable(where + QStringLiteral(": ") + found.clipped.join(u'\n')));
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
    }

    void init()
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        QVERIFY(f->loadQml());
        f->app->hub->language->SetLanguage(QStringLiteral("bn"));
        f->start();
        f->clock.advance(3);
        f->app->loginPageController->login_phoneNumber->setText(ServerProcess::kDemoPhone);
        f->app->loginPageController->login_password->setText(ServerProcess::kDemoPassword);
        f->app->loginPageController->SignIn();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("Landing"), 20000);
    }
    void cleanup() { f.reset(); }

    void loyaltyPage()
    {
        LoyaltyProgramController *loyalty = f->app->hub->LoyaltyProgramController;
        f->app->pageManager->ShowPage("Loyalty", true);
        QTRY_VERIFY_WITH_TIMEOUT(loyalty->pastDetailsRoot->count() >= 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!f->loading(), 20000);
        QVERIFY2(!f->app->messageBox->isShown(), qPrintable(f->message()));
        auto *row = loyalty->pastDetailsRoot->itemAt<PastActivityRecord>(0);
        // English as before for the components; Bengali on the screen.
        QVERIFY(row->costText->text().endsWith(" TK"));
        const QRegularExpression bengaliMoney(QStringLiteral("^৳ [০-৯][০-৯,]*(\\.[০-৯]{2})?$"));
        QVERIFY2(bengaliMoney.match(row->costText->textShown()).hasMatch(), qPrintable(row->costText->textShown()));
        const QRegularExpression bengaliDate(QStringLiteral("^[০-৯]{1,2} \\S+ [০-৯]{4}$"));
        QVERIFY2(bengaliDate.match(row->dateText->textShown()).hasMatch(), qPrintable(row->dateText->textShown()));
        QVERIFY(QRegularExpression(QStringLiteral("^[০-৯]+$")).match(row->pointsText->textShown()).hasMatch());
        f->clock.advance(1);
        expectNothingClipped(QStringLiteral("loyalty"));
        f->screenshot(QStringLiteral("bn-e2e-loyalty"));

        f->app->hub->language->SetEnglishDigits(true);
        QVERIFY2(QRegularExpression(QStringLiteral("^৳ [0-9][0-9,]*(\\.[0-9]{2})?$")).match(row->costText->textShown()).hasMatch(),
                 qPrintable(row->costText->textShown()));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{1,2} \\S+ [0-9]{4}$")).match(row->dateText->textShown()).hasMatch());
        f->app->hub->language->SetEnglishDigits(false);
    }

    void productsEstimate()
    {
        PaintCalculationManager *calc = f->app->paintCalculationManager;
        f->app->pageManager->ShowPage("PaintCalculator", true);
        QTRY_VERIFY_WITH_TIMEOUT(calc->brandsDropdown->options().size() >= 2 && !f->loading(), 20000);
        calc->surfaceConditionDropdown->setValue(1);
        calc->brandsDropdown->setValue(1);
        calc->floorAreaInput->setText(QStringLiteral("1200"));
        calc->floorAreaInput->endEdit();
        calc->CalculateButton->click();
        QVERIFY(f->app->messageBox->messageHtml().contains(QStringLiteral("আনুমানিক দামটি শুধু পণ্যের")));
        f->app->messageBox->Hide();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("PaintCalcDetails"), 20000);
        QVERIFY(calc->detailsTotalText->text().endsWith("TK"));
        QVERIFY2(calc->detailsTotalText->textShown().startsWith(QStringLiteral("৳ ")), qPrintable(calc->detailsTotalText->textShown()));
        auto *line = calc->paintDetailsRoot->itemAt<PaintCalculatorDetails>(0);
        QVERIFY(QRegularExpression(QStringLiteral("^[০-৯]+$")).match(line->quantityText->textShown()).hasMatch());
        f->clock.advance(1);
        expectNothingClipped(QStringLiteral("estimate"));
        f->screenshot(QStringLiteral("bn-e2e-estimate"));
    }

    void myWorks()
    {
        f->app->pageManager->ShowPage("ExpressPainting", true);
        QTRY_VERIFY_WITH_TIMEOUT(!f->loading(), 20000);
        f->clock.advance(1);
        QVERIFY2(!f->app->messageBox->isShown(), qPrintable(f->message()));
        expectNothingClipped(QStringLiteral("my works"));
        f->screenshot(QStringLiteral("bn-e2e-my-works"));
        // The first work's leads, with their stages and documents.
        ui::ItemList *works = f->app->hub->expressPaintingController->sr_WorkContentPanel;
        QTRY_VERIFY_WITH_TIMEOUT(works->count() >= 1, 20000);
        works->itemAt<IndividualWorkManager>(0)->button->click();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("StatusOfWork"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!f->loading(), 20000);
        f->clock.advance(1);
        expectNothingClipped(QStringLiteral("status of work"));
        f->screenshot(QStringLiteral("bn-e2e-status-of-work"));
    }
};

QTEST_MAIN(tst_E2eBengali)
#include "tst_e2e_bengali.moc"
