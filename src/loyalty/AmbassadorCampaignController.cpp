/*
 * Runs a form that sends a customer as a campaign lead. SetData starts up to four loads through
 * load(), which covers the page with the loading panel; each answer goes to a handler that lifts
 * the panel, stores its list and sets a loaded flag only on success, so the next SetData asks
 * again for what failed. The answers may arrive in any order. The district map gives the names in
 * the address dropdowns, while two separate id lists turn a chosen name into a number.
 * RequestService joins these into one lead and posts it.
 */
#include "loyalty/AmbassadorCampaignController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "location/AddressChoices.h"
#include "location/LocationDataManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "services/ToviraService.h"

#include <algorithm>
#include <utility>

AmbassadorCampaignController::AmbassadorCampaignController(UIManager *hub, QObject *parent)
    : QObject(parent), m_hub(hub)
{
    campaignTitle = new ui::Label(QStringLiteral("campaignTitle"), this);
    campaignDetails = new ui::Label(QStringLiteral("campaignDetails"), this);
    leadSubmit = new ui::Button(QStringLiteral("leadSubmit"), this);
    campaignHistory = new ui::Button(QStringLiteral("campaignHistory"), this);
    typeOfRequirement_dropdown = new ui::Dropdown(QStringLiteral("typeOfRequirement_dropdown"), this);
    districtsOfSR_dropdown = new ui::Dropdown(QStringLiteral("districtsOfSR_dropdown"), this);
    thanasOfSR_dropdown = new ui::Dropdown(QStringLiteral("thanasOfSR_dropdown"), this);
    sr_fullName = new ui::TextField(QStringLiteral("sr_fullName"), this);
    sr_phoneNumber = new ui::TextField(QStringLiteral("sr_phoneNumber"), this);
    sr_phoneNumber->setCharacterLimit(11);
    sr_address = new ui::TextField(QStringLiteral("sr_address"), this);
    sr_details = new ui::TextField(QStringLiteral("sr_details"), this);
    RequestServiceButton = new ui::Button(QStringLiteral("RequestServiceButton"), this);
    RequestServiceButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Submit Lead")));
    // Until the campaign check answers.
    campaignTitle->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Ambassador Campaign")));
    campaignDetails->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Looking for a running campaign…")));
    leadSubmit->hide();
    campaignHistory->hide();
    connect(RequestServiceButton, &ui::Button::clicked, this, &AmbassadorCampaignController::RequestService);
    // AddressChoices gets the address of districtWithThana, not its contents, so the map can be
    // filled later. The dropdowns are passed by pointer too and must be created before this line.
    m_address = new AddressChoices({.district = districtsOfSR_dropdown,
                                    .thana = thanasOfSR_dropdown,
                                    .districtThanas = &districtWithThana,
                                    .followHeldMap = true},
                                   this);
    // A district without thanas cannot be sent; choosing one with thanas makes the form usable
    // again, unless the service types failed (the lists answer in any order).
    connect(m_address, &AddressChoices::thanasChecked, this,
            [this](bool found) { RequestServiceButton->setInteractable(found && !m_serviceTypesFailed); });
}

// Costs nothing once the lists are there: load() skips a list that is loaded or still on its way.
// "Try again" runs this too, so only missing lists are requested.
void AmbassadorCampaignController::SetData()
{
    GetDistrictData();
    GetThanaData();
    GetDistrictThanaData();
    GetServiceTypes();
}

// Keeps the lists and their loaded flags, so the next account needs no new loads. A dropdown
// without options is skipped because index 0 exists only when there is at least one.
void AmbassadorCampaignController::ForgetAccount()
{
    for (ui::TextField *field : {sr_fullName, sr_phoneNumber, sr_address, sr_details})
        field->setText(QString());
    // The choices of the last lead go too; the lists themselves belong to no one.
    for (ui::Dropdown *choice : {districtsOfSR_dropdown, thanasOfSR_dropdown, typeOfRequirement_dropdown})
        if (!choice->options().isEmpty())
            choice->setValue(0);
}

void AmbassadorCampaignController::SetCampaign(const std::optional<Campaign> &campaign)
{
    if (campaign) {
        campaignDetails->setText(
            QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This Campaign is currently active. Redeem the campaign to get bonus points.")));
        campaignTitle->setText(campaign->campaignName);
        leadSubmit->show();
        campaignHistory->show();
    } else {
        campaignDetails->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "There is no campaign on going currently. Please check again later")));
        campaignTitle->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No Campaign Found")));
        campaignHistory->hide();
        leadSubmit->hide();
    }
}

