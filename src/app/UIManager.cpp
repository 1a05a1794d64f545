/*
 * Holds the widgets shared by all pages and the state of the loading panel and colour menu. The
 * constructor builds the widgets and claims the single instance, which QML then receives through
 * the factory; Start needs the page manager to be set, because it shows the splash page and
 * animates from the layout the constructor left. Loading is a count of pending requests, and every
 * way of ending it goes through the same closing branch, which resets the timer, the cancel button
 * and the request serial together.
 */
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
#include "net/EventDrivenHelper.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Tween.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <algorithm>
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
    loadingCancelButton = new ui::Button(QStringLiteral("LoadingCancelButton"), this);
    // The macro only marks the text for the translation tools; the untranslated source string is
    // what gets passed on.
    loadingCancelButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Cancel")));
    loadingCancelButton->hide();
    connect(loadingCancelButton, &ui::Button::clicked, this, &UIManager::CancelLoading);
    buildVersionText = new ui::Label(QStringLiteral("BuildVersionText"), this);
    KeyboardHack = new ui::Button(QStringLiteral("KeyboardHack"), this);
    pageBackground = new ui::Element(QStringLiteral("PageBackground"), this);
    referralPanel = new ui::Element(QStringLiteral("ReferralPanel"), this, false);
    // A link button that does nothing looks broken: whoever asked, say why.
    if (m_system)
        connect(m_system, &platform::SystemServices::openFailed, this,
                [] { ShowMessage(platform::SystemServices::NoHandlerMessage()); });

    // Starting layout of the splash page and the closed colour menu.
    splashLogo->setAnchoredY(0);
    // Start moves this to -191, the logo from 0 to 450 and the buttons' opacity from 0 to 1, so
    // these values must suit the first frame of the splash.
    splashBottom->setAnchoredY(-900);
    buttonsPanel->setOpacity(0);
    // The same value ToggleColorMenu uses for the closed position; change both together.
    colorBankMenu->setAnchoredY(-2500);

    // Checked after the widgets are made, so a duplicate still has valid widget pointers. It just
    // never becomes the instance, and its Start returns at once.
    if (instance) {
        m_duplicate = true;
        qCWarning(lcApp) << "a second hub was created; it stays inactive";
        return;
    }
    instance = this;
}

UIManager::~UIManager()
{
    // Destroying a duplicate must leave the first hub registered.
    if (instance == this)
        instance = nullptr;
}

UIManager *UIManager::create(QQmlEngine *engine, QJSEngine *)
{
    // The page texts marked in QML follow a language change (the view-models' follow by themselves).
    QObject::connect(&ui::Translation::instance(), &ui::Translation::languageChanged, engine, &QQmlEngine::retranslate);
    if (!instance)
        qCWarning(lcApp) << "QML asked for the hub before the app made one";
    else
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    // Null when the app has made no hub yet. Otherwise the ownership set above keeps the QML
    // engine from deleting an object the app owns.
    return instance;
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
    // Two levels can be empty: the hook may be unset, or it may return no action. It runs last, so
    // whatever it opens comes after the splash page.
    if (pendingLaunchAction)
        if (auto action = pendingLaunchAction())
            action();
}

// Two overlapping requests count 1, 2, then 1 as the first ends, and the panel stays up until the
// count is 0. A surplus false is held at 0 and changes nothing.
void UIManager::ShowLoadingPanel(bool status)
{
    const bool wasUp = m_pendingLoads > 0;
    m_pendingLoads = status ? m_pendingLoads + 1 : std::max(0, m_pendingLoads - 1);
    const bool up = m_pendingLoads > 0;
    loadingPanel->setVisible(up);
    // Only the step from 0 to 1 starts the timer, so later requests do not postpone the cancel
    // offer.
    if (up && !wasUp)
        m_cancelOffer = m_clock->after(CancelOfferSeconds, [this] {
            m_cancelOffer = 0;
            loadingCancelButton->show();
        });
    if (!up && wasUp) {
        m_clock->cancel(m_cancelOffer);
        m_cancelOffer = 0;
        loadingCancelButton->hide();
        // Marks where the next wait begins: CancelLoading passes this serial on, so it aborts from
        // this point and leaves earlier requests alone.
        m_loadingSince = EventDrivenHelperBase::NextSerial();
    }
}

void UIManager::CancelLoading()
{
    if (m_pendingLoads == 0)
        return;
    EventDrivenHelperBase::AbortPending(m_loadingSince);
    // With three requests pending, one false would only bring the count to 2. Setting it to 1
    // makes the call below the last one; setting it to 0 would skip the closing branch and leave
    // the timer and button as they were.
    m_pendingLoads = 1;
    ShowLoadingPanel(false);
}

void UIManager::DropAccountRequests()
{
    // Called without a serial and before the count is looked at, so requests are aborted even when
    // the panel is down.
    EventDrivenHelperBase::AbortPending();
    if (m_pendingLoads > 0) {
        m_pendingLoads = 1;
        ShowLoadingPanel(false);
    }
}

// Raises the button's clicked signal itself, so connecting that signal back to this method would
// recurse without end.
void UIManager::ToggleColorMenu()
{
    emit ColorMenuButton->clicked();
    const bool wasOpen = m_colorMenuOpen;
    m_colorMenuOpen = !wasOpen;
    // The state has already flipped here, so listeners read the new value while the panel is still
    // moving.
    emit colorMenuChanged();
    // A second press during the animation would otherwise leave two tweens setting the same
    // position towards opposite ends.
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

// The address is read at each call, so a later change to it takes effect; without an
// authentication manager nothing opens.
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

// Without an authentication manager the sign-out is skipped and the app still quits.
void UIManager::Quit()
{
    // Leaving ends the session too; the sign-out request is not waited for.
    if (authenticationManager)
        authenticationManager->SignOut();
    m_system->quit();
}

QString UIManager::richText(const QString &message) const
{
    return ui::richTextToHtml(message);
}
