#pragma once
// The hub: reaches every long-lived controller, owns the widgets that belong to no page,
// runs the start-up sequence, the back key, the loading panel and the colour menu.
//
// QML reaches it as the typed singleton `Hub` (import Quellix), so qmllint checks every
// binding: `Hub.DealerLocatorController.SearchButton.text`. There is no context property.
//
// Adding a controller takes two lines:
//   1. here, one line among the controllers (type, member name, header):
//        QX_CONTROLLER(ServiceRatingController, serviceRatingController, "services/ServiceRatingController.h")
//      C++ reaches it as `hub->serviceRatingController`, QML as `Hub.serviceRatingController`;
//   2. in App.cpp, one line in its subsystem's compose function, which creates it with
//      (hub, ...) plus `this` as parent, hands it its configuration section (named as the
//      class) if it has `Configure(json)`, and reloads it each time its page is shown:
//        onPageShown("ServiceRating", make(hub->serviceRatingController, hub), &ServiceRatingController::OnPageShown);
//      or, without a page: make(hub->serviceRatingController, hub);
// Its page is one QML file listed in config/app.json's "pages", bound to
// `Hub.serviceRatingController`; no other file changes. (The build gives each QX_CONTROLLER
// type its QML name; a list-item type that a delegate names, `required property X item`,
// gets one line in app/QmlTypes.h.)
//
// Porting a controller written the old way (a `Q_PROPERTY(QObject *x READ xObject)`, its
// member and getter here, `new`/assign/connect lines in App.cpp, `hub.x` in QML): the three
// declarations become its QX_CONTROLLER line, the App.cpp lines its compose line, `hub.` in
// its QML becomes `Hub.`; ctest's app.qmllint then checks its bindings.
#include "platform/Clock.h"
#include "platform/SystemServices.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;
struct HttpResponse;
class DeepLinkManager;

// A typed, constant controller property of the hub: the member `name` of type `Type *`
// (declared here if it was not), and the header moc needs to know the type in full.
#define QX_CONTROLLER(Type, name, header)                                    \
    Q_MOC_INCLUDE(header)                                                    \
    Q_PROPERTY(::Type *name MEMBER name CONSTANT)                            \
public:                                                                      \
    class Type *name = nullptr;                                              \
                                                                             \
private:

class UIManager : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Hub)
    QML_SINGLETON
    QX_CONSTANT(ui::Panel, splashLogo)
    QX_CONSTANT(ui::Panel, splashBottom)
    QX_CONSTANT(ui::Panel, buttonsPanel)
    QX_CONSTANT(ui::Panel, colorBankMenu)
    QX_CONSTANT(ui::TextField, referalCodeInput)
    QX_CONSTANT(ui::Button, ColorMenuButton)
    QX_CONSTANT(ui::Button, backButton)
    QX_CONSTANT(ui::Button, HomemButton)
    QX_CONSTANT(ui::Element, loadingPanel)
    // Offered on the loading panel once a request has kept it up for CancelOfferSeconds.
    QX_CONSTANT(ui::Button, loadingCancelButton)
    QX_CONSTANT(ui::Label, buildVersionText)
    QX_CONSTANT(ui::Button, KeyboardHack)
    QX_CONSTANT(ui::Element, pageBackground)
    QX_PROPERTY(bool, isGuest, setIsGuest)
    QX_PROPERTY(QString, requestedFPforNumber, setRequestedFPforNumber)
    Q_PROPERTY(bool currentStateOfColorMenu READ currentStateOfColorMenu NOTIFY colorMenuChanged)
    // Controllers, set by the app's composition before Start.
    QX_CONTROLLER(PageManager, PageManager, "app/PageManager.h")
    QX_CONTROLLER(MessageBoxController, MessageBoxController, "app/MessageBoxController.h")
    QX_CONTROLLER(HamburgerController, HamburgerController, "app/HamburgerController.h")
    QX_CONTROLLER(LanguageController, language, "app/LanguageController.h")
    QX_CONTROLLER(NavigationMenu, landingTiles, "app/NavigationMenu.h")
    QX_CONTROLLER(NavigationMenu, sideMenu, "app/NavigationMenu.h")
    QX_CONTROLLER(AuthenticationManager, authenticationManager, "accounts/AuthenticationManager.h")
    QX_CONTROLLER(LoginPageController, loginPageController, "accounts/LoginPageController.h")
    QX_CONTROLLER(RegistrationPageController, registrationPageController, "accounts/RegistrationPageController.h")
    QX_CONTROLLER(LocationDataManager, LocationDataManager, "location/LocationDataManager.h")
    QX_CONTROLLER(DealerLocatorController, DealerLocatorController, "location/DealerLocatorController.h")
    QX_CONTROLLER(PaintCalculationManager, PaintCalculationManager, "calculator/PaintCalculationManager.h")
    QX_CONTROLLER(ServiceRequisitionController, serviceRequisitionController, "services/ServiceRequisitionController.h")
    QX_CONTROLLER(ExpressPaintingController, expressPaintingController, "services/ExpressPaintingController.h")
    QX_CONTROLLER(LeadsManager, leadsManager, "services/LeadsManager.h")
    QX_CONTROLLER(LeadRatingController, leadRatingController, "services/LeadRatingController.h")
    QX_CONTROLLER(PayslipUI, payslipUi, "services/PayslipUI.h")
    QX_CONTROLLER(DocumentViewer, documentViewer, "services/DocumentViewer.h")
    QX_CONTROLLER(ComplaintController, complaintController, "services/ComplaintController.h")
    QX_CONTROLLER(ComplaintAnswers, complaintAnswers, "services/ComplaintAnswers.h")
    QX_CONTROLLER(FAQLoader, faqLoader, "services/FAQLoader.h")
    QX_CONTROLLER(FAQLoader, loyaltyFaqLoader, "services/FAQLoader.h")
    QX_CONTROLLER(FAQLoader, expressPaintingFaqLoader, "services/FAQLoader.h")
    QX_CONTROLLER(LoyaltyProgramController, LoyaltyProgramController, "loyalty/LoyaltyProgramController.h")
    QX_CONTROLLER(AmbassadorCampaignController, ambassadorController, "loyalty/AmbassadorCampaignController.h")
    // The hotline number and the referral code.
    Q_PROPERTY(QString hotlineNumber READ hotlineNumber NOTIFY hotlineNumberChanged)
    QX_CONSTANT(ui::Element, referralPanel)
    QX_CONTROLLER(RuntimeCamera, RuntimeCamera, "visualiser/RuntimeCamera.h")
    QX_CONTROLLER(PhotoSourceController, PhotoSourceController, "visualiser/PhotoSourceController.h")
    QX_CONTROLLER(WallPainter, WallPainter, "visualiser/WallPainter.h")
    QX_CONTROLLER(PresetPaintingController, PresetPaintingController, "visualiser/PresetPaintingController.h")
    QX_CONTROLLER(PaintProject, paintProject, "visualiser/PaintProject.h")
    QX_CONTROLLER(ColorCodesController, ColorCodesController, "colours/ColorCodesController.h")
    QX_CONTROLLER(ColorManager, ColorManager, "colours/ColorManager.h")
    QX_CONTROLLER(ColorBankGenerator, ColorBankGenerator, "colours/ColorBankGenerator.h")
    QX_CONTROLLER(ColorPickerManager, ColorPickerManager, "colours/ColorPickerManager.h")
    QX_CONTROLLER(ShadeCard, ShadeCard, "colours/ShadeCard.h")
    QX_CONTROLLER(TextKeyboard, TextKeyboard, "keyboard/TextKeyboard.h")
    QX_CONTROLLER(KeyboardManager, KeyboardManager, "keyboard/KeyboardManager.h")
    QX_CONTROLLER(ForgetPasswordController, forgetPasswordController, "accounts/ForgetPasswordController.h")
    QX_CONTROLLER(ResetPasswordController, resetPasswordController, "accounts/ResetPasswordController.h")
    QX_CONTROLLER(SearchController, searchController, "location/SearchController.h")
    QX_CONTROLLER(PhotoPicker, PhotoPicker, "platform/PhotoPicker.h")
    QX_CONTROLLER(AccessibilitySettings, accessibility, "app/AccessibilitySettings.h")

