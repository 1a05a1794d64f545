#include "app/App.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "analytics/FacebookManager.h"
#include "analytics/FirebaseManager.h"
#include "app/BackButtonBehavior.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "calculator/PaintCalculationManager.h"
#include "location/DealerLocatorController.h"
#include "net/ErrorLogger.h"
#include "platform/Camera.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "visualiser/PhotoSourceController.h"
#include "visualiser/RuntimeCamera.h"
#include "net/Network.h"
#include "platform/Analytics.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"
#include "services/ServiceRequisitionController.h"
// Keyboard, password recovery, deep links and search.
#include "app/KeyboardRecoveryLinks.h"
// services block
#include "net/FileDownloader.h"
#include "services/DocumentViewer.h"
#include "services/ExpressPaintingController.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/PayslipUI.h"

// --- loyalty, campaign, complaints, FAQ, hotline and referral ---
#include "loyalty/AmbassadorCampaignController.h"
#include "loyalty/CarouselAdButton.h"
#include "loyalty/LoyaltyProgramController.h"
#include "services/AccordionGroup.h"
#include "services/ComplaintController.h"
#include "services/FAQLoader.h"
// --- end ---

#include <QPointer>

App::App(PlatformServices platform, const AppConfig &config, QObject *parent)
    : QObject(parent), m_platform(platform)
{
    if (!m_platform.preferences) {
        m_ownPreferences = std::make_unique<platform::MemoryPreferences>();
        m_platform.preferences = m_ownPreferences.get();
    }
    if (!m_platform.credentials)
        m_platform.credentials = new platform::MemoryCredentialStore(this);
    if (!m_platform.analytics)
        m_platform.analytics = new platform::DesktopAnalytics(this);
    if (!m_platform.camera)
        m_platform.camera = new platform::QtCamera(this);
    if (!m_platform.permissions)
        m_platform.permissions = new platform::DesktopPermissions(this);
    if (!m_platform.gallery)
        m_platform.gallery = new platform::DesktopGallery(this);
    // The analytics managers come first, as on the app's first screen.
    facebookManager = new FacebookManager(m_platform.analytics, this);
    firebaseManager = new FirebaseManager(m_platform.analytics, this);
    UIPages::pageViewed = [](const QString &pageName) {
        if (FacebookManager::Instance)
            FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_content_view"), pageName,
                                               QStringLiteral("Viewed Page"), 0);
    };

    hub = new UIManager(platform.clock, platform.system, this);
    messageBox = new MessageBoxController(this);
    pageManager = new PageManager(this);
    hamburger = new HamburgerController(platform.clock, this);
    errorLogger = new ErrorLogger(this);
    authenticationManager = new AuthenticationManager(this);
    loginPageController = new LoginPageController(hub, authenticationManager, hub->HomemButton,
                                                  m_platform.preferences, m_platform.credentials, this);

    hub->PageManager = pageManager;
    hub->MessageBoxController = messageBox;
    hub->HamburgerController = hamburger;
    hub->authenticationManager = authenticationManager;
    hub->loginPageController = loginPageController;
    locationDataManager = new LocationDataManager(hub, this);
    hub->LocationDataManager = locationDataManager;
    registrationPageController = new RegistrationPageController(hub, this);
    hub->registrationPageController = registrationPageController;
    serviceRequisitionController = new ServiceRequisitionController(hub, this);
    hub->serviceRequisitionController = serviceRequisitionController;
    pageManager->setHub(hub);
    pageManager->setMessageBox(messageBox);

    authenticationManager->Configure(config.section("AuthenticationManager"));
    authenticationManager->setCredentialStore(m_platform.credentials);
    QPointer<AuthenticationManager> session = authenticationManager;
    Network::bearerToken = [session] { return session ? session->bearerToken() : QString(); };
    Network::Configure(config.section("Network"));
    loginPageController->Configure(config.section("LoginPageController"));
    const auto &boxConfig = config.section("MessageBoxController");
    if (auto icons = boxConfig.find("stateIcons"); icons != boxConfig.end() && icons->is_object())
        for (const auto &[kind, url] : icons->items())
            if (url.is_string())
                messageBox->stateIcons.insert(QString::fromStdString(kind), QUrl(QString::fromStdString(url)));

    pageManager->AddBackGround(new ui::Element(QStringLiteral("PageBackground"), pageManager));
    registerPages(config.root().value("pages", AppConfig::json::array()));
    if (UIPages *login = pageManager->FindPage(QStringLiteral("Login")))
        connect(login, &UIPages::OnPageAppear, loginPageController, &LoginPageController::OnPageActive);
    registrationPageController->Configure(config.section("RegistrationPageController"));
    connect(authenticationManager, &AuthenticationManager::campaignAgreementVisible, registrationPageController,
            [this](bool visible) { registrationPageController->isUnderAgreement->setVisible(visible); });
    if (UIPages *registration = pageManager->FindPage(QStringLiteral("Registration")))
        connect(registration, &UIPages::OnPageAppear, registrationPageController, &RegistrationPageController::OnPageShown);
    if (UIPages *service = pageManager->FindPage(QStringLiteral("ServiceRequisition")))
        connect(service, &UIPages::OnPageAppear, serviceRequisitionController, &ServiceRequisitionController::SetData);

    paintCalculationManager = new PaintCalculationManager(hub, this);
    hub->PaintCalculationManager = paintCalculationManager;
    paintCalculationManager->Configure(config.section("PaintCalculationManager"));
    if (UIPages *calculator = pageManager->FindPage(QStringLiteral("PaintCalculator")))
        connect(calculator, &UIPages::OnPageAppear, paintCalculationManager, &PaintCalculationManager::OnPageShown);
    dealerLocatorController = new DealerLocatorController(hub, this);
    hub->DealerLocatorController = dealerLocatorController;
    dealerLocatorController->Configure(config.section("DealerLocatorController"));
    if (UIPages *dealers = pageManager->FindPage(QStringLiteral("DealerLocator")))
        connect(dealers, &UIPages::OnPageAppear, dealerLocatorController, &DealerLocatorController::OnPageShown);

    // ---- Services: work status, leads, ratings, payslips, downloads, documents ----
    hub->fileDownloader = new FileDownloader(platform.clock, this);
    hub->payslipUi = new PayslipUI(hub, this);
    hub->documentViewer = new DocumentViewer(hub, this);
    hub->leadsManager = new LeadsManager(hub, this);
    hub->leadRatingController = new LeadRatingController(hub, this);
    hub->leadRatingController->Start();
    hub->expressPaintingController = new ExpressPaintingController(hub, this);
    hub->expressPaintingController->leadRatingController = hub->leadRatingController;
    if (UIPages *works = pageManager->FindPage(QStringLiteral("ExpressPainting")))
        connect(works, &UIPages::OnPageAppear, hub->expressPaintingController, &ExpressPaintingController::GetServiceRequisitionData);
    // ---- end of the services block ----

    runtimeCamera = new RuntimeCamera(m_platform.camera, m_platform.permissions, platform.clock, this);
    hub->RuntimeCamera = runtimeCamera;
    pageManager->setCamera(runtimeCamera);
    photoSource = new PhotoSourceController(runtimeCamera, m_platform.gallery, this);
    hub->PhotoSourceController = photoSource;

    // --- loyalty, campaign, complaints, FAQ, hotline and referral ---
    auto onPage = [this](const char *name, auto signal, auto *receiver, auto slot) {
        if (UIPages *page = pageManager->FindPage(QString::fromLatin1(name)))
            connect(page, signal, receiver, slot);
    };
    auto *loyalty = hub->LoyaltyProgramController = new LoyaltyProgramController(hub, this);
    loyalty->adSegmentRegistered->Configure(config.section("CarouselAdButton"));
    onPage("Loyalty", &UIPages::OnPageAppear, loyalty, &LoyaltyProgramController::OnPageShown);
    onPage("Loyalty", &UIPages::OnPageAppear, loyalty->adSegmentRegistered, &CarouselAdButton::OnShown);
    onPage("Loyalty", &UIPages::OnPageClosed, loyalty->adSegmentRegistered, &CarouselAdButton::OnHidden);
    auto *ambassador = hub->ambassadorController = new AmbassadorCampaignController(hub, this);
    onPage("Ambassador", &UIPages::OnPageAppear, ambassador, &AmbassadorCampaignController::SetData);
    connect(authenticationManager, &AuthenticationManager::campaignReceived, ambassador,
            &AmbassadorCampaignController::SetCampaign);
    connect(ambassador->campaignHistory, &ui::Button::clicked, pageManager,
            [this] { pageManager->ShowPage(QStringLiteral("ExpressPainting"), true); });
    hub->complaintController = new ComplaintController(hub, this);
    onPage("Complaints", &UIPages::OnPageAppear, hub->complaintController, &ComplaintController::OnPageShown);
    onPage("Complaints", &UIPages::OnPageAppear, hub, &UIManager::GetHotline);
    onPage("FAQ", &UIPages::OnPageAppear, hub, &UIManager::GetHotline);
    const std::pair<const char *, FAQLoader **> faqPages[] = {
        {"FAQ", &hub->faqLoader}, {"Loyalty", &hub->loyaltyFaqLoader}, {"ExpressPainting", &hub->expressPaintingFaqLoader}};
    for (const auto &[name, loader] : faqPages) {
        *loader = new FAQLoader(hub, QString::fromLatin1(name) + QStringLiteral("FAQ"), this);
        for (const auto &entry : config.section("AuthenticationManager").value("FAQLoaders", AppConfig::json::array()))
            if (entry.is_object() && entry.value("page", "") == name)
                AppConfig::Read(entry, "EndPoint", (*loader)->EndPoint);
        onPage(name, &UIPages::OnPageAppear, (*loader)->AccordionGroup, &AccordionGroup::OnShown);
        onPage(name, &UIPages::OnPageAppear, *loader, &FAQLoader::GetFAQs);
    }
    connect(loginPageController->referalUseButton, &ui::Button::clicked, hub, &UIManager::ShowReferralPanel);
    // --- end ---
    // ---- Keyboard, password recovery, deep links and search ----
    KeyboardRecoveryLinks::Compose(*this, platform, config);
}

