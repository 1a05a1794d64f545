#pragma once
// The configuration of the UI description (config/app.json): server addresses, endpoint
// paths, headers, links, the page table and tuning values. Each component reads its own
// object, keyed by the component's name.
#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

class AppConfig
{
public:
    using json = nlohmann::ordered_json;

    // The built-in configuration, replaced by `path` when one is given.
    // Sets `error` (and falls back to the built-in one) when that file is unusable.
    static AppConfig Load(const QString &path, QString *error = nullptr);
    static AppConfig FromJson(json root) { AppConfig c; c.m_root = std::move(root); return c; }
    // The file named by --config, else by TOVIRA_CONFIG, else empty.
    static QString PathFromArguments(const QStringList &arguments);

    const json &root() const { return m_root; }
    // The object of one component; an empty object when missing.
    const json &section(const char *name) const;

    // Reads a string member of `object` into `target` when present.
    static void Read(const json &object, const char *key, QString &target);
    static void Read(const json &object, const char *key, bool &target);
    static void Read(const json &object, const char *key, double &target);

private:
    json m_root = json::object();
};
