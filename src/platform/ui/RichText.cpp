#include "platform/ui/RichText.h"

#include <QRegularExpression>

namespace ui {

QString richTextToHtml(const QString &message)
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
            out += QStringLiteral("<font color=\"%1\">").arg(m.captured(2));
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
