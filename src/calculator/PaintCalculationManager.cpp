#include "calculator/PaintCalculationManager.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/CategoryTypeToggleModifier.h"
#include "calculator/Disclaimer.h"
#include "calculator/PaintCalculatorData.h"
#include "calculator/PaintCalculatorDetails.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/ReadData.h"
#include "platform/FindByText.h"

#include <QLocale>
#include <cmath>
#include <QLoggingCategory>
#include <QUrl>
#include <algorithm>


namespace {

using StringList = std::vector<StringValueData>;

QString noDataMessage(const QString &what)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "No <color=yellow>%1</color> data received from server"), {ui::marked(what.toUtf8().constData())});
}

// Server codes and names go into the query percent-encoded; plain codes come out unchanged.
QString queryValue(const QString &text)
{
    // A space becomes %20 and an ampersand %26, so a value cannot end its own parameter early.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// An empty or non-integer field counts as 0.
qint32 parseMeasure(const ui::TextField *field)
{
    bool ok = false;
    const int value = field->text().toInt(&ok);
    return ok ? value : 0;
}

QString numberText(double value, int precision)
{
    QLocale locale;
    // Without this option an English locale would write 1,234.5 where 1234.5 is wanted.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // The precision counts significant digits, not decimals: with 7, 1234.5 stays 1234.5, while
    // 12345678 turns to exponent form.
    return locale.toString(value, 'G', precision);
}

QColor colorFrom(const QString &text, const QColor &fallback)
{
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : fallback;
}

} // namespace

PaintCalculationManager::PaintCalculationManager(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    calculatorTypeDropdown = new ui::Dropdown(QStringLiteral("CalculatorTypeDropdown"), this);
    surfaceTypeDropdown = new ui::Dropdown(QStringLiteral("SurfaceTypeDropdown"), this);
    surfaceConditionDropdown = new ui::Dropdown(QStringLiteral("SurfaceConditionDropdown"), this);
    brandsDropdown = new ui::Dropdown(QStringLiteral("BrandsDropdown"), this);
    brandsCeilingDropdown = new ui::Dropdown(QStringLiteral("BrandsCeilingDropdown"), this);
    packagesDropdown = new ui::Dropdown(QStringLiteral("PackagesDropdown"), this);
    floorAreaInput = new ui::TextField(QStringLiteral("FloorAreaInput"), this);
    roofAreaInput = new ui::TextField(QStringLiteral("RoofAreaInput"), this);
    noOfFloorsInput = new ui::TextField(QStringLiteral("NoOfFloorsInput"), this);
    packageInputBox = new ui::Element(QStringLiteral("PackageInputBox"), this, false);
    listsLoad = new ui::ListLoad(QStringLiteral("listsLoad"), this);
    GeneralCalculationInputs = new ui::Element(QStringLiteral("GeneralCalculationInputs"), this);
    ExteriorCalculationInputs = new ui::Element(QStringLiteral("ExteriorCalculationInputs"), this, false);
    brandsCeilingGroup = new ui::Element(QStringLiteral("BrandsCeilingGroup"), this);
    CalculateButton = new ui::Button(QStringLiteral("CalculateButton"), this);
    CalculateButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Calculate")));
    CalculateButton->setInteractable(false);
    ProjectEstimateButton = new ui::Button(QStringLiteral("ProjectEstimateButton"), this);
    ProjectEstimateButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimate the paint")));
    connect(ProjectEstimateButton, &ui::Button::clicked, this, &PaintCalculationManager::EstimateProject);
    costShowPanel = new ui::Panel(QStringLiteral("CostShowPanel"), this, false);
    costShowText = new ui::Label(QStringLiteral("CostShowText"), this);
    paintDetailsRoot = new ui::ItemList(QStringLiteral("PaintDetailsRoot"), this);
    detailsTotalText = new ui::Label(QStringLiteral("DetailsTotalText"), this);

    floorAreaInput->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Floor area (sq ft)")));
    roofAreaInput->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Roof area (sq ft)")));
    noOfFloorsInput->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Number of floors")));
    // Seven digits always fit a 32-bit measure, so what is typed is what is sent.
    for (ui::TextField *field : {floorAreaInput, roofAreaInput, noOfFloorsInput})
        field->setCharacterLimit(MeasureDigits);

    m_calculatorTypeGroup = new ToggleGroup(this);
    const QStringList types = {QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Products Only")), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Express Painting Service"))};
    calculatorTypeDropdown->replaceOptions(types);
    for (int i = 0; i < types.size(); ++i) {
        auto *toggle = new ui::Toggle(QStringLiteral("CalculatorTypeToggle%1").arg(i), m_calculatorTypeGroup);
        toggle->setText(types.at(i));
        new ui::Image(QStringLiteral("Label"), toggle);
        new ui::Image(QStringLiteral("Background"), toggle);
        auto *modifier = new CategoryTypeToggleModifier(toggle);
        connect(modifier, &BaseToggleModifier::OnClick, this, [this, i] { calculatorTypeDropdown->setValue(i); });
        calculatorTypeModifiers.append(modifier);
    }
    calculatorTypeModifiers.first()->toggle->setIsOn(true);

    // The bindings of the UI description: the two dropdowns that reshape the form, the button.
    connect(CalculateButton, &ui::Button::clicked, this, &PaintCalculationManager::CalculateCost);
    connect(calculatorTypeDropdown, &ui::Dropdown::valueChanged, this, &PaintCalculationManager::OnCalculatorTypeChange);
    connect(surfaceTypeDropdown, &ui::Dropdown::valueChanged, this, &PaintCalculationManager::OnSurfaceTypeChange);
    // Rows handed over anew: answers for the old ones are not theirs.
    if (m_hub && m_hub->paintProject)
        connect(m_hub->paintProject, &PaintProject::shadesChanged, this, [this] {
            ++m_projectRun;
            if (std::exchange(m_projectWaiting, 0) > 0)
                m_hub->ShowLoadingPanel(false);
        });
}

