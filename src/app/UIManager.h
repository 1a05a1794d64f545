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
// --- colours (begin)
class ColorCodesController;
class ColorManager;
class ColorBankGenerator;
class ColorPickerManager;
// --- colours (end)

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
    // --- colours (begin)
    Q_PROPERTY(QObject *ColorCodesController READ colorCodesObject CONSTANT)
    Q_PROPERTY(QObject *ColorManager READ colorManagerObject CONSTANT)
    Q_PROPERTY(QObject *ColorBankGenerator READ colorBankObject CONSTANT)
    Q_PROPERTY(QObject *ColorPickerManager READ colorPickerObject CONSTANT)
    // --- colours (end)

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
    // --- colours (begin): the catalogue, the selected shade, the colour grids, the picker
    ::ColorCodesController *ColorCodesController = nullptr;
    ::ColorManager *ColorManager = nullptr;
    ::ColorBankGenerator *ColorBankGenerator = nullptr;
    ::ColorPickerManager *ColorPickerManager = nullptr;
    QObject *colorCodesObject() const;
    QObject *colorManagerObject() const;
    QObject *colorBankObject() const;
    QObject *colorPickerObject() const;
    // --- colours (end)

    // ---- Visualiser: the wall painter and the preset rooms ----
    Q_PROPERTY(QObject *WallPainter READ wallPainterObject CONSTANT)
    Q_PROPERTY(QObject *PresetPaintingController READ presetPaintingObject CONSTANT)
public:
    class WallPainter *WallPainter = nullptr;
    class PresetPaintingController *PresetPaintingController = nullptr;
    QObject *wallPainterObject() const;
    QObject *presetPaintingObject() const;
    // ---- end of the visualiser block ----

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

signals:
    void colorMenuChanged();

private:
    platform::Clock *m_clock;
    platform::SystemServices *m_system;
    platform::Clock::Handle m_colorTween = 0;
    bool m_colorMenuOpen = false;
    bool m_duplicate = false;
};
