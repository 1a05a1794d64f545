/*
 * Builds the table from key number to character out of runs of consecutive keys.
 */
#include "keyboard/AlphabetData.h"

namespace {

// Gives each character the next key: "asdfghjkl" from 20 puts a at 20 and l at 28. An existing key
// is overwritten.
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
        // An upper-case letter's key is the lower-case one's plus 36: q is 10, Q is 46.
        addRun(map, 46, QStringLiteral("QWERTYUIOP"));
        addRun(map, 56, QStringLiteral("ASDFGHJKL"));
        addRun(map, 65, QStringLiteral("ZXCVBNM"));
        // From here the runs adjoin up to key 133, so lengthening one means moving those after it.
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