void PaintCalculationManager::Configure(const AppConfig::json &section)
{
    Config config;
    Records::Read(section, config);
    if (!config.calculatorTypes.isEmpty()) {
        QStringList labels = calculatorTypeDropdown->options();
        // Labels are replaced by position: a null entry keeps its present text and surplus entries
        // are dropped, so three configured labels still give two options. Number and order must
        // hold because the class tells the calculator types apart by index.
        for (int i = 0; i < config.calculatorTypes.size() && i < labels.size(); ++i)
            if (!config.calculatorTypes.at(i).isNull())
                labels[i] = config.calculatorTypes.at(i);
        calculatorTypeDropdown->setOptions(labels);
        for (int i = 0; i < calculatorTypeModifiers.size(); ++i)
            calculatorTypeModifiers.at(i)->toggle->setText(labels.value(i));
    }
    const Config::ToggleColors &colors = config.toggleColors;
    for (BaseToggleModifier *m : std::as_const(calculatorTypeModifiers)) {
        m->selectedToggleImageColor = colorFrom(colors.selectedToggleImageColor, m->selectedToggleImageColor);
        m->selectedToggleBGColor = colorFrom(colors.selectedToggleBGColor, m->selectedToggleBGColor);
        m->deselectedToggleImageColor = colorFrom(colors.deselectedToggleImageColor, m->deselectedToggleImageColor);
        m->deselectedToggleBGColor = colorFrom(colors.deselectedToggleBGColor, m->deselectedToggleBGColor);
    }
}

