/*
 * Builds the app's components, wires them together and starts them. The constructor fills in
 * missing platform services, then runs the compose functions, which create components into the
 * hub's members with make() and tie their loading to pages with onPageShown() and retryWith(). The
 * shell is composed first because it creates the hub and registers the pages that later steps look
 * up by name. Configuration can be read only while composing, since the constructor ends by
 * emptying it. Starting is a separate step: either Start() at once, or StartSplash() followed by
 * StartServices(), with m_servicesStarted making a later StartServices() call do nothing.
 */
#include "app/App.h"
#include "app/LanguageController.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "analytics/FacebookManager.h"
#include "analytics/FirebaseManager.h"
#include "app/BackButtonBehavior.h"
#include "app/HamburgerController.h"
#include "app/NavigationMenu.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "calculator/PaintCalculationManager.h"
#include "location/DealerLocatorController.h"
#include "net/ErrorLogger.h"
#include "platform/Logging.h"
#include "platform/MemoryTrim.h"
#include "platform/Camera.h"
#include "platform/Gallery.h"
#include "platform/ShareService.h"
#include "platform/Permissions.h"
#include "visualiser/PhotoSourceController.h"
#include "visualiser/PresetPaintingController.h"
#include "visualiser/WallPainter.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/RuntimeCamera.h"
#include "net/Network.h"
#include "platform/Analytics.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"
#include "app/AccessibilitySettings.h"
#include "services/ServiceRequisitionController.h"
#include "app/KeyboardRecoveryLinks.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "colours/ColorPickerManager.h"
#include "colours/ShadeCard.h"
#include "net/FileDownloader.h"
#include "services/DocumentViewer.h"
#include "services/ExpressPaintingController.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/PayslipUI.h"
#include "loyalty/AmbassadorCampaignController.h"
#include "loyalty/CarouselAdButton.h"
#include "loyalty/LoyaltyProgramController.h"
#include "services/AccordionGroup.h"
#include "services/ComplaintAnswers.h"
#include "services/ComplaintController.h"
#include "services/FAQLoader.h"

#include "net/FilePaths.h"

#include <QDir>
#include <QPointer>

// The services struct is copied, so the fallbacks filled in below change only this app's copy. The
// clock and the system services get no fallback: the clock is handed on as it came, and
// composeShell() tests the system pointer before asking it for the font scale.
App::App(PlatformServices platform, AppConfig config, QObject *parent)
    : QObject(parent), m_platform(platform), m_config(std::move(config))
{
    // This fallback is held by a unique_ptr, while the other fallbacks are children of the app. As
    // a member it is destroyed after the destructor's body has run, so components deleted there
    // can still reach the preferences.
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
    if (!m_platform.share)
        m_platform.share = new platform::DesktopShareService(this);
    // The analytics managers come first, as on the app's first screen.
    facebookManager = new FacebookManager(m_platform.analytics, this);
    firebaseManager = new FirebaseManager(m_platform.analytics, this);
    // The hook belongs to the UIPages class and not to this app. It therefore captures nothing and
    // looks up the manager at each call; while there is no instance, a page view is simply not
    // logged.
    UIPages::pageViewed = [](const QString &pageName) {
        if (FacebookManager::Instance)
            FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_content_view"), pageName,
                                               QStringLiteral("Viewed Page"), 0);
    };

    // In this order: a controller may take what an earlier one composed (registration takes
    // the location lists).
    composeShell();
    composeLocation();
    composeAccounts();
    // What was painted, carried from the painters to the calculator and the service request.
    make(hub->paintProject);
    composeCalculator();
    composeServices();
    // The painters must exist before the colours: composeColours() stores callbacks in WallPainter
    // and PresetPaintingController and passes runtimeCamera to the colour picker.
    composeVisualiser();
    composeColours();
    // Loyalty connects to signals of the authentication manager and to a button of the login
    // controller, and the navigation resolves its gates through that login controller, so both
    // come after composeAccounts().
    composeLoyalty();
    composeNavigation();
    keepAccountsApart();
    KeyboardRecoveryLinks::Compose(*this, m_platform, m_config);
    // Every component has taken its section: the parsed configuration is not kept for the run.
    m_config = AppConfig();
}

