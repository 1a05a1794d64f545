/*
 * Parses a JSON settings file into one tree and gives out its parts without failing on a missing
 * or mistyped entry. The compiled-in file is read first, and a given file, if it parses, takes its
 * place. Components then fetch their own object and copy single values over defaults they have
 * already set, so an entry of the wrong type leaves the default standing.
 */
#include "platform/AppConfig.h"
#include "platform/Logging.h"

#include "net/Records.h"

#include <QFile>
#include <QLoggingCategory>
#include <QProcessEnvironment>


namespace {
std::optional<nlohmann::ordered_json> parseFile(const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    auto value = Records::Parse(bytes);
    if (!value || !value->is_object()) {
        *why = QStringLiteral("%1 is not a JSON object (or nests too deep)").arg(path);
        return std::nullopt;
    }
    return value;
}
} // namespace

AppConfig AppConfig::Load(const QString &path, QString *error)
{
    Q_INIT_RESOURCE(config);
    AppConfig config;
    QString why;
    if (auto builtIn = parseFile(QStringLiteral(":/config/app.json"), &why))
        config.m_root = std::move(*builtIn);
    else
        qCWarning(lcApp) << "built-in configuration:" << why;
    if (!path.isEmpty()) {
        if (auto own = parseFile(path, &why)) {
            // The whole tree is replaced, not merged: a section found only in the built-in file is
            // gone after this.
            config.m_root = std::move(*own);
        } else {
            qCWarning(lcApp) << "configuration:" << why;
            if (error)
                *error = why;
        }
    }
    return config;
}

QString AppConfig::PathFromArguments(const QStringList &arguments)
{
    const int at = arguments.indexOf(QStringLiteral("--config"));
    // A trailing --config without a value falls through to the next form and then to the
    // environment.
    if (at >= 0 && at + 1 < arguments.size())
        return arguments.at(at + 1);
    for (const QString &a : arguments)
        if (a.startsWith(QLatin1String("--config=")))
            return a.mid(9);
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("TOVIRA_CONFIG"));
}

const AppConfig::json &AppConfig::section(const char *name) const
{
    // Static, so the returned reference outlives the call.
    static const json empty = json::object();
    auto it = m_root.find(name);
    return it != m_root.end() && it->is_object() ? *it : empty;
}

void AppConfig::Read(const json &object, const char *key, QString &target)
{
    auto it = object.find(key);
    if (it != object.end() && it->is_string())
        target = QString::fromStdString(it->get<std::string>());
}

void AppConfig::Read(const json &object, const char *key, bool &target)
{
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean())
        target = it->get<bool>();
}

void AppConfig::Read(const json &object, const char *key, double &target)
{
    auto it = object.find(key);
    // Integers count too: 5 is read as 5.0, while the string "5" leaves target alone.
    if (it != object.end() && it->is_number())
        target = it->get<double>();
}
