#pragma once
// The signed-in user's complaints with the answers Tovira's staff gave, newest first, on the
// complaint page each time it is shown.
#include "net/Records.h"

#include <QObject>
#include <QString>
#include <QVariantList>

class UIManager;
struct HttpResponse;

struct ComplaintRecord
{
    qint64 id = 0;
    QString complainTypeName;
    QString complainDetails;
    // OPEN, ANSWERED or CLOSED.
    QString status;
    QString answer;
    QString created;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("complainTypeName", self.complainTypeName);
        field("complainDetails", self.complainDetails);
        field("status", self.status);
        field("answer", self.answer);
        field("created", self.created);
    }
};

class ComplaintAnswers : public QObject
{
    Q_OBJECT
    // Each entry: type, details, status, answer, date (the day the complaint was filed).
    Q_PROPERTY(QVariantList complaints READ complaints NOTIFY complaintsChanged)

public:
    explicit ComplaintAnswers(UIManager *hub, QObject *parent = nullptr);

    QVariantList complaints() const { return m_complaints; }

    // Each time the complaint page is shown; guests have no complaints to see.
    Q_INVOKABLE void GetComplaints();
    void SetComplaints(const HttpResponse &response);

signals:
    void complaintsChanged();

private:
    UIManager *m_hub;
    QVariantList m_complaints;
    int m_serial = 0;
};
