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

    // Each time the view is shown and on refresh: the first page of works.
    Q_INVOKABLE void GetServiceRequisitionData();
    static QString WorksUnreadableMessage() { return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Your works could not be read. Please try again.")); }
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    void SetServiceRequisitionData(const HttpResponse &response);
    // The list was scrolled to its end: the next page, if the last one was full. A server that
    // answers the whole list at once (more than a page) has no next page.
    Q_INVOKABLE void LoadMoreWorks();
    void GenerateChildList(const ServiceData &serviceData);

    // Works asked for at a time.
    static constexpr int kWorksPerPage = 20;

    LeadRatingController *leadRatingController = nullptr;
    // The requests of the last successful answer, in server order.
    std::vector<ServiceData> works;

private:
    void AddWorkItem(const ServiceData &work);
    void AddMoreWorks(const HttpResponse &response);
    QString PageUri(int page) const;

    UIManager *m_hub;
    int m_serial = 0;
    int m_pages = 0;          // pages shown since the first
    bool m_morePages = false;
    bool m_loadingFirst = false;
    bool m_loadingMore = false;
};
