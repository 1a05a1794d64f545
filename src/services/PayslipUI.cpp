/*
 * Turns a list of payment slips into buttons that open their documents in the system browser.
 * ShowPayslip reveals the root element and rebuilds the buttons; hiding alone leaves them in
 * place, while ForgetAccount removes them too.
 */
#include "services/PayslipUI.h"

#include "accounts/AuthenticationManager.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"

#include <QUrl>

PayslipUI::PayslipUI(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    PayslipRoot = new ui::Element(QStringLiteral("PayslipRoot"), this, false);
    ButtonParent = new ui::ItemList(QStringLiteral("ButtonParent"), this);
}

void PayslipUI::ShowPayslip(const std::vector<PaymentSlipUrl> &list)
{
    PayslipRoot->show();
    GenerateUi(list);
}

void PayslipUI::GenerateUi(const std::vector<PaymentSlipUrl> &list)
{
    TransformExtention::RemoveChildTransforms(ButtonParent);
    const QString base = m_hub && m_hub->authenticationManager ? m_hub->authenticationManager->baseAssetURL : QString();
    for (const PaymentSlipUrl &slip : list) {
        auto *button = ButtonParent->instantiate<ui::Button>(QStringLiteral("PayslipButton"));
        button->setText(slip.lqhPackageId);
        const QUrl url(base + QLatin1Char('/') + slip.reportUrl);
        UIManager *hub = m_hub;
        // The click works on copies of the hub pointer and the address, so it keeps the address
        // the button was built with. The button is also the connection's context, which ends the
        // connection with it.
        connect(button, &ui::Button::clicked, button, [hub, url] {
            if (hub)
                hub->system()->openUrl(url);
        });
    }
}

void PayslipUI::ForgetAccount()
{
    Hide();
    TransformExtention::RemoveChildTransforms(ButtonParent);
}

void PayslipUI::Hide()
{
    PayslipRoot->hide();
}
