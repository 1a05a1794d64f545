/*
 * Fits an item's width to the nearest vertical list above it. Completion hooks up the item's own
 * size and parent signals, then makes the first fit. Each fit looks up the list if none is held
 * and subscribes to its width and margins, so later changes of either side lead back to
 * UpdateWidth(). A new parent drops the held list and its subscriptions before the next fit.
 */
#include "keyboard/ForceUpdateChildWidth.h"

#include <QMetaProperty>
#include <QtMath>

namespace {

// Calls `slot` whenever the named property of `object` announces a change.
QMetaObject::Connection watchProperty(QObject *object, const char *name, QObject *receiver, const char *slot)
{
    // Looked up by name at run time because the kinds of list differ in their properties; one that
    // is absent or has no notify signal yields an empty connection, which the caller leaves out.
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return {};
    const QMetaMethod target = receiver->metaObject()->method(receiver->metaObject()->indexOfMethod(slot));
    return QObject::connect(object, meta->property(index).notifySignal(), receiver, target);
}

qreal readReal(const QObject *object, const char *name)
{
    const QVariant value = object->property(name);
    return value.isValid() ? value.toReal() : 0;
}

} // namespace

ForceUpdateChildWidth::ForceUpdateChildWidth(QObject *parent) : QObject(parent) {}

void ForceUpdateChildWidth::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
    // Before completion the fit is left to componentComplete().
    if (m_enabled && m_complete)
        UpdateWidth();
}

void ForceUpdateChildWidth::componentComplete()
{
    m_complete = true;
    m_own = qobject_cast<QQuickItem *>(parent());
    if (m_own) {
        const auto refit = [this] {
            if (m_enabled)
                UpdateWidth();
        };
        // Setting the width fires this once more; that second pass ends the chain, since an
        // unchanged width signals nothing.
        m_ownWatch << connect(m_own, &QQuickItem::widthChanged, this, refit)
                   << connect(m_own, &QQuickItem::heightChanged, this, refit)
                   // A delegate is placed in its view after it is made; another parent, another list.
                   << connect(m_own, &QQuickItem::parentChanged, this, [this, refit] {
                          // Must come before the refit, as findReferences() keeps a list it
                          // already holds.
                          forgetList();
                          refit();
                      });
    }
    if (m_enabled)
        UpdateWidth();
}

QQuickItem *ForceUpdateChildWidth::FindVerticalList(QQuickItem *item)
{
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (up->inherits("QQuickColumn") || up->inherits("QQuickColumnLayout"))
            return up;
        // A horizontal view doesn't match, so the climb goes on to whatever holds it.
        if (up->inherits("QQuickListView") && up->property("orientation").toInt() == Qt::Vertical)
            return up;
    }
    return nullptr;
}

qreal ForceUpdateChildWidth::InnerMargins(QQuickItem *list)
{
    if (!list)
        return 0;
    // Having a leftPadding property decides which pair is read. A list with neither pair gives 0,
    // as readReal() turns an absent property into 0.
    if (list->metaObject()->indexOfProperty("leftPadding") >= 0)
        return readReal(list, "leftPadding") + readReal(list, "rightPadding");
    return readReal(list, "leftMargin") + readReal(list, "rightMargin");
}

void ForceUpdateChildWidth::forgetList()
{
    for (const auto &connection : std::as_const(m_listWatch))
        disconnect(connection);
    m_listWatch.clear();
    m_list = nullptr;
}

bool ForceUpdateChildWidth::findReferences()
{
    if (!m_own)
        m_own = qobject_cast<QQuickItem *>(parent());
    if (!m_own)
        return false;
    // The subscriptions already exist; going on would double them.
    if (m_list)
        return true;
    m_list = FindVerticalList(m_own);
    if (!m_list)
        return false;
    for (const char *name : {"width", "leftPadding", "rightPadding", "leftMargin", "rightMargin"})
        if (auto connection = watchProperty(m_list, name, this, "onListChanged()"))
            m_listWatch << connection;
    connect(m_list, &QObject::destroyed, this, [this] { m_listWatch.clear(); });
    m_own->setTransformOrigin(QQuickItem::TopLeft);
    return true;
}

void ForceUpdateChildWidth::UpdateWidth()
{
    if (!findReferences())
        return;
    // A 300-wide list with 10 of padding each side gives 280; margins wider than the list give 0.
    m_own->setWidth(qMax<qreal>(0, m_list->width() - InnerMargins(m_list)));
}
