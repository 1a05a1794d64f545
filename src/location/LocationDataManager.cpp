/*
 * Provides divisions, districts, thanas and the two parent-to-child name maps, from local files
 * where possible and otherwise from the server. Each public load names a file, an endpoint, a held
 * field, an event and a response handler, and passes them to one shared template. A file hit sets
 * the field and raises the event at once; a miss sends a request whose handler goes through
 * setList or setMap. Those read the answer, replace the field, raise the event and write the file
 * for the next load. The file path also identifies the load to repeat after a failure.
 */
#include "location/LocationDataManager.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"
#include "net/ReadData.h"

#include <QLoggingCategory>
#include <algorithm>

// ---- LocationMap -------------------------------------------------------------------------

void LocationMap::insert(const QString &key, const QStringList &names)
{
    // The index holds positions in the entry list, which stay valid because entries are never
    // removed or reordered. Adding A, B and then A again leaves A at 0 and B at 1, with only A's
    // list replaced.
    if (auto it = m_index.constFind(key); it != m_index.constEnd()) {
        m_entries[*it].second = names;
        return;
    }
    // The size before the append is the position the new entry will get, so the index has to be
    // filled first.
    m_index.insert(key, m_entries.size());
    m_entries.append({key, names});
}

const QStringList &LocationMap::value(const QString &key) const
{
    // A static list, because the method returns a reference that must outlive the call. A
    // reference to a found list lasts only as long as the map is not changed.
    static const QStringList none;
    auto it = m_index.constFind(key);
    return it == m_index.constEnd() ? none : m_entries.at(*it).second;
}

QStringList LocationMap::keys() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry &e : m_entries)
        result.append(e.first);
    return result;
}

namespace Records {

template<>
bool Assign<LocationMap>(const json &j, LocationMap &target)
{
    if (!j.is_object())
        return false;
    // Built aside and moved over at the end, so a false return leaves the target as it was.
    LocationMap map;
    for (const auto &[key, names] : j.items()) {
        // Every name must be a string: a list with anything else is no map of names.
        if (!names.is_array() || !std::all_of(names.begin(), names.end(), [](const json &n) { return n.is_string(); }))
            return false;
        QStringList list;
        Assign(names, list);
        map.insert(QString::fromStdString(key), list);
    }
    target = std::move(map);
    return true;
}

template<>
json ToJson<LocationMap>(const LocationMap &map)
{
    json o = json::object();
    for (const auto &[key, names] : map.entries())
        o[key.toStdString()] = ToJson(names);
    return o;
}

} // namespace Records

// ---- manager -----------------------------------------------------------------------------

namespace {
// Lists are held as QList (what the events hand out) and stored as records.
using StoredList = std::vector<ValueData>;
// The two overloads let the load template convert either stored shape with the same call: a list
// is copied into a QList, a map passes through by reference.
QList<ValueData> held(const StoredList &list) { return QList<ValueData>(list.begin(), list.end()); }
const LocationMap &held(const LocationMap &map) { return map; }
} // namespace

LocationDataManager::LocationDataManager(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub) {}

const AuthenticationManager &LocationDataManager::endpoints() const
{
    return *m_hub->authenticationManager;
}

void LocationDataManager::GetDivisionData()
{
    load<StoredList>(FilePaths::ToviraDivisionJSON, endpoints().divisionURLExt, Division, OnGetDivision,
         &LocationDataManager::SetDivisionData);
}

void LocationDataManager::GetDistrictData()
{
    load<StoredList>(FilePaths::ToviraDistrictJSON, endpoints().districtURLExt, Districts, OnGetDistricts,
         &LocationDataManager::SetDistrictData);
}

void LocationDataManager::GetThanaData()
{
    load<StoredList>(FilePaths::ToviraThanaJSON, endpoints().thanaURLExt, Thanas, OnGetThanas, &LocationDataManager::SetThanaData);
}

void LocationDataManager::GetDivisionDistrictData()
{
    load<LocationMap>(FilePaths::ToviraDistrictDivisionJSON, endpoints().DivisionDistrictExt, DivisionWithDistrict,
         OnDivisionDistrictMap, &LocationDataManager::SetDivisionDistrictData);
}

void LocationDataManager::GetDistrictThanaData()
{
    load<LocationMap>(FilePaths::ToviraDistrictThanaJSON, endpoints().DistrictThanaExt, DistrictWithThana, OnDistrictThanaMap,
         &LocationDataManager::SetDistrictThanaData);
}

// The cache-first rule: the file while it holds data of the right shape, otherwise the server.
template<class Stored, class Held, class Event>
void LocationDataManager::load(const QString &path, const QString &endpoint, Held &field, const Event &event,
                               Handler handler)
{
    // A cached empty list would leave nothing to choose for good: it counts as missing.
    const auto cached = CacheFile::ReadRecord<Stored>(path);
    // The two types name their emptiness test differently, and if constexpr compiles only the one
    // that fits. A missing file leaves this false, so the condition below has to test for the
    // record as well.
    const bool empty = [&] {
        if constexpr (std::is_same_v<Stored, LocationMap>)
            return cached && cached->isEmpty();
        else
            return cached && cached->empty();
    }();
    if (cached && !empty) {
        // The field is set before the event, so a handler that reads the manager's fields finds
        // the new data. Handlers get a separate copy, which stays the same even if one of them
        // starts a load that replaces the field.
        field = held(*cached);
        const Held raised = field;
        event.Invoke(raised);
        return;
    }
    auto *helper = new EventDrivenHelper<ValueData>(endpoints().baseURL, endpoint, this);
    helper->OnGetRequestComplete += [this, handler](const HttpResponse &response) { (this->*handler)(response); };
    m_hub->ShowLoadingPanel(true);
    helper->Get();
}

