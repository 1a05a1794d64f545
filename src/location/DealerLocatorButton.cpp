/*
 * Fills a row with an outlet's texts, icon and coordinates and, on a tap, hands the hub a map
 * address built from them. Initialize() must come first, since it stores the coordinates and
 * connects the click.
 */
#include "location/DealerLocatorButton.h"

#include "app/UIManager.h"

namespace {
// General notation, up to 15 significant digits, always with a point.
QString coordinate(double value)
{
    // For example, 23.8103 gives "23.8103" and 90.0 gives "90".
    return QString::number(value, 'g', 15);
}
} // namespace

DealerLocatorButton::DealerLocatorButton(UIManager *hub, const QString &mapAddress, QObject *parent)
    : QObject(parent), m_hub(hub), m_mapAddress(mapAddress)
{
    dealerNameText = new ui::Label(QStringLiteral("DealerNameText"), this);
    dealerAddressText = new ui::Label(QStringLiteral("DealerAddressText"), this);
    icon = new ui::Image(QStringLiteral("Icon"), this);
    button = new ui::Button(QStringLiteral("Button"), this);
}

void DealerLocatorButton::Initialize(const QString &dealerName, const QString &dealerAddress, double longi, double lati,
                                     const QUrl &logo)
{
    dealerNameText->setText(dealerName);
    dealerAddressText->setText(dealerAddress);
    longitude = longi;
    latitude = lati;
    icon->setSource(logo);
    // A row may be filled again with another outlet; the flag keeps one connection, so a tap opens
    // one page.
    if (!m_bound) {
        m_bound = true;
        connect(button, &ui::Button::clicked, this, &DealerLocatorButton::ClickFunction);
    }
}

QString DealerLocatorButton::PlaceUrl() const
{
    return m_mapAddress + QStringLiteral("/maps/place/") + coordinate(latitude) + QLatin1Char(',') + coordinate(longitude);
}

void DealerLocatorButton::ClickFunction()
{
    if (m_hub)
        m_hub->ShowWebPage(dealerNameText->text(), PlaceUrl());
}
