/*
 * Turns a failed request into a text entry and appends it to the log file. Trouble while logging
 * goes to the debug log and never back to the caller.
 */
#include "net/ErrorLogger.h"
#include "platform/Logging.h"

#include "net/FilePaths.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>


QString ErrorLogModel::ToString(const QDateTime &time) const
{
    return QStringLiteral("\n\n") + time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\n')
        + ErrorType + QLatin1Char('\n') + ErrorDetails;
}

ErrorLogger::~ErrorLogger()
{
    // A logger started later may have taken over Instance; destroying the older one must not
    // unregister it.
    if (Instance == this)
        Instance = nullptr;
}

void ErrorLogger::LogError(const ErrorLogModel &errorLog)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(FilePaths::DevData))
        qCWarning(lcNet) << "error log: cannot create" << FilePaths::DevData;
    SaveInText(errorLog);
}

void ErrorLogger::SaveInText(const ErrorLogModel &errorLog)
{
    QFile file(FilePaths::ErrorLogText);
    // Converted first because write() counts bytes, not characters.
    const QByteArray text = errorLog.ToString().toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size())
        qCWarning(lcNet) << "error log: entry lost:" << file.errorString();
}

QDateTime ErrorLogModel::LogTime() const
{
    return platform::Clock::wallTime();
}