// Reached from onPageShown() when the name is not registered. The connection is then left out and
// composing goes on, so a page missing from the configuration costs the reload on showing, not the
// start-up.
void App::warnMissingPage(const QString &page)
{
    qCWarning(lcApp) << "no page" << page << "in the page table; its controller is not reloaded when shown";
}

// The hub, the page registry with its backgrounds, the message box, the side menu and the
// error log.
void App::composeShell()
{
    hub = new UIManager(m_platform.clock, m_platform.system, this);
    // The language comes first: the first page is already shown in it.
    make(hub->language, m_platform.preferences, QLocale::system());
    messageBox = make(hub->MessageBoxController);
    pageManager = make(hub->PageManager);
    hamburger = make(hub->HamburgerController, m_platform.clock);
    // Without system services the font scale is 1.0, which leaves the text scale equal to the
    // in-app choice: 1.0 times 1.2 gives 1.2.
    make(hub->accessibility, m_platform.preferences, m_platform.system ? m_platform.system->fontScale() : 1.0);
    errorLogger = new ErrorLogger(this);
    pageManager->setHub(hub);
    pageManager->setMessageBox(messageBox);
    // Icons are taken only from an object whose values are strings. A missing or differently typed
    // "stateIcons" changes nothing, and a value that is not a string is skipped without losing the
    // others.
    const auto &boxConfig = m_config.section("MessageBoxController");
    if (auto icons = boxConfig.find("stateIcons"); icons != boxConfig.end() && icons->is_object())
        for (const auto &[kind, url] : icons->items())
            if (url.is_string())
                messageBox->stateIcons.insert(QString::fromStdString(kind), QUrl(QString::fromStdString(url)));
    pageManager->AddBackGround(hub->pageBackground);
    // The desktop gallery picks through the in-app grid; a phone's gallery has its own.
    if (auto *desktop = qobject_cast<platform::DesktopGallery *>(m_platform.gallery))
        desktop->setPicker(make(hub->PhotoPicker));
    // Pages have to be registered before composeShell() returns, because the other compose
    // functions find them by name to connect their controllers. Without a "pages" key the list is
    // empty, and each later onPageShown() only warns.
    registerPages(m_config.root().value("pages", AppConfig::json::array()));
}

void App::composeAccounts()
{
    authenticationManager = make(hub->authenticationManager);
    authenticationManager->setCredentialStore(m_platform.credentials);
    // The token hook below is kept by Network and could be called after the manager is gone. A
    // QPointer turns null when its object is destroyed, so the hook then gives an empty token
    // instead of following a dangling pointer.
    QPointer<AuthenticationManager> session = authenticationManager;
    // The token is asked for at each call and not stored here, so a login or a change of account
    // takes effect without setting the hook again.
    Network::bearerToken = [session] { return session ? session->bearerToken() : QString(); };
    Network::Configure(m_config.section("Network"));
    loginPageController = make(hub->loginPageController, hub, authenticationManager, hub->HomemButton,
                               m_platform.preferences, m_platform.credentials);
    onPageShown("Login", loginPageController, &LoginPageController::OnPageActive);
    registrationPageController = make(hub->registrationPageController, hub);
    onPageShown("Registration", registrationPageController, &RegistrationPageController::OnPageShown);
    // The login controller's sibling owns the agreement element, so the authentication manager
    // only reports whether it applies. With the registration controller as context, Qt drops the
    // connection when either object is destroyed.
    connect(authenticationManager, &AuthenticationManager::campaignAgreementVisible, registrationPageController,
            [this](bool visible) { registrationPageController->isUnderAgreement->setVisible(visible); });
}

void App::composeLocation()
{
    locationDataManager = make(hub->LocationDataManager, hub);
    onPageShown("DealerLocator", make(hub->DealerLocatorController, hub), &DealerLocatorController::OnPageShown);
    // The retry repeats the search alone and does not go through OnPageShown, which runs when the
    // page appears.
    retryWith(hub->DealerLocatorController->dealersLoad, hub->DealerLocatorController,
              &DealerLocatorController::SearchForDealers);
}

void App::composeCalculator()
{
    paintCalculationManager = make(hub->PaintCalculationManager, hub);
    onPageShown("PaintCalculator", paintCalculationManager, &PaintCalculationManager::OnPageShown);
    retryWith(paintCalculationManager->listsLoad, paintCalculationManager, &PaintCalculationManager::OnPageShown);
}

