#pragma once
// The ambassador campaign page: whether a campaign runs (under its name), and the form with
// which an ambassador submits a prospective customer as a campaign lead.
#include "accounts/UserInfo.h"
#include "calculator/StringValueData.h"
#include "location/ValueData.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class UIManager;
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
    // Ids by name, held in the order of their ids as text.
    QList<StringValueData> districts;
    QList<StringValueData> thanas;
    // District name to the names of its thanas, in server order.
    QStringList districtNames;
    QHash<QString, QStringList> districtWithThana;
    bool ServiceTypesLoaded = false;
    bool DistrictsLoaded = false;
    bool ThanaLoaded = false;
    bool DistrictThanaDataLoaded = false;

    // Each time the page is shown.
    Q_INVOKABLE void SetData();
    void GetDistrictData();
    void GetThanaData();
    void GetDistrictThanaData();
    void GetServiceTypes();
    void SetCampaign(const std::optional<Campaign> &campaign);
    void SetDistrictData(const HttpResponse &response);
    void SetThanaData(const HttpResponse &response);
    void SetDistrictThanaData(const HttpResponse &response);
    void SetDistrictData(const QStringList &districtNamesList);
    Q_INVOKABLE void OnDistrictValueChanged();
    void SetServiceType(const HttpResponse &response);
    Q_INVOKABLE void RequestService();
    void ServiceRequestResponse(const HttpResponse &response);

    // The numbers the server's lists carry, as text, sorted as text.
    static QList<StringValueData> AsTextIds(const std::vector<ValueData> &list);

private:
    UIManager *m_hub;
};
