/*
 * Loads questions and answers from EndPoint and shows each pair as an accordion entry. GetFAQs
 * numbers its requests so that only the latest answer reaches SetFAQs, which replaces the entries
 * as a whole.
 */
#include "services/FAQLoader.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "services/AccordionController.h"
#include "services/AccordionGroup.h"
#include "services/FaqModel.h"

FAQLoader::FAQLoader(UIManager *hub, const QString &name, QObject *parent) : QObject(parent), m_hub(hub)
{
    setObjectName(name);
    // The member has the same name as the class and hides it here, so the type needs the leading
    // `::`.
    AccordionGroup = new ::AccordionGroup(name + QStringLiteral("Group"), this);
    faqLoad = new ui::ListLoad(name + QStringLiteral("Load"), this);
}

QObject *FAQLoader::groupObject() const { return AccordionGroup; }
ui::ItemList *FAQLoader::entries() const { return AccordionGroup->container; }

void FAQLoader::GetFAQs()
{
    // EndPoint must be set before the call; while it is empty no request is sent.
    if (!m_hub || !m_hub->authenticationManager || EndPoint.isEmpty())
        return;
    const int serial = ++m_serial;
    m_hub->ShowLoadingPanel(true);
    auto *helper = new EventDrivenHelper<std::vector<FaqModel>>(m_hub->authenticationManager->baseURL, EndPoint, this);
    helper->OnGetRequestComplete += [this, serial](const HttpResponse &response) {
        if (serial == m_serial)
            SetFAQs(response);
        else
            m_hub->ShowLoadingPanel(false);
    };
    helper->Get();
}

void FAQLoader::SetFAQs(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<FaqModel>>(response);
    faqLoad->report(answer.received());
    if (!answer.received()) {
        // The questions shown before stay.
        qCDebug(lcServices) << "Failed  " << response.ReasonPhrase << "outcome" << int(answer.outcome);
        return;
    }
    // The container holds the entries and the group only refers to them, so both must be emptied
    // together.
    AccordionGroup->container->clear();
    AccordionGroup->RemoveAll();
    for (const FaqModel &faq : answer.data) {
        AccordionController *entry = AccordionGroup->MakeEntry();
        // Entries with equal Ids do not collapse each other, so each gets a unique one, before
        // AddAccordion compares them.
        entry->Id = QUuid::createUuid();
        entry->SetText(faq.questionTitle, faq.questionAnswer);
        AccordionGroup->AddAccordion(entry);
    }
}