void App::composeServices()
{
    serviceRequisitionController = make(hub->serviceRequisitionController, hub);
    onPageShown("ServiceRequisition", serviceRequisitionController, &ServiceRequisitionController::SetData);
    hub->fileDownloader = new FileDownloader(m_platform.clock, this);
    make(hub->payslipUi, hub);
    make(hub->documentViewer, hub);
    make(hub->leadsManager, hub);
    make(hub->leadRatingController, hub)->Start();
    onPageShown("ExpressPainting", make(hub->expressPaintingController, hub),
                &ExpressPaintingController::GetServiceRequisitionData);
    // Needs both controllers to exist, so it has to stay below the two make() calls that fill
    // these hub members.
    hub->expressPaintingController->leadRatingController = hub->leadRatingController;
}

void App::composeVisualiser()
{
    runtimeCamera = make(hub->RuntimeCamera, m_platform.camera, m_platform.permissions, m_platform.clock);
    pageManager->setCamera(runtimeCamera);
    photoSource = make(hub->PhotoSourceController, runtimeCamera, m_platform.gallery);
    // The painters take the selected shade when started: the colours are composed after them.
    auto *screen = new paint::ScreenCapture(this);
    onPageShown("PaintColor", make(hub->WallPainter, hub, runtimeCamera, m_platform.gallery, screen),
                &WallPainter::OnPageShown);
    // onPageShown() covers only a page's appearing, so the closing signal is connected by hand.
    // FindPage() gives null for a page that is not in the table, and the connection is then left
    // out.
    if (UIPages *paint = pageManager->FindPage(QStringLiteral("PaintColor")))
        connect(paint, &UIPages::OnPageClosed, hub->WallPainter, &WallPainter::OnPageHidden);
    // Both painters are given the same ScreenCapture object, which is a child of the app and
    // belongs to neither of them.
    make(hub->PresetPaintingController, hub, m_platform.gallery, screen);
}

// Loyalty, the ambassador campaign, complaints, the question-and-answer pages, the hotline
// and the referral code.
void App::composeLoyalty()
{
    auto *loyalty = make(hub->LoyaltyProgramController, hub);
    // The advertisement segment is not created through make(), so its configuration section has to
    // be passed to it explicitly.
    loyalty->adSegmentRegistered->Configure(m_config.section("CarouselAdButton"));
    onPageShown("Loyalty", loyalty, &LoyaltyProgramController::OnPageShown);
    retryWith(loyalty->loyaltyLoad, loyalty, &LoyaltyProgramController::GetLoyaltyData);
    onPageShown("Loyalty", loyalty->adSegmentRegistered, &CarouselAdButton::OnShown);
    if (UIPages *page = pageManager->FindPage(QStringLiteral("Loyalty")))
        connect(page, &UIPages::OnPageClosed, loyalty->adSegmentRegistered, &CarouselAdButton::OnHidden);
    // onPageShown() returns its receiver, so this is the controller just made, ready for the
    // campaign connections below.
    auto *ambassador = onPageShown("Ambassador", make(hub->ambassadorController, hub), &AmbassadorCampaignController::SetData);
    connect(authenticationManager, &AuthenticationManager::campaignReceived, ambassador,
            &AmbassadorCampaignController::SetCampaign);
    connect(authenticationManager, &AuthenticationManager::campaignCheckFailed, ambassador,
            &AmbassadorCampaignController::CampaignCheckFailed);
    connect(ambassador->campaignHistory, &ui::Button::clicked, pageManager,
            [this] { pageManager->ShowPage(QStringLiteral("ExpressPainting"), true); });
    // Three receivers hang on the same page signal. Qt calls directly connected slots in the order
    // of connection, so the controller's OnPageShown runs first, then the hotline request, then
    // the complaint answers.
    onPageShown("Complaints", make(hub->complaintController, hub), &ComplaintController::OnPageShown);
    onPageShown("Complaints", hub, &UIManager::GetHotline);
    onPageShown("Complaints", make(hub->complaintAnswers, hub), &ComplaintAnswers::GetComplaints);
    onPageShown("FAQ", hub, &UIManager::GetHotline);
    // Each row pairs a page name with the address of the hub member that will hold its loader, so
    // one loop can fill three different members. A further page needs a row here and a member in
    // the hub.
    const std::pair<const char *, FAQLoader **> faqPages[] = {
        {"FAQ", &hub->faqLoader}, {"Loyalty", &hub->loyaltyFaqLoader}, {"ExpressPainting", &hub->expressPaintingFaqLoader}};
    for (const auto &[name, loader] : faqPages) {
        // The loader's name is the page name with "FAQ" added: "Loyalty" gives "LoyaltyFAQ", and
        // the page "FAQ" gives "FAQFAQ".
        const QString page = QString::fromLatin1(name);
        *loader = new FAQLoader(hub, page + QStringLiteral("FAQ"), this);
        // The loaders' end points are listed in the AuthenticationManager section. Only entries
        // whose "page" equals this name are read; without one, the loader keeps the end point it
        // was created with. The value comes back as a std::string, so the comparison is of text
        // and not of pointers.
        for (const auto &entry : m_config.section("AuthenticationManager").value("FAQLoaders", AppConfig::json::array()))
            if (entry.is_object() && entry.value("page", "") == name)
                AppConfig::Read(entry, "EndPoint", (*loader)->EndPoint);
        onPageShown(page, (*loader)->AccordionGroup, &AccordionGroup::OnShown);
        onPageShown(page, *loader, &FAQLoader::GetFAQs);
        retryWith((*loader)->faqLoad, *loader, &FAQLoader::GetFAQs);
    }
    connect(loginPageController->referalUseButton, &ui::Button::clicked, hub, &UIManager::ShowReferralPanel);
}

