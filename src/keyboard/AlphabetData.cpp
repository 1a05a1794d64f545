/*
 * Supplies the character tables of the keyboard and the lookup from a vowel sign to its full
 * vowel. Each table is a function-local static, filled by a lambda on the first call and then
 * handed out by const reference, so all callers share it. The tables are written as runs: a first
 * key and the characters that follow it key by key.
 */
#include "keyboard/AlphabetData.h"

namespace {

// Each QChar takes one key, so "qwertyuiop" from 10 puts q at 10 and p at 19. An insert on a used
// key replaces its entry.
void addRun(QMap<int, QString> &map, int firstKey, const QString &characters)
{
    int key = firstKey;
    for (const QChar c : characters)
        map.insert(key++, QString(c));
}

} // namespace

const QMap<int, QString> &AlphabetData::englishAlphabetDictionary()
{
    static const QMap<int, QString> dictionary = [] {
        QMap<int, QString> map;
        addRun(map, 0, QStringLiteral("1234567890"));
        addRun(map, 10, QStringLiteral("qwertyuiop"));
        addRun(map, 20, QStringLiteral("asdfghjkl"));
        addRun(map, 29, QStringLiteral("zxcvbnm"));
        addRun(map, 46, QStringLiteral("QWERTYUIOP"));
        addRun(map, 56, QStringLiteral("ASDFGHJKL"));
        addRun(map, 65, QStringLiteral("ZXCVBNM"));
        // From here the runs meet end to end (82 to 91, then 92 to 100), so a character added to
        // one would be overwritten by the start of the next.
        addRun(map, 82, QStringLiteral("+x\u00F7=/_\u20AC\u00A3\u00A5("));
        addRun(map, 92, QStringLiteral("!\u0040#$%^&*)"));
        addRun(map, 101, QStringLiteral("-'\u0022:;,?"));
        addRun(map, 108, QStringLiteral("\u0060~\\\u007C<>{}[]"));
        addRun(map, 118, QStringLiteral("\u00C6\u00A7\u00B4\u00AE\u2020\u00B6\u00B5\u00BB\u00C7"));
        addRun(map, 127, QStringLiteral(".\u00DF\u00F8\u00A9\u00F2\u00EB\u00BA"));
        return map;
    }();
    return dictionary;
}

namespace {

// Takes whole strings because one Bengali key may hold several code points, as ্র does.
void addKeys(QMap<int, QString> &map, int firstKey, const QStringList &keys)
{
    int key = firstKey;
    for (const QString &k : keys)
        map.insert(key++, k);
}

// A doubled space would give an empty entry and move the later keys of the run up by one.
QStringList split(const QString &spaced) { return spaced.split(u' '); }

} // namespace

const QMap<int, QString> &AlphabetData::bengaliAlphabetDictionary()
{
    static const QMap<int, QString> dictionary = [] {
        QMap<int, QString> map;
        addKeys(map, 0, split(QStringLiteral("১ ২ ৩ ৪ ৫ ৬ ৭ ৮ ৯ ০")));
        addKeys(map, 10, split(QStringLiteral("ঙ য ড প ট চ জ হ গ ড়")));
        addKeys(map, 20, split(QStringLiteral("ৃ ু ি া ্ ব ক ত দ")));
        addKeys(map, 29, split(QStringLiteral("্র ো ে র ন স ম")));
        // Shifted: the digit row gives the signs and vowels that have no letter key of their own.
        addKeys(map, 36, split(QStringLiteral("ৎ ঁ ঃ ৳ ই উ এ ও ঐ ঔ")));
        // Shifted keys lie 36 above their plain ones: key 11 gives য and key 47 gives য়.
        addKeys(map, 46, split(QStringLiteral("ং য় ঢ ফ ঠ ছ ঝ ঞ ঘ ঢ়")));
        addKeys(map, 56, split(QStringLiteral("র্ ূ ী অ । ভ খ থ ধ")));
        addKeys(map, 65, split(QStringLiteral("্য ৌ ৈ ল ণ শ ষ")));
        return map;
    }();
    return dictionary;
}

QString AlphabetData::independentVowel(const QString &sign)
{
    static const QMap<QString, QString> vowels = {
        {QStringLiteral("া"), QStringLiteral("আ")}, {QStringLiteral("ি"), QStringLiteral("ই")},
        {QStringLiteral("ী"), QStringLiteral("ঈ")}, {QStringLiteral("ু"), QStringLiteral("উ")},
        {QStringLiteral("ূ"), QStringLiteral("ঊ")}, {QStringLiteral("ৃ"), QStringLiteral("ঋ")},
        {QStringLiteral("ে"), QStringLiteral("এ")}, {QStringLiteral("ৈ"), QStringLiteral("ঐ")},
        {QStringLiteral("ো"), QStringLiteral("ও")}, {QStringLiteral("ৌ"), QStringLiteral("ঔ")},
    };
    // The lookup expects the sign alone, without the hasanta; an absent key yields a default
    // QString, which is empty.
    return vowels.value(sign);
}
