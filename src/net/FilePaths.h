#pragma once
// Every file and folder the app keeps, below its persistent data folder.
#include <QString>

class FilePaths
{
public:
    // Computes the table once. An empty base means the platform's app data folder;
    // tests pass a temporary folder.
    static void Init(const QString &base = {});

    static inline QString basePath;
    static inline QString leadFolder;
    static inline QString OfflineData;
    static inline QString Ads;
    static inline QString DevData;
    static inline QString ToviraColorCodesJSON;
    static inline QString ToviraDistrictJSON;
    static inline QString ToviraDivisionJSON;
    static inline QString ToviraThanaJSON;
    static inline QString ToviraDistrictThanaJSON;
    static inline QString ToviraDistrictDivisionJSON;
    static inline QString ToviraComplainTypesJSON;
    static inline QString ToviraPaintCalculatorSurfaceTypesJSON;
    static inline QString ToviraPaintCalculatorPackageTypesJSON;
    static inline QString ToviraPaintCalculatorSurfaceConditionJSON;
    static inline QString ErrorLogText;
};
