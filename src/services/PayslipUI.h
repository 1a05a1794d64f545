#pragma once
// A list of documents as buttons: each PaymentSlipUrl becomes a button labelled with its
// `lqhPackageId` that opens baseAssetURL + "/" + reportUrl in the system browser. The loyalty
// page shows the documents of a past activity with it; the hub holds the one instance
// (`hub.payslipUi` in QML, `UIManager::payslipUi` in C++).
//
//   C++:  hub->payslipUi->ShowPayslip(activity.paymentSlipUrl.value_or({}));
//   QML:  PayslipView { anchors.fill: parent; payslip: hub.payslipUi; title: "Documents" }
//
// PayslipView (qml/components) is a modal sheet shown while `PayslipRoot.visible`; its close
// button and the back of the sheet call Hide(). ButtonParent is an item list whose items are
// ui::Button view-models (`item.text`, `item.click()`).
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>
#include <vector>

class UIManager;

class PayslipUI : public QObject
{
    Q_OBJECT
    // Shown by ShowPayslip; stays shown until the UI hides it.
    QX_CONSTANT(ui::Element, PayslipRoot)
    // One ui::Button per document.
    QX_CONSTANT(ui::ItemList, ButtonParent)

public:
    explicit PayslipUI(UIManager *hub, QObject *parent = nullptr);

    // Shows the view and builds its buttons.
    void ShowPayslip(const std::vector<PaymentSlipUrl> &list);
    // Replaces the buttons; the base address is read now. An empty list leaves the view empty.
    void GenerateUi(const std::vector<PaymentSlipUrl> &list);
    Q_INVOKABLE void Hide();
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();

private:
    UIManager *m_hub;
};
