#include "services/ComplaintAnswers.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"

#include <QVariantMap>

ComplaintAnswers::ComplaintAnswers(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub) {}

void ComplaintAnswers::GetComplaints()
{
    if (!m_hub || !m_hub->authenticationManager)
        return;
    if (m_hub->isGuest()) {
        if (!m_complaints.isEmpty()) {
            m_complaints.clear();
            emit complaintsChanged();
        }
        return;
    }
    // No loading panel: the list is extra to the form, which stays usable while it loads.
    const int serial = ++m_serial;
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // The complaints are read where they are sent.
    auto *helper = new EventDrivenHelper<std::vector<ComplaintRecord>>(auth->baseURL, auth->submitComplaintExt, this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial == m_serial)
            SetComplaints(response);
    };
    helper->Get();
}

void ComplaintAnswers::SetComplaints(const HttpResponse &response)
{
    const auto answer = ReadData<std::vector<ComplaintRecord>>(response);
    if (!answer.received()) {
        // What was shown stays; the next showing asks again.
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    QVariantList list;
    for (const ComplaintRecord &c : answer.data) {
        list.append(QVariantMap{{QStringLiteral("type"), c.complainTypeName},
                                {QStringLiteral("details"), c.complainDetails},
                                {QStringLiteral("status"), c.status},
                                {QStringLiteral("answer"), c.answer},
                                {QStringLiteral("date"), c.created.left(10)}});
    }
    m_complaints = list;
    emit complaintsChanged();
}
