#pragma once
// The app's language and its locale-aware formatting, in one place.
//
// View-models keep their texts in English, as the components set them (and as their tests
// read them); a text is put into the current language where the view reads it (the `text`
// properties of ui::Label, ui::Button, ...), so every page follows a language change without
// a restart and without any component setting its texts again. C++ marks its texts for the
// translation tools with QT_TRANSLATE_NOOP("Quellix", ...); a text built from a template and
// values goes through ui::compose(), which remembers the template so that the view can
// translate it and format its numbers and dates in the current language.
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

class QTranslator;

namespace ui {

// The translation context of every text marked in C++.
inline constexpr const char *TrContext = "Quellix";

class Translation : public QObject
{
    Q_OBJECT

public:
    static Translation &instance();

    // "en" or "bn".
    QString language() const { return m_language; }
    bool isBengali() const { return m_language == QLatin1String("bn"); }
    // Loads the language's translations ("bn"; anything else is English, the source language)
    // and tells every view to show its texts again; false if the translations can't be loaded.
    bool setLanguage(const QString &language);
    // Bengali texts with the digits 0-9 rather than ০-৯.
    bool englishDigits() const { return m_englishDigits; }
    void setEnglishDigits(bool on);
    // The language the system asks for: Bengali for bn / bn_BD, else English.
    static QString systemLanguage(const QLocale &system = QLocale::system());

    // The text as the user sees it: a marked source text translated, a composed text rebuilt
    // in the current language; any other text (the server's, the user's) as it is.
    QString shown(const QString &text) const;
    QStringList shown(const QStringList &texts) const;

    // Formatting for the current language: Bengali digits unless englishDigits.
    QString number(double value, int decimals = 0) const;
    QString integer(qlonglong value) const { return number(double(value), 0); }
    // Money: "৳ ৩০,২৪০" in Bengali; `english` is the text shown in English.
    QString money(double value, const QString &english) const;
    // A day as "৫ মার্চ ২০২৫" / "5 March 2025".
    QString date(QDate day) const;
    // Digits 0-9 in `text` as the current language writes them.
    QString digits(const QString &text) const;

    // Remembers how `english` was composed (see ui::compose).
    struct Arg
    {
        enum Kind { Text, Translated, TranslatedList, Number, Money, Date } kind = Text;
        QString english;
        QVariant value;
        int decimals = 0;
    };
    void remember(const QString &english, const char *source, std::vector<Arg> args, int count);
    // `signal` of `object` fires on every change of language or digits from now on.
    template<class T>
    void follow(const T *object, void (T::*signal)())
    {
        connect(this, &Translation::languageChanged, const_cast<T *>(object), signal);
    }
    // A marked source text in the current language (with %n still in it).
    QString lookUp(const char *source, int count = -1) const;

signals:
    // The language or the digits changed: views read their texts again.
    void languageChanged();

private:
    Translation();
    ~Translation() override;
    QString render(const Arg &arg) const;

    struct Composed
    {
        const char *source;
        std::vector<Arg> args;
        int count;
    };
    QString m_language = QStringLiteral("en");
    bool m_englishDigits = false;
    std::unique_ptr<QTranslator> m_translator;
    mutable QHash<QString, Composed> m_composed;
    QHash<QString, Composed> m_olderComposed;
};

// Values of a composed text: plain text (as is), a marked text (translated), a number, an
// amount of money, a day.
inline Translation::Arg plain(const QString &text) { return {Translation::Arg::Text, text, {}, 0}; }
inline Translation::Arg marked(const char *source) { return {Translation::Arg::Translated, QString::fromUtf8(source), {}, 0}; }
// Marked texts joined by a marked separator, each translated.
Translation::Arg markedList(const QStringList &sources, const char *separator);
Translation::Arg number(double value, int decimals = 0);
Translation::Arg integer(qlonglong value);
// Money as English shows it today (`english`), in Bengali with the taka sign.
Translation::Arg money(double value, const QString &english);
// A day as English shows it (`english`), in Bengali as "৫ মার্চ ২০২৫".
Translation::Arg day(QDate value, const QString &english);

// The English text of `source` (marked with QT_TRANSLATE_NOOP("Quellix", ...)) with %1, %2...
// replaced by the values' English forms; the view shows it translated, with the values in the
// current language. `count` (>= 0) picks the plural form of a %n template.
QString compose(const char *source, std::initializer_list<Translation::Arg> args, int count = -1);
// A text translated now, for what is never shown through a view-model (a saved picture).
QString translate(const char *source, int count = -1);

} // namespace ui