// The landing page's tiles and the side menu's entries, from the configuration. Their
// gates are the login controller's session-dependent controls.
void App::composeNavigation()
{
    NavigationMenu::Resolver resolver;
    // A name is first looked up among the login controller's controls, then as one of its Qt
    // properties. An unknown name, or an object that is not a ui::Element, ends as null, because
    // qobject_cast passes null through.
    resolver.control = [this](const QString &name) -> ui::Element * {
        if (auto *control = qobject_cast<ui::Element *>(loginPageController->control(name)))
            return control;
        return qobject_cast<ui::Element *>(loginPageController->property(name.toUtf8().constData()).value<QObject *>());
    };
    // Turns an action name into something to run later. An unknown name gives an empty function,
    // which callers can test like a bool, as the side menu's version below does.
    resolver.action = [this](const QString &action) -> std::function<void()> {
        if (action == QLatin1String("home"))
            return [this] { pageManager->GoHome(); };
        if (action == QLatin1String("inspiration"))
            return [this] { hub->ShowInspiration(); };
        if (action == QLatin1String("illusion"))
            return [this] { hub->ShowIllusion(); };
        return {};
    };
    resolver.openPage = [this](const QString &page) { pageManager->Open(page); };
    // Configure() takes the resolver as a second argument here, so it is called by hand with just
    // the list of tiles. A missing list becomes an empty array.
    make(hub->landingTiles, QStringLiteral("LandingTiles"))
        ->Configure(m_config.section("LandingPage").value("tiles", AppConfig::json::array()), resolver);
    // An entry of the side menu closes the menu too (a page change does that by itself).
    NavigationMenu::Resolver inMenu = resolver;
    // The state is tested first because the call is a toggle: when a page change has already
    // closed the menu, toggling again would open it.
    const auto closeMenu = [this] {
        if (hamburger->currentStateOfHamMenu())
            hamburger->ToggleSideMenu();
    };
    // The resolver and closeMenu are captured by value because they are locals of this function,
    // while the entries run long after it has returned. An unknown action still gives an empty
    // function: wrapping it would make it look like a valid one.
    inMenu.action = [resolver, closeMenu](const QString &action) -> std::function<void()> {
        if (auto run = resolver.action(action))
            return [run, closeMenu] {
                run();
                closeMenu();
            };
        return {};
    };
    inMenu.openPage = [resolver, closeMenu](const QString &page) {
        resolver.openPage(page);
        closeMenu();
    };
    make(hub->sideMenu, QStringLiteral("SideMenu"))
        ->Configure(m_config.section("HamburgerController").value("entries", AppConfig::json::array()), inMenu);
}

