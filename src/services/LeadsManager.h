#pragma once
// The lead rows of "StatusOfWork": rebuilt from a work's leads each time a work is opened.
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>
#include <vector>

class UIManager;

class LeadsManager : public QObject
{
    Q_OBJECT
    // Rows of ChildLeadButton, in server order.
    QX_CONSTANT(ui::ItemList, ChildLeadsPanel)
    // The work whose leads are shown.
    QX_PROPERTY(QString, workId, setWorkId)

public:
    explicit LeadsManager(UIManager *hub, QObject *parent = nullptr);

    void UpdateChildLeads(const std::vector<ChildLeadModel> &leads);
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();

    std::vector<ChildLeadModel> ChildLeads;

private:
    UIManager *m_hub;
};
