#pragma once
// Fills one accordion group with the questions of its endpoint, each time its page is shown.
// Every question gets its own Id, so opening one closes the others.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QString>

class UIManager;
class AccordionGroup;
struct HttpResponse;

class FAQLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *AccordionGroup READ groupObject CONSTANT)
    Q_PROPERTY(ui::ItemList *entries READ entries CONSTANT)
    QX_CONSTANT(ui::ListLoad, faqLoad)

public:
    FAQLoader(UIManager *hub, const QString &name, QObject *parent = nullptr);

    // The path of the question list below baseURL.
    QString EndPoint;
    ::AccordionGroup *AccordionGroup = nullptr;

    // Each time the loader's page is shown.
    Q_INVOKABLE void GetFAQs();
    void SetFAQs(const HttpResponse &response);

    QObject *groupObject() const;
    ui::ItemList *entries() const;

private:
    UIManager *m_hub;
    // Only the latest request fills the group.
    int m_serial = 0;
};
