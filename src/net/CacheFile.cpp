/*
 * Reads and writes JSON files for the cache-first rule. Load asks Read, which builds on ReadBytes,
 * and falls back to the fetch callback when no usable value comes back; Write replaces a file as a
 * whole.
 */
#include "net/CacheFile.h"
#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>


namespace CacheFile {

std::optional<QByteArray> ReadBytes(const QString &path)
{
    QFile file(path);
    // A missing file is the normal first-run case and stays out of the log; only a failed open is
    // reported.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcNet) << "cache: cannot read" << path << file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

std::optional<json> Read(const QString &path)
{
    const auto bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    auto value = Records::Parse(*bytes);
    if (!value || value->is_null()) {
        qCWarning(lcNet) << "cache: ignoring unreadable" << path;
        return std::nullopt;
    }
    return value;
}

bool Write(const QString &path, const json &value, bool createFolder)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (createFolder)
        QDir().mkpath(folder);
    // Also catches a mkpath that failed just above, whose result is not looked at.
    if (!QFileInfo(folder).isDir()) {
        qCDebug(lcNet) << "cache: not stored, no folder" << folder;
        return false;
    }
    // The text goes to a temporary file that commit() renames over the old one. Any earlier return
    // discards it, so the previous cache file survives a failed write.
    QSaveFile file(path);
    const std::string text = value.dump();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        qCWarning(lcNet) << "cache: cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

void ReportWrongShape(const QString &path)
{
    qCWarning(lcNet) << "cache: ignoring a file that is corrupt or of the wrong shape:" << path;
}

bool Load(const QString &path, const std::function<void(const json &)> &use, const std::function<void()> &fetch)
{
    // Exactly one of the two callbacks runs, before Load returns.
    if (auto cached = Read(path)) {
        use(*cached);
        return true;
    }
    fetch();
    return false;
}

} // namespace CacheFile
