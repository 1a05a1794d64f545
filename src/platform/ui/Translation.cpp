/*
 * Keeps texts in English and turns them into the current language at the moment they are read.
 * compose() fills a template with English values and hands template and values to remember(),
 * keyed by the finished English text. shown() later finds that entry by the same text, translates
 * the template and formats the values again, so a language change needs only a new read.
 * setLanguage() and setEnglishDigits() update the shared state first and then emit
 * languageChanged, which prompts those reads.
 */
#include "platform/ui/Translation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cmath>
#include <utility>

namespace ui {

namespace {

const QLocale &bengali()
{
    static const QLocale locale(QLocale::Bengali, QLocale::Bangladesh);
    return locale;
}

// Composed texts kept for the view, in two generations so that they never grow without end (a
// countdown composes a text every second): when the newer one is full the older is dropped;
// a text still shown is carried over into the newer one when the view reads it.
constexpr qsizetype kComposedLimit = 2048;

} // namespace

Translation &Translation::instance()
{
    static Translation translation;
    return translation;
}

// Defined here because the unique_ptr member needs the complete QTranslator, which the header only
// forward-declares.
Translation::Translation() = default;
Translation::~Translation() = default;

QString Translation::systemLanguage(const QLocale &system)
{
    return system.language() == QLocale::Bengali ? QStringLiteral("bn") : QStringLiteral("en");
}

// Any code other than "bn" falls back to "en". The new translator is loaded before anything is
// replaced, so a failed load leaves the old language working and emits nothing.
bool Translation::setLanguage(const QString &language)
{
    const QString wanted = language == QLatin1String("bn") ? language : QStringLiteral("en");
    if (wanted == m_language)
        return true;
    std::unique_ptr<QTranslator> translator;
    if (wanted == QLatin1String("bn")) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/quellix_bn.qm")))
            return false;
    }
    // The old translator is unregistered before the assignment below destroys it; otherwise the
    // application would hold a dangling pointer.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
    // Set before the signal, because views read their texts again while it is being emitted.
    m_language = wanted;
    emit languageChanged();
    return true;
}

void Translation::setEnglishDigits(bool on)
{
    if (on == m_englishDigits)
        return;
    m_englishDigits = on;
    emit languageChanged();
}

// Looks in the newer generation, then the older one. A text in neither is tried as a source text,
// and lookUp() gives it back unchanged if it has no translation.
QString Translation::shown(const QString &text) const
{
    if (!m_translator || text.isEmpty())
        return text;
    auto composed = m_composed.constFind(text);
    if (composed == m_composed.cend()) {
        const auto older = m_olderComposed.constFind(text);
        if (older == m_olderComposed.cend())
            return lookUp(text.toUtf8().constData());
        composed = m_composed.insert(text, *older);
    }
    QString out = lookUp(composed->source, composed->count);
    // Filled in before the arguments, so a "%n" inside a value stays as it is.
    if (composed->count >= 0)
        out.replace(QLatin1String("%n"), integer(composed->count));
    // Each arg() call replaces the lowest-numbered marker left, so the values must stay in the
    // order of %1, %2.
    for (const Arg &arg : composed->args)
        out = out.arg(render(arg));
    return out;
}

QStringList Translation::shown(const QStringList &texts) const
{
    if (!m_translator)
        return texts;
    QStringList out;
    out.reserve(texts.size());
    for (const QString &text : texts)
        out.append(shown(text));
    return out;
}