void PaintCalculationManager::Start()
{
    // A second run would connect the handlers again, and each edit would then be handled twice.
    if (m_started)
        return;
    m_started = true;
    for (ui::TextField *field : {floorAreaInput, noOfFloorsInput, roofAreaInput}) {
        connect(field, &ui::TextField::onEndEdit, this, &PaintCalculationManager::CheckValidity);
        // The edit ends only when the field loses focus, which on a tap of the button comes after
        // the press: follow each keystroke too, so the first tap on an edited form counts.
        connect(field, &ui::TextField::textChanged, this, &PaintCalculationManager::CheckValidity);
        connect(field, &ui::TextField::textChanged, this, &PaintCalculationManager::ClearResult);
    }
    // A price on screen belongs to the inputs it was computed from.
    for (ui::Dropdown *dropdown : {calculatorTypeDropdown, surfaceTypeDropdown, surfaceConditionDropdown, brandsDropdown,
                                   brandsCeilingDropdown, packagesDropdown})
        connect(dropdown, &ui::Dropdown::valueChanged, this, &PaintCalculationManager::ClearResult);
    // The modifier whose toggle is on emits OnClick at once, which sets the dropdown to that
    // toggle's index.
    for (BaseToggleModifier *m : std::as_const(calculatorTypeModifiers))
        m->Start();
}

// Brands are not requested here: they depend on the surface type and follow from GetSurfaceType or
// SetSurfaceType. The failed mark is cleared first, so a new showing starts without the earlier
// failure.
void PaintCalculationManager::OnPageShown()
{
    listsLoad->setFailed(false);
    GetSurfaceConditions();
    GetSurfaceType();
    GetPackages();
}

QQmlListProperty<BaseToggleModifier> PaintCalculationManager::calculatorTypeToggleList()
{
    // A typed list, so that QML (and qmllint) knows its entries.
    return {this, &calculatorTypeModifiers, [](QQmlListProperty<BaseToggleModifier> *list) {
                // The data pointer is untyped, so this cast must name the list's exact type; a
                // cast to a list of base pointers would be undefined behaviour. With only a count
                // and an element function, QML can read the list but not change it.
                return static_cast<QList<CategoryTypeToggleModifier *> *>(list->data)->size();
            },
            [](QQmlListProperty<BaseToggleModifier> *list, qsizetype i) -> BaseToggleModifier * {
                return static_cast<QList<CategoryTypeToggleModifier *> *>(list->data)->at(i);
            }};
}

// ---- choice lists ----

void PaintCalculationManager::GetSurfaceConditions()
{
    if (auto list = CacheFile::ReadRecord<StringList>(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON)) {
        surfaceConditions = std::move(*list);
        fillList(surfaceConditionDropdown, surfaceConditions);
        return;
    }
    sendGet(m_hub->authenticationManager->PCSurfaceConditionExt, &PaintCalculationManager::SetSurfaceCondition);
}

void PaintCalculationManager::GetSurfaceType()
{
    if (auto list = CacheFile::ReadRecord<StringList>(FilePaths::ToviraPaintCalculatorSurfaceTypesJSON)) {
        surfaceTypes = std::move(*list);
        fillList(surfaceTypeDropdown, surfaceTypes);
        applySurfaceTypeLayout();
        GetBrands();
        return;
    }
    sendGet(m_hub->authenticationManager->PCSurfaceTypeExt, &PaintCalculationManager::SetSurfaceType);
}

void PaintCalculationManager::GetPackages()
{
    // A cached list serves until the answer arrives. If that request fails, the dropdown still has
    // its options and the load is not marked as failed.
    if (auto list = CacheFile::ReadRecord<StringList>(FilePaths::ToviraPaintCalculatorPackageTypesJSON)) {
        packages = std::move(*list);
        fillList(packagesDropdown, packages);
    }
    // Packages are refreshed on every showing.
    sendGet(m_hub->authenticationManager->PCPackageExt, &PaintCalculationManager::SetPackages);
}