// Several people may share one phone: when the account changes, whatever the last one left in
// memory, in the views or on disk is dropped, and answers still on their way are not taken.
void App::keepAccountsApart()
{
    // Requests and downloads are stopped before anything is cleared, so that a late answer cannot
    // fill the views again for the next account. The test of leadFolder at the end matters: QDir
    // takes an empty path as the current directory, and the recursive removal would then be aimed
    // at that.
    connect(authenticationManager, &AuthenticationManager::accountChanged, this, [this] {
        hub->DropAccountRequests();
        if (hub->fileDownloader)
            hub->fileDownloader->CancelAll();
        hub->LoyaltyProgramController->ForgetAccount();
        hub->expressPaintingController->ForgetAccount();
        hub->leadsManager->ForgetAccount();
        hub->payslipUi->ForgetAccount();
        hub->documentViewer->ForgetAccount();
        hub->leadRatingController->ForgetAccount();
        hub->complaintController->ForgetAccount();
        hub->ambassadorController->ForgetAccount();
        hub->serviceRequisitionController->ForgetAccount();
        hub->paintProject->Clear();
        // My Shades gets a new list in place of the old one, and the signal and the rebuilt grid
        // follow so that the views stop showing the former shades. When the list is already empty,
        // neither is needed and the block is skipped.
        if (auto *shades = hub->ColorCodesController; shades && !shades->userColorCodes->empty()) {
            shades->userColorCodes = MakeShadeList();
            emit shades->userColorCodesChanged();
            if (hub->ColorBankGenerator)
                hub->ColorBankGenerator->GenerateUserColors();
        }
        hub->referalCodeInput->setText(QString());
        hub->referralPanel->hide();
        // The account's downloaded documents (payslips, estimates) leave with it.
        if (!FilePaths::leadFolder.isEmpty())
            QDir(FilePaths::leadFolder).removeRecursively();
    });
}

App::~App()
{
    // Children go first so that no component outlives the hub it points to.
    qDeleteAll(children());
}

void App::registerPages(const AppConfig::json &pages)
{
    for (const auto &entry : pages) {
        // Starting values for an entry that does not give these keys: the back button is not
        // blocked and the home button is shown.
        QString name, header, source;
        bool block = false, home = true;
        AppConfig::Read(entry, "name", name);
        AppConfig::Read(entry, "HeaderText", header);
        AppConfig::Read(entry, "source", source);
        AppConfig::Read(entry, "blockBackButtonAction", block);
        AppConfig::Read(entry, "showHomeButton", home);
        // Pages are found by name, so an entry without one could not be reached and is skipped;
        // the rest of the table is still registered.
        if (name.isEmpty())
            continue;
        auto *page = pageManager->Register(new UIPages(name));
        page->setHeaderText(header);
        page->setBlockBackButtonAction(block);
        page->setShowHomeButton(home);
        page->setSource(QUrl(source));
    }
}

// Use either this or StartSplash(), and only once: a second run would connect the home button
// again, and one click would then call GoHome twice.
void App::Start()
{
    messageBox->Start();
    errorLogger->Start();
    hamburger->Start();
    (new BackButtonBehavior(hub->backButton))->Start();
    connect(hub->HomemButton, &ui::Button::clicked, pageManager, &PageManager::GoHome);
    // Marks the services as started, so that a later StartServices() returns at once.
    m_servicesStarted = true;
    loginPageController->Start();
    // The remember-me switch is read after the login controller has started, and its state is
    // passed to the authentication manager.
    authenticationManager->Start(loginPageController->rememberMe->isOn());
    paintCalculationManager->Start();
    hub->ColorCodesController->Start(hub->ColorBankGenerator);
    hub->WallPainter->Start();
    KeyboardRecoveryLinks::Start(*this);
    hub->Start();
}

// Leaves out the login controller, the authentication manager and the shade catalogue; they stay
// unstarted until StartServices() is called.
void App::StartSplash()
{
    messageBox->Start();
    errorLogger->Start();
    hamburger->Start();
    (new BackButtonBehavior(hub->backButton))->Start();
    connect(hub->HomemButton, &ui::Button::clicked, pageManager, &PageManager::GoHome);
    paintCalculationManager->Start();
    KeyboardRecoveryLinks::Start(*this);
    hub->Start();
}

