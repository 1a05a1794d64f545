#pragma once
// The signed-in user's complaints with the answers Tovira's staff gave, newest first, on the
// complaint page each time it is shown: the first page, then the next ones as the page is
// scrolled to its end.
#include "net/Records.h"

#include <QObject>
#include <QString>
#include <QList>
#include <QVariantList>
#include <QVariantMap>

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

    // Each time the complaint page is shown: the first page; guests have no complaints to see.
    Q_INVOKABLE void GetComplaints();
    void SetComplaints(const HttpResponse &response);
    // The page was scrolled to its end: the next page, if the last one was full and the first
    // page is not being read again.
    Q_INVOKABLE void LoadMoreComplaints();

    // Complaints asked for at a time.
    static constexpr int kComplaintsPerPage = 20;

signals:
    void complaintsChanged();

private:
    void AddMoreComplaints(const HttpResponse &response);
    QString PageUri(int page) const;
    static QVariantMap Entry(const ComplaintRecord &c);

    UIManager *m_hub;
    QVariantList m_complaints;
    QList<qint64> m_ids; // of the complaints shown, to drop the repeats of a server without pages
    int m_serial = 0;
    int m_pages = 0; // pages shown since the first
    bool m_morePages = false;
    bool m_loadingFirst = false;
    bool m_loadingMore = false;
};
