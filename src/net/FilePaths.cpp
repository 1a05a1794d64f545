/*
 * Fills the static path table from one base folder; it only builds strings and creates no folder
 * or file.
 */
#include "net/FilePaths.h"

#include <QDir>
#include <QStandardPaths>

void FilePaths::Init(const QString &base)
{
    // The platform location depends on the application's name and organisation, so with an empty
    // base those must be set before this call.
    basePath = base.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : base;
    auto join = [](const QString &parent, const char *name) {
        return QDir(parent).filePath(QString::fromLatin1(name));
    };
    // Folders are assigned before the files that build on them: with base "/tmp/t", OfflineData
    // becomes "/tmp/t/Data" and the districts file "/tmp/t/Data/Districts.json".
    leadFolder = join(basePath, "Services");
    OfflineData = join(basePath, "Data");
    Ads = join(basePath, "ads");
    DevData = join(basePath, "Developer");
    ToviraColorCodesJSON = join(OfflineData, "ColorCodes.json");
    ToviraDistrictJSON = join(OfflineData, "Districts.json");
    ToviraDivisionJSON = join(OfflineData, "Divisions.json");
    ToviraThanaJSON = join(OfflineData, "Thanas.json");
    ToviraDistrictThanaJSON = join(OfflineData, "DistrictThanaMap.json");
    ToviraDistrictDivisionJSON = join(OfflineData, "DistrictDivisionMap.json");
    ToviraComplainTypesJSON = join(OfflineData, "complaintTypes.json");
    ToviraPaintCalculatorSurfaceTypesJSON = join(OfflineData, "surfaceTypes.json");
    ToviraPaintCalculatorPackageTypesJSON = join(OfflineData, "packageTypes.json");
    ToviraPaintCalculatorSurfaceConditionJSON = join(OfflineData, "surfaceConditions.json");
    ErrorLogText = join(DevData, "errorLog.txt");
}
