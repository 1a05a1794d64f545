#pragma once
// The app's language as the user chose it in the side menu ("Language / ভাষা"), kept in the
// preferences; until the user chooses, the system's language (Bengali for bn / bn_BD, else
// English). The choice takes effect at once: every page shows its texts again.
#include "platform/ui/Translation.h"

#include <QLocale>
#include <QObject>

namespace platform {
class Preferences;
}

class LanguageController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(bool bengali READ bengali NOTIFY changed)
    Q_PROPERTY(bool englishDigits READ englishDigits WRITE SetEnglishDigits NOTIFY changed)
    // Counts the changes of language or digits: a binding that passes it to shown() follows them.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    static QString LanguageKey() { return QStringLiteral("language"); }
    static QString EnglishDigitsKey() { return QStringLiteral("englishDigits"); }

    explicit LanguageController(platform::Preferences *preferences, const QLocale &system = QLocale::system(),
                                QObject *parent = nullptr);

    QString language() const { return ui::Translation::instance().language(); }
    bool bengali() const { return ui::Translation::instance().isBengali(); }
    bool englishDigits() const { return ui::Translation::instance().englishDigits(); }

    // "bn" or "en"; kept for the next start.
    Q_INVOKABLE void SetLanguage(const QString &language);
    Q_INVOKABLE void SetEnglishDigits(bool on);

    // For the page texts that count or format: in the current language and digits (a binding
    // that also calls qsTr is evaluated again on every change).
    Q_INVOKABLE QString number(double value, int decimals = 0) const
    {
        return ui::Translation::instance().number(value, decimals);
    }
    Q_INVOKABLE QString digits(const QString &text) const { return ui::Translation::instance().digits(text); }
    Q_INVOKABLE QString shown(const QString &text, int revision = 0) const
    {
        Q_UNUSED(revision)
        return ui::Translation::instance().shown(text);
    }
    int revision() const { return m_revision; }

signals:
    void changed();

private:
    platform::Preferences *m_preferences;
    int m_revision = 0;
};
