#include "location/DealerLocatorController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "location/DealerData.h"
#include "location/DealerLocatorButton.h"
#include "location/LocationDataManager.h"
#include "net/EventDrivenHelper.h"

#include <QLoggingCategory>



DealerLocatorController::DealerLocatorController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    dlDivisionDropdown = new ui::Dropdown(QStringLiteral("DlDivisionDropdown"), this);
    dlDistrictDropdown = new ui::Dropdown(QStringLiteral("DlDistrictDropdown"), this);
    dealerButtonParent = new ui::ItemList(QStringLiteral("DealerButtonParent"), this);
    SearchButton = new ui::Button(QStringLiteral("SearchButton"), this);
    SearchButton->setText(QStringLiteral("Search"));
    // The page's search control is bound to the search.
    connect(SearchButton, &ui::Button::clicked, this, &DealerLocatorController::SearchForDealers);
}

void DealerLocatorController::Configure(const AppConfig::json &section)
{
    AppConfig::Read(section, "mapAddress", mapAddress);
    if (auto it = section.find("dealerIcons"); it != section.end() && it->is_object())
        for (const auto &[kind, url] : it->items())
            if (url.is_string())
                dealerIcons.insert(QString::fromStdString(kind), QUrl(QString::fromStdString(url.get<std::string>())));
    for (const char *kind : {"DealerLocation", "ExperienceZone"})
        if (!dealerIcons.contains(QLatin1String(kind)))
            qCWarning(lcDealerLocator) << "no dealer icon configured for" << kind;
}

void DealerLocatorController::OnPageShown()
{
    LocationDataManager *data = m_hub->LocationDataManager;
    data->OnGetDivision.Add(this, [this](const QList<ValueData> &list) { SetDivisionData(list); });
    data->OnGetDistricts.Add(this, [this](const QList<ValueData> &list) { GetDistrictData(list); });
    data->OnDivisionDistrictMap.Add(this, [this](const LocationMap &map) { MapRecieved(map); });
    data->GetDivisionData();
    data->GetDistrictData();
    data->GetDivisionDistrictData();
}

void DealerLocatorController::SetDivisionData(const QList<ValueData> &locationDatas)
{
    dlDivisionDropdown->replaceOptions(ValueData::Texts(locationDatas));
    disconnect(dlDivisionDropdown, &ui::Dropdown::valueChanged, nullptr, nullptr);
    connect(dlDivisionDropdown, &ui::Dropdown::valueChanged, this, &DealerLocatorController::OnDivisionValueChanged);
}

void DealerLocatorController::GetDistrictData(const QList<ValueData> &locationdatas)
{
    dlDistrictDropdown->replaceOptions(ValueData::Texts(locationdatas));
}

void DealerLocatorController::MapRecieved(const LocationMap &locationdatas)
{
    Q_UNUSED(locationdatas)
    OnDivisionValueChanged();
}

void DealerLocatorController::OnDivisionValueChanged()
{
    if (dlDivisionDropdown->options().isEmpty())
        return;
    const QStringList districts = m_hub->LocationDataManager->DivisionWithDistrict.value(dlDivisionDropdown->currentText());
    if (districts.isEmpty())
        m_hub->MessageBoxController->Show(
            QStringLiteral("No <color=red>District</color> found for selected <color=yellow>Division</color>"));
    dlDistrictDropdown->replaceOptions(districts);
}

void DealerLocatorController::SearchForDealers()
{
    TransformExtention::RemoveChildTransforms(dealerButtonParent);
    const int serial = ++m_searchSerial;
    if (dlDistrictDropdown->options().isEmpty())
        return;
    const ValueData *district =
        LocationDataManager::FindByText(m_hub->LocationDataManager->Districts, dlDistrictDropdown->currentText());
    if (!district) {
        qCDebug(lcDealerLocator) << "no district named" << dlDistrictDropdown->currentText();
        return;
    }
    const auto *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<DealerData>(auth->baseURL,
                                                     auth->districtDealerURLExt + QString::number(district->value), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial == m_searchSerial)
            SetDealerData(response);
    };
    helper->Get();
    m_hub->ShowLoadingPanel(true);
}

void DealerLocatorController::SetDealerData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<std::vector<DealerData>>>(response);
    if (response.IsSuccessStatusCode()) {
        if (!envelope || !envelope->data || envelope->data->empty()) {
            m_hub->MessageBoxController->Show(QStringLiteral("No Data for Selected District"));
            return;
        }
        for (const DealerData &dealer : *envelope->data) {
            const QUrl logo = dealerIcons.value(dealer.officeLocation == DealerData::DealerLocation
                                                    ? QStringLiteral("DealerLocation")
                                                    : QStringLiteral("ExperienceZone"));
            dealerButtonParent->instantiate<DealerLocatorButton>(m_hub, mapAddress)
                ->Initialize(dealer.name, dealer.address, dealer.longitude, dealer.latitude, logo);
        }
        return;
    }
    const QString error = envelope ? envelope->FirstError() : QString();
    if (!error.isEmpty())
        m_hub->MessageBoxController->Show(error);
    else if (response.Content.isEmpty())
        // No answer at all (no connection): nothing to read, so the standard text.
        m_hub->MessageBoxController->Show(HttpResponseExtention::ServerErrorMessage(response.StatusCode));
}