// The three list answers work alike. A failure, or an answer without a readable list, changes
// nothing. An empty list is shown but not cached, so the next showing asks the server again.
bool PaintCalculationManager::receiveList(const HttpResponse &response, const QString &what,
                                          std::vector<StringValueData> &field, ui::Dropdown *dropdown,
                                          const QString &path)
{
    auto answer = ReadData<StringList>(response);
    switch (answer.outcome) {
    case ReadOutcome::Failed:
    case ReadOutcome::NoData:
    case ReadOutcome::WrongShape:
        // The load counts as failed only when the dropdown has nothing to offer; older options
        // remain usable.
        listsLoad->setFailed(dropdown->options().isEmpty());
        ShowMessage(noDataMessage(what));
        return false;
    case ReadOutcome::NoEnvelope:
        listsLoad->setFailed(dropdown->options().isEmpty());
        qCWarning(lcCalculator).noquote() << what << "answer without an envelope:" << response.ReadAsString().left(200);
        return false;
    case ReadOutcome::Received:
        break;
    }
    // The stored list changes before the dropdown does, because selections are looked up in it by
    // text; a handler run by the fill must already find the new entries.
    field = std::move(answer.data);
    if (field.empty())
        ShowMessage(noDataMessage(what));
    fillList(dropdown, field);
    if (!field.empty())
        CacheFile::WriteRecord(path, field);
    // True for an empty list as well: SetSurfaceType then goes on with the layout, and
    // requestBrands stops when it finds no surface type.
    return true;
}

void PaintCalculationManager::SetSurfaceCondition(const HttpResponse &response)
{
    receiveList(response, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Surface Condition")), surfaceConditions, surfaceConditionDropdown,
                FilePaths::ToviraPaintCalculatorSurfaceConditionJSON);
}

void PaintCalculationManager::SetSurfaceType(const HttpResponse &response)
{
    if (!receiveList(response, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Surface Type")), surfaceTypes, surfaceTypeDropdown,
                     FilePaths::ToviraPaintCalculatorSurfaceTypesJSON))
        return;
    applySurfaceTypeLayout();
    GetBrands();
}

void PaintCalculationManager::SetPackages(const HttpResponse &response)
{
    receiveList(response, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Package")), packages, packagesDropdown,
                FilePaths::ToviraPaintCalculatorPackageTypesJSON);
}

void PaintCalculationManager::GetBrands()
{
    // The counter is reset here and not in requestBrands. The retry in SetBrands calls
    // requestBrands directly, because going through GetBrands would reset the count and could
    // repeat without end.
    m_brandRetries = 0;
    requestBrands();
}

void PaintCalculationManager::requestBrands()
{
    const StringValueData *surface = FindDataWithID(surfaceTypeDropdown->currentText(), surfaceTypes);
    // Returning before the loading panel is shown matters, since no answer would come to hide it.
    if (!surface) {
        qCDebug(lcCalculator) << "no surface type selected; brands not asked";
        return;
    }
    QString name = surface->text;
    // The query carries the surface type's text, not its code, and without slashes: A/B is sent as
    // AB. The removal works on a copy, so the stored text still matches the dropdown.
    name.remove(QLatin1Char('/'));
    // SetBrands hides the panel on each way out, so a new return there must do the same.
    m_hub->ShowLoadingPanel(true);
    sendGet(m_hub->authenticationManager->PCBrandExt + QStringLiteral("?surfaceType=") + queryValue(name),
            &PaintCalculationManager::SetBrands);
}

void PaintCalculationManager::SetBrands(const HttpResponse &response)
{
    auto answer = ReadData<StringList>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        m_hub->ShowLoadingPanel(false);
        qCDebug(lcCalculator).noquote() << "Failed  " + response.ReasonPhrase;
        return;
    }
    if (answer.outcome == ReadOutcome::NoEnvelope) {
        if (m_brandRetries < MaxBrandRetries) {
            ++m_brandRetries;
            // The next request shows the panel again.
            m_hub->ShowLoadingPanel(false);
            requestBrands();
            return;
        }
        qCWarning(lcCalculator) << "brand answers without an envelope; keeping the brand lists";
        m_hub->ShowLoadingPanel(false);
        return;
    }
    if (!answer.received()) {
        // No list to show: the brand lists stay as they were.
        m_hub->ShowLoadingPanel(false);
        ShowMessage(noDataMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "brand"))));
        return;
    }
    brands = std::move(answer.data);
    if (brands.empty())
        ShowMessage(noDataMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "brand"))));
    const QStringList none = {QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "N/A"))};
    fillList(brandsDropdown, brands, none);
    fillList(brandsCeilingDropdown, brands, none);
    m_hub->ShowLoadingPanel(false);
}

