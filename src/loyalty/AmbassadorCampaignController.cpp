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
    LocationDataManager *data = locations();
    m_address = new AddressChoices({.district = districtsOfSR_dropdown,
                                    .thana = thanasOfSR_dropdown,
                                    .districtThanas = data ? &data->DistrictWithThana : nullptr,
                                    .followHeldMap = true},
                                   this);
    // A district without thanas cannot be sent; choosing one with thanas makes the form usable again.
    connect(m_address, &AddressChoices::thanasChecked, RequestServiceButton, &ui::Button::setInteractable);
}

void AmbassadorCampaignController::SetData()
{
    GetDistrictData();
    GetThanaData();
    GetDistrictThanaData();
    GetServiceTypes();
}

void AmbassadorCampaignController::ForgetAccount()
{
    for (ui::TextField *field : {sr_fullName, sr_phoneNumber, sr_address, sr_details})
        field->setText(QString());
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

LocationDataManager *AmbassadorCampaignController::locations() const
{
    return m_hub ? m_hub->LocationDataManager : nullptr;
}

void AmbassadorCampaignController::GetDistrictData()
{
    if (LocationDataManager *data = locations()) {
        data->OnGetDistricts.Add(this, [this](const QList<ValueData> &list) { SetDistrictData(ValueData::Texts(list)); });
        data->GetDistrictData();
    }
}

void AmbassadorCampaignController::GetThanaData()
{
    if (LocationDataManager *data = locations())
        data->GetThanaData();
}

void AmbassadorCampaignController::GetDistrictThanaData()
{
    if (LocationDataManager *data = locations()) {
        data->OnDistrictThanaMap.Add(this, [this](const LocationMap &) { m_address->MapArrived(); });
        data->GetDistrictThanaData();
    }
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

void AmbassadorCampaignController::SetServiceType(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (!answer.received()) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Failed to get <color=yellow>Service Types</color> %1"), {ui::marked(response.ReasonPhrase.toUtf8().constData())}));
        RequestServiceButton->setInteractable(false);
        return;
    }
    serviceTypes = QList<ValueData>(answer.data.begin(), answer.data.end());
    QList<ValueData> byId = serviceTypes;
    std::stable_sort(byId.begin(), byId.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    typeOfRequirement_dropdown->replaceOptions(ValueData::Texts(byId));
    ServiceTypesLoaded = true;
}

void AmbassadorCampaignController::RequestService()
{
    LocationDataManager *data = locations();
    if (!data || !m_hub->authenticationManager)
        return;
    const ValueData *type = typeOfRequirement_dropdown->options().isEmpty()
        ? nullptr
        : FindByText(serviceTypes, typeOfRequirement_dropdown->currentText());
    QString refusal = type ? QString() : QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please select a service type"));
    const ValueData *district = m_address->Chosen(AddressChoices::District, data->Districts, refusal);
    const ValueData *thana = m_address->Chosen(AddressChoices::Thana, data->Thanas, refusal);
    // Nothing is sent that the server could not place.
    if (!type || !district || !thana) {
        ShowMessage(refusal);
        return;
    }
    ToviraService lead;
    lead.typeOfRequirementId = type->value;
    lead.districtId = district->value;
    lead.thanaId = thana->value;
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
        ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your Request has been accepted. Please wait for confirmation.")));
        return;
    }
    qCDebug(lcLoyalty) << "Error Is " << response.ReasonPhrase;
    const auto answer = ReadData<Records::json>(response);
    ShowMessage(answer.firstError.isEmpty() ? QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Error while parsing error message")) : answer.firstError);
}
