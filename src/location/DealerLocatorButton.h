#pragma once
// One outlet row of the dealer locator: name, address, the icon of its kind; a tap opens its
// place in the web map.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QUrl>

class UIManager;

class DealerLocatorButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, dealerNameText)
    QX_CONSTANT(ui::Label, dealerAddressText)
    QX_CONSTANT(ui::Image, icon)
    // The row's button.
    QX_CONSTANT(ui::Button, button)

public:
    // `mapAddress` is the web map's scheme and host, placed before "/maps/place/".
    DealerLocatorButton(UIManager *hub, const QString &mapAddress, QObject *parent = nullptr);

    void Initialize(const QString &dealerName, const QString &dealerAddress, double longi, double lati,
                    const QUrl &logo);
    Q_INVOKABLE void ClickFunction();

    // The place page of the outlet: <map>/maps/place/<latitude>,<longitude>.
    QString PlaceUrl() const;

private:
    UIManager *m_hub;
    QString m_mapAddress;
    double longitude = 0;
    double latitude = 0;
    bool m_bound = false;
};
