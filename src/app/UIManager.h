#pragma once
// The hub: reaches every long-lived controller, owns the widgets that belong to no page,
// runs the start-up sequence, the back key, the loading panel and the colour menu.
#include "platform/Clock.h"
#include "platform/SystemServices.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <functional>

class PageManager;
class MessageBoxController;
class HamburgerController;
class AuthenticationManager;
class LoginPageController;
class LocationDataManager;
class RegistrationPageController;
class ServiceRequisitionController;
class PaintCalculationManager;
class DealerLocatorController;
class RuntimeCamera;
class PhotoSourceController;
// --- loyalty, campaign, complaints, FAQ, hotline and referral ---
class LoyaltyProgramController;
class AmbassadorCampaignController;
class ComplaintController;
class FAQLoader;
struct HttpResponse;
// --- end ---
// Keyboard, password recovery, deep links and search.
class TextKeyboard;
class KeyboardManager;
class ForgetPasswordController;
class ResetPasswordController;
class SearchController;
class DeepLinkManager;

class UIManager : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Panel, splashLogo)
    QX_CONSTANT(ui::Panel, splashBottom)
    QX_CONSTANT(ui::Panel, buttonsPanel)
    QX_CONSTANT(ui::Panel, colorBankMenu)
    QX_CONSTANT(ui::TextField, referalCodeInput)
    QX_CONSTANT(ui::Button, ColorMenuButton)
    QX_CONSTANT(ui::Button, backButton)
    QX_CONSTANT(ui::Button, HomemButton)
    QX_CONSTANT(ui::Element, loadingPanel)
    QX_CONSTANT(ui::Label, buildVersionText)
    QX_CONSTANT(ui::Button, KeyboardHack)
    QX_PROPERTY(bool, isGuest, setIsGuest)
    QX_PROPERTY(QString, requestedFPforNumber, setRequestedFPforNumber)
    Q_PROPERTY(bool currentStateOfColorMenu READ currentStateOfColorMenu NOTIFY colorMenuChanged)
    Q_PROPERTY(QObject *PageManager READ pageManagerObject CONSTANT)
    Q_PROPERTY(QObject *MessageBoxController READ messageBoxObject CONSTANT)
    Q_PROPERTY(QObject *HamburgerController READ hamburgerObject CONSTANT)
    Q_PROPERTY(QObject *authenticationManager READ authenticationObject CONSTANT)
    Q_PROPERTY(QObject *loginPageController READ loginPageObject CONSTANT)
    Q_PROPERTY(QObject *LocationDataManager READ locationDataObject CONSTANT)
    Q_PROPERTY(QObject *registrationPageController READ registrationPageObject CONSTANT)
    Q_PROPERTY(QObject *serviceRequisitionController READ serviceRequisitionObject CONSTANT)
    Q_PROPERTY(QObject *PaintCalculationManager READ paintCalculationObject CONSTANT)
    Q_PROPERTY(QObject *DealerLocatorController READ dealerLocatorObject CONSTANT)
    Q_PROPERTY(QObject *RuntimeCamera READ runtimeCameraObject CONSTANT)
    Q_PROPERTY(QObject *PhotoSourceController READ photoSourceObject CONSTANT)
    // --- loyalty, campaign, complaints, FAQ, hotline and referral ---
    Q_PROPERTY(QObject *LoyaltyProgramController READ loyaltyObject CONSTANT)
    Q_PROPERTY(QObject *ambassadorController READ ambassadorObject CONSTANT)
    Q_PROPERTY(QObject *complaintController READ complaintObject CONSTANT)
    Q_PROPERTY(QObject *faqLoader READ faqObject CONSTANT)
    Q_PROPERTY(QObject *loyaltyFaqLoader READ loyaltyFaqObject CONSTANT)
    Q_PROPERTY(QObject *expressPaintingFaqLoader READ expressPaintingFaqObject CONSTANT)
    Q_PROPERTY(QString hotlineNumber READ hotlineNumber NOTIFY hotlineNumberChanged)
    QX_CONSTANT(ui::Element, referralPanel)
    // --- end ---

