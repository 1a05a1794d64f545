// The demo member's own pages in Bengali against a real tovira-server: money with the taka
// sign and dates in Bengali digits (English digits when asked), and every page that shows the
// server's data (works, documents, payslips, answers, dealers, questions) with no English left
// but the server's own words, codes and names, and nothing cut off, with standard and large
// text; screenshots build/screenshots/bn-e2e-*.png.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "VisibleTexts.h"
#include "accounts/LoginPageController.h"
#include "app/AccessibilitySettings.h"
#include "app/LanguageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "calculator/PaintCalculatorDetails.h"
#include "colours/ColorButtonBehavior.h"
#include "colours/ColorCodesController.h"
#include "colours/ShadeCard.h"
#include "loyalty/LoyaltyProgramController.h"
#include "loyalty/PastActivityRecord.h"
#include "net/FilePaths.h"
#include "location/DealerLocatorController.h"
#include "location/LocationDataManager.h"
#include "server/ServerBackends.h"
#include "services/AccordionController.h"
#include "services/ComplaintAnswers.h"
#include "services/ComplaintController.h"
#include "services/ExpressPaintingController.h"
#include "services/FAQLoader.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/PayslipUI.h"

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Every text of the view-models under `root` (the items of a list the server filled).
void textsUnder(const QObject *root, QStringList &out)
{
    for (const QObject *child : root->children()) {
        if (const auto *list = qobject_cast<const ui::ItemList *>(child))
            for (int i = 0; i < list->count(); ++i)
                textsUnder(list->at(i), out);
        const QString text = child->property("text").toString();
        if (!text.isEmpty())
            out << text;
        textsUnder(child, out);
    }
}
// Adds each item's own text before going below it, since textsUnder() leaves out the object it
// starts from. Such a text may be empty.
QStringList textsOf(const ui::ItemList *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->at(i)->property("text").toString();
        textsUnder(list->at(i), out);
    }
    return out;
}
} // namespace

class tst_E2eBengali : public QObject
{
    Q_OBJECT

    ServerProcess server;
    std::unique_ptr<AppFixture> f;

    // `where` names the page in the failure text. A failure returns from this helper alone, so the
    // calling test still goes on to take its screenshot.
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

    // Each test and each data row signs in afresh through the login page. When a check in here
    // fails, Qt Test skips the test function for that row.
    void init()
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        // The tests look at the window and its items, not just at the view-models, so the QML has
        // to be loaded.
        QVERIFY(f->loadQml());
        // Chosen before the app starts and signs in, so that the pages are opened in Bengali from
        // the beginning.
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
        // Two waits, because entries in the list do not yet mean that the loading panel is down.
        // The message box is checked after them, so that a failed load is reported with its own
        // text.
        QTRY_VERIFY_WITH_TIMEOUT(loyalty->pastDetailsRoot->count() >= 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!f->loading(), 20000);
        QVERIFY2(!f->app->messageBox->isShown(), qPrintable(f->message()));
        // text() keeps the English form that other components read, while textShown() is what
        // appears on the screen. A change to the Bengali formatting must leave text() ending in "
        // TK".
        auto *row = loyalty->pastDetailsRoot->itemAt<PastActivityRecord>(0);
        // English as before for the components; Bengali on the screen.
        QVERIFY(row->costText->text().endsWith(" TK"));
        // Taka sign, blank, Bengali digits with optional commas, and either no decimals or exactly
        // two: "৳ ১২,৫০০" and "৳ ১২,৫০০.৫০" match, "12,500 TK" does not.
        const QRegularExpression bengaliMoney(QStringLiteral("^৳ [০-৯][০-৯,]*(\\.[০-৯]{2})?$"));
        QVERIFY2(bengaliMoney.match(row->costText->textShown()).hasMatch(), qPrintable(row->costText->textShown()));
        // One or two digits, one word and a four-digit year, as in "৫ মার্চ ২০২৪".
        const QRegularExpression bengaliDate(QStringLiteral("^[০-৯]{1,2} \\S+ [০-৯]{4}$"));
        QVERIFY2(bengaliDate.match(row->dateText->textShown()).hasMatch(), qPrintable(row->dateText->textShown()));
        QVERIFY(QRegularExpression(QStringLiteral("^[০-৯]+$")).match(row->pointsText->textShown()).hasMatch());
        f->clock.advance(1);
        expectNothingClipped(QStringLiteral("loyalty"));
        f->screenshot(QStringLiteral("bn-e2e-loyalty"));

