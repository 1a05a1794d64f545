/*
 * Forwards the preference calls to one QSettings object, which holds changes in memory until it
 * writes them out by itself or Save() syncs it.
 */
#include "platform/Preferences.h"

#include <QSettings>

namespace platform {

// QSettings finds its place from the organisation and application names, so these must be set
// before this runs.
SettingsPreferences::SettingsPreferences() : m_settings(std::make_unique<QSettings>()) {}

SettingsPreferences::SettingsPreferences(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

SettingsPreferences::~SettingsPreferences() = default;

QString SettingsPreferences::GetString(const QString &key, const QString &fallback) const
{
    return m_settings->value(key, fallback).toString();
}

int SettingsPreferences::GetInt(const QString &key, int fallback) const
{
    // A missing key and a text that is no number both fail the conversion, and both give the
    // fallback.
    bool ok = false;
    const int v = m_settings->value(key).toInt(&ok);
    return ok ? v : fallback;
}

void SettingsPreferences::SetString(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
}

void SettingsPreferences::SetInt(const QString &key, int value)
{
    m_settings->setValue(key, value);
}

bool SettingsPreferences::HasKey(const QString &key) const
{
    return m_settings->contains(key);
}

void SettingsPreferences::Save()
{
    m_settings->sync();
}

QString SettingsPreferences::fileName() const
{
    return m_settings->fileName();
}

} // namespace platform
