#pragma once
// The lead rows of "StatusOfWork": rebuilt from a work's leads each time a work is opened.
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>

struct HttpResponse;

// One shade of the work's page: its swatch and "Back wall: CR2031 Creamy Linen".
class JobShadeRow : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, swatch)
    QX_CONSTANT(ui::Label, text)

public:
    explicit JobShadeRow(const JobShade &shade, QObject *parent = nullptr);
};
#include <vector>

class UIManager;

class LeadsManager : public QObject
{
    Q_OBJECT
    // Rows of ChildLeadButton, in server order.
    QX_CONSTANT(ui::ItemList, ChildLeadsPanel)
    // The work whose leads are shown.
    QX_PROPERTY(QString, workId, setWorkId)
    // The work's picture and its shades (JobShadeRow), from the customer's project.
    QX_CONSTANT(ui::Image, jobPicture)
    QX_CONSTANT(ui::ItemList, jobShades)

public:
    explicit LeadsManager(UIManager *hub, QObject *parent = nullptr);

    void UpdateChildLeads(const std::vector<ChildLeadModel> &leads);
    // The work's shades, and its picture fetched with the session's token.
    void ShowJob(const ServiceData &work);
    void SetJobPicture(const QString &workId, const HttpResponse &response);
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();

    std::vector<ChildLeadModel> ChildLeads;

private:
    UIManager *m_hub;
};