void LocationDataManager::SetDivisionData(const HttpResponse &response)
{
    // Path, field and event have to be the ones GetDivisionData uses. With another path, the
    // answer would be stored where that load does not look, and the retry would repeat a different
    // load.
    setList(response, FilePaths::ToviraDivisionJSON, Division, OnGetDivision, DivisionsFailedMessage(response.StatusCode));
}

void LocationDataManager::SetDistrictData(const HttpResponse &response)
{
    setList(response, FilePaths::ToviraDistrictJSON, Districts, OnGetDistricts, DistrictsFailedMessage(response.StatusCode));
}

void LocationDataManager::SetThanaData(const HttpResponse &response)
{
    setList(response, FilePaths::ToviraThanaJSON, Thanas, OnGetThanas, ThanasFailedMessage(response.StatusCode));
}

void LocationDataManager::SetDivisionDistrictData(const HttpResponse &response)
{
    setMap(response, FilePaths::ToviraDistrictDivisionJSON, DivisionWithDistrict, OnDivisionDistrictMap,
           &DivisionClass::districts);
}

void LocationDataManager::SetDistrictThanaData(const HttpResponse &response)
{
    setMap(response, FilePaths::ToviraDistrictThanaJSON, DistrictWithThana, OnDistrictThanaMap, &DistrictClass::thanas);
}

void LocationDataManager::setList(const HttpResponse &response, const QString &path, QList<ValueData> &field,
                                  const LocationDataEvent &event, const QString &failure)
{
    // Comes before the outcome is examined, so that the early returns also end the loading panel.
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<ValueData>>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        ShowRequestFailure(response, retryOf(path), failure, true);
        return;
    }
    if (!answer.received()) {
        // Nothing usable: the held list stays, and no file is written so the next load asks again.
        qCWarning(lcLocation) << "a location answer without a readable list; keeping what is held" << path;
        return;
    }
    StoredList sorted = answer.data;
    // Orders by id, and records with equal ids keep the order of the answer: ids 3, 1, 2 become 1,
    // 2, 3. The sorted list is also what gets written, so a later load from the file gives the
    // same order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    field = held(sorted);
    const QList<ValueData> raised = field;
    event.Invoke(raised);
    // A received empty list is written too, but load treats an empty file as missing and asks the
    // server again.
    CacheFile::WriteRecord(path, sorted);
}

template<class Parent, class Child>
void LocationDataManager::setMap(const HttpResponse &response, const QString &path, LocationMap &field,
                                 const LocationDataMapEvent &event, std::vector<Child> Parent::*children)
{
    m_hub->ShowLoadingPanel(false);
    const auto answer = ReadData<std::vector<Parent>>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        ShowRequestFailure(response, retryOf(path), MapFailedMessage(response.StatusCode), true);
        return;
    }
    if constexpr (std::is_same_v<Parent, DistrictClass>)
        qCDebug(lcLocation) << "Success";
    if (!answer.received()) {
        qCWarning(lcLocation) << "a location map answer without a readable list; keeping what is held" << path;
        return;
    }
    // The map links names, not ids. A parent without children still gets an entry with an empty
    // list, so contains() tells it from an unknown name. If two parents share a name, the later
    // one's list replaces the earlier one's.
    LocationMap map;
    for (const Parent &parent : answer.data) {
        QStringList names;
        for (const Child &child : parent.*children)
            names.append(child.name);
        map.insert(parent.name, names);
    }
    field = map;
    event.Invoke(map);
    CacheFile::WriteRecord(path, map);
}

// Finds the load by comparing the path with the five file paths, so a new kind of data needs its
// own row here. The returned function runs the whole load again, file first and then server.
std::function<void()> LocationDataManager::retryOf(const QString &path)
{
    const std::pair<const QString *, void (LocationDataManager::*)()> loads[] = {
        {&FilePaths::ToviraDivisionJSON, &LocationDataManager::GetDivisionData},
        {&FilePaths::ToviraDistrictJSON, &LocationDataManager::GetDistrictData},
        {&FilePaths::ToviraThanaJSON, &LocationDataManager::GetThanaData},
        {&FilePaths::ToviraDistrictDivisionJSON, &LocationDataManager::GetDivisionDistrictData},
        {&FilePaths::ToviraDistrictThanaJSON, &LocationDataManager::GetDistrictThanaData}};
    for (const auto &entry : loads)
        if (*entry.first == path)
            return [this, load = entry.second] { (this->*load)(); };
    // An unknown path gives an empty function, which must not be called.
    return {};
}

QString LocationDataManager::DivisionsFailedMessage(int status)
{
    // The literal is also the key under which its translation is looked up, so changing even a
    // space or a tag separates it from existing translations. The status, such as 500, takes the
    // place of %1.
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error! Failed to Retrieve <color=yellow>Divisions</color> \nError Code: <color=red>%1</color>"),
                       {ui::plain(QString::number(status))});
}

QString LocationDataManager::DistrictsFailedMessage(int status)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error! Failed to Retrieve <color=yellow>Districts</color> \nError Code: <color=red>%1</color>"),
                       {ui::plain(QString::number(status))});
}

QString LocationDataManager::ThanasFailedMessage(int status)
{
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error! Failed to retrieve <color=yellow>Thanas</color>  \nError Code: <color=red>%1</color>"),
                       {ui::plain(QString::number(status))});
}

QString LocationDataManager::MapFailedMessage(int status)
{
    // Both maps share this general text, which does not say which of them failed.
    return HttpResponseExtention::ServerErrorMessage(status);
}
