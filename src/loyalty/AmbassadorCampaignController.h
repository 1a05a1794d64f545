#pragma once
// The ambassador campaign page: whether a campaign runs (under its name), and the form with
// which an ambassador submits a prospective customer as a campaign lead. District and thana come
// from the shared location data through the address choices, like every other address form.
#include "accounts/UserInfo.h"
#include "location/ValueData.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class UIManager;
class AddressChoices;
class LocationDataManager;
struct HttpResponse;

class AmbassadorCampaignController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, campaignTitle)
    QX_CONSTANT(ui::Label, campaignDetails)
    QX_CONSTANT(ui::Button, leadSubmit)
    QX_CONSTANT(ui::Button, campaignHistory)
    QX_CONSTANT(ui::Dropdown, typeOfRequirement_dropdown)
    QX_CONSTANT(ui::Dropdown, districtsOfSR_dropdown)
    QX_CONSTANT(ui::Dropdown, thanasOfSR_dropdown)
    QX_CONSTANT(ui::TextField, sr_fullName)
    QX_CONSTANT(ui::TextField, sr_phoneNumber)
    QX_CONSTANT(ui::TextField, sr_address)
    QX_CONSTANT(ui::TextField, sr_details)
    QX_CONSTANT(ui::Button, RequestServiceButton)

public:
    explicit AmbassadorCampaignController(UIManager *hub, QObject *parent = nullptr);

    QList<ValueData> serviceTypes;
    bool ServiceTypesLoaded = false;

    // Each time the page is shown.
    Q_INVOKABLE void SetData();
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    void GetDistrictData();
    void GetThanaData();
    void GetDistrictThanaData();
    void GetServiceTypes();
    void SetCampaign(const std::optional<Campaign> &campaign);
    // The campaign check failed: the page says so instead of waiting for good.
    void CampaignCheckFailed();
    void SetDistrictData(const QStringList &districtNamesList);
    Q_INVOKABLE void OnDistrictValueChanged();
    void SetServiceType(const HttpResponse &response);
    Q_INVOKABLE void RequestService();
    void ServiceRequestResponse(const HttpResponse &response);

    AddressChoices *address() const { return m_address; }

private:
    LocationDataManager *locations() const;

    UIManager *m_hub;
    AddressChoices *m_address = nullptr;
};
