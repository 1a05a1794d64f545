#pragma once
// The ambassador campaign page: whether a campaign runs (under its name), and the form with
// which an ambassador submits a prospective customer as a campaign lead. The page loads its own
// district and thana lists once per run, so choosing here never moves another address form, and
// a choice made here stays when the page is shown again.
#include "accounts/UserInfo.h"
#include "calculator/StringValueData.h"
#include "location/LocationDataManager.h"
#include "location/ValueData.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

class UIManager;
class AddressChoices;
class AuthenticationManager;
class EventDrivenHelperBase;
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
    // Ids as text, sorted by them: they only turn a chosen name into its id.
    std::vector<StringValueData> districts;
    std::vector<StringValueData> thanas;
    // District name -> its thanas' names; its keys are the district choices.
    LocationMap districtWithThana;
    // A load that has succeeded once does not run again in this run.
    bool ServiceTypesLoaded = false;
    bool DistrictsLoaded = false;
    bool ThanaLoaded = false;
    bool DistrictThanaDataLoaded = false;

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
    void SetDistrictData(const HttpResponse &response);
    void SetThanaData(const HttpResponse &response);
    void SetDistrictThanaData(const HttpResponse &response);
    void SetDistrictData(const QStringList &districtNamesList);
    Q_INVOKABLE void OnDistrictValueChanged();
    void SetServiceType(const HttpResponse &response);
    Q_INVOKABLE void RequestService();
    void ServiceRequestResponse(const HttpResponse &response);

    AddressChoices *address() const { return m_address; }

private:
    using Handler = void (AmbassadorCampaignController::*)(const HttpResponse &);
    // Sends one load unless it has succeeded or is still on its way.
    template<class T>
    void load(bool loaded, QString AuthenticationManager::*path, Handler handler);
    // The load's answer arrived: true when it failed, which is said with "Try again".
    bool failed(const HttpResponse &response, const QString &failure);
    // A district or thana list answered: its ids as text, in `field`; false when there is none.
    bool receiveIds(const HttpResponse &response, const QString &failure, std::vector<StringValueData> &field);

    UIManager *m_hub;
    AddressChoices *m_address = nullptr;
    QHash<QString, QPointer<EventDrivenHelperBase>> m_inFlight;
    bool m_serviceTypesFailed = false;
};
