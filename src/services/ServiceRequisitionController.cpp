#include "services/ServiceRequisitionController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "analytics/FacebookManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/ValueData.h"
#include "net/APIResponse.h"
#include "net/EventDrivenHelper.h"

#include <QLoggingCategory>
#include <algorithm>


ServiceRequisitionController::ServiceRequisitionController(UIManager *hub, QObject *parent)
    : QObject(parent), m_hub(hub)
{
    typeOfRequirement_dropdown = new ui::Dropdown(QStringLiteral("typeOfRequirement_dropdown"), this);
    districtsOfSR_dropdown = new ui::Dropdown(QStringLiteral("districtsOfSR_dropdown"), this);
    thanasOfSR_dropdown = new ui::Dropdown(QStringLiteral("thanasOfSR_dropdown"), this);
    sr_fullName = new ui::TextField(QStringLiteral("sr_fullName"), this);
    sr_phoneNumber = new ui::TextField(QStringLiteral("sr_phoneNumber"), this);
    sr_address = new ui::TextField(QStringLiteral("sr_address"), this);
    sr_details = new ui::TextField(QStringLiteral("sr_details"), this);
    sr_UsePoint = new ui::Toggle(QStringLiteral("sr_UsePoint"), this);
    sr_pointAmount = new ui::TextField(QStringLiteral("sr_pointAmount"), this);
    RequestServiceButton = new ui::Button(QStringLiteral("RequestServiceButton"), this);
    connect(RequestServiceButton, &ui::Button::clicked, this, &ServiceRequisitionController::RequestService);
}

LocationDataManager *ServiceRequisitionController::locations() const
{
    return m_hub ? m_hub->LocationDataManager : nullptr;
}

void ServiceRequisitionController::show(const QString &message) const
{
    if (MessageBoxController::instance)
        MessageBoxController::instance->Show(message);
}

void ServiceRequisitionController::SetData()
{
    GetDistrictData();
    GetThanaData();
    GetDistrictThanaData();
    GetServiceTypes();
    SetSRInputFields();
}

void ServiceRequisitionController::GetDistrictData()
{
    if (LocationDataManager *data = locations()) {
        data->OnGetDistricts.Add(this, [this](const QList<ValueData> &l) { SetDistrictData(l); });
        data->GetDistrictData();
    }
}

void ServiceRequisitionController::GetThanaData()
{
    if (LocationDataManager *data = locations())
        data->GetThanaData();
}

void ServiceRequisitionController::GetDistrictThanaData()
{
    if (LocationDataManager *data = locations()) {
        data->OnDistrictThanaMap.Add(this, [this](const LocationMap &m) { UpdateUI(m); });
        data->GetDistrictThanaData();
    }
}

void ServiceRequisitionController::GetServiceTypes()
{
    if (ServiceTypesLoaded)
        return;
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ValueData>(auth->baseURL, auth->serviceTypeExt, this);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetServiceType(response); };
    helper->Get();
}

void ServiceRequisitionController::SetServiceType(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    std::optional<APIResponse<std::vector<ValueData>>> envelope;
    if (response.IsSuccessStatusCode())
        envelope = HttpResponseExtention::ReadAsObject<APIResponse<std::vector<ValueData>>>(response);
    if (!envelope || !envelope->data) {
        show(QStringLiteral("An error occured. Please try again"));
        return;
    }
    serviceTypes = QList<ValueData>(envelope->data->begin(), envelope->data->end());
    QList<ValueData> byId = serviceTypes;
    std::stable_sort(byId.begin(), byId.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    typeOfRequirement_dropdown->setOptions(ValueData::Texts(byId));
    typeOfRequirement_dropdown->setValueWithoutNotify(0);
    ServiceTypesLoaded = true;
}

void ServiceRequisitionController::SetSRInputFields()
{
    const AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth || !auth->userInfo)
        return;
    const UserInfo &user = *auth->userInfo;
    sr_fullName->setText(user.fullName);
    sr_phoneNumber->setText(user.phoneNumber);
    sr_address->setText(user.address);
    // Changing the district refills the thanas through the listener before the thana is chosen.
    districtsOfSR_dropdown->setValue(int(districtsOfSR_dropdown->options().indexOf(user.districtName)));
    thanasOfSR_dropdown->setValue(int(thanasOfSR_dropdown->options().indexOf(user.thanaName)));
}

