// The app's own files with any content: each input is written as every location cache file and
// read back through the loads that serve them (a bad file counts as missing), and read as the
// configuration file of the UI description.
#include "AppFixture.h"
#include "location/LocationDataManager.h"
#include "net/FilePaths.h"
#include "platform/AppConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdint>
#include <memory>

namespace {

// Never destroyed: the app's statics may be gone by the time exit handlers would run.
QGuiApplication *g_qt = nullptr;
AppFixture *g_app = nullptr;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_qt = new QGuiApplication(*argc, *argv);
    AppConfig::json root = AppFixture::offlineConfig().root();
    root["AuthenticationManager"]["baseURL"] = "http://127.0.0.1:9/api";
    g_app = new AppFixture(AppConfig::FromJson(root));
    g_app->start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    LocationDataManager *location = g_app->app->locationDataManager;
    for (const QString *path : {&FilePaths::ToviraDivisionJSON, &FilePaths::ToviraDistrictJSON,
                                &FilePaths::ToviraThanaJSON, &FilePaths::ToviraDistrictDivisionJSON,
                                &FilePaths::ToviraDistrictThanaJSON})
        writeFile(*path, bytes);
    location->GetDivisionData();
    location->GetDistrictData();
    location->GetThanaData();
    location->GetDivisionDistrictData();
    location->GetDistrictThanaData();

    const QString config = g_app->dataDir.filePath(QStringLiteral("fuzz-config.json"));
    writeFile(config, bytes);
    QString error;
    AppConfig loaded = AppConfig::Load(config, &error);
    Q_UNUSED(loaded)
    QCoreApplication::processEvents();
    g_app->clock.advance(0.05);
    return 0;
}
