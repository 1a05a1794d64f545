#pragma once
// The developers' plain-text log of failed server requests.
#include <QDateTime>
#include <QObject>
#include <QString>

class ErrorLogModel
{
public:
    QString ErrorType = QStringLiteral("API");
    QString ErrorDetails;

    // The current local date and time, read once when the entry becomes text.
    QDateTime LogTime() const;
    QString ToString() const { return ToString(LogTime()); }
    // "\n\n" + time + "\n" + type + "\n" + details.
    QString ToString(const QDateTime &time) const;
};

class ErrorLogger : public QObject
{
    Q_OBJECT

public:
    static inline ErrorLogger *Instance = nullptr;

    explicit ErrorLogger(QObject *parent = nullptr) : QObject(parent) {}
    ~ErrorLogger() override;
    // Registers this logger (no duplicate check).
    void Start() { Instance = this; }

    // Makes the log folder when it is missing, then appends the entry.
    void LogError(const ErrorLogModel &errorLog);
    // Appends the entry text in one write; a failure is reported to the debug error log only.
    void SaveInText(const ErrorLogModel &errorLog);
};