// ---- the form ----

void PaintCalculationManager::OnCalculatorTypeChange()
{
    // Setting the toggle below leads back through OnClick to the dropdown's setValue with the same
    // index; this circle ends only if the setters stay silent when nothing changes. The range
    // check covers an index that has no toggle.
    const int index = calculatorTypeDropdown->value();
    packageInputBox->setVisible(index != 0);
    if (index == 0)
        costShowPanel->hide();
    // The toggles show the same choice as the dropdown.
    if (index >= 0 && index < calculatorTypeModifiers.size())
        calculatorTypeModifiers.at(index)->toggle->setIsOn(true);
}

void PaintCalculationManager::OnSurfaceTypeChange()
{
    GetBrands();
    applySurfaceTypeLayout();
}

void PaintCalculationManager::applySurfaceTypeLayout()
{
    const int index = surfaceTypeDropdown->value();
    GeneralCalculationInputs->setVisible(index != 1);
    ExteriorCalculationInputs->setVisible(index == 1);
    brandsCeilingGroup->setVisible(index == 0);
    // Each surface type is measured by other fields, so the button's state changes with it.
    CheckValidity();
}

void PaintCalculationManager::ClearResult()
{
    costShowPanel->hide();
}

void PaintCalculationManager::CheckValidity()
{
    // The exterior form needs both floors and roof area, so a roof area alone keeps the button
    // disabled; otherwise the floor area is enough. Only emptiness is tested here, and
    // parseMeasure turns unreadable text into 0.
    const bool exterior = surfaceTypeDropdown->value() == 1;
    const bool valid = exterior ? !noOfFloorsInput->text().isEmpty() && !roofAreaInput->text().isEmpty()
                                : !floorAreaInput->text().isEmpty();
    CalculateButton->setInteractable(valid);
}

void PaintCalculationManager::CalculateCost()
{
    const int calculatorIndex = calculatorTypeDropdown->value();
    const bool service = calculatorIndex == 1;
    const bool withCeiling = brandsCeilingDropdown->value() != 0 && surfaceTypeDropdown->value() != 1;

    // Every code of the query must come from its list; a choice without an entry sends nothing.
    QStringList missing;
    const StringValueData *surface = FindDataWithID(surfaceTypeDropdown->currentText(), surfaceTypes);
    const StringValueData *condition = FindDataWithID(surfaceConditionDropdown->currentText(), surfaceConditions);
    const StringValueData *brand = nullptr;
    const StringValueData *ceiling = nullptr;
    const StringValueData *package = nullptr;
    if (!surface)
        missing << QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Surface Type"));
    if (!condition)
        missing << QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Surface Condition"));
    if (brandsDropdown->value() != 0 && !(brand = FindDataWithID(brandsDropdown->currentText(), brands)))
        missing << QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Brand"));
    if (withCeiling && !(ceiling = FindDataWithID(brandsCeilingDropdown->currentText(), brands)))
        missing << QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Ceiling Brand"));
    if (service && !(package = FindDataWithID(packagesDropdown->currentText(), packages)))
        missing << QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Package"));
    if (!missing.isEmpty()) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Please choose a <color=yellow>%1</color> before calculating."),
                                //: Joins the missing choices in "Please choose a %1 before calculating."; keep the tags.
                                {ui::markedList(missing, QT_TRANSLATE_NOOP("Quellix", "</color>, a <color=yellow>"))}));
        return;
    }

    OnCalculateButtonPressMessage();
    const qint32 F = parseMeasure(floorAreaInput);
    const qint32 R = parseMeasure(roofAreaInput);
    const qint32 N = parseMeasure(noOfFloorsInput);
    m_hub->ShowLoadingPanel(true);

    const QString brandPart = brand ? QStringLiteral("&brandCode=") + queryValue(brand->value) : QString();
    const QString ceilingPart = ceiling ? QStringLiteral("&ceillingBrandCode=") + queryValue(ceiling->value) : QString();
    const auto *auth = m_hub->authenticationManager;
    if (service) {
        const QString query = QStringLiteral("?packageCode=") + queryValue(package->value) + QStringLiteral("&surfaceTypeCode=")
            + queryValue(surface->value) + QStringLiteral("&surfaceConditionCode=") + queryValue(condition->value) + brandPart
            + ceilingPart + QStringLiteral("&roofArea=") + QString::number(R) + QStringLiteral("&noOfFloors=")
            + QString::number(N) + QStringLiteral("&floorArea=") + QString::number(F);
        sendGet(auth->PCExpressPaintingExt + query, &PaintCalculationManager::SetCalculatedBasicCost);
    } else {
        sendGet(auth->PCMaterialDisExt + productsQuery(*surface, *condition, brand, ceiling, F, R, N),
                &PaintCalculationManager::SetPaintCalcultorDetails);
    }
}

