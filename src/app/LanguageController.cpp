/*
 * Restores the saved language and digit style into the shared ui::Translation and writes later
 * choices back to the preferences. The Translation object holds the current state; this class adds
 * a revision counter and one change signal for the pages.
 */
#include "app/LanguageController.h"
#include "platform/Logging.h"
#include "platform/Preferences.h"

LanguageController::LanguageController(platform::Preferences *preferences, const QLocale &system, QObject *parent)
    : QObject(parent), m_preferences(preferences)
{
    auto &translation = ui::Translation::instance();
    // Connected before the saved values are applied below, so a change they cause is counted too.
    connect(&translation, &ui::Translation::languageChanged, this, [this] {
        ++m_revision;
        emit changed();
    });
    // One process may build the app more than once (the tests): each starts from its own store.
    const QString chosen = m_preferences->GetString(LanguageKey(), ui::Translation::systemLanguage(system));
    translation.setEnglishDigits(m_preferences->GetInt(EnglishDigitsKey(), 0) != 0);
    if (!translation.setLanguage(chosen))
        qCWarning(lcApp) << "the translations of" << chosen << "could not be loaded";
}

void LanguageController::SetLanguage(const QString &language)
{
    if (!ui::Translation::instance().setLanguage(language)) {
        qCWarning(lcApp) << "the translations of" << language << "could not be loaded";
        return;
    }
    // Stores what the translation reports, not the argument. A failed load has returned above,
    // leaving the old preference.
    m_preferences->SetString(LanguageKey(), ui::Translation::instance().language());
    m_preferences->Save();
}

void LanguageController::SetEnglishDigits(bool on)
{
    ui::Translation::instance().setEnglishDigits(on);
    m_preferences->SetInt(EnglishDigitsKey(), on ? 1 : 0);
    m_preferences->Save();
}
