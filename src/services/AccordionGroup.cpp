#include "services/AccordionGroup.h"

#include "services/AccordionController.h"

AccordionGroup::AccordionGroup(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
    container = new ui::ItemList(name + QStringLiteral("Container"), this);
}

AccordionController *AccordionGroup::MakeEntry()
{
    auto *entry = container->instantiate<AccordionController>();
    entry->parentsTransform = container;
    return entry;
}

void AccordionGroup::AddAccordion(AccordionController *accordion)
{
    if (!accordion)
        return;
    Accordions.emplace_back(accordion);
    Link(accordion);
}

void AccordionGroup::RemoveAll()
{
    Accordions.clear();
    m_expanded.clear();
}

// One handler per entry, added once: adding n entries costs n, however long the list.
void AccordionGroup::Link(AccordionController *accordion)
{
    if (AllowMultiExpand)
        return;
    accordion->OnExpand.Add([this, opened = QPointer<AccordionController>(accordion)] {
        if (opened)
            Expanded(opened);
    });
}

void AccordionGroup::Expanded(AccordionController *opened)
{
    // The open entries of another Id close; only the open ones need looking at.
    auto open = std::exchange(m_expanded, {});
    for (const auto &entry : open) {
        if (!entry || entry == opened || !entry->expanded())
            continue;
        if (entry->Id == opened->Id)
            m_expanded.push_back(entry);
        else
            entry->Collaspe();
    }
    m_expanded.push_back(opened);
}

void AccordionGroup::ExpandAll()
{
    // Looping over a copy keeps the iteration valid if a handler changes Accordions.
    const auto entries = Accordions;
    for (const auto &entry : entries)
        if (entry)
            entry->Expand();
    ExpandAllBuffered = false;
}

void AccordionGroup::CollaspAll()
{
    const auto entries = Accordions;
    for (const auto &entry : entries)
        if (entry)
            entry->Collaspe();
    CollaspeAllBuffered = false;
}

void AccordionGroup::OnShown()
{
    if (ExpandAllInitially)
        ExpandAll();
    if (CollaspeAllInitially)
        CollaspAll();
    if (CollaspeAllBuffered)
        CollaspAll();
    // A buffered expand takes effect too, last, so that it is what the user sees.
    if (ExpandAllBuffered)
        ExpandAll();
}