void AmbassadorCampaignController::CampaignCheckFailed()
{
    campaignTitle->setText(QStringLiteral("No Campaign Found"));
    campaignDetails->setText(
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Whether a campaign is running could not be checked. Please open the app again later.")));
    campaignHistory->hide();
    leadSubmit->hide();
}

// Takes the endpoint as a member pointer, so one template serves the four lists and reads the path
// from the current authentication manager. The handler must lift the loading panel itself.
template<class T>
void AmbassadorCampaignController::load(bool loaded, QString AuthenticationManager::*path, Handler handler)
{
    if (loaded || !m_hub || !m_hub->authenticationManager)
        return;
    // A dropped request (a cancelled panel, another account) is gone with its helper.
    const QString endpoint = m_hub->authenticationManager->*path;
    // Looked up by endpoint, so one list on its way does not hold back another. operator[] adds a
    // null entry on first use, and the QPointer turns null again when its helper is destroyed. The
    // reference holds only until the hash next grows, so nothing may be inserted before pending is
    // assigned below.
    QPointer<EventDrivenHelperBase> &pending = m_inFlight[endpoint];
    if (pending)
        return;
    // The panel covers the form until its lists are there: a lead sent earlier would find no ids.
    m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<T>(m_hub->authenticationManager->baseURL, endpoint, this);
    helper->OnGetRequestComplete += [this, handler](const HttpResponse &r) { (this->*handler)(r); };
    pending = helper;
    helper->Get();
}

void AmbassadorCampaignController::GetDistrictData()
{
    load<std::vector<ValueData>>(DistrictsLoaded, &AuthenticationManager::districtURLExt,
                                 &AmbassadorCampaignController::SetDistrictData);
}

void AmbassadorCampaignController::GetThanaData()
{
    load<std::vector<ValueData>>(ThanaLoaded, &AuthenticationManager::thanaURLExt,
                                 &AmbassadorCampaignController::SetThanaData);
}

void AmbassadorCampaignController::GetDistrictThanaData()
{
    load<std::vector<DistrictClass>>(DistrictThanaDataLoaded, &AuthenticationManager::DistrictThanaExt,
                                     &AmbassadorCampaignController::SetDistrictThanaData);
}

void AmbassadorCampaignController::GetServiceTypes()
{
    load<std::vector<ValueData>>(ServiceTypesLoaded, &AuthenticationManager::serviceTypeExt,
                                 &AmbassadorCampaignController::SetServiceType);
}

// Callers lift the loading panel first and return at once on true, leaving their loaded flag
// false; that is what lets the retry through SetData pick the list up again.
bool AmbassadorCampaignController::failed(const HttpResponse &response, const QString &failure)
{
    if (response.IsSuccessStatusCode())
        return false;
    // "Try again" asks for every list still missing, as the next showing would.
    ShowRequestFailure(response, [this] { SetData(); }, failure, true);
    return true;
}

namespace {
// The numeric ids as text, in text order.
std::vector<StringValueData> asTextIds(const std::vector<ValueData> &list)
{
    std::vector<StringValueData> result;
    result.reserve(list.size());
    for (const ValueData &v : list)
        result.push_back({QString::number(v.value), v.text});
    // The comparison is on text, so ids 2, 9 and 10 end up as "10", "2", "9". A search by id must
    // use the same text order. Equal ids keep the order of the answer.
    std::stable_sort(result.begin(), result.end(),
                     [](const StringValueData &a, const StringValueData &b) { return a.value < b.value; });
    return result;
}
} // namespace

// Leaves field untouched when it returns false, and the callers set their loaded flag only on
// true. An empty list counts as a failure, since without ids no chosen name could become a number.
bool AmbassadorCampaignController::receiveIds(const HttpResponse &response, const QString &failure,
                                              std::vector<StringValueData> &field)
{
    m_hub->ShowLoadingPanel(false);
    if (failed(response, failure))
        return false;
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (!answer.received() || answer.data.empty()) {
        // Nothing to find ids in: the next showing asks again.
        qCWarning(lcLoyalty) << "campaign ids: no readable list" << int(answer.outcome);
        return false;
    }
    field = asTextIds(answer.data);
    return true;
}

void AmbassadorCampaignController::SetDistrictData(const HttpResponse &response)
{
    if (!receiveIds(response, LocationDataManager::DistrictsFailedMessage(response.StatusCode), districts))
        return;
    qCDebug(lcLoyalty) << "District Has been set " << districts.size();
    DistrictsLoaded = true;
}

void AmbassadorCampaignController::SetThanaData(const HttpResponse &response)
{
    if (receiveIds(response, LocationDataManager::ThanasFailedMessage(response.StatusCode), thanas))
        ThanaLoaded = true;
}

void AmbassadorCampaignController::SetDistrictThanaData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (failed(response, LocationDataManager::MapFailedMessage(response.StatusCode)))
        return;
    qCDebug(lcLoyalty) << "Success";
    const auto answer = ReadData<std::vector<DistrictClass>>(response);
    // Each district becomes a key with its thana names in the order of the answer. An unreadable
    // answer leaves the map empty and then goes the way of an answer without districts: message,
    // disabled button, loaded flag still false.
    LocationMap map;
    if (answer.received())
        for (const DistrictClass &district : answer.data) {
            QStringList names;
            for (const ThanaClass &thana : district.thanas)
                names.append(thana.name);
            map.insert(district.name, names);
        }
    else
        qCWarning(lcLoyalty) << "campaign district map: no readable list" << int(answer.outcome);
    // Stored before the names are handed on, because the address choices were given a pointer to
    // this member and should find the new map there.
    districtWithThana = map;
    // No districts is said, and asked again at the next showing.
    SetDistrictData(map.keys());
    DistrictThanaDataLoaded = !map.isEmpty();
}

