#include "app/UIManager.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "location/LocationDataManager.h"
#include "accounts/RegistrationPageController.h"
#include "services/ServiceRequisitionController.h"
#include "calculator/PaintCalculationManager.h"
#include "location/DealerLocatorController.h"
#include "visualiser/PhotoSourceController.h"
#include "visualiser/RuntimeCamera.h"
#include "platform/ui/RichText.h"
// --- loyalty, campaign, complaints, FAQ, hotline and referral ---
#include "loyalty/AmbassadorCampaignController.h"
#include "loyalty/LoyaltyProgramController.h"
#include "services/ComplaintController.h"
#include "services/FAQLoader.h"
// --- end ---
#include "platform/ui/Tween.h"
// Keyboard, password recovery, deep links and search.
#include "accounts/ForgetPasswordController.h"
#include "accounts/ResetPasswordController.h"
#include "keyboard/KeyboardManager.h"
#include "keyboard/TextKeyboard.h"
#include "location/SearchController.h"

#include <QLoggingCategory>


UIManager::UIManager(platform::Clock *clock, platform::SystemServices *system, QObject *parent)
    : QObject(parent), m_clock(clock), m_system(system)
{
    splashLogo = new ui::Panel(QStringLiteral("SplashLogo"), this);
    splashBottom = new ui::Panel(QStringLiteral("SplashBottom"), this);
    buttonsPanel = new ui::Panel(QStringLiteral("ButtonsPanel"), this);
    colorBankMenu = new ui::Panel(QStringLiteral("ColorBankMenu"), this);
    referalCodeInput = new ui::TextField(QStringLiteral("ReferralCodeInput"), this);
    ColorMenuButton = new ui::Button(QStringLiteral("ColorMenuButton"), this);
    backButton = new ui::Button(QStringLiteral("BackButton"), this);
    HomemButton = new ui::Button(QStringLiteral("HomeButton"), this);
    loadingPanel = new ui::Element(QStringLiteral("LoadingPanel"), this, false);
    buildVersionText = new ui::Label(QStringLiteral("BuildVersionText"), this);
    KeyboardHack = new ui::Button(QStringLiteral("KeyboardHack"), this);
    referralPanel = new ui::Element(QStringLiteral("ReferralPanel"), this, false); // loyalty block
    // A link button that does nothing looks broken: whoever asked, say why.
    if (m_system)
        connect(m_system, &platform::SystemServices::openFailed, this,
                [] { ShowMessage(platform::SystemServices::NoHandlerMessage()); });

    // Starting layout of the splash page and the closed colour menu.
    splashLogo->setAnchoredY(0);
    splashBottom->setAnchoredY(-900);
    buttonsPanel->setOpacity(0);
    colorBankMenu->setAnchoredY(-2500);

    if (instance) {
        m_duplicate = true;
        qCWarning(lcApp) << "a second hub was created; it stays inactive";
        return;
    }
    instance = this;
}

UIManager::~UIManager()
{
    if (instance == this)
        instance = nullptr;
}

void UIManager::Start()
{
    if (m_duplicate)
        return;
    buildVersionText->setText(QStringLiteral("v") + m_system->appVersion());
    PageManager->ShowPage(QStringLiteral("Splash"), true);
    ui::Tween::start(
        m_clock, splashLogo, [this] { return splashLogo->anchoredY(); },
        [this](double y) { splashLogo->setAnchoredY(y); }, 450, 0.5, 1.0);
    ui::Tween::start(
        m_clock, splashBottom, [this] { return splashBottom->anchoredY(); },
        [this](double y) { splashBottom->setAnchoredY(y); }, -191, 0.5, 1.2);
    ui::Tween::start(
        m_clock, buttonsPanel, [this] { return buttonsPanel->opacity(); },
        [this](double o) { buttonsPanel->setOpacity(o); }, 1, 1.0, 1.5);
    if (pendingLaunchAction)
        if (auto action = pendingLaunchAction())
            action();
}