        // Switched while the page is open and checked on the same row, so texts already shown have
        // to follow the setting without being loaded again. The digits change; the taka sign
        // stays.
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
        // At least two options are needed because index 1 is chosen below.
        QTRY_VERIFY_WITH_TIMEOUT(calc->brandsDropdown->options().size() >= 2 && !f->loading(), 20000);
        calc->surfaceConditionDropdown->setValue(1);
        calc->brandsDropdown->setValue(1);
        calc->floorAreaInput->setText(QStringLiteral("1200"));
        // Setting the text alone is not the end of typing; this ends the edit before the button is
        // clicked.
        calc->floorAreaInput->endEdit();
        calc->CalculateButton->click();
        // Read right after the click with no wait, so the message has to be put up by the click
        // itself. The details page is waited for after the box has been hidden.
        QVERIFY(f->app->messageBox->messageHtml().contains(QStringLiteral("আনুমানিক দামটি শুধু পণ্যের")));
        f->app->messageBox->Hide();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("PaintCalcDetails"), 20000);
        // The same split as on the loyalty page: "TK" at the end of text(), the taka sign at the
        // start of what is shown.
        QVERIFY(calc->detailsTotalText->text().endsWith("TK"));
        QVERIFY2(calc->detailsTotalText->textShown().startsWith(QStringLiteral("৳ ")), qPrintable(calc->detailsTotalText->textShown()));
        auto *line = calc->paintDetailsRoot->itemAt<PaintCalculatorDetails>(0);
        QVERIFY(QRegularExpression(QStringLiteral("^[০-৯]+$")).match(line->quantityText->textShown()).hasMatch());
        f->clock.advance(1);
        expectNothingClipped(QStringLiteral("estimate"));
        f->screenshot(QStringLiteral("bn-e2e-estimate"));
    }

    // The pages that show what the server holds for the demo member, each in Bengali with
    // standard and large text. `asIs` collects what the server (or the user) wrote, which stays
    // as it is; everything else must be Bengali.
    void dataPages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("textScale");
        // Nine pages at two text sizes make 18 rows, named like "faq" and "faq, large text".
        for (const char *page : {"my works", "status of work", "payslips", "loyalty", "activity documents", "faq",
                                 "dealers", "complaints", "shade card"})
            for (double scale : {1.0, 1.3})
                QTest::addRow("%s%s", page, scale > 1 ? ", large text" : "") << QString::fromLatin1(page) << scale;
    }
    // Each branch opens its page, makes sure there is data on it and adds the server's words to
    // `asIs`. The check at the end is shared and looks at the window as the branch left it, so a
    // branch must finish with its page open and settled.
    void dataPages()
    {
        QFETCH(QString, page);
        QFETCH(double, textScale);
        UIManager *hub = f->app->hub;
        // "Larger text" from the side menu, before the page opens.
        hub->accessibility->setLargerText(textScale);
        // The member's name stays in Latin letters on whichever page it appears.
        QStringList asIs{QStringLiteral("Nadia Islam")};
        // Use it after waiting for the data where there is some to wait for: before a request has
        // begun, the panel is down and this would pass at once. A failed check returns from the
        // lambda alone, not from the test.
        const auto settle = [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!f->loading(), 20000);
            QVERIFY2(!f->app->messageBox->isShown(), qPrintable(f->message()));
        };
        ui::ItemList *works = hub->expressPaintingController->sr_WorkContentPanel;
        // The demo member's works, newest first; 10001 is finished, with its documents and payslips.
        IndividualWorkManager *finished = nullptr;
        if (page == "my works" || page == "status of work" || page == "payslips") {
            f->app->pageManager->ShowPage("ExpressPainting", true);
            QTRY_VERIFY_WITH_TIMEOUT(works->count() >= 2, 20000);
            settle();
            // Found by its header and not by its position, which changes when works are added.
            // Should the work be missing, the check after the loop fails before the null pointer
            // is used.
            for (int i = 0; i < works->count(); ++i)
                if (works->itemAt<IndividualWorkManager>(i)->workHeader == QLatin1String("10001"))
                    finished = works->itemAt<IndividualWorkManager>(i);
            QVERIFY(finished);
        }
        if (page == "my works") {
            // The page also shows questions and answers from the server, so their texts are
            // allowed along with those of the works.
            asIs << textsOf(works) << textsOf(hub->expressPaintingFaqLoader->entries());
        } else if (page == "status of work") {
            finished->button->click();
            QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("StatusOfWork"), 20000);
            settle();
            QVERIFY(hub->leadsManager->ChildLeadsPanel->count() >= 1);
            asIs << textsOf(hub->leadsManager->ChildLeadsPanel);
        } else if (page == "payslips") {
            // Checked first, so that the click is one a user could make.
            QVERIFY(finished->rateButton->visible());
            finished->rateButton->click();
            QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("ServiceRating"), 20000);
            settle();
            QVERIFY(hub->leadRatingController->Payslips->count() >= 1);
            asIs << hub->leadRatingController->WorkText->text() << textsOf(hub->leadRatingController->Payslips);
        } else if (page == "loyalty" || page == "activity documents") {
            LoyaltyProgramController *loyalty = hub->LoyaltyProgramController;
            f->app->pageManager->ShowPage("Loyalty", true);
            QTRY_VERIFY_WITH_TIMEOUT(loyalty->pastDetailsRoot->count() >= 1, 20000);
            settle();
            // The activity documents open on top of this page, so these texts are allowed in that
            // row as well, and the documents' own are added below.
            asIs << loyalty->userCategoryText->text() << loyalty->referalCodeShowText->text()
                 << textsOf(loyalty->pastDetailsRoot) << textsOf(loyalty->benefitEntries())
                 << textsOf(hub->loyaltyFaqLoader->entries());
            if (page == "activity documents") {
                loyalty->pastDetailsRoot->itemAt<PastActivityRecord>(0)->Button->click();
                QTRY_VERIFY(hub->payslipUi->PayslipRoot->visible());
                QVERIFY(hub->payslipUi->ButtonParent->count() >= 1);
                asIs << textsOf(hub->payslipUi->ButtonParent);
            }
        } else if (page == "faq") {
            f->app->pageManager->ShowPage("FAQ", true);
            QTRY_VERIFY_WITH_TIMEOUT(hub->faqLoader->entries()->count() >= 2, 20000);
            settle();
            auto *first = hub->faqLoader->entries()->itemAt<AccordionController>(0);
            QVERIFY(first);
            first->Expand();
            // The body slides open: wait until it shows the whole answer.
            QTRY_VERIFY(f->item("faqBody0") && f->item("faqBody0")->height() > 40
                        && f->item("faqBody0")->property("opacity").toReal() == 1.0);
            asIs << textsOf(hub->faqLoader->entries());
        } else if (page == "dealers") {
            DealerLocatorController *locator = hub->DealerLocatorController;
            f->app->pageManager->ShowPage("DealerLocator", true);
            // Divisions and districts are waited for separately. Were a name not in its list yet,
            // indexOf() would give -1 and choose nothing useful.
            QTRY_VERIFY_WITH_TIMEOUT(locator->dlDivisionDropdown->options().contains("Dhaka"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!f->app->locationDataManager->Districts.isEmpty(), 20000);
            settle();
            // Division first: the place of "Gazipur" is looked up in the district list as it
            // stands after that choice.
            locator->dlDivisionDropdown->setValue(locator->dlDivisionDropdown->options().indexOf("Dhaka"));
            locator->dlDistrictDropdown->setValue(locator->dlDistrictDropdown->options().indexOf("Gazipur"));
            locator->SearchButton->click();
            settle();
            QVERIFY(locator->dealerButtonParent->count() >= 1);
            // Place names are the server's data, so all the options are allowed, not just the two
            // chosen.
            asIs << locator->dlDivisionDropdown->options() << locator->dlDistrictDropdown->options()
                 << textsOf(locator->dealerButtonParent);
        } else if (page == "complaints") {
            // A complaint filed in the app and answered by the staff, as the console does.
            ComplaintController *form = hub->complaintController;
            f->app->pageManager->ShowPage("Complaints", true);
            QTRY_VERIFY_WITH_TIMEOUT(form->complaintTypeDropdown->options().size() >= 2, 20000);
            settle();
            form->complaintTypeDropdown->setValue(1);
            form->complaintDetailsIInput->setText(QStringLiteral("দেয়ালের রং শুকানোর পর দাগ দেখা যাচ্ছে"));
            form->SubmitButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(f->app->messageBox->isShown(), 20000);
            f->app->messageBox->Hide();
            // Has no WHERE, so it answers all complaints in the database, also one left by the row
            // with the other text size. The answer time is derived from the filing time, so it
            // comes after it for each complaint.
            dbRows(server, QStringLiteral("UPDATE complaints SET status = 'ANSWERED', answered_at = created + 3600, "
                                          "answer = 'Our consultant will visit on Sunday at 10 am.'"));
            // The answer was written straight into the database, so the app does not know of it.
            // Leaving the page and coming back makes it load the complaints again.
            f->app->pageManager->ShowPage("Landing", true);
            f->app->pageManager->ShowPage("Complaints", true);
            // A list that is not empty is not enough: the one loaded before the answer may still
            // be there. The wait ends when the first complaint carries an answer.
            QTRY_VERIFY_WITH_TIMEOUT(!hub->complaintAnswers->complaints().isEmpty()
                                         && !hub->complaintAnswers->complaints().front().toMap().value("answer").toString().isEmpty(),
                                     20000);
            settle();
            asIs << form->complaintTypeDropdown->options();
            // Iterating the map gives its values without the keys, so each field of a complaint is
            // allowed as the server sent it.
            for (const QVariant &c : hub->complaintAnswers->complaints())
                for (const QVariant &v : c.toMap())
                    asIs << v.toString();
        } else if (page == "shade card") {
            // The catalogue's shades under their names, with their values in Bengali digits.
            ColorCodesController *shades = hub->ColorCodesController;
            // The server's whole catalogue, not the fixture's one shade.
            QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
            shades->GetToviraColorCodes();
            QTRY_VERIFY_WITH_TIMEOUT(shades->catalogueSize() > 1, 20000);
            // Needs a catalogue of at least 201 shades. The shade is copied, so it stays valid if
            // the controller replaces its list.
            const ToviraColorCodes shade = shades->toviraColorCodes->at(200);
            QVERIFY(hub->ShadeCard->OpenShadeCard(shade.shadeCode));
            QTRY_VERIFY(f->item("cardLrv") && f->item("cardLrv")->isVisible());
            // The letters stay Latin and the value has Bengali digits with one decimal, as in "LRV
            // ৪৫.৩".
            QVERIFY2(QRegularExpression(QStringLiteral("^LRV [০-৯]+\\.[০-৯]$")).match(f->item("cardLrv")->property("text").toString()).hasMatch(),
                     qPrintable(f->item("cardLrv")->property("text").toString()));
            asIs << shade.DisplayName() << hub->ShadeCard->hex();
            // The card also shows related shades, so the code and the display name of each are
            // allowed, together with those of the opened shade.
            for (const QString &code : hub->ShadeCard->similar->codes() + hub->ShadeCard->goesWith->codes() + QStringList{shade.shadeCode})
                asIs << code << hub->ShadeCard->DisplayName(code);
        }
        // Some items have no text of their own. QString() compares equal to an empty string, so
        // both null and empty entries go.
        asIs.removeAll(QString());
        // Blanks become hyphens for the file name: "my works" in large text is saved as
        // bn-e2e-large-my-works.
        const QString slug = QString(page).replace(u' ', u'-');
        // Moves the app's time on and handles waiting events, so that the window is inspected
        // after its last updates and not in the middle of them.
        f->clock.advance(1);
        QCoreApplication::processEvents();
        const auto found = visible_texts::inspect(f->window(), true, asIs);
        // English and cut-off texts are joined into one message, so a single run lists all that
        // has to be put right on the page.
        QVERIFY2(found.english.isEmpty() && found.clipped.isEmpty(), qPrintable((found.english + found.clipped).join(u'\n')));
        f->screenshot(QStringLiteral("bn-e2e-") + (textScale > 1 ? QStringLiteral("large-") : QString()) + slug);
    }
};

QTEST_MAIN(tst_E2eBengali)
#include "tst_e2e_bengali.moc"
