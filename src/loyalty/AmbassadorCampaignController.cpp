#include "loyalty/AmbassadorCampaignController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "services/ToviraService.h"

#include <algorithm>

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
    RequestServiceButton->setText(QStringLiteral("Submit Lead"));
    // Until the campaign check answers.
    campaignTitle->setText(QStringLiteral("Ambassador Campaign"));
    campaignDetails->setText(QStringLiteral("Looking for a running campaign…"));
    leadSubmit->hide();
    campaignHistory->hide();
    connect(RequestServiceButton, &ui::Button::clicked, this, &AmbassadorCampaignController::RequestService);
    connect(districtsOfSR_dropdown, &ui::Dropdown::valueChanged, this, &AmbassadorCampaignController::OnDistrictValueChanged);
}

void AmbassadorCampaignController::SetData()
{
    GetDistrictData();
    GetThanaData();
    GetDistrictThanaData();
    GetServiceTypes();
}

void AmbassadorCampaignController::SetCampaign(const std::optional<Campaign> &campaign)
{
    if (campaign) {
        campaignDetails->setText(
            QStringLiteral("This Campaign is currently active. Redeem the campaign to get bonus points."));
        campaignTitle->setText(campaign->campaignName);
        leadSubmit->show();
        campaignHistory->show();
    } else {
        campaignDetails->setText(QStringLiteral("There is no campaign on going currently. Please check again later"));
        campaignTitle->setText(QStringLiteral("No Campaign Found"));
        campaignHistory->hide();
        leadSubmit->hide();
    }
}

void AmbassadorCampaignController::GetDistrictData()
{
    if (DistrictsLoaded || !m_hub || !m_hub->authenticationManager)
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<ValueData>>(auth->baseURL, auth->districtURLExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &r) { SetDistrictData(r); };
    helper->Get();
}

void AmbassadorCampaignController::GetThanaData()
{
    if (ThanaLoaded || !m_hub || !m_hub->authenticationManager)
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<ValueData>>(auth->baseURL, auth->thanaURLExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &r) { SetThanaData(r); };
    helper->Get();
}

void AmbassadorCampaignController::GetDistrictThanaData()
{
    if (DistrictThanaDataLoaded || !m_hub || !m_hub->authenticationManager)
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    auto *helper = new EventDrivenHelper<std::vector<DistrictClass>>(auth->baseURL, auth->DistrictThanaExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &r) { SetDistrictThanaData(r); };
    helper->Get();
}

void AmbassadorCampaignController::GetServiceTypes()
{
    if (ServiceTypesLoaded || !m_hub || !m_hub->authenticationManager)
        return;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<std::vector<ValueData>>(auth->baseURL, auth->serviceTypeExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &r) { SetServiceType(r); };
    helper->Get();
}

QList<StringValueData> AmbassadorCampaignController::AsTextIds(const std::vector<ValueData> &list)
{
    QList<StringValueData> result;
    result.reserve(qsizetype(list.size()));
    for (const ValueData &v : list)
        result.append({QString::number(v.value), v.text});
    std::stable_sort(result.begin(), result.end(),
                     [](const StringValueData &a, const StringValueData &b) { return a.value < b.value; });
    return result;
}

void AmbassadorCampaignController::SetDistrictData(const HttpResponse &response)
{
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        ShowMessage(QStringLiteral("Critical Server Error! Failed to Retrieve <color=yellow>Districts</color> \nError Code: "
                                   "<color=red>")
                    + QString::number(answer.status) + QStringLiteral("</color>"));
        return;
    }
    if (!answer.received()) {
        // Unreadable: nothing held, and the next showing asks again.
        qCWarning(lcLoyalty) << "campaign districts: unreadable answer" << int(answer.outcome);
        return;
    }
    districts = AsTextIds(answer.data);
    qCDebug(lcLoyalty) << "District Has been set " << answer.data.size();
    DistrictsLoaded = true;
}

void AmbassadorCampaignController::SetThanaData(const HttpResponse &response)
{
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        ShowMessage(QStringLiteral("Critical Server Error! Failed to retrieve <color=yellow>Thanas</color>  \nError Code: "
                                   "<color=red>")
                    + QString::number(answer.status) + QStringLiteral("</color>"));
        return;
    }
    if (!answer.received()) {
        qCWarning(lcLoyalty) << "campaign thanas: unreadable answer" << int(answer.outcome);
        return;
    }
    thanas = AsTextIds(answer.data);
    ThanaLoaded = true;
}

