#pragma once
// A vertical list of accordion entries. Unless several may be open, expanding one entry
// collapses every entry with another Id. The entries live in `container`; the group only
// references them, so whoever empties the container calls RemoveAll too.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <vector>

class AccordionController;

class AccordionGroup : public QObject
{
    Q_OBJECT
    // Rows of AccordionController.
    QX_CONSTANT(ui::ItemList, container)

public:
    explicit AccordionGroup(const QString &name = {}, QObject *parent = nullptr);

    std::vector<QPointer<AccordionController>> Accordions;
    bool AllowMultiExpand = false;
    bool ExpandAllInitially = false;
    bool CollaspeAllInitially = true;
    bool ExpandAllBuffered = false;
    bool CollaspeAllBuffered = false;

    // A new entry inside the container, not yet added to the group.
    AccordionController *MakeEntry();
    void AddAccordion(AccordionController *accordion);
    void RemoveAll();
    Q_INVOKABLE void ExpandAll();
    Q_INVOKABLE void CollaspAll();
    void SetExpandAllBuffer() { ExpandAllBuffered = true; }
    void SetColaspeAllBuffer() { CollaspeAllBuffered = true; }

    // Each time the group is shown: its initial and buffered settings.
    void OnShown();

private:
    void Link(AccordionController *accordion);
    void Expanded(AccordionController *opened);

    // The entries open now (or were when last seen: each is checked before it counts).
    std::vector<QPointer<AccordionController>> m_expanded;
};
