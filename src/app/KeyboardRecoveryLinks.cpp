/*
 * Builds its components in one pass over an app whose pages, controllers and dropdowns already
 * exist, and starts some of them in a second pass. Within Compose the order matters: the keyboard
 * manager takes the keyboard and the adjuster, password reset takes the forgotten-password
 * controller, and the text fields are collected last. Page events drive two parts later on: a page
 * appearing applies its guest switches, and a page change tells the adjuster that its panel is
 * hidden.
 */
#include "app/KeyboardRecoveryLinks.h"
#include "platform/Logging.h"

#include "accounts/ForgetPasswordController.h"
#include "accounts/RegistrationPageController.h"
#include "accounts/ResetPasswordController.h"
#include "app/App.h"
#include "app/ConditionalFeatures.h"
#include "app/DeepLinkManager.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/InputBoxNumberValidator.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/KeyboardManager.h"
#include "keyboard/TextKeyboard.h"
#include "location/AutocompleteDropdown.h"
#include "location/DealerLocatorController.h"
#include "location/SearchController.h"
#include "services/ServiceRequisitionController.h"

namespace KeyboardRecoveryLinks {

namespace {

// Guest-only switches: {"page", "control", "overrideGameobject"} entries; a control is any
// view-model of the app with that name, applied each time its page appears.
void markGuestControls(App &app, const AppConfig::json &entries)
{
    // A missing section arrives as an empty array and adds nothing; a value of another type is
    // ignored.
    if (!entries.is_array())
        return;
    for (const auto &entry : entries) {
        QString page, control;
        bool hideWhole = false;
        AppConfig::Read(entry, "page", page);
        AppConfig::Read(entry, "control", control);
        AppConfig::Read(entry, "overrideGameobject", hideWhole);
        // The control is searched by object name through the whole app, not just the given page,
        // so a name used twice can pick the wrong one.
        auto *element = app.findChild<ui::Element *>(control);
        UIPages *uiPage = app.pageManager->FindPage(page);
        // A wrong name costs only its own entry: it is logged and the rest are still applied.
        if (!element || !uiPage) {
            qCWarning(lcApp) << "no control" << control << "on a page" << page << "for the guest switch";
            continue;
        }
        // The control owns its switch, so the two go away together. The rule is applied only when
        // the page appears, so a login made while it is showing takes effect the next time.
        auto *feature = new ConditionalFeatures(element, hideWhole, element);
        QObject::connect(uiPage, &UIPages::OnPageAppear, feature, &ConditionalFeatures::ApplyCondition);
    }
}

} // namespace

void Compose(App &app, const PlatformServices &platform, const AppConfig &config)
{
    UIManager *hub = app.hub;
    // An existing manager is reused because it holds the pending link; a second one would be
    // inactive.
    if (!DeepLinkManager::Instance)
        hub->DeepLinkManager = new DeepLinkManager(platform.system, &app);
    else
        hub->DeepLinkManager = DeepLinkManager::Instance;
    // Reads the action when called instead of copying it now, so a link that arrives after
    // composition still counts. With no recognised link the result is an empty function, which the
    // caller must test before running.
    hub->pendingLaunchAction = [] {
        return DeepLinkManager::Instance ? DeepLinkManager::Instance->deeplinkAction : std::function<void()>();
    };

    hub->TextKeyboard = new TextKeyboard(platform.clock, &app);
    hub->TextKeyboard->Configure(config.section("TextKeyboard"));
    auto *adjuster = new InputFieldForScreenKeyboardPanelAdjuster(platform.clock, &app);
    hub->KeyboardManager = new KeyboardManager(hub->TextKeyboard, adjuster, &app);

    hub->forgetPasswordController = new ForgetPasswordController(hub, &app);
    hub->resetPasswordController = new ResetPasswordController(hub, hub->forgetPasswordController, &app);
    hub->searchController = new SearchController(platform.clock, &app);

    // The long address lists can be filtered by typing.
    SearchController *search = hub->searchController;
    // These controllers are used without a null test, so the accounts, services and location parts
    // must be composed before this runs.
    for (ui::Dropdown *dropdown :
         {app.registrationPageController->dlDistrictDropdown, app.registrationPageController->dlThanaDropdown,
          app.serviceRequisitionController->districtsOfSR_dropdown,
          app.serviceRequisitionController->thanasOfSR_dropdown, app.hub->DealerLocatorController->dlDistrictDropdown})
        search->AddAutocomplete(dropdown);

    // Dates of birth stay within the calendar.
    RegistrationPageController *reg = app.registrationPageController;
    // Each validator belongs to the field it checks, and the limits are per field: nothing here
    // compares the day with the month.
    new InputBoxNumberValidator(reg->signUp_dobDay, 1, 31, false, reg->signUp_dobDay);
    new InputBoxNumberValidator(reg->signUp_dobMonth, 1, 12, false, reg->signUp_dobMonth);
    new InputBoxNumberValidator(reg->signUp_dobYear, 1900, 0, true, reg->signUp_dobYear);

    markGuestControls(app, config.root().value("ConditionalFeatures", AppConfig::json::array()));

    // Another page: its panel is gone, so it is back in place and the keyboard down.
    QObject::connect(app.pageManager, &PageManager::currentPageChanged, adjuster,
                     &InputFieldForScreenKeyboardPanelAdjuster::OnPanelHidden);
    // Every text field of the app exists by now.
    hub->KeyboardManager->GetAllTextFromInputFields(&app);
}

// Needs Compose to have run: the adjuster is not kept on the hub, so it is found by type among the
// app's children, and without it that step is skipped.
void Start(App &app)
{
    if (auto *adjuster = app.findChild<InputFieldForScreenKeyboardPanelAdjuster *>())
        adjuster->Start();
    if (app.hub->searchController)
        for (auto *autocomplete : app.hub->searchController->findChildren<AutocompleteDropdown *>())
            autocomplete->Start();
}

} // namespace KeyboardRecoveryLinks