void UIManager::ShowLoadingPanel(bool status)
{
    loadingPanel->setVisible(status);
}

void UIManager::ToggleColorMenu()
{
    emit ColorMenuButton->clicked();
    const bool wasOpen = m_colorMenuOpen;
    m_colorMenuOpen = !wasOpen;
    emit colorMenuChanged();
    m_clock->cancel(m_colorTween);
    m_colorTween = ui::Tween::start(
        m_clock, colorBankMenu, [this] { return colorBankMenu->anchoredY(); },
        [this](double y) { colorBankMenu->setAnchoredY(y); }, wasOpen ? -2500 : 0, 0.3, 0,
        QEasingCurve(QEasingCurve::Linear));
}

void UIManager::ShowWebPage(const QString &title, const QString &URL)
{
    Q_UNUSED(title)
    m_system->openUrl(QUrl(URL));
}

void UIManager::ShowInspiration()
{
    if (authenticationManager)
        m_system->openUrl(QUrl(authenticationManager->inspirationURL));
}

void UIManager::ShowIllusion()
{
    if (authenticationManager)
        m_system->openUrl(QUrl(authenticationManager->illusionURL));
}

void UIManager::OnBackKey()
{
    KeyboardHack->focus();
    if (PageManager)
        PageManager->OnBackButtonPressed();
}

void UIManager::Quit()
{
    m_system->quit();
}

QString UIManager::richText(const QString &message) const
{
    return ui::richTextToHtml(message);
}

QObject *UIManager::pageManagerObject() const { return PageManager; }
QObject *UIManager::messageBoxObject() const { return MessageBoxController; }
QObject *UIManager::hamburgerObject() const { return HamburgerController; }
QObject *UIManager::authenticationObject() const { return authenticationManager; }
QObject *UIManager::loginPageObject() const { return loginPageController; }
QObject *UIManager::locationDataObject() const { return LocationDataManager; }
QObject *UIManager::registrationPageObject() const { return registrationPageController; }
QObject *UIManager::serviceRequisitionObject() const { return serviceRequisitionController; }
QObject *UIManager::paintCalculationObject() const { return PaintCalculationManager; }
QObject *UIManager::dealerLocatorObject() const { return DealerLocatorController; }
QObject *UIManager::runtimeCameraObject() const { return RuntimeCamera; }
QObject *UIManager::photoSourceObject() const { return PhotoSourceController; }

// ---- Keyboard, password recovery, deep links and search ----
QObject *UIManager::textKeyboardObject() const { return TextKeyboard; }
QObject *UIManager::keyboardManagerObject() const { return KeyboardManager; }
QObject *UIManager::forgetPasswordObject() const { return forgetPasswordController; }
QObject *UIManager::resetPasswordObject() const { return resetPasswordController; }
QObject *UIManager::searchControllerObject() const { return searchController; }
// ---- Services: work status, leads, ratings, payslips, downloads, documents ----
#include "services/DocumentViewer.h"
#include "services/ExpressPaintingController.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/PayslipUI.h"
QObject *UIManager::expressPaintingObject() const { return expressPaintingController; }
QObject *UIManager::leadsManagerObject() const { return leadsManager; }
QObject *UIManager::leadRatingObject() const { return leadRatingController; }
QObject *UIManager::payslipUiObject() const { return payslipUi; }
QObject *UIManager::documentViewerObject() const { return documentViewer; }
// ---- end of the services block ----

// --- loyalty, campaign, complaints, FAQ, hotline and referral ---
QObject *UIManager::loyaltyObject() const { return LoyaltyProgramController; }
QObject *UIManager::ambassadorObject() const { return ambassadorController; }
QObject *UIManager::complaintObject() const { return complaintController; }
QObject *UIManager::faqObject() const { return faqLoader; }
QObject *UIManager::loyaltyFaqObject() const { return loyaltyFaqLoader; }
QObject *UIManager::expressPaintingFaqObject() const { return expressPaintingFaqLoader; }
// --- end ---