void ServiceRequisitionController::SetDistrictData(const QList<ValueData> &districts)
{
    districtsOfSR_dropdown->setOptions(ValueData::Texts(districts));
    districtsOfSR_dropdown->setValueWithoutNotify(std::min<int>(DefaultDistrictIndex, int(districts.size()) - 1));
    disconnect(districtsOfSR_dropdown, &ui::Dropdown::valueChanged, nullptr, nullptr);
    connect(districtsOfSR_dropdown, &ui::Dropdown::valueChanged, this, &ServiceRequisitionController::DistrictValueChanged);
    // When the map came first, the thanas follow the new selection now rather than never.
    if (LocationDataManager *data = locations(); data && !data->DistrictWithThana.isEmpty())
        DistrictValueChanged();
}

void ServiceRequisitionController::UpdateUI(const LocationMap &)
{
    // A map that arrives before the district list waits for it: SetDistrictData follows the
    // map then. Cascading now would report the missing list as a district without thanas.
    if (districtsOfSR_dropdown->options().isEmpty())
        return;
    DistrictValueChanged();
}

void ServiceRequisitionController::DistrictValueChanged()
{
    RequestServiceButton->setInteractable(true);
    LocationDataManager *data = locations();
    const QStringList thanas = data ? data->DistrictWithThana.value(districtsOfSR_dropdown->currentText()) : QStringList();
    if (thanas.isEmpty()) {
        RequestServiceButton->setInteractable(false);
        show(QStringLiteral("No <color=red>Thana</color> found for selected <color=yellow>District</color>"));
    }
    thanasOfSR_dropdown->setOptions(thanas);
    thanasOfSR_dropdown->setValueWithoutNotify(0);
}

void ServiceRequisitionController::RequestService()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    LocationDataManager *data = locations();
    if (!auth || !data)
        return;

    ToviraService service;
    serviceName = typeOfRequirement_dropdown->currentText();
    const ValueData *type = LocationDataManager::FindByText(serviceTypes, serviceName);
    const ValueData *district = LocationDataManager::FindByText(data->Districts, districtsOfSR_dropdown->currentText());
    const ValueData *thana = LocationDataManager::FindByText(data->Thanas, thanasOfSR_dropdown->currentText());
    service.customerName = sr_fullName->text();
    service.addressLine1 = sr_address->text();
    service.customerPhoneNo = sr_phoneNumber->text();
    service.requirementDetail = sr_details->text();
    service.isPointRedemptionEnabled = sr_UsePoint->isOn();

    if (!service.isValid()) {
        show(service.errorMessage);
        return;
    }
    // Nothing is sent that the server could not place.
    if (!type) {
        show(QStringLiteral("Please select a service type"));
        return;
    }
    if (!district) {
        show(QStringLiteral("Please select a district"));
        return;
    }
    if (!thana) {
        show(QStringLiteral("Please select a thana"));
        return;
    }
    if (!sr_pointAmount->text().isEmpty()) {
        bool ok = false;
        const int points = sr_pointAmount->text().toInt(&ok);
        if (!ok) {
            show(QStringLiteral("Points to redeem must be a whole number"));
            return;
        }
        service.redeemedPoints = points;
    }
    service.typeOfRequirementId = type->value;
    service.districtId = district->value;
    service.thanaId = thana->value;

    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<ToviraService>(auth->baseURL, auth->requestServiceExt, this);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { ServiceRequestResponse(response); };
    helper->Post(service);
    if (FacebookManager::Instance)
        FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_initiated_checkout"), serviceName,
                                           QStringLiteral("Service"), QStringLiteral("BDT"), 0);
}

void ServiceRequisitionController::ServiceRequestResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        if (MessageBoxController::instance)
            MessageBoxController::instance->Show(
                QStringLiteral("Your Request has been accepted. Please wait for confirmation."), QStringLiteral("success"),
                QStringLiteral("OK"), QString());
        if (m_hub && m_hub->PageManager)
            m_hub->PageManager->ShowPage(QStringLiteral("ExpressPainting"), true);
        if (FacebookManager::Instance)
            FacebookManager::Instance->FBEvent(QStringLiteral("fb_mobile_purchase"), serviceName,
                                               QStringLiteral("Service"), QStringLiteral("BDT"), 0);
        return;
    }
    qCWarning(lcServices) << "service request refused:" << response.StatusCode;
    const auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<ToviraService>>(response);
    const QString reason = envelope ? envelope->FirstError() : QString();
    show(reason.isEmpty() ? HttpResponseExtention::ServerErrorMessage(response.StatusCode)
                          : QStringLiteral("<color=yellow>") + reason + QStringLiteral("</color>"));
}
