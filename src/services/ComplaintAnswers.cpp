#include "services/ComplaintAnswers.h"
#include "platform/Logging.h"
#include "platform/ui/Translation.h"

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
        ++m_serial;
        m_loadingFirst = m_loadingMore = m_morePages = false;
        m_ids.clear();
        if (!m_complaints.isEmpty()) {
            m_complaints.clear();
            emit complaintsChanged();
        }
        return;
    }
    // No loading panel: the list is extra to the form, which stays usable while it loads.
    const int serial = ++m_serial;
    m_loadingFirst = true;
    m_loadingMore = false;
    auto *helper = new EventDrivenHelper<std::vector<ComplaintRecord>>(m_hub->authenticationManager->baseURL, PageUri(1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial == m_serial)
            SetComplaints(response);
    };
    helper->Get();
}

QString ComplaintAnswers::PageUri(int page) const
{
    // The complaints are read where they are sent.
    return m_hub->authenticationManager->submitComplaintExt +
           QStringLiteral("?page=%1&pageSize=%2").arg(page).arg(kComplaintsPerPage);
}

QVariantMap ComplaintAnswers::Entry(const ComplaintRecord &c)
{
    return QVariantMap{{QStringLiteral("type"), c.complainTypeName},
                       {QStringLiteral("details"), c.complainDetails},
                       {QStringLiteral("status"), c.status},
                       {QStringLiteral("answer"), c.answer},
                       {QStringLiteral("date"), ui::compose("%1", {ui::day(QDate::fromString(c.created.left(10), Qt::ISODate), c.created.left(10))})}};
}

void ComplaintAnswers::SetComplaints(const HttpResponse &response)
{
    m_loadingFirst = false;
    const auto answer = ReadData<std::vector<ComplaintRecord>>(response);
    if (!answer.received()) {
        // What was shown stays, with its pages; the next showing asks again.
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    QVariantList list;
    m_ids.clear();
    for (const ComplaintRecord &c : answer.data) {
        list.append(Entry(c));
        m_ids.append(c.id);
    }
    m_pages = 1;
    m_morePages = answer.data.size() == size_t(kComplaintsPerPage);
    m_complaints = list;
    emit complaintsChanged();
}

void ComplaintAnswers::LoadMoreComplaints()
{
    if (!m_hub || !m_hub->authenticationManager || !m_morePages || m_loadingFirst || m_loadingMore)
        return;
    m_loadingMore = true;
    const int serial = m_serial;
    auto *helper = new EventDrivenHelper<std::vector<ComplaintRecord>>(m_hub->authenticationManager->baseURL,
                                                                        PageUri(m_pages + 1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        // The list was read again since: this page belongs to the old one.
        if (serial == m_serial)
            AddMoreComplaints(response);
    };
    helper->Get();
}

void ComplaintAnswers::AddMoreComplaints(const HttpResponse &response)
{
    m_loadingMore = false;
    const auto answer = ReadData<std::vector<ComplaintRecord>>(response);
    if (!answer.received()) {
        // Left to the next scroll to the end.
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    ++m_pages;
    bool added = false;
    for (const ComplaintRecord &c : answer.data) {
        // One filed since the first page shifts the pages by one: shown already, so skipped.
        if (m_ids.contains(c.id))
            continue;
        m_complaints.append(Entry(c));
        m_ids.append(c.id);
        added = true;
    }
    // A server without pages answers its list again: nothing new, and no further page.
    m_morePages = added && answer.data.size() == size_t(kComplaintsPerPage);
    if (added)
        emit complaintsChanged();
}
