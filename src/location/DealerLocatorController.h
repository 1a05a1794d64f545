#pragma once
// The dealer locator page: a division and a district from the location data, then the outlets
// of that district (dealers and experience zones) as rows that open their place in a web map.
#include "platform/AppConfig.h"
#include "location/ValueData.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>

class UIManager;
class AddressChoices;
class LocationMap;
struct HttpResponse;

class DealerLocatorController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Dropdown, dlDivisionDropdown)
    QX_CONSTANT(ui::Dropdown, dlDistrictDropdown)
    // Rows of DealerLocatorButton.
    QX_CONSTANT(ui::ItemList, dealerButtonParent)
    QX_CONSTANT(ui::Button, SearchButton)
    QX_CONSTANT(ui::ListLoad, dealersLoad)

public:
    explicit DealerLocatorController(UIManager *hub, QObject *parent = nullptr);

    // What the UI description configures: the icons of the two kinds of outlet and the web
    // map's address.
    struct Config
    {
        struct Icons
        {
            QString DealerLocation;
            QString ExperienceZone;

            template<class Self, class V>
            static void fields(Self &self, V &&field)
            {
                field("DealerLocation", self.DealerLocation);
                field("ExperienceZone", self.ExperienceZone);
            }
        };
        QString mapAddress;
        Icons dealerIcons;

        template<class Self, class V>
        static void fields(Self &self, V &&field)
        {
            field("mapAddress", self.mapAddress);
            field("dealerIcons", self.dealerIcons);
        }
    };
    void Configure(const AppConfig::json &section);

    // Each time the page is shown: attaches the handlers to the location data and loads it.
    Q_INVOKABLE void OnPageShown();

    void SetDivisionData(const QList<ValueData> &locationDatas);
    void GetDistrictData(const QList<ValueData> &locationdatas);
    void MapRecieved(const LocationMap &locationdatas);
    Q_INVOKABLE void OnDivisionValueChanged();
    Q_INVOKABLE void SearchForDealers();
    void SetDealerData(const HttpResponse &response);

    // "DealerLocation" (dealers) and "ExperienceZone" (experience zones).
    QMap<QString, QUrl> dealerIcons;
    QString mapAddress = QStringLiteral("https://www.google.com");

private:
    UIManager *m_hub;
    AddressChoices *m_address = nullptr;
    // Only the answer of the latest search fills the rows.
    int m_searchSerial = 0;
};
