#pragma once
// The one provider of the country's administrative geography: divisions, districts, thanas
// and the two maps of which districts lie in a division and which thanas in a district.
// Each list is served from its local file while the file exists, otherwise fetched once
// from the server and stored. Pages add a handler to an event, then call the load; from
// the file the event is raised before the load returns, from the server on a later turn.
#include "location/ValueData.h"
#include "net/HttpResponseExtention.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class UIManager;

// Name to list of names, in the order entries were added. Inserting a name again replaces
// its list and keeps its place. Copies share their data (like QList), so a handler holding
// one sees exactly what the manager held when it raised the event.
class LocationMap
{
public:
    using Entry = std::pair<QString, QStringList>;

    void insert(const QString &key, const QStringList &names);
    // The list of `key`; an empty list when `key` is not in the map.
    const QStringList &value(const QString &key) const;
    bool contains(const QString &key) const { return m_index.contains(key); }
    QStringList keys() const;
    const QList<Entry> &entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool operator==(const LocationMap &other) const { return m_entries == other.m_entries; }

private:
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

// A multicast event: handlers run in the order added, one added twice runs twice.
template<class Arg>
class LocationEventList
{
public:
    using Handler = std::function<void(const Arg &locationDatas)>;

    LocationEventList &operator+=(Handler handler)
    {
        m_handlers.push_back({std::move(handler), {}, false});
        return *this;
    }
    // A handler that is skipped once `receiver` has been destroyed.
    void Add(QObject *receiver, Handler handler)
    {
        m_handlers.push_back({std::move(handler), QPointer<QObject>(receiver), true});
    }
    void Invoke(const Arg &locationDatas) const
    {
        const auto handlers = m_handlers; // handlers added while raising run from the next raise
        for (const auto &h : handlers)
            if (h.fn && (!h.bound || h.receiver))
                h.fn(locationDatas);
    }
    int count() const { return int(m_handlers.size()); }

private:
    struct Slot
    {
        Handler fn;
        QPointer<QObject> receiver;
        bool bound;
    };
    std::vector<Slot> m_handlers;
};

class LocationDataManager : public QObject
{
    Q_OBJECT

public:
    using LocationDataEvent = LocationEventList<QList<ValueData>>;
    using LocationDataMapEvent = LocationEventList<LocationMap>;

    // `hub` gives the endpoint table, the loading panel and the message box.
    explicit LocationDataManager(UIManager *hub, QObject *parent = nullptr);

    // Held data: replaced wholesale by each load, never edited in place.
    QList<ValueData> Division;
    QList<ValueData> Districts;
    QList<ValueData> Thanas;
    LocationMap DivisionWithDistrict;
    LocationMap DistrictWithThana;

    LocationDataEvent OnGetDivision;
    LocationDataEvent OnGetDistricts;
    LocationDataEvent OnGetThanas;
    LocationDataMapEvent OnDivisionDistrictMap;
    LocationDataMapEvent OnDistrictThanaMap;

    void GetDivisionData();
    void GetDistrictData();
    void GetThanaData();
    void GetDivisionDistrictData();
    void GetDistrictThanaData();

    // Response handlers of the manager's own requests.
    void SetDivisionData(const HttpResponse &response);
    void SetDistrictData(const HttpResponse &response);
    void SetThanaData(const HttpResponse &response);
    void SetDivisionDistrictData(const HttpResponse &response);
    void SetDistrictThanaData(const HttpResponse &response);

    // The first entry of `list` whose text is exactly `text`; null when there is none.
    static const ValueData *FindByText(const QList<ValueData> &list, const QString &text);

    // Failure texts of the loads.
    static QString DivisionsFailedMessage(int status);
    static QString DistrictsFailedMessage(int status);
    static QString ThanasFailedMessage(int status);
    static QString MapFailedMessage(int status);

private:
    using Handler = void (LocationDataManager::*)(const HttpResponse &);
    void loadList(const QString &path, const QString &endpoint, QList<ValueData> &field,
                  const LocationDataEvent &event, Handler handler);
    void loadMap(const QString &path, const QString &endpoint, LocationMap &field,
                 const LocationDataMapEvent &event, Handler handler);
    void fetch(const QString &endpoint, Handler handler);
    void setList(const HttpResponse &response, const QString &path, QList<ValueData> &field,
                 const LocationDataEvent &event, const QString &failure);
    template<class Parent, class Child>
    void setMap(const HttpResponse &response, const QString &path, LocationMap &field,
                const LocationDataMapEvent &event, std::vector<Child> Parent::*children);
    void showLoading(bool on) const;
    void showMessage(const QString &text) const;

    UIManager *m_hub;
};