QString PaintCalculationManager::productsQuery(const StringValueData &surface, const StringValueData &condition,
                                               const StringValueData *brand, const StringValueData *ceiling, qint32 F,
                                               qint32 R, qint32 N)
{
    const QString brandPart = brand ? QStringLiteral("&brandCode=") + queryValue(brand->value) : QString();
    const QString ceilingPart = ceiling ? QStringLiteral("&ceillingBrandCode=") + queryValue(ceiling->value) : QString();
    return QStringLiteral("?surfaceTypeCode=") + queryValue(surface.value) + QStringLiteral("&surfaceConditionCode=")
        + queryValue(condition.value) + brandPart + ceilingPart + QStringLiteral("&floorArea=") + QString::number(F)
        + QStringLiteral("&roofArea=") + QString::number(R) + QStringLiteral("&noOfFloors=") + QString::number(N);
}

// ---- the paint project ----

int PaintCalculationManager::SurfaceTypeIndexOf(project::SurfaceKind kind) const
{
    // The lists' order: index 0 is measured by floor area (rooms), 1 by roof area (outside
    // walls), the rest by the surface's own area (wood and metal).
    int index = 0;
    if (kind == project::SurfaceKind::Exterior)
        index = 1;
    else if (kind == project::SurfaceKind::Trim)
        index = 2;
    return index < int(surfaceTypes.size()) ? index : 0;
}

void PaintCalculationManager::EstimateProject()
{
    PaintProject *paintProject = m_hub->paintProject;
    if (!paintProject || paintProject->empty())
        return;
    const StringValueData *condition = FindDataWithID(surfaceConditionDropdown->currentText(), surfaceConditions);
    if (surfaceTypes.empty() || !condition) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Please choose a <color=yellow>%1</color> before calculating."),
                                {ui::marked(surfaceTypes.empty() ? QT_TRANSLATE_NOOP("Quellix", "Surface Type")
                                                                 : QT_TRANSLATE_NOOP("Quellix", "Surface Condition"))}));
        return;
    }
    for (int i = 0; i < paintProject->rows->count(); ++i)
        if (paintProject->row(i)->area() <= 0) {
            ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Please type the area of the <color=yellow>%1</color>."),
                                    {ui::plain(paintProject->row(i)->shade.surface)}));
            return;
        }
    const int run = ++m_projectRun;
    m_projectWaiting = paintProject->rows->count();
    m_projectRows.assign(size_t(m_projectWaiting), {});
    m_projectFailure.reset();
    m_hub->ShowLoadingPanel(true);
    const auto *auth = m_hub->authenticationManager;
    for (int i = 0; i < paintProject->rows->count(); ++i) {
        const ProjectRow *row = paintProject->row(i);
        const int type = SurfaceTypeIndexOf(row->shade.kind);
        // Square metres to whole square feet, rounded up so the paint is never short.
        const auto feet = qint32(std::min(std::ceil(row->area() * 10.7639 - 1e-6), 9999999.0));
        const bool roof = type == 1;
        // The surface's own area; a server that does not know it reads the room or house measure.
        const QString surface = QStringLiteral("&paintedArea=") + QString::number(feet) + QStringLiteral("&paintedSurface=")
            + (row->shade.kind == project::SurfaceKind::Ceiling ? QStringLiteral("ceiling") : QStringLiteral("wall"));
        auto *helper = new EventDrivenHelper<StringValueData>(
            auth->baseURL,
            auth->PCMaterialDisExt
                + productsQuery(surfaceTypes[size_t(type)], *condition, nullptr, nullptr, roof ? 0 : feet, roof ? feet : 0, roof ? 1 : 0)
                + surface,
            this);
        helper->OnGetRequestComplete += [this, run, i](const HttpResponse &response) { projectAnswered(run, i, response); };
        helper->Get();
    }
}