public:
    static inline UIManager *instance = nullptr;

    // A second hub does nothing: `isDuplicate()` is true and `instance` keeps the first.
    UIManager(platform::Clock *clock, platform::SystemServices *system, QObject *parent = nullptr);
    ~UIManager() override;
    bool isDuplicate() const { return m_duplicate; }
    // The QML singleton `Hub`: the registered hub, owned by the app.
    static UIManager *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The hotline and the referral code.
    Q_INVOKABLE void CallHotline();
    Q_INVOKABLE void GetHotline();
    void SetHotline(const HttpResponse &response);
    Q_INVOKABLE void ShowReferralPanel();
    Q_INVOKABLE void UseReferralCode();
    void ConfirmReferalCode(const HttpResponse &response);
    QString hotlineNumber() const;
    static QString FallbackHotlineNumber() { return QStringLiteral("08004455667"); }
    Q_SIGNAL void hotlineNumberChanged();

    // The shared downloader of the services' documents.
    class FileDownloader *fileDownloader = nullptr;
    ::DeepLinkManager *DeepLinkManager = nullptr;

    // What a launch link chose to open; consulted at the end of start-up.
    std::function<std::function<void()>()> pendingLaunchAction;

    // The start-up sequence of the main screen.
    void Start();

    // Requests overlap (a page asks for several lists at once): `true` adds one pending request,
    // `false` ends one, and the panel stays up while any is pending.
    Q_INVOKABLE void ShowLoadingPanel(bool status);
    int pendingLoads() const { return m_pendingLoads; }
    // The user stops waiting (Cancel, or the back key while the panel is up): the requests the
    // panel waits for are dropped without a word and the panel comes down.
    Q_INVOKABLE void CancelLoading();
    // Every request of the last account is dropped and the panel comes down.
    void DropAccountRequests();
    static constexpr double CancelOfferSeconds = 10;
    Q_INVOKABLE void ToggleColorMenu();
    Q_INVOKABLE void ShowWebPage(const QString &title, const QString &URL);
    Q_INVOKABLE void ShowInspiration();
    Q_INVOKABLE void ShowIllusion();
    // The platform's back key went down.
    Q_INVOKABLE void OnBackKey();
    // Signs out and quits the app (the answer "Yes" to the exit question of Home or the first page).
    void Quit();

    // Message text with colour tags as HTML for a QML Text.
    Q_INVOKABLE QString richText(const QString &message) const;

    bool currentStateOfColorMenu() const { return m_colorMenuOpen; }
    platform::Clock *clock() const { return m_clock; }
    platform::SystemServices *system() const { return m_system; }

signals:
    void colorMenuChanged();

private:
    platform::Clock *m_clock;
    platform::SystemServices *m_system;
    platform::Clock::Handle m_colorTween = 0;
    bool m_colorMenuOpen = false;
    int m_pendingLoads = 0;
    // Requests made since the panel was last down are the ones it waits for.
    quint64 m_loadingSince = 0;
    platform::Clock::Handle m_cancelOffer = 0;
    // The referral code on its way, if any.
    QPointer<QObject> m_referralRequest;
    bool m_duplicate = false;
};
