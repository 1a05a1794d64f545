#include "services/ExpressPaintingController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"

#include <QLocale>

#include <algorithm>
#include <QLoggingCategory>

ExpressPaintingController::ExpressPaintingController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    expressPaintingRoot = new ui::Element(QStringLiteral("expressPaintingRoot"), this);
    expressPaintingProgressRoot = new ui::ItemList(QStringLiteral("expressPaintingProgressRoot"), this);
    sr_WorkContentPanel = new ui::ItemList(QStringLiteral("sr_WorkContentPanel"), this);
    statusOfWorkButton = new ui::Button(QStringLiteral("statusOfWorkButton"), this);
    statusOfWorkButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Status of Work")));
    statusOfWorkButton->hide();
    RefreshButton = new ui::Button(QStringLiteral("RefreshButton"), this);
    connect(RefreshButton, &ui::Button::clicked, this, &ExpressPaintingController::GetServiceRequisitionData);
    connect(statusOfWorkButton, &ui::Button::clicked, this, [this] {
        if (!works.empty())
            GenerateChildList(works.front());
    });
}

void ExpressPaintingController::ForgetAccount()
{
    ++m_serial;
    m_loadingFirst = m_loadingMore = m_morePages = false;
    works.clear();
    TransformExtention::RemoveChildTransforms(sr_WorkContentPanel);
    TransformExtention::RemoveChildTransforms(expressPaintingProgressRoot);
    statusOfWorkButton->hide();
    setLoaded(false);
}

void ExpressPaintingController::GetServiceRequisitionData()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    m_hub->ShowLoadingPanel(true);
    statusOfWorkButton->hide();
    const int serial = ++m_serial;
    m_loadingMore = false;
    // Until the first page is back no next one is asked: its number would count the pages of the
    // list being replaced.
    m_loadingFirst = true;
    auto *helper = new EventDrivenHelper<ServiceData>(auth->baseURL, PageUri(1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        // Only the latest request's answer builds the view; an earlier one just ends its own wait.
        if (serial == m_serial) {
            m_loadingFirst = false;
            SetServiceRequisitionData(response);
        } else {
            m_hub->ShowLoadingPanel(false);
        }
    };
    helper->Get();
}

void ExpressPaintingController::SetServiceRequisitionData(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ServiceData>>(response);
    if (!answer.received()) {
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "(outcome" << int(answer.outcome) << ")";
        // The works shown stay; the user learns why nothing changed and may ask again.
        const auto retry = [this] { GetServiceRequisitionData(); };
        if (answer.outcome == ReadOutcome::Failed)
            ShowRequestFailure(response, retry, {}, true);
        else if (answer.outcome != ReadOutcome::NoData)
            ShowRequestFailure(response, retry, WorksUnreadableMessage(), true);
        return;
    }
    setLoaded(true);
    statusOfWorkButton->setVisible(!answer.data.empty());
    if (answer.data.empty())
        return;
    works = answer.data;
    m_pages = 1;
    m_morePages = works.size() == size_t(kWorksPerPage);
    TransformExtention::RemoveChildTransforms(sr_WorkContentPanel);
    TransformExtention::RemoveChildTransforms(expressPaintingProgressRoot);
    for (size_t i = 0; i < works.size(); ++i) {
        const ServiceData &work = works[i];
        AddWorkItem(work);
        if (i <= 2) {
            auto *line = expressPaintingProgressRoot->instantiate<ui::Label>(QStringLiteral("ProgressLine"));
            line->setText(ui::compose("%1, %2", {ui::plain(work.workId), ui::day(work.created.date(), QLocale().toString(work.created.date(), QLocale::ShortFormat))}));
        }
    }
    // A work shown on "StatusOfWork" follows the new answer.
    if (LeadsManager *leads = m_hub->leadsManager; leads && !leads->workId().isEmpty())
        for (const ServiceData &work : works)
            if (work.workId == leads->workId() && !work.Leads().empty())
                leads->UpdateChildLeads(work.Leads());
}

QString ExpressPaintingController::PageUri(int page) const
{
    return m_hub->authenticationManager->requestServiceExt + QStringLiteral("?page=%1&pageSize=%2").arg(page).arg(kWorksPerPage);
}

void ExpressPaintingController::AddWorkItem(const ServiceData &work)
{
    auto *item = sr_WorkContentPanel->instantiate<IndividualWorkManager>();
    connect(item->rateButton, &ui::Button::clicked, item, [this, work] {
        if (leadRatingController)
            leadRatingController->Initializer(work);
    });
    item->Initialize(work);
    connect(item->button, &ui::Button::clicked, item, [this, work] { GenerateChildList(work); });
}

void ExpressPaintingController::LoadMoreWorks()
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth || !m_morePages || m_loadingFirst || m_loadingMore)
        return;
    m_loadingMore = true;
    const int serial = m_serial;
    // Quietly, below the works shown: no loading panel over the list being read.
    auto *helper = new EventDrivenHelper<ServiceData>(auth->baseURL, PageUri(m_pages + 1), this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        // A refresh since then starts the list over; this page belongs to the old one.
        if (serial == m_serial)
            AddMoreWorks(response);
    };
    helper->Get();
}

void ExpressPaintingController::AddMoreWorks(const HttpResponse &response)
{
    m_loadingMore = false;
    const auto answer = ReadData<std::vector<ServiceData>>(response);
    if (!answer.received()) {
        // Left to the next scroll to the end.
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "(outcome" << int(answer.outcome) << ")";
        return;
    }
    ++m_pages;
    bool added = false;
    for (const ServiceData &work : answer.data) {
        // One requested since the first page shifts the pages by one: shown already, so skipped.
        if (std::any_of(works.begin(), works.end(), [&work](const ServiceData &w) { return w.workId == work.workId; }))
            continue;
        works.push_back(work);
        AddWorkItem(work);
        added = true;
    }
    // A server without pages answers the whole list again: nothing new, and no further page.
    m_morePages = added && answer.data.size() == size_t(kWorksPerPage);
}

void ExpressPaintingController::GenerateChildList(const ServiceData &serviceData)
{
    const auto leads = serviceData.Leads();
    // A work without leads yet still has a page when the customer sent a picture or shades.
    const bool chosen = !serviceData.pictureUrl.isEmpty() || !serviceData.shades.value_or(std::vector<JobShade>{}).empty();
    if ((leads.empty() && !chosen) || !m_hub->leadsManager)
        return;
    m_hub->leadsManager->setWorkId(serviceData.workId);
    m_hub->leadsManager->UpdateChildLeads(leads);
    m_hub->leadsManager->ShowJob(serviceData);
    if (m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("StatusOfWork"), true);
}
