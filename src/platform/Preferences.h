#pragma once
// Persistent key-value preferences (strings and integers). Never holds a secret: passwords
// and the bearer token live in the CredentialStore.
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

namespace platform {

class Preferences
{
public:
    virtual ~Preferences() = default;
    virtual QString GetString(const QString &key, const QString &fallback = {}) const = 0;
    virtual int GetInt(const QString &key, int fallback = 0) const = 0;
    virtual void SetString(const QString &key, const QString &value) = 0;
    virtual void SetInt(const QString &key, int value) = 0;
    virtual bool HasKey(const QString &key) const = 0;
    // Writes pending changes to storage now.
    virtual void Save() = 0;
};

// QSettings: the platform's native store, or an INI file at `filePath` (tests).
class SettingsPreferences : public Preferences
{
public:
    SettingsPreferences();
    explicit SettingsPreferences(const QString &filePath);
    ~SettingsPreferences() override;

    QString GetString(const QString &key, const QString &fallback = {}) const override;
    int GetInt(const QString &key, int fallback = 0) const override;
    void SetString(const QString &key, const QString &value) override;
    void SetInt(const QString &key, int value) override;
    bool HasKey(const QString &key) const override;
    void Save() override;
    QString fileName() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

// Kept in memory for one run; the app's fallback when no store is given.
class MemoryPreferences : public Preferences
{
public:
    QString GetString(const QString &key, const QString &fallback = {}) const override
    {
        return m_values.contains(key) ? m_values.value(key).toString() : fallback;
    }
    int GetInt(const QString &key, int fallback = 0) const override
    {
        bool ok = false;
        const int v = m_values.value(key).toInt(&ok);
        return ok ? v : fallback;
    }
    void SetString(const QString &key, const QString &value) override { m_values.insert(key, value); }
    void SetInt(const QString &key, int value) override { m_values.insert(key, value); }
    bool HasKey(const QString &key) const override { return m_values.contains(key); }
    void Save() override {}

private:
    QHash<QString, QVariant> m_values;
};

} // namespace platform
