#pragma once
// The express-painting view: the user's service requests as work items (reference, customer,
// address, overall progress), the latest three in a short progress list, and a work's leads on
// "StatusOfWork". These are the service requisition controller's view operations, kept beside
// its form.
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>

class UIManager;
class LeadRatingController;
struct HttpResponse;

class ExpressPaintingController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Element, expressPaintingRoot)
    // Progress lines of the latest three requests (ui::Label items).
    QX_CONSTANT(ui::ItemList, expressPaintingProgressRoot)
    // Work items (IndividualWorkManager).
    QX_CONSTANT(ui::ItemList, sr_WorkContentPanel)
    // Shown only when the user has at least one request; opens the latest work.
    QX_CONSTANT(ui::Button, statusOfWorkButton)
    QX_CONSTANT(ui::Button, RefreshButton)
    // True once an answer has been shown, so the page can tell "no requests yet" from "loading".
    QX_PROPERTY(bool, loaded, setLoaded)

public:
    explicit ExpressPaintingController(UIManager *hub, QObject *parent = nullptr);

    // Each time the view is shown and on refresh.
    Q_INVOKABLE void GetServiceRequisitionData();
    static QString WorksUnreadableMessage() { return QStringLiteral("Your works could not be read. Please try again."); }
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    void SetServiceRequisitionData(const HttpResponse &response);
    void GenerateChildList(const ServiceData &serviceData);

    LeadRatingController *leadRatingController = nullptr;
    // The requests of the last successful answer, in server order.
    std::vector<ServiceData> works;

private:
    UIManager *m_hub;
    int m_serial = 0;
};
