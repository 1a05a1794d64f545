#include "platform/ui/RichText.h"

#include <QRegularExpression>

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

QString paletteColor(const QString &name, Surface surface)
{
    const QString key = name.toLower();
    for (const Shade &shade : palette)
        if (key == QLatin1String(shade.name))
            return QString::fromLatin1(surface == Surface::Light ? shade.onLight : shade.onDark);
    return name;
}

QString richTextToHtml(const QString &message, Surface surface)
{
    static const QRegularExpression tag(
        QStringLiteral(R"(<color=("?)(#[0-9A-Fa-f]{3,8}|[A-Za-z]+)\1>|</color>|<b>|</b>|<i>|</i>)"));
    QString out;
    int open = 0;
    int pos = 0;
    auto literal = [&out](QStringView text) {
        out += text.toString().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    };
    for (auto it = tag.globalMatch(message); it.hasNext();) {
        const auto m = it.next();
        literal(QStringView(message).mid(pos, m.capturedStart() - pos));
        pos = m.capturedEnd();
        const QString t = m.captured(0);
        if (t == QLatin1String("</color>")) {
            if (open > 0) {
                out += QStringLiteral("</font>");
                --open;
            }
        } else if (t.startsWith(QLatin1String("<color="))) {
            const QString colour = m.captured(2);
            out += QStringLiteral("<font color=\"%1\">")
                       .arg(colour.startsWith(QLatin1Char('#')) ? colour : paletteColor(colour, surface));
            ++open;
        } else {
            out += t;
        }
    }
    literal(QStringView(message).mid(pos));
    while (open-- > 0)
        out += QStringLiteral("</font>");
    return out;
}

} // namespace ui
