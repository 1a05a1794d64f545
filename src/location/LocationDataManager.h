#pragma once
// The one provider of the country's administrative geography: divisions, districts, thanas
// and the two maps of which districts lie in a division and which thanas in a district.
// Each list is served from its local file while the file exists, otherwise fetched once
// from the server and stored. Pages add a handler to an event, then call the load; from
// the file the event is raised before the load returns, from the server on a later turn.
#include "location/ValueData.h"
#include "net/HttpResponseExtention.h"
#include "platform/EventList.h"
#include "platform/FindByText.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class UIManager;
class AuthenticationManager;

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

// The map files and answers travel as one JSON object of name -> array of names.
namespace Records {
template<>
bool Assign<LocationMap>(const json &j, LocationMap &target);
template<>
json ToJson<LocationMap>(const LocationMap &map);
} // namespace Records

class LocationDataManager : public QObject
{
    Q_OBJECT

public:
    using LocationDataEvent = EventList<QList<ValueData>>;
    using LocationDataMapEvent = EventList<LocationMap>;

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
    static const ValueData *FindByText(const QList<ValueData> &list, const QString &text)
    {
        return ::FindByText(list, text);
    }

    // Failure texts of the loads.
    static QString DivisionsFailedMessage(int status);
    static QString DistrictsFailedMessage(int status);
    static QString ThanasFailedMessage(int status);
    static QString MapFailedMessage(int status);

private:
    using Handler = void (LocationDataManager::*)(const HttpResponse &);
    template<class Stored, class Held, class Event>
    void load(const QString &path, const QString &endpoint, Held &field, const Event &event, Handler handler);
    void setList(const HttpResponse &response, const QString &path, QList<ValueData> &field,
                 const LocationDataEvent &event, const QString &failure);
    template<class Parent, class Child>
    void setMap(const HttpResponse &response, const QString &path, LocationMap &field,
                const LocationDataMapEvent &event, std::vector<Child> Parent::*children);
    const AuthenticationManager &endpoints() const;
    // The load that fills the list kept in `path`, for "Try again".
    std::function<void()> retryOf(const QString &path);

    UIManager *m_hub;
};