// The keychain, the stored login, the campaign check and the shade catalogue (a file or a
// request): nothing the splash shows.
void App::StartServices()
{
    if (m_servicesStarted)
        return;
    // Set before the components start, so that a call arriving while they are starting returns at
    // the test above.
    m_servicesStarted = true;
    loginPageController->Start();
    authenticationManager->Start(loginPageController->rememberMe->isOn());
    hub->ColorCodesController->Start(hub->ColorBankGenerator);
    // Building the window and the splash is done: what it freed goes back.
    platform::ReturnFreedMemory();
}

// The shade catalogue and My Shades, the selected shade, the colour grids and the picker.
void App::composeColours()
{
    // The colour manager and the shade controller come first because the bank generator, the
    // picker and the shade card are handed one or both of them as constructor arguments.
    make(hub->ColorManager);
    make(hub->ColorCodesController, hub);
    onPageShown("MyShades", hub->ColorCodesController, &ColorCodesController::GetUserColorCodes);
    onPageShown("ColorOfHappiness", hub->ColorCodesController, &ColorCodesController::GetToviraColorCodesIfMissing);
    // A retry calls GetToviraColorCodes directly, while showing the page goes through the
    // IfMissing variant.
    retryWith(hub->ColorCodesController->catalogueLoad, hub->ColorCodesController,
              &ColorCodesController::GetToviraColorCodes);
    // Connected after the catalogue request on the same page, so on each showing the catalogue is
    // asked for first and the bank is looked at second.
    onPageShown("ColorOfHappiness", make(hub->ColorBankGenerator, hub, hub->ColorManager, hub->ColorCodesController),
                &ColorBankGenerator::ShowWholeBankIfEmpty);
    onPageShown("PickColor", make(hub->ColorPickerManager, hub, hub->ColorCodesController, runtimeCamera, m_platform.gallery),
                &ColorPickerManager::OnPageShown);
    if (UIPages *pick = pageManager->FindPage(QStringLiteral("PickColor")))
        connect(pick, &UIPages::OnPageClosed, hub->ColorPickerManager, &ColorPickerManager::OnPageHidden);
    auto *card = make(hub->ShadeCard, hub, hub->ColorCodesController, hub->ColorBankGenerator, hub->ColorManager,
                      m_platform.gallery, m_platform.share);
    // The generator gets two callbacks and needs no knowledge of the card: the first opens a shade
    // on the card, the second asks the shade controller about removing it from My Shades.
    hub->ColorBankGenerator->setShadeActions([card](const ToviraColorCodes &s) { card->Open(s); },
                                             [shades = hub->ColorCodesController](const ToviraColorCodes &s) {
                                                 shades->AskToRemoveMyShade(s);
                                             });
    // Legends and the screen reader name a shade as the catalogue does.
    const auto nameOf = [card](const QString &code) { return card->DisplayName(code); };
    // The same function is copied to three places, so the wall painter, the screen reader and the
    // preset rooms all get their names from the card's DisplayName().
    hub->WallPainter->ColorSpaceController->shadeName = nameOf;
    hub->accessibility->catalogueName = nameOf;
    hub->PresetPaintingController->shadeName = nameOf;
    // A saved painting is shared as a shade card is, through the one share service.
    hub->WallPainter->ColorSpaceController->shareSaved = [card](const QString &path) {
        // The text is translated inside the callback, at each sharing, so it follows the language
        // in use at that moment. QT_TRANSLATE_NOOP only marks the text for the translation tools.
        card->SharePicture(path, ui::translate(QT_TRANSLATE_NOOP("Quellix", "My wall, painted with Tovira shades")));
    };
    hub->PresetPaintingController->shareSaved = [card](const QString &path) {
        card->SharePicture(path, ui::translate(QT_TRANSLATE_NOOP("Quellix", "A room painted with Tovira shades")));
    };
    // Stored as a question and not as a value, because the wall picture can come and go after
    // composing; the card gets the present state each time it asks.
    card->hasWallPhoto = [painter = hub->WallPainter] { return painter->rawImage->hasPicture(); };
    // My Shades tells the card whether its shade is saved.
    onPageShown("ShadeCard", hub->ColorCodesController, &ColorCodesController::GetUserShadesQuietly);
}