App::~App()
{
    // Children go first so that no component outlives the hub it points to.
    qDeleteAll(children());
}

void App::registerPages(const AppConfig::json &pages)
{
    for (const auto &entry : pages) {
        QString name, header, source;
        bool block = false, home = true;
        AppConfig::Read(entry, "name", name);
        AppConfig::Read(entry, "HeaderText", header);
        AppConfig::Read(entry, "source", source);
        AppConfig::Read(entry, "blockBackButtonAction", block);
        AppConfig::Read(entry, "showHomeButton", home);
        if (name.isEmpty())
            continue;
        auto *page = pageManager->Register(new UIPages(name));
        page->setHeaderText(header);
        page->setBlockBackButtonAction(block);
        page->setShowHomeButton(home);
        page->setSource(QUrl(source));
    }
}

void App::Start()
{
    messageBox->Start();
    errorLogger->Start();
    hamburger->Start();
    (new BackButtonBehavior(hub->backButton))->Start();
    connect(hub->HomemButton, &ui::Button::clicked, pageManager, &PageManager::GoHome);
    loginPageController->Start();
    authenticationManager->Start();
    paintCalculationManager->Start();
    KeyboardRecoveryLinks::Start(*this); // keyboard, password recovery, deep links and search
    hub->Start();
}
