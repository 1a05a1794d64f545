#pragma once
// One entry of an accordion: a header line that expands to show its body and collapses again.
// OnExpand and OnCollaspe are plain handler lists rather than signals because a group clears
// them wholesale when it re-links its entries.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <vector>

class AccordionController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Panel, Body)
    QX_CONSTANT(ui::Button, ExpandButton)
    QX_CONSTANT(ui::Button, CollaspeButton)
    QX_CONSTANT(ui::Label, HeaderText)
    QX_CONSTANT(ui::Label, BodyText)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)

public:
    // A list of handlers without arguments; `Clear` drops every one of them.
    class Event
    {
    public:
        void Add(std::function<void()> handler) { m_handlers.push_back(std::move(handler)); }
        void Clear() { m_handlers.clear(); }
        void Invoke() const
        {
            const auto handlers = m_handlers;
            for (const auto &h : handlers)
                if (h)
                    h();
        }
        std::size_t size() const { return m_handlers.size(); }

    private:
        std::vector<std::function<void()>> m_handlers;
    };

    explicit AccordionController(QObject *parent = nullptr);

    // Identity within its group; entries with equal ids are not linked (all zero by default).
    QUuid Id;
    // The container the entry lives in; its layout follows every change.
    QPointer<ui::ItemList> parentsTransform;

    Event OnExpand;
    Event OnCollaspe;

    Q_INVOKABLE void SetText(const QString &headerText, const QString &bodyText);
    Q_INVOKABLE void Expand();
    Q_INVOKABLE void Collaspe();
    // The header was tapped: opens a closed entry, closes an open one.
    Q_INVOKABLE void Toggle();

    bool expanded() const { return Body->visible(); }

signals:
    void expandedChanged();
};