project::EstimateRow PaintCalculationManager::ProjectRowEstimate(const ProjectRow &row, const PaintCalculatorData &data)
{
    project::EstimateRow out;
    out.surface = row.shade.surface.left(60);
    out.code = row.shade.code;
    out.area = row.area();
    QStringList packages;
    for (const PaintItems &item : data.items) {
        out.litres += double(item.packLitres) * item.noOfPacks;
        packages << (item.packLitres > 0 ? QStringLiteral("%1 × %2 L %3").arg(item.noOfPacks).arg(SingleText(item.packLitres), item.product)
                                          : QStringLiteral("%1 × %2").arg(item.noOfPacks).arg(item.product));
    }
    out.packages = packages.join(QStringLiteral(", "));
    out.price = data.total;
    return out;
}

void PaintCalculationManager::projectAnswered(int run, int row, const HttpResponse &response)
{
    if (run != m_projectRun)
        return;
    PaintProject *paintProject = m_hub->paintProject;
    const auto answer = ReadData<PaintCalculatorData>(response);
    if (!answer.received() && !m_projectFailure)
        m_projectFailure = response;
    else if (answer.received() && paintProject && row < paintProject->rows->count())
        m_projectRows[size_t(row)] = ProjectRowEstimate(*paintProject->row(row), answer.data);
    if (--m_projectWaiting > 0)
        return;
    m_hub->ShowLoadingPanel(false);
    if (m_projectFailure) {
        const HttpResponse failure = *m_projectFailure;
        m_projectFailure.reset();
        ShowRequestFailure(failure, [this] { EstimateProject(); }, ReadData<Records::json>(failure).firstError, true);
        return;
    }
    // The rows may have been handed over anew meanwhile: only a whole answer for them counts.
    if (paintProject && size_t(paintProject->rows->count()) == m_projectRows.size())
        paintProject->SetEstimate(m_projectRows);
}

void PaintCalculationManager::OnCalculateButtonPressMessage()
{
    qCDebug(lcCalculator) << "Printing Message!";
    if (calculatorTypeDropdown->value() == 0) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The estimated price is for products only, but may vary based on other factors.")));
        return;
    }
    switch (packagesDropdown->value()) {
    case 0:
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimated price is for products, application, and supervision, but may vary based on other "
                            "factors.")));
        break;
    case 1:
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimated price is for application and supervision. Additional cost will be incurred for "
                            "product purchase, and may vary based on other factors.")));
        break;
    case 2:
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimated price is for supervision only. Additional cost will be incurred for application by "
                            "painters which will be Tk. 6 to Tk.8 per square feet, and for products separately, and may "
                            "vary based on other factors.")));
        break;
    default:
        break;
    }
}

void PaintCalculationManager::SetCalculatedBasicCost(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (!response.IsSuccessStatusCode()) {
        ShowRequestFailure(response, {}, ReadData<Records::json>(response).firstError);
        return;
    }
    const auto answer = ReadData<float>(response);
    if (!answer.received()) {
        ShowMessage(noDataMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimate"))));
        return;
    }
    if (calculatorTypeDropdown->value() != 0)
        //: %1 is the amount; in Bengali it is shown with the taka sign (৳ ৩০,২৪০), so no currency word is needed.
        costShowText->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Total Estimated cost of the service is %1 BDT only."),
                                          {ui::money(answer.data, SingleText(answer.data))}));
    costShowPanel->show();
}

