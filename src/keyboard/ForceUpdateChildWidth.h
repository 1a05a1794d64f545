#pragma once
// Keeps the element it sits on as wide as the vertical list that holds it (a Column, a
// ColumnLayout or a vertical ListView), less the list's left and right inner margins, so a
// row spans the list whatever the list's width does. Declared inside the element:
//
//   ItemDelegate { ForceUpdateChildWidth {} ... }
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ForceUpdateChildWidth : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit ForceUpdateChildWidth(QObject *parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Fits the width; finds the element and its list first when either is missing.
    Q_INVOKABLE void UpdateWidth();

    // The nearest vertical list among the item's ancestors, or null.
    static QQuickItem *FindVerticalList(QQuickItem *item);
    // The list's left plus right inner margins (padding of a positioner, margins of a view).
    static qreal InnerMargins(QQuickItem *list);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void enabledChanged();

private slots:
    void onListChanged()
    {
        if (m_enabled)
            UpdateWidth();
    }

private:
    bool findReferences();
    void forgetList();

    bool m_enabled = true;
    bool m_complete = false;
    QPointer<QQuickItem> m_own;
    QPointer<QQuickItem> m_list;
    // The list's width and margin notifications, and the own element's size and parent ones.
    QList<QMetaObject::Connection> m_listWatch;
    QList<QMetaObject::Connection> m_ownWatch;
};
