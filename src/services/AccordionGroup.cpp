/*
 * Keeps a list of accordion entries and links them so that the OnExpand of one collapses those
 * with a different Id. Adding an entry rebuilds the links from the Ids as they are then, so an Id
 * must be set before AddAccordion.
 */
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
    Link();
}

void AccordionGroup::RemoveAll()
{
    Accordions.clear();
}

void AccordionGroup::Link()
{
    if (AllowMultiExpand)
        return;
    // Handlers of the previous linking go first; without this, each added entry would repeat the
    // older ones.
    for (const auto &entry : Accordions)
        if (entry) {
            entry->OnExpand.Clear();
            entry->OnCollaspe.Clear();
        }
    for (const auto &a : Accordions) {
        if (!a)
            continue;
        // With Ids 1, 2 and 3, expanding entry 1 collapses 2 and 3. The QPointer makes the handler
        // do nothing once its target is destroyed.
        for (const auto &r : Accordions)
            if (r && r->Id != a->Id)
                r->OnExpand.Add([target = QPointer<AccordionController>(a)] {
                    if (target)
                        target->Collaspe();
                });
    }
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
