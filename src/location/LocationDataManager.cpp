#include "location/LocationDataManager.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "net/CacheFile.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QLoggingCategory>
#include <algorithm>
#include <optional>


// ---- LocationMap -------------------------------------------------------------------------

void LocationMap::insert(const QString &key, const QStringList &names)
{
    if (auto it = m_index.constFind(key); it != m_index.constEnd()) {
        m_entries[*it].second = names;
        return;
    }
    m_index.insert(key, m_entries.size());
    m_entries.append({key, names});
}

const QStringList &LocationMap::value(const QString &key) const
{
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

// ---- files -------------------------------------------------------------------------------

namespace {

using json = Records::json;

std::optional<QList<ValueData>> listFromJson(const json &j)
{
    std::vector<ValueData> items;
    if (!j.is_array() || !Records::Read(j, items))
        return std::nullopt;
    return QList<ValueData>(items.begin(), items.end());
}

json listToJson(const QList<ValueData> &list)
{
    json a = json::array();
    for (const ValueData &v : list)
        a.push_back(Records::ToJson(v));
    return a;
}

std::optional<LocationMap> mapFromJson(const json &j)
{
    if (!j.is_object())
        return std::nullopt;
    LocationMap map;
    for (const auto &[key, names] : j.items()) {
        QStringList list;
        if (!names.is_array() || !Records::Read(names, list))
            return std::nullopt;
        map.insert(QString::fromStdString(key), list);
    }
    return map;
}

json mapToJson(const LocationMap &map)
{
    json o = json::object();
    for (const auto &[key, names] : map.entries())
        o[key.toStdString()] = Records::ToJson(names);
    return o;
}

} // namespace

// ---- manager -----------------------------------------------------------------------------

LocationDataManager::LocationDataManager(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub) {}

void LocationDataManager::GetDivisionData()
{
    loadList(FilePaths::ToviraDivisionJSON, m_hub->authenticationManager->divisionURLExt, Division, OnGetDivision,
             &LocationDataManager::SetDivisionData);
}

void LocationDataManager::GetDistrictData()
{
    loadList(FilePaths::ToviraDistrictJSON, m_hub->authenticationManager->districtURLExt, Districts, OnGetDistricts,
             &LocationDataManager::SetDistrictData);
}

void LocationDataManager::GetThanaData()
{
    loadList(FilePaths::ToviraThanaJSON, m_hub->authenticationManager->thanaURLExt, Thanas, OnGetThanas,
             &LocationDataManager::SetThanaData);
}

void LocationDataManager::GetDivisionDistrictData()
{
    loadMap(FilePaths::ToviraDistrictDivisionJSON, m_hub->authenticationManager->DivisionDistrictExt,
            DivisionWithDistrict, OnDivisionDistrictMap, &LocationDataManager::SetDivisionDistrictData);
}

void LocationDataManager::GetDistrictThanaData()
{
    loadMap(FilePaths::ToviraDistrictThanaJSON, m_hub->authenticationManager->DistrictThanaExt, DistrictWithThana,
            OnDistrictThanaMap, &LocationDataManager::SetDistrictThanaData);
}

void LocationDataManager::loadList(const QString &path, const QString &endpoint, QList<ValueData> &field,
                                   const LocationDataEvent &event, Handler handler)
{
    if (auto cached = CacheFile::Read(path)) {
        if (auto list = listFromJson(*cached)) {
            field = *list;
            const QList<ValueData> raised = field;
            event.Invoke(raised);
            return;
        }
        qCWarning(lcLocation) << "ignoring a location file of the wrong shape:" << path;
    }
    fetch(endpoint, handler);
}

void LocationDataManager::loadMap(const QString &path, const QString &endpoint, LocationMap &field,
                                  const LocationDataMapEvent &event, Handler handler)
{
    if (auto cached = CacheFile::Read(path)) {
        if (auto map = mapFromJson(*cached)) {
            field = *map;
            const LocationMap raised = field;
            event.Invoke(raised);
            return;
        }
        qCWarning(lcLocation) << "ignoring a location file of the wrong shape:" << path;
    }
    fetch(endpoint, handler);
}

void LocationDataManager::fetch(const QString &endpoint, Handler handler)
{
    auto *helper = new EventDrivenHelper<ValueData>(m_hub->authenticationManager->baseURL, endpoint, this);
    helper->OnGetRequestComplete += [this, handler](const HttpResponse &response) { (this->*handler)(response); };
    showLoading(true);
    helper->Get();
}

void LocationDataManager::SetDivisionData(const HttpResponse &response)
{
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
    showLoading(false);
    if (!response.IsSuccessStatusCode()) {
        showMessage(failure);
        return;
    }
    const auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<std::vector<ValueData>>>(response);
    if (!envelope || !envelope->data) {
        // Nothing usable: the held list stays, and no file is written so the next load asks again.
        qCWarning(lcLocation) << "a location answer without a list; keeping what is held";
        return;
    }
    QList<ValueData> sorted(envelope->data->begin(), envelope->data->end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ValueData &a, const ValueData &b) { return a.value < b.value; });
    field = sorted;
    event.Invoke(sorted);
    CacheFile::Write(path, listToJson(sorted));
}

template<class Parent, class Child>
void LocationDataManager::setMap(const HttpResponse &response, const QString &path, LocationMap &field,
                                 const LocationDataMapEvent &event, std::vector<Child> Parent::*children)
{
    showLoading(false);
    if (!response.IsSuccessStatusCode()) {
        showMessage(MapFailedMessage(response.StatusCode));
        return;
    }
    if constexpr (std::is_same_v<Parent, DistrictClass>)
        qCDebug(lcLocation) << "Success";
    const auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<std::vector<Parent>>>(response);
    if (!envelope || !envelope->data) {
        qCWarning(lcLocation) << "a location map answer without a list; keeping what is held";
        return;
    }
    LocationMap map;
    for (const Parent &parent : *envelope->data) {
        QStringList names;
        for (const Child &child : parent.*children)
            names.append(child.name);
        map.insert(parent.name, names);
    }
    field = map;
    event.Invoke(map);
    CacheFile::Write(path, mapToJson(map));
}

const ValueData *LocationDataManager::FindByText(const QList<ValueData> &list, const QString &text)
{
    for (const ValueData &v : list)
        if (v.text == text)
            return &v;
    return nullptr;
}

QString LocationDataManager::DivisionsFailedMessage(int status)
{
    return QStringLiteral("Critical Server Error! Failed to Retrieve <color=yellow>Divisions</color> \nError Code: <color=red>")
        + QString::number(status) + QStringLiteral("</color>");
}

QString LocationDataManager::DistrictsFailedMessage(int status)
{
    return QStringLiteral("Critical Server Error! Failed to Retrieve <color=yellow>Districts</color> \nError Code: <color=red>")
        + QString::number(status) + QStringLiteral("</color>");
}

QString LocationDataManager::ThanasFailedMessage(int status)
{
    return QStringLiteral("Critical Server Error! Failed to retrieve <color=yellow>Thanas</color>  \nError Code: <color=red>")
        + QString::number(status) + QStringLiteral("</color>");
}

QString LocationDataManager::MapFailedMessage(int status)
{
    return HttpResponseExtention::ServerErrorMessage(status);
}

void LocationDataManager::showLoading(bool on) const
{
    if (m_hub)
        m_hub->ShowLoadingPanel(on);
}

void LocationDataManager::showMessage(const QString &text) const
{
    if (MessageBoxController::instance)
        MessageBoxController::instance->Show(text);
}
