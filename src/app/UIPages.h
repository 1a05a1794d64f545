#pragma once
// One full-screen page: its header text, its appear/closed events, its back-action override
// and the flag that protects it against leaving by the back action.
#include "platform/ui/Property.h"
#include "platform/ui/Translation.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>
#include <functional>

class UIPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page registry")
    QX_SHOWN_PROPERTY(QString, HeaderText, setHeaderText)
    QX_PROPERTY(bool, blockBackButtonAction, setBlockBackButtonAction)
    // UI description: the page's QML file and whether the common home button shows on it.
    QX_PROPERTY(QUrl, source, setSource)
    QX_PROPERTY(bool, showHomeButton, setShowHomeButton)
    Q_PROPERTY(bool active READ CheckVisibilityStatus NOTIFY activeChanged)
    Q_PROPERTY(QString name READ objectName CONSTANT)

public:
    // Sends the page-view event; installed by the analytics wiring.
    static inline std::function<void(const QString &pageName)> pageViewed;
    // Asked first when the back action would leave the page; true when the page took the action
    // itself (for example to ask before unsaved work is thrown away).
    std::function<bool()> interceptBack;

    explicit UIPages(const QString &name, QObject *parent = nullptr) : QObject(parent)
    {
        setObjectName(name);
        m_showHomeButton = true;
    }

    void ShowPage();
    void HidePage();
    bool CheckVisibilityStatus() const { return m_active; }

signals:
    void OnPageAppear();
    void OnPageClosed();
    // Extra action of the back action when the back stack is empty.
    void backButtonFunction();
    void activeChanged();

private:
    bool m_active = false;
};