public:
    static inline UIManager *instance = nullptr;

    // A second hub does nothing: `isDuplicate()` is true and `instance` keeps the first.
    UIManager(platform::Clock *clock, platform::SystemServices *system, QObject *parent = nullptr);
    ~UIManager() override;
    bool isDuplicate() const { return m_duplicate; }

    // Controllers (set by the app's composition before Start).
    ::PageManager *PageManager = nullptr;
    ::MessageBoxController *MessageBoxController = nullptr;
    ::HamburgerController *HamburgerController = nullptr;
    AuthenticationManager *authenticationManager = nullptr;
    ::LoginPageController *loginPageController = nullptr;
    ::LocationDataManager *LocationDataManager = nullptr;
    ::RegistrationPageController *registrationPageController = nullptr;
    ::ServiceRequisitionController *serviceRequisitionController = nullptr;
    ::PaintCalculationManager *PaintCalculationManager = nullptr;
    ::DealerLocatorController *DealerLocatorController = nullptr;
    ::RuntimeCamera *RuntimeCamera = nullptr;
    ::PhotoSourceController *PhotoSourceController = nullptr;
    // --- loyalty, campaign, complaints, FAQ, hotline and referral ---
    ::LoyaltyProgramController *LoyaltyProgramController = nullptr;
    AmbassadorCampaignController *ambassadorController = nullptr;
    ComplaintController *complaintController = nullptr;
    FAQLoader *faqLoader = nullptr;
    FAQLoader *loyaltyFaqLoader = nullptr;
    FAQLoader *expressPaintingFaqLoader = nullptr;
    Q_INVOKABLE void CallHotline();
    Q_INVOKABLE void GetHotline();
    void SetHotline(const HttpResponse &response);
    Q_INVOKABLE void ShowReferralPanel();
    Q_INVOKABLE void UseReferralCode();
    void ConfirmReferalCode(const HttpResponse &response);
    QString hotlineNumber() const;
    static QString FallbackHotlineNumber() { return QStringLiteral("08004455667"); }
    QObject *loyaltyObject() const;
    QObject *ambassadorObject() const;
    QObject *complaintObject() const;
    QObject *faqObject() const;
    QObject *loyaltyFaqObject() const;
    QObject *expressPaintingFaqObject() const;
    Q_SIGNAL void hotlineNumberChanged();
    // --- end ---

    // ---- Services: work status, leads, ratings, payslips, downloads, documents ----
    Q_PROPERTY(QObject *expressPaintingController READ expressPaintingObject CONSTANT)
    Q_PROPERTY(QObject *leadsManager READ leadsManagerObject CONSTANT)
    Q_PROPERTY(QObject *leadRatingController READ leadRatingObject CONSTANT)
    Q_PROPERTY(QObject *payslipUi READ payslipUiObject CONSTANT)
    Q_PROPERTY(QObject *documentViewer READ documentViewerObject CONSTANT)
public:
    class ExpressPaintingController *expressPaintingController = nullptr;
    class LeadsManager *leadsManager = nullptr;
    class LeadRatingController *leadRatingController = nullptr;
    class PayslipUI *payslipUi = nullptr;
    class DocumentViewer *documentViewer = nullptr;
    class FileDownloader *fileDownloader = nullptr;
    QObject *expressPaintingObject() const;
    QObject *leadsManagerObject() const;
    QObject *leadRatingObject() const;
    QObject *payslipUiObject() const;
    QObject *documentViewerObject() const;
    // ---- end of the services block ----

    // What a launch link chose to open; consulted at the end of start-up.
    std::function<std::function<void()>()> pendingLaunchAction;

    // The start-up sequence of the main screen.
    void Start();

    Q_INVOKABLE void ShowLoadingPanel(bool status);
    Q_INVOKABLE void ToggleColorMenu();
    Q_INVOKABLE void ShowWebPage(const QString &title, const QString &URL);
    Q_INVOKABLE void ShowInspiration();
    Q_INVOKABLE void ShowIllusion();
    // The platform's back key went down.
    Q_INVOKABLE void OnBackKey();
    // Quits the app (the answer "Yes" to the exit question on the first page).
    void Quit();

    // Message text with colour tags as HTML for a QML Text.
    Q_INVOKABLE QString richText(const QString &message) const;

    bool currentStateOfColorMenu() const { return m_colorMenuOpen; }
    platform::Clock *clock() const { return m_clock; }
    platform::SystemServices *system() const { return m_system; }

    QObject *pageManagerObject() const;
    QObject *messageBoxObject() const;
    QObject *hamburgerObject() const;
    QObject *authenticationObject() const;
    QObject *loginPageObject() const;
    QObject *locationDataObject() const;
    QObject *registrationPageObject() const;
    QObject *serviceRequisitionObject() const;
    QObject *paintCalculationObject() const;
    QObject *dealerLocatorObject() const;
    QObject *runtimeCameraObject() const;
    QObject *photoSourceObject() const;

    // ---- Keyboard, password recovery, deep links and search ----
    Q_PROPERTY(QObject *TextKeyboard READ textKeyboardObject CONSTANT)
    Q_PROPERTY(QObject *KeyboardManager READ keyboardManagerObject CONSTANT)
    Q_PROPERTY(QObject *forgetPasswordController READ forgetPasswordObject CONSTANT)
    Q_PROPERTY(QObject *resetPasswordController READ resetPasswordObject CONSTANT)
    Q_PROPERTY(QObject *searchController READ searchControllerObject CONSTANT)
public:
    ::TextKeyboard *TextKeyboard = nullptr;
    ::KeyboardManager *KeyboardManager = nullptr;
    ::ForgetPasswordController *forgetPasswordController = nullptr;
    ::ResetPasswordController *resetPasswordController = nullptr;
    ::SearchController *searchController = nullptr;
    ::DeepLinkManager *DeepLinkManager = nullptr;
    QObject *textKeyboardObject() const;
    QObject *keyboardManagerObject() const;
    QObject *forgetPasswordObject() const;
    QObject *resetPasswordObject() const;
    QObject *searchControllerObject() const;
    // ---- end of block ----

signals:
    void colorMenuChanged();

private:
    platform::Clock *m_clock;
    platform::SystemServices *m_system;
    platform::Clock::Handle m_colorTween = 0;
    bool m_colorMenuOpen = false;
    bool m_duplicate = false;
};