void AmbassadorCampaignController::SetDistrictData(const QStringList &districtNamesList)
{
    if (districtNamesList.isEmpty()) {
        RequestServiceButton->setInteractable(false);
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No <color=yellow>District</color> data received from server")));
    }
    m_address->SetNames(AddressChoices::District, districtNamesList);
}

void AmbassadorCampaignController::OnDistrictValueChanged()
{
    m_address->DistrictChanged();
}

// Handles a failure without failed(): the message offers no retry, but ServiceTypesLoaded stays
// false, so the next SetData asks again. Meanwhile m_serviceTypesFailed keeps a later thana check
// from enabling the button.
void AmbassadorCampaignController::SetServiceType(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (!answer.received()) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Failed to get <color=yellow>Service Types</color> %1"), {ui::marked(response.ReasonPhrase.toUtf8().constData())}));
        m_serviceTypesFailed = true;
        RequestServiceButton->setInteractable(false);
        return;
    }
    // Only a success after a failure touches the button, which that failure had disabled, and it
    // comes back only if the thana dropdown has options. The flag is cleared in the same step, so
    // later district choices can enable the button again.
    if (std::exchange(m_serviceTypesFailed, false))
        RequestServiceButton->setInteractable(!thanasOfSR_dropdown->options().isEmpty());
    // serviceTypes keeps the order of the answer while the dropdown is sorted by id. With {3, C}
    // and {1, A} the dropdown shows A, C but serviceTypes starts with C, so a dropdown index must
    // not be used on it; RequestService looks up by text instead.
    serviceTypes = QList<ValueData>(answer.data.begin(), answer.data.end());
    QList<ValueData> byId = serviceTypes;
    std::stable_sort(byId.begin(), byId.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    typeOfRequirement_dropdown->replaceOptions(ValueData::Texts(byId));
    ServiceTypesLoaded = true;
}

void AmbassadorCampaignController::RequestService()
{
    if (!m_hub || !m_hub->authenticationManager)
        return;
    const ValueData *type = typeOfRequirement_dropdown->options().isEmpty()
        ? nullptr
        : FindByText(serviceTypes, typeOfRequirement_dropdown->currentText());
    // One refusal text goes through all three lookups: it starts as the service type message or
    // empty, and both Chosen calls receive it. A null from any of the three stops the lead below.
    QString refusal = type ? QString() : QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please select a service type"));
    const StringValueData *district = m_address->Chosen(AddressChoices::District, districts, refusal);
    const StringValueData *thana = m_address->Chosen(AddressChoices::Thana, thanas, refusal);
    // Nothing is sent that the server could not place.
    if (!type || !district || !thana) {
        ShowMessage(refusal);
        return;
    }
    ToviraService lead;
    lead.typeOfRequirementId = type->value;
    // The id texts were made with QString::number, so toInt gives the same number back: 42 became
    // "42" and is 42 again.
    lead.districtId = district->value.toInt();
    lead.thanaId = thana->value.toInt();
    lead.customerName = sr_fullName->text();
    lead.addressLine1 = sr_address->text();
    lead.customerPhoneNo = sr_phoneNumber->text();
    lead.requirementDetail = sr_details->text();
    lead.IsCampaignLead = true;
    // Checked before the loading panel is shown, so a refused lead does not leave the page
    // covered.
    if (!lead.isValid()) {
        ShowMessage(lead.errorMessage);
        return;
    }
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    qCDebug(lcLoyalty).noquote() << QString::fromStdString(Records::ToIndentedJson(lead));
    auto *helper = new EventDrivenHelper<ToviraService>(auth->baseURL, auth->requestAmbassadorCampaign, this);
    helper->AddHeaders(auth->customHeaders);
    helper->OnPostRequestComplete += [this](const HttpResponse &r) { ServiceRequestResponse(r); };
    helper->Post(lead);
}

void AmbassadorCampaignController::ServiceRequestResponse(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        // The form keeps its contents.
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your Request has been accepted. Please wait for confirmation.")));
        return;
    }
    qCDebug(lcLoyalty) << "Error Is " << response.ReasonPhrase;
    // The body is read as JSON only for the server's own error text; when there is none, the fixed
    // text is shown.
    const auto answer = ReadData<Records::json>(response);
    ShowMessage(answer.firstError.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Error while parsing error message")) : answer.firstError);
}
