#pragma once
// The paint calculator: loads its choice lists (cache first), builds the estimate query from the
// user's choices, and shows what the server computed: product lines on "PaintCalcDetails" or one
// service price. Also the price notes and the numbered disclaimers.
#include "platform/AppConfig.h"
#include "calculator/BaseToggleModifier.h"
#include "calculator/StringValueData.h"
#include "net/HttpResponseExtention.h"
#include "platform/ui/Widgets.h"
#include "visualiser/PaintProject.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <optional>
#include <vector>

class UIManager;
class CategoryTypeToggleModifier;
struct PaintCalculatorData;

class PaintCalculationManager : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Dropdown, calculatorTypeDropdown)
    QX_CONSTANT(ui::Dropdown, surfaceTypeDropdown)
    QX_CONSTANT(ui::Dropdown, surfaceConditionDropdown)
    QX_CONSTANT(ui::Dropdown, brandsDropdown)
    QX_CONSTANT(ui::Dropdown, brandsCeilingDropdown)
    QX_CONSTANT(ui::Dropdown, packagesDropdown)
    QX_CONSTANT(ui::TextField, floorAreaInput)
    QX_CONSTANT(ui::TextField, roofAreaInput)
    QX_CONSTANT(ui::TextField, noOfFloorsInput)
    QX_CONSTANT(ui::Element, packageInputBox)
    QX_CONSTANT(ui::Element, GeneralCalculationInputs)
    QX_CONSTANT(ui::Element, ExteriorCalculationInputs)
    // The group that holds brandsCeilingDropdown.
    QX_CONSTANT(ui::Element, brandsCeilingGroup)
    QX_CONSTANT(ui::Button, CalculateButton)
    // Estimates every row of the paint project handed over by a painter.
    QX_CONSTANT(ui::Button, ProjectEstimateButton)
    QX_CONSTANT(ui::Panel, costShowPanel)
    // The first text label inside costShowPanel.
    QX_CONSTANT(ui::Label, costShowText)
    QX_CONSTANT(ui::ItemList, paintDetailsRoot)
    QX_CONSTANT(ui::Label, detailsTotalText)
    // The surface, condition and package lists: one retry asks for all three again.
    QX_CONSTANT(ui::ListLoad, listsLoad)
    // The calculator type as a pair of styled toggles (their modifiers); turning one on picks
    // its index in calculatorTypeDropdown.
    Q_PROPERTY(QQmlListProperty<BaseToggleModifier> calculatorTypeToggles READ calculatorTypeToggleList CONSTANT)

public:
    explicit PaintCalculationManager(UIManager *hub, QObject *parent = nullptr);

    // Calculator type labels and toggle colours of the UI description.
    struct Config
    {
        struct ToggleColors
        {
            QString selectedToggleImageColor;
            QString selectedToggleBGColor;
            QString deselectedToggleImageColor;
            QString deselectedToggleBGColor;

            template<class Self, class V>
            static void fields(Self &self, V &&field)
            {
                field("selectedToggleImageColor", self.selectedToggleImageColor);
                field("selectedToggleBGColor", self.selectedToggleBGColor);
                field("deselectedToggleImageColor", self.deselectedToggleImageColor);
                field("deselectedToggleBGColor", self.deselectedToggleBGColor);
            }
        };
        QStringList calculatorTypes;
        ToggleColors toggleColors;

        template<class Self, class V>
        static void fields(Self &self, V &&field)
        {
            field("calculatorTypes", self.calculatorTypes);
            field("toggleColors", self.toggleColors);
        }
    };
    void Configure(const AppConfig::json &section);
    // First start: the three number fields check validity at the end of each edit.
    void Start();
    // Each time the calculator page is shown.
    Q_INVOKABLE void OnPageShown();

    Q_INVOKABLE void GetSurfaceConditions();
    Q_INVOKABLE void GetSurfaceType();
    Q_INVOKABLE void GetPackages();
    Q_INVOKABLE void GetBrands();
    void SetSurfaceCondition(const HttpResponse &response);
    void SetSurfaceType(const HttpResponse &response);
    void SetPackages(const HttpResponse &response);
    void SetBrands(const HttpResponse &response);

    Q_INVOKABLE void OnCalculatorTypeChange();
    Q_INVOKABLE void OnSurfaceTypeChange();
    Q_INVOKABLE void CheckValidity();
    // Hides the service price shown for earlier inputs.
    void ClearResult();
    Q_INVOKABLE void CalculateCost();
    void OnCalculateButtonPressMessage();
    void SetCalculatedBasicCost(const HttpResponse &response);
    void SetPaintCalcultorDetails(const HttpResponse &response);
    Q_INVOKABLE void ShowDisclaimer();
    // The products estimate of each painted surface of the paint project, through the same
    // server estimate as the form's: the row's surface type follows its kind, its area (m²) is
    // sent in square feet as the measure of that type.
    Q_INVOKABLE void EstimateProject();
    // One row's paint from the answer for it.
    static project::EstimateRow ProjectRowEstimate(const ProjectRow &row, const PaintCalculatorData &data);
    // The surface type (index into surfaceTypes) a kind of surface is estimated as.
    int SurfaceTypeIndexOf(project::SurfaceKind kind) const;
    void SetDisclaimer(const HttpResponse &response);

    static const StringValueData *FindDataWithID(const QString &name, const std::vector<StringValueData> &datas);

    // Default text forms of numbers: single precision (general, at most 7 significant digits)
    // and double (up to 15), in the current locale without group separators.
    static QString SingleText(float value);
    static QString DoubleText(double value);

    std::vector<StringValueData> surfaceTypes;
    std::vector<StringValueData> surfaceConditions;
    std::vector<StringValueData> brands;
    std::vector<StringValueData> packages;

    // How often a brand answer without an envelope is asked again before giving up.
    static constexpr int MaxBrandRetries = 3;
    // Longest measure a field takes.
    static constexpr int MeasureDigits = 7;

    QList<CategoryTypeToggleModifier *> calculatorTypeModifiers;

private:
    QQmlListProperty<BaseToggleModifier> calculatorTypeToggleList();
    void requestBrands();
    // Shows the inputs that measure the selected surface type.
    void applySurfaceTypeLayout();
    bool receiveList(const HttpResponse &response, const QString &what, std::vector<StringValueData> &field,
                     ui::Dropdown *dropdown, const QString &path);
    void fillList(ui::Dropdown *dropdown, const std::vector<StringValueData> &list, const QStringList &first = {});
    void sendGet(const QString &path, void (PaintCalculationManager::*handler)(const HttpResponse &));
    // The query of a products-only estimate.
    static QString productsQuery(const StringValueData &surface, const StringValueData &condition,
                                 const StringValueData *brand, const StringValueData *ceiling, qint32 F, qint32 R, qint32 N);
    void projectAnswered(int run, int row, const HttpResponse &response);

    UIManager *m_hub;
    ToggleGroup *m_calculatorTypeGroup;
    int m_brandRetries = 0;
    // The paint project's estimate in flight: its number (a newer one drops older answers),
    // the answers still awaited, each row's result and the first failure.
    int m_projectRun = 0;
    int m_projectWaiting = 0;
    std::vector<project::EstimateRow> m_projectRows;
    std::optional<HttpResponse> m_projectFailure;
    bool m_started = false;
};
