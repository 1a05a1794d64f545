#pragma once
// The app's logging categories, one per subsystem ("quellix.<subsystem>"). The debug log is
// qCDebug/qCInfo; the debug error log is qCWarning. Secrets never reach any of them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcAccounts)
Q_DECLARE_LOGGING_CATEGORY(lcLocation)
Q_DECLARE_LOGGING_CATEGORY(lcDealerLocator)
Q_DECLARE_LOGGING_CATEGORY(lcCalculator)
Q_DECLARE_LOGGING_CATEGORY(lcServices)
Q_DECLARE_LOGGING_CATEGORY(lcColours)
Q_DECLARE_LOGGING_CATEGORY(lcLoyalty)
Q_DECLARE_LOGGING_CATEGORY(lcVisualiser)
Q_DECLARE_LOGGING_CATEGORY(lcFloodFill)
Q_DECLARE_LOGGING_CATEGORY(lcRuntimeCamera)
Q_DECLARE_LOGGING_CATEGORY(lcKeyboard)
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcCamera)
Q_DECLARE_LOGGING_CATEGORY(lcGallery)
Q_DECLARE_LOGGING_CATEGORY(lcCredentials)
