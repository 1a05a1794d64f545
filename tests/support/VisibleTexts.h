#pragma once
// What the user reads in the window: every visible text item, English words left in it, and
// text cut off (wider than its box without wrapping or eliding, taller than its box, or past
// the window's edge outside a list that scrolls sideways).
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace visible_texts {

inline void collectTexts(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0.01)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        out << item;
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// Inside something that scrolls sideways (a carousel, a strip of shades): may extend past the window.
inline bool scrollsSideways(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable") && p->property("contentWidth").toReal() > p->width() + 1)
            return true;
    return false;
}

inline QString plainText(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    text.remove(tags);
    text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    return text;
}

// Words that stay as they are in Bengali: brand names, codes, the colour values' abbreviations
// and the language's own name.
inline bool allowedLatin(const QString &word)
{
    static const QStringList allowed = {QStringLiteral("Tovira"), QStringLiteral("Quellix"), QStringLiteral("OTP"),
                                        QStringLiteral("English"), QStringLiteral("Language"), QStringLiteral("ABC"),
                                        QStringLiteral("e.g"), QStringLiteral("RGB"), QStringLiteral("LRV")};
    return allowed.contains(word);
}

struct Finding
{
    QStringList english, clipped;
};

// Every visible text of the window: English words left (outside the allowed ones and the
// texts `asIs`, which the server or the user wrote) and text cut off (wider than its box
// without wrapping or eliding, or past the window's edge).
inline Finding inspect(QQuickWindow *window, bool bengali, QStringList asIs = {})
{
    // The longest first, so that a text containing a shorter one is taken out whole.
    std::sort(asIs.begin(), asIs.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Geometry as the next frame draws it: items polish (wrap, lay out) only when a frame is made.
    window->grabWindow();
    Finding found;
    QList<QQuickItem *> texts;
    collectTexts(window->contentItem(), texts);
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}(?:\\.[a-z])?"));
    for (QQuickItem *t : texts) {
        const bool isInput = !t->inherits("QQuickText");
        const QString text = plainText(t->property("text").toString());
        const QString where = t->objectName().isEmpty() ? QString::fromLatin1(t->metaObject()->className()) : t->objectName();
        if (bengali && !isInput) {
            QString own = text;
            for (const QString &s : asIs)
                own.replace(s, QStringLiteral(" "));
            auto words = latinWord.globalMatch(own);
            while (words.hasNext()) {
                const QString word = words.next().captured();
                if (!allowedLatin(word)) {
                    found.english << where + QStringLiteral(": ") + text;
                    break;
                }
            }
        }
        if (text.isEmpty() || isInput)
            continue;
        const int wrap = t->property("wrapMode").toInt();
        const int elide = t->property("elide").toInt();
        const qreal implicitW = t->implicitWidth();
        if (wrap == 0 && elide == Qt::ElideNone && t->width() > 0 && implicitW > t->width() + 1)
            found.clipped << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where, text).arg(implicitW).arg(t->width());
        // A button's caption says what it does: cut short, it no longer does.
        const bool caption = t->parentItem() && t->parentItem()->inherits("QQuickAbstractButton");
        if (caption && elide != Qt::ElideNone && t->width() > 0 && t->property("truncated").toBool())
            found.clipped << QStringLiteral("%1 \"%2\": a button's caption cut short").arg(where, text);
        if (wrap != 0 && t->height() > 0 && t->property("contentHeight").toReal() > t->height() + 2
            && t->property("maximumLineCount").toInt() >= 1000)
            found.clipped << QStringLiteral("%1 \"%2\": %3 px high in %4").arg(where, text)
                                 .arg(t->property("contentHeight").toReal()).arg(t->height());
        const QRectF scene = t->mapRectToScene(QRectF(0, 0, qMin(implicitW, t->width() > 0 ? t->width() : implicitW), t->height()));
        if (!scrollsSideways(t) && (scene.left() < -1 || scene.right() > window->width() + 1))
            found.clipped << QStringLiteral("%1 \"%2\": past the window's edge (%3 to %4)").arg(where, text)
                                 .arg(scene.left()).arg(scene.right());
    }
    return found;
}

} // namespace visible_texts