void PaintCalculationManager::SetPaintCalcultorDetails(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (!response.IsSuccessStatusCode()) {
        ShowRequestFailure(response, {}, ReadData<Records::json>(response).firstError);
        return;
    }
    const auto answer = ReadData<PaintCalculatorData>(response);
    if (!answer.received()) {
        ShowMessage(noDataMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Estimate"))));
        return;
    }
    const PaintCalculatorData &data = answer.data;
    detailsTotalText->setText(ui::compose("%1", {ui::money(data.total, DoubleText(data.total) + QStringLiteral("TK"))}));
    paintDetailsRoot->clear();
    for (const PaintItems &item : data.items)
        paintDetailsRoot->instantiate<PaintCalculatorDetails>()->Initialize(item);
    m_hub->PageManager->ShowPage(QStringLiteral("PaintCalcDetails"), true);
}

void PaintCalculationManager::ShowDisclaimer()
{
    const auto *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    // Index 0 asks for the product disclaimer and any other index for the express one.
    sendGet(calculatorTypeDropdown->value() == 0 ? auth->DisclaimerProductOnly : auth->DisclaimerExpress,
            &PaintCalculationManager::SetDisclaimer);
}

void PaintCalculationManager::SetDisclaimer(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (!response.IsSuccessStatusCode()) {
        ShowRequestFailure(response, {}, ReadData<Records::json>(response).firstError);
        return;
    }
    auto answer = ReadData<std::vector<Disclaimer>>(response);
    if (!answer.received()) {
        ShowMessage(noDataMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Disclaimer"))));
        return;
    }
    std::vector<Disclaimer> list = std::move(answer.data);
    std::stable_sort(list.begin(), list.end(),
                     [](const Disclaimer &a, const Disclaimer &b) { return a.Sequence < b.Sequence; });
    QString message;
    for (const Disclaimer &d : list)
        message += QStringLiteral("\n\n") + QString::number(d.Sequence) + QStringLiteral(") ") + d.Text;
    ShowSuccess(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Disclaimer!%1"), {ui::plain(message)}));
}

// ---- helpers ----

const StringValueData *PaintCalculationManager::FindDataWithID(const QString &name, const std::vector<StringValueData> &datas)
{
    // Null means that no entry has this text. Callers use the pointer at once, as the next answer
    // for that list replaces the entries it points to.
    return FindByText(datas, name);
}

QString PaintCalculationManager::SingleText(float value)
{
    // Seven digits hide the noise of widening: 0.1f becomes about 0.10000000149 as a double but
    // still prints as 0.1.
    return numberText(double(value), 7);
}

QString PaintCalculationManager::DoubleText(double value)
{
    // Fifteen digits drop binary rounding noise: 0.1 + 0.2 prints as 0.3.
    return numberText(value, 15);
}

void PaintCalculationManager::fillList(ui::Dropdown *dropdown, const std::vector<StringValueData> &list,
                                       const QStringList &first)
{
    // The fixed entries come first and shift the rest: with one of them, list entry 0 becomes
    // option 1.
    QStringList options = first;
    for (const StringValueData &d : list)
        options.append(d.text);
    dropdown->replaceOptions(options);
}

void PaintCalculationManager::sendGet(const QString &path, void (PaintCalculationManager::*handler)(const HttpResponse &))
{
    // The type argument does not limit the answer: the handlers read the raw response as the type
    // they need.
    auto *helper = new EventDrivenHelper<StringValueData>(m_hub->authenticationManager->baseURL, path, this);
    // Attached before Get starts, so no completion can be missed. The lambda holds this, so the
    // manager must still exist when the answer comes.
    helper->OnGetRequestComplete += [this, handler](const HttpResponse &response) { (this->*handler)(response); };
    helper->Get();
}
