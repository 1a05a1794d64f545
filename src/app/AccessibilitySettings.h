#pragma once
// What the app does for customers who read it with a screen reader or need larger text:
// the text scale (the system's font scale times the in-app "Larger text" choice, kept in the
// preferences) and the spoken names of things that are only colours or pictures on screen.

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace platform {
class Preferences;
}

class AccessibilitySettings : public QObject
{
    Q_OBJECT
    // The in-app choice, 1.0 to 1.5 in steps of 0.1.
    Q_PROPERTY(qreal largerText READ largerText WRITE setLargerText NOTIFY textScaleChanged)
    // What every text size is multiplied by.
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)

public:
    static constexpr qreal MinimumScale = 1.0;
    static constexpr qreal MaximumScale = 1.5;
    static QString PreferenceKey() { return QStringLiteral("largerTextPercent"); }

    AccessibilitySettings(platform::Preferences *preferences, qreal systemFontScale, QObject *parent = nullptr);

    qreal largerText() const { return m_largerText; }
    void setLargerText(qreal scale);
    qreal systemFontScale() const { return m_systemScale; }
    qreal textScale() const { return m_systemScale * m_largerText; }

    // A shade as it is read out: its code, its catalogue name when it has one, then the colour in
    // words ("AQ7093, Deep Aqua, blue-green, light").
    Q_INVOKABLE QString shadeName(const QString &code, const QColor &color) const;
    // The colour in words: a hue family and how light it is ("blue-green, light"), or a grey.
    Q_INVOKABLE static QString colourWords(const QColor &color);
    // "3 of 5 stars" (none chosen: "No stars chosen").
    Q_INVOKABLE static QString starsText(int chosen, int of);
    // "Offer 2 of 4".
    Q_INVOKABLE static QString positionText(const QString &what, int index, int count);

    // A painted surface as it is read out: "Left wall, painted CR2031, red, dark", or
    // "Ceiling, not painted" when `code` is empty.
    Q_INVOKABLE QString surfaceName(const QString &surface, const QString &code, const QColor &color) const;
    // "Describe my picture": each surface of `surfaces` (maps with "surface", "code" and "color")
    // on a line of its own, the painted ones first; "Nothing is painted yet." when none is.
    Q_INVOKABLE QString describePicture(const QVariantList &surfaces) const;

    // The catalogue's name of a shade, empty when it has none; set once the catalogue is known.
    std::function<QString(const QString &code)> catalogueName;

signals:
    void textScaleChanged();

private:
    platform::Preferences *m_preferences;
    qreal m_systemScale;
    qreal m_largerText = 1.0;
};