// A count of -1 means no plural form. Any %n stays in the result for the caller to replace.
QString Translation::lookUp(const char *source, int count) const
{
    // The translator itself, not QCoreApplication::translate: that would put the count into
    // a plural form in ASCII digits.
    QString text = m_translator ? m_translator->translate(TrContext, source, nullptr, count) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString Translation::render(const Arg &arg) const
{
    switch (arg.kind) {
    case Arg::Text:
        return arg.english;
    case Arg::Translated:
        return lookUp(arg.english.toUtf8().constData());
    case Arg::TranslatedList: {
        // The layout markedList() stores: the source texts first, then the separator.
        const QVariantList parts = arg.value.toList();
        QStringList shownParts;
        for (const QString &source : parts.value(0).toStringList())
            shownParts << lookUp(source.toUtf8().constData());
        return shownParts.join(lookUp(parts.value(1).toString().toUtf8().constData()));
    }
    case Arg::Number:
        return number(arg.value.toDouble(), arg.decimals);
    case Arg::Money:
        return money(arg.value.toDouble(), arg.english);
    case Arg::Date:
        return date(arg.value.toDate());
    }
    return arg.english;
}

QString Translation::digits(const QString &text) const
{
    if (!isBengali() || m_englishDigits)
        return text;
    QString out = text;
    for (QChar &c : out)
        if (c >= u'0' && c <= u'9')
            c = QChar(0x09E6 + (c.unicode() - u'0'));
    return out;
}

QString Translation::number(double value, int decimals) const
{
    if (!isBengali())
        return QLocale::c().toString(value, 'f', decimals);
    // Bengali groups as the subcontinent does (৩০,২৪০ and ১২,৩৪,৫৬৭); digits are mapped after.
    QString text = QLocale::c().toString(std::abs(value), 'f', decimals);
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    QString grouped;
    // Walks from the last digit, with n counting the digits already placed: commas fall at n = 3,
    // 5, 7, so 1234567 becomes 12,34,567.
    for (qsizetype i = whole.size(), n = 0; i > 0; --i, ++n) {
        if (n == 3 || (n > 3 && (n - 3) % 2 == 0))
            grouped.prepend(u',');
        grouped.prepend(whole.at(i - 1));
    }
    // The sign is dropped when the value rounds to zero: -0.4 with no decimals gives 0, while -0.6
    // gives -1.
    if (value < 0 && std::round(std::abs(value) * std::pow(10, decimals)) != 0)
        grouped.prepend(u'-');
    return digits(grouped + fraction);
}

QString Translation::money(double value, const QString &english) const
{
    if (!isBengali())
        return english;
    // Amounts within 0.005 of a whole number lose their decimals: 30240.004 shows 30,240 and 12.5
    // shows 12.50, in the current digits.
    const bool whole = std::abs(value - std::round(value)) < 0.005;
    return QStringLiteral("৳ ") + number(value, whole ? 0 : 2);
}

QString Translation::date(QDate day) const
{
    if (!isBengali())
        return QLocale::c().toString(day, QStringLiteral("d MMMM yyyy"));
    QString text = bengali().toString(day, QStringLiteral("d MMMM yyyy"));
    // The Bengali locale writes its own digits, so they are mapped back to 0-9 here; digits() then
    // leaves them alone.
    if (m_englishDigits)
        for (QChar &c : text)
            if (c.unicode() >= 0x09E6 && c.unicode() <= 0x09EF)
                c = QChar(u'0' + (c.unicode() - 0x09E6));
    return digits(text);
}

// Keeps the `source` pointer, not a copy, so it must outlive the entry, as a string literal does.
// The same English text composed again replaces its entry.
void Translation::remember(const QString &english, const char *source, std::vector<Arg> args, int count)
{
    if (m_composed.size() >= kComposedLimit)
        m_olderComposed = std::exchange(m_composed, {});
    m_composed.insert(english, Composed{source, std::move(args), count});
}

Translation::Arg markedList(const QStringList &sources, const char *separator)
{
    const QString glue = QString::fromUtf8(separator);
    return {Translation::Arg::TranslatedList, sources.join(glue), QVariantList{sources, glue}, 0};
}

Translation::Arg number(double value, int decimals)
{
    return {Translation::Arg::Number, QLocale::c().toString(value, 'f', decimals), value, decimals};
}

Translation::Arg integer(qlonglong value)
{
    return {Translation::Arg::Number, QString::number(value), double(value), 0};
}

Translation::Arg money(double value, const QString &english)
{
    return {Translation::Arg::Money, english, value, 0};
}

Translation::Arg day(QDate value, const QString &english)
{
    return {Translation::Arg::Date, english, value, 0};
}

// The returned text is also the lookup key, so it must reach shown() unaltered to be translated as
// a template. It is remembered in English too, ready for a later language change.
QString compose(const char *source, std::initializer_list<Translation::Arg> args, int count)
{
    QString english = QString::fromUtf8(source);
    if (count >= 0)
        english.replace(QLatin1String("%n"), QString::number(count));
    for (const Translation::Arg &arg : args)
        english = english.arg(arg.english);
    Translation::instance().remember(english, source, std::vector<Translation::Arg>(args), count);
    return english;
}

// Nothing is remembered here, so the result keeps the language and digits of this call.
QString translate(const char *source, int count)
{
    const Translation &t = Translation::instance();
    QString text = t.lookUp(source, count);
    if (count >= 0)
        text.replace(QLatin1String("%n"), t.integer(count));
    return text;
}

} // namespace ui
