/*
 * Fills a division and a district dropdown from the shared location data, then lists the outlets
 * of the chosen district as rows. Showing the page attaches handlers and starts three loads, whose
 * results go to the AddressChoices object that ties the districts to the division. A search clears
 * the rows, turns the district name into its id and requests the outlets; SetDealerData adds the
 * rows from the answer. Rows take the map address and icon at creation, so a later Configure does
 * not change them.
 */
#include "location/DealerLocatorController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "location/AddressChoices.h"
#include "location/DealerData.h"
#include "location/DealerLocatorButton.h"
#include "location/LocationDataManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"

#include <QLoggingCategory>



DealerLocatorController::DealerLocatorController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    dlDivisionDropdown = new ui::Dropdown(QStringLiteral("DlDivisionDropdown"), this);
    dlDistrictDropdown = new ui::Dropdown(QStringLiteral("DlDistrictDropdown"), this);
    dealerButtonParent = new ui::ItemList(QStringLiteral("DealerButtonParent"), this);
    SearchButton = new ui::Button(QStringLiteral("SearchButton"), this);
    dealersLoad = new ui::ListLoad(QStringLiteral("dealersLoad"), this);
    SearchButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Search")));
    // The page's search control is bound to the search.
    connect(SearchButton, &ui::Button::clicked, this, &DealerLocatorController::SearchForDealers);
    LocationDataManager *data = m_hub ? m_hub->LocationDataManager : nullptr;
    // The map is passed by address, so one that loads later is seen without passing it again;
    // without a hub that address is null. No thana dropdown is given, so this form ends at the
    // district.
    m_address = new AddressChoices({.division = dlDivisionDropdown,
                                    .district = dlDistrictDropdown,
                                    .divisionDistricts = data ? &data->DivisionWithDistrict : nullptr},
                                   this);
}

void DealerLocatorController::Configure(const AppConfig::json &section)
{
    Config config;
    // The current address goes in first, so copying it back after the read keeps it unless the
    // section brings another.
    config.mapAddress = mapAddress;
    Records::Read(section, config);
    mapAddress = config.mapAddress;
    const std::pair<QString, QString> icons[] = {{QStringLiteral("DealerLocation"), config.dealerIcons.DealerLocation},
                                                 {QStringLiteral("ExperienceZone"), config.dealerIcons.ExperienceZone}};
    for (const auto &[kind, url] : icons) {
        // An empty address is not stored, so rows of that kind get an empty QUrl unless an earlier
        // call stored an icon.
        if (url.isEmpty())
            qCWarning(lcDealerLocator) << "no dealer icon configured for" << kind;
        else
            dealerIcons.insert(kind, QUrl(url));
    }
}

void DealerLocatorController::OnPageShown()
{
    LocationDataManager *data = m_hub->LocationDataManager;
    // Handlers go on before the loads because a load served from its file raises its event before
    // it returns; added afterwards, they would miss it.
    data->OnGetDivision.Add(this, [this](const QList<ValueData> &list) { SetDivisionData(list); });
    data->OnGetDistricts.Add(this, [this](const QList<ValueData> &list) { GetDistrictData(list); });
    data->OnDivisionDistrictMap.Add(this, [this](const LocationMap &map) { MapRecieved(map); });
    data->GetDivisionData();
    data->GetDistrictData();
    data->GetDivisionDistrictData();
}

void DealerLocatorController::SetDivisionData(const QList<ValueData> &locationDatas)
{
    m_address->SetNames(AddressChoices::Division, ValueData::Texts(locationDatas));
}

void DealerLocatorController::GetDistrictData(const QList<ValueData> &locationdatas)
{
    m_address->SetNames(AddressChoices::District, ValueData::Texts(locationdatas));
}

void DealerLocatorController::MapRecieved(const LocationMap &)
{
    m_address->MapArrived();
}

void DealerLocatorController::OnDivisionValueChanged()
{
    m_address->DivisionChanged();
}

void DealerLocatorController::SearchForDealers()
{
    TransformExtention::RemoveChildTransforms(dealerButtonParent);
    // Counted up before the early returns, so even a search that stops here makes older pending
    // answers stale. If search 1 is still open when search 2 starts, answer 1 compares 1 with 2
    // and adds no rows.
    const int serial = ++m_searchSerial;
    if (dlDistrictDropdown->options().isEmpty())
        return;
    // The dropdown gives only a name, while the request needs the id, so the record comes from the
    // full district list.
    const ValueData *district = FindByText(m_hub->LocationDataManager->Districts, dlDistrictDropdown->currentText());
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
        else
            m_hub->ShowLoadingPanel(false); // a later search answers for the rows; this request is over
    };
    helper->Get();
    m_hub->ShowLoadingPanel(true);
}

void DealerLocatorController::SetDealerData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<DealerData>>(response);
    dealersLoad->report(answer.outcome != ReadOutcome::Failed);
    if (answer.outcome == ReadOutcome::Failed) {
        if (!answer.firstError.isEmpty())
            ShowMessage(answer.firstError);
        else if (response.Content.isEmpty())
            // No answer at all (no connection): nothing to read, so the standard text.
            ShowMessage(HttpResponseExtention::ServerErrorMessage(response.StatusCode));
        return;
    }
    // An answer without a readable list lists nothing, as an empty one does.
    if (!answer.received() || answer.data.empty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No Data for Selected District")));
        return;
    }
    for (const DealerData &dealer : answer.data) {
        // Only 2 picks the dealer icon; 0 and 3 both pick the experience zone.
        const QUrl logo = dealerIcons.value(dealer.officeLocation == DealerData::DealerLocation
                                                ? QStringLiteral("DealerLocation")
                                                : QStringLiteral("ExperienceZone"));
        // Longitude goes before latitude here, the reverse of their order in the place address.
        // Both are doubles, so the compiler would not notice a swap.
        dealerButtonParent->instantiate<DealerLocatorButton>(m_hub, mapAddress)
            ->Initialize(dealer.name, dealer.address, dealer.longitude, dealer.latitude, logo);
    }
}