void AmbassadorCampaignController::SetDistrictThanaData(const HttpResponse &response)
{
    const auto answer = ReadData<std::vector<DistrictClass>>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        ShowMessage(HttpResponseExtention::ServerErrorMessage(answer.status));
        return;
    }
    if (!answer.received()) {
        qCWarning(lcLoyalty) << "campaign district map: unreadable answer" << int(answer.outcome);
        return;
    }
    qCDebug(lcLoyalty) << "Success";
    districtNames.clear();
    districtWithThana.clear();
    for (const DistrictClass &district : answer.data) {
        QStringList names;
        for (const ThanaClass &thana : district.thanas)
            names.append(thana.name);
        if (!districtWithThana.contains(district.name))
            districtNames.append(district.name);
        districtWithThana.insert(district.name, names);
    }
    SetDistrictData(districtNames);
    DistrictThanaDataLoaded = true;
}

void AmbassadorCampaignController::SetDistrictData(const QStringList &districtNamesList)
{
    if (districtNamesList.isEmpty()) {
        RequestServiceButton->setInteractable(false);
        ShowMessage(QStringLiteral("No <color=yellow>District</color> data received from server"));
    }
    districtsOfSR_dropdown->replaceOptions(districtNamesList);
    OnDistrictValueChanged();
}

void AmbassadorCampaignController::OnDistrictValueChanged()
{
    if (districtsOfSR_dropdown->options().isEmpty())
        return;
    RequestServiceButton->setInteractable(true);
    const QStringList thanaNames = districtWithThana.value(districtsOfSR_dropdown->currentText());
    if (thanaNames.isEmpty()) {
        RequestServiceButton->setInteractable(false);
        ShowMessage(QStringLiteral("No <color=red>Thana</color> found for selected <color=yellow>District</color>"));
    }
    thanasOfSR_dropdown->replaceOptions(thanaNames);
}

void AmbassadorCampaignController::SetServiceType(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (!answer.received()) {
        ShowMessage(QStringLiteral("Failed to get <color=yellow>Service Types</color> ") + response.ReasonPhrase);
        RequestServiceButton->setInteractable(false);
        return;
    }
    std::vector<ValueData> sorted = answer.data;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    serviceTypes = QList<ValueData>(answer.data.begin(), answer.data.end());
    typeOfRequirement_dropdown->replaceOptions(ValueData::Texts(QList<ValueData>(sorted.begin(), sorted.end())));
    ServiceTypesLoaded = true;
}

namespace {
template<class List>
const auto *firstNamed(const List &list, const QString &text)
{
    const auto it = std::find_if(list.cbegin(), list.cend(), [&text](const auto &v) { return v.text == text; });
    return it == list.cend() ? nullptr : &*it;
}
} // namespace

void AmbassadorCampaignController::RequestService()
{
    const auto chosen = [](const ui::Dropdown *d) { return d->options().isEmpty() ? QString() : d->currentText(); };
    const ValueData *type = firstNamed(serviceTypes, chosen(typeOfRequirement_dropdown));
    const StringValueData *district = firstNamed(districts, chosen(districtsOfSR_dropdown));
    const StringValueData *thana = firstNamed(thanas, chosen(thanasOfSR_dropdown));
    if (!type || !district || !thana) {
        qCWarning(lcLoyalty) << "campaign lead: a choice without its id; nothing sent";
        return;
    }
    bool districtOk = false, thanaOk = false;
    ToviraService lead;
    lead.typeOfRequirementId = type->value;
    lead.districtId = district->value.toInt(&districtOk);
    lead.thanaId = thana->value.toInt(&thanaOk);
    if (!districtOk || !thanaOk) {
        qCWarning(lcLoyalty) << "campaign lead: an id that is not a number; nothing sent";
        return;
    }
    lead.customerName = sr_fullName->text();
    lead.addressLine1 = sr_address->text();
    lead.customerPhoneNo = sr_phoneNumber->text();
    lead.requirementDetail = sr_details->text();
    lead.IsCampaignLead = true;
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
        ShowSuccess(QStringLiteral("Your Request has been accepted. Please wait for confirmation."));
        return;
    }
    qCDebug(lcLoyalty) << "Error Is " << response.ReasonPhrase;
    const auto answer = ReadData<Records::json>(response);
    ShowMessage(answer.firstError.isEmpty() ? QStringLiteral("Error while parsing error message") : answer.firstError);
}
