/*
 * Converts messages with a small tag markup into HTML for a light or dark surface. The converter
 * jumps from one '<' to the next and asks a scanner whether a known tag starts there. Recognised
 * tags become HTML, with named colours looked up in a table, and the text between them is escaped.
 * Anything the scanner rejects stays in the text as typed.
 */
#include "platform/ui/RichText.h"


namespace ui {

namespace {

struct Shade
{
    const char *name;
    const char *onLight;
    const char *onDark;
};

// At least 4.5:1 against white (light) and against the near-black panels (dark).
constexpr Shade palette[] = {
    {"yellow", "#8A5A00", "#FFD740"},
    {"orange", "#B34700", "#FFAB40"},
    {"red", "#C62828", "#FF8A80"},
    {"green", "#2E7D32", "#B9F6CA"},
    {"lime", "#4B6B00", "#EEFF41"},
    {"cyan", "#00707A", "#84FFFF"},
    {"aqua", "#00707A", "#84FFFF"},
    {"blue", "#0D47A1", "#82B1FF"},
    {"magenta", "#A0178F", "#FF80F4"},
    {"purple", "#6A1B9A", "#EA80FC"},
    {"white", "#424242", "#FFFFFF"},
    {"grey", "#5F6368", "#BDBDBD"},
    {"gray", "#5F6368", "#BDBDBD"},
    {"black", "#000000", "#E0E0E0"},
};

} // namespace

// The lookup ignores case: "Yellow" on a light surface gives #8A5A00. An unknown name comes back
// with its original spelling.
QString paletteColor(const QString &name, Surface surface)
{
    const QString key = name.toLower();
    for (const Shade &shade : palette)
        if (key == QLatin1String(shade.name))
            return QString::fromLatin1(surface == Surface::Light ? shade.onLight : shade.onDark);
    return name;
}

namespace {

// The markup tag starting at `from` (which holds '<'): its length, with the colour of a
// <color=...> tag in `colour`; 0 when none starts there. The tags: <color=NAME>, <color=#HEX>
// (3 to 8 digits, optionally quoted), </color>, <b>, </b>, <i>, </i>. A scanner rather than a
// regular expression: the first message then needs no expression engine.
qsizetype tagAt(QStringView text, qsizetype from, QStringView &colour)
{
    const QStringView rest = text.mid(from);
    for (const char *plain : {"</color>", "<b>", "</b>", "<i>", "</i>"})
        if (rest.startsWith(QLatin1String(plain)))
            return qsizetype(qstrlen(plain));
    if (!rest.startsWith(QLatin1String("<color=")))
        return 0;
    // Seven is the length of "<color=", so i stands on the first character of the value.
    qsizetype i = 7;
    const bool quoted = i < rest.size() && rest[i] == QLatin1Char('"');
    if (quoted)
        ++i;
    const qsizetype start = i;
    const auto isLetter = [](QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); };
    const auto isHex = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    if (i < rest.size() && rest[i] == QLatin1Char('#')) {
        ++i;
        while (i < rest.size() && isHex(rest[i]))
            ++i;
        // Leaves out the '#': for <color=#ff0> start is 7 and i ends at 11, giving 3 digits.
        const qsizetype digits = i - start - 1;
        if (digits < 3 || digits > 8)
            return 0;
    } else {
        while (i < rest.size() && isLetter(rest[i]))
            ++i;
        if (i == start)
            return 0;
    }
    const qsizetype end = i;
    // An opening quote needs its closing one, otherwise the whole tag is refused and shown as
    // text.
    if (quoted) {
        if (i >= rest.size() || rest[i] != QLatin1Char('"'))
            return 0;
        ++i;
    }
    if (i >= rest.size() || rest[i] != QLatin1Char('>'))
        return 0;
    // The colour excludes quotes but keeps a leading '#', by which the caller tells hex from a
    // name. For <color=red> it spans 7 to 10 and the returned length is 11.
    colour = rest.mid(start, end - start);
    return i + 1;
}

} // namespace

QString richTextToHtml(const QString &message, Surface surface)
{
    QString out;
    // Counts the font tags still open, so that the output closes exactly as many as it opened.
    int open = 0;
    qsizetype pos = 0;
    auto literal = [&out](QStringView text) {
        // Escaping comes first; done after the replacement, it would turn the inserted <br> into
        // visible text.
        out += text.toString().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    const QStringView text(message);
    for (qsizetype at = text.indexOf(QLatin1Char('<')); at >= 0; at = text.indexOf(QLatin1Char('<'), at)) {
        QStringView colour;
        const qsizetype length = tagAt(text, at, colour);
        if (length == 0) {
            // Only the search position moves on. pos stays, so this '<' is escaped with the text
            // run around it.
            ++at;
            continue;
        }
        literal(text.mid(pos, at - pos));
        const QStringView t = text.mid(at, length);
        pos = at = at + length;
        if (t == QLatin1String("</color>")) {
            // A closing tag with no open colour is dropped.
            if (open > 0) {
                out += QStringLiteral("</font>");
                --open;
            }
        } else if (t.startsWith(QLatin1String("<color="))) {
            out += QStringLiteral("<font color=\"%1\">")
                       .arg(colour.startsWith(QLatin1Char('#')) ? colour.toString() : paletteColor(colour.toString(), surface));
            ++open;
        } else {
            out += t;
        }
    }
    literal(text.mid(pos));
    // Closes colours the message left open, after the remaining text so that they still cover it.
    while (open-- > 0)
        out += QStringLiteral("</font>");
    return out;
}

} // namespace ui
