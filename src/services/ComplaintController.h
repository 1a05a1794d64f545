#pragma once
// The complaint page: a complaint type from a cache-first list, the user's text, submit.
#include "location/ValueData.h"
#include "net/Records.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>

class UIManager;
struct HttpResponse;

struct ComplainData
{
    qint32 complainType = 0;
    QString complainDetails;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("complainType", self.complainType);
        field("complainDetails", self.complainDetails);
    }
};

class ComplaintController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Dropdown, complaintTypeDropdown)
    QX_CONSTANT(ui::TextField, complaintDetailsIInput)
    QX_CONSTANT(ui::Button, SubmitButton)

public:
    explicit ComplaintController(UIManager *hub, QObject *parent = nullptr);

    QList<ValueData> complainTypes;
    bool initialized = false;

    // The longest complaint the server takes.
    static constexpr int MaxDetailsLength = 2000;

    // Each time the page is shown.
    Q_INVOKABLE void OnPageShown();
    // Another account began or the session ended: nothing of the last account stays.
    void ForgetAccount();
    void GetComplainTypeData();
    void SetComplainTypeData(const HttpResponse &response);
    Q_INVOKABLE void SendComplain();
    void SendComplainResponse(const HttpResponse &response);

private:
    void useTypes(const QList<ValueData> &types);

    UIManager *m_hub;
};
