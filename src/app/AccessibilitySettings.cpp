/*
 * Holds the user's text scale, stored as a whole percentage in the preferences, and turns paint
 * colours into words for a screen reader. A scale passes through stepped both when loaded and when
 * set, so the two paths agree on the allowed values. For descriptions, describePicture calls
 * surfaceName for each surface, which calls shadeName for a painted one, which in turn appends the
 * words colourWords derives from the colour. The star and position texts stand apart and depend
 * only on their arguments and the translation's number format.
 */
#include "app/AccessibilitySettings.h"

#include "platform/Preferences.h"
#include "platform/ui/Translation.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <cmath>

namespace {
// Limits a scale to the allowed range and rounds it to tenths, so 1.26 becomes 1.3 when in range.
// NaN and infinities give the minimum, as clamping cannot put NaN in order.
qreal stepped(qreal scale)
{
    if (!std::isfinite(scale))
        return AccessibilitySettings::MinimumScale;
    const qreal clamped = std::clamp(scale, AccessibilitySettings::MinimumScale, AccessibilitySettings::MaximumScale);
    return std::round(clamped * 10) / 10;
}
} // namespace

// A system scale of 3.0 is cut to 2.0, while zero, a negative or a non-finite one counts as 1.0. A
// stored 130 is read back as 1.3.
AccessibilitySettings::AccessibilitySettings(platform::Preferences *preferences, qreal systemFontScale, QObject *parent)
    : QObject(parent), m_preferences(preferences),
      m_systemScale(std::isfinite(systemFontScale) && systemFontScale > 0 ? std::clamp(systemFontScale, 0.85, 2.0) : 1.0)
{
    if (m_preferences && m_preferences->HasKey(PreferenceKey()))
        m_largerText = stepped(m_preferences->GetInt(PreferenceKey(), 100) / 100.0);
}

void AccessibilitySettings::setLargerText(qreal scale)
{
    const qreal value = stepped(scale);
    // Compared after rounding, so a slider moving within one step neither writes the preferences
    // nor emits the signal.
    if (qFuzzyCompare(value, m_largerText))
        return;
    m_largerText = value;
    if (m_preferences) {
        // Rounded rather than truncated, since a product just under a whole number would otherwise
        // lose one percent.
        m_preferences->SetInt(PreferenceKey(), int(std::lround(value * 100)));
        m_preferences->Save();
    }
    emit textScaleChanged();
}

QString AccessibilitySettings::shadeName(const QString &code, const QColor &color) const
{
    QStringList parts;
    if (!code.isEmpty())
        parts << code;
    // The catalogue lookup is optional, and a name equal to the code is dropped so that it is not
    // read out twice.
    if (catalogueName) {
        const QString name = catalogueName(code).trimmed();
        if (!name.isEmpty() && name != code)
            parts << name;
    }
    if (color.isValid())
        parts << colourWords(color);
    return parts.join(QLatin1String(", "));
}

QString AccessibilitySettings::surfaceName(const QString &surface, const QString &code, const QColor &color) const
{
    // The code alone decides whether a surface counts as painted; a valid colour without a code is
    // still announced as not painted.
    if (code.isEmpty())
        return QCoreApplication::translate("Accessibility", "%1, not painted").arg(surface);
    return QCoreApplication::translate("Accessibility", "%1, painted %2").arg(surface, shadeName(code, color));
}

QString AccessibilitySettings::describePicture(const QVariantList &surfaces) const
{
    QStringList painted, bare;
    for (const QVariant &entry : surfaces) {
        const QVariantMap surface = entry.toMap();
        const QString code = surface.value(QStringLiteral("code")).toString();
        const QString line = surfaceName(surface.value(QStringLiteral("surface")).toString(), code,
                                         surface.value(QStringLiteral("color")).value<QColor>());
        (code.isEmpty() ? bare : painted) << line;
    }
    // With only bare surfaces one sentence replaces the list; otherwise painted surfaces come
    // first, each group in its original order.
    if (painted.isEmpty())
        return QCoreApplication::translate("Accessibility", "Nothing is painted yet.");
    return (painted + bare).join(QLatin1Char('\n'));
}

QString AccessibilitySettings::colourWords(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor hsl = color.toHsl();
    const qreal lightness = hsl.lightnessF();
    const qreal saturation = hsl.hslSaturationF();
    // Lightness words follow the lightness a person sees (relative luminance), not HSL's.
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const qreal luminance = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    // Converts luminance to CIE lightness on a 0 to 1 scale, with the linear branch for very dark
    // colours. A luminance of 0.18 gives about 0.49, hence "medium".
    const qreal perceived = luminance <= 216.0 / 24389 ? luminance * 24389 / 27 / 100 : std::cbrt(luminance) * 1.16 - 0.16;
    const QString shade = perceived >= 0.85 ? QCoreApplication::translate("Accessibility", "very light")
                        : perceived >= 0.65 ? QCoreApplication::translate("Accessibility", "light")
                        : perceived >= 0.40 ? QCoreApplication::translate("Accessibility", "medium")
                        : perceived >= 0.20 ? QCoreApplication::translate("Accessibility", "dark")
                                            : QCoreApplication::translate("Accessibility", "very dark");
    // With little saturation, or close to either end of lightness, the hue says nothing useful, so
    // the colour is named as white, black or a grey. Mid grey 128, 128, 128 has a perceived
    // lightness near 0.54 and becomes "grey, medium".
    if (saturation < 0.12 || lightness > 0.97 || lightness < 0.04) {
        if (perceived >= 0.95)
            return QCoreApplication::translate("Accessibility", "white");
        if (perceived <= 0.08)
            return QCoreApplication::translate("Accessibility", "black");
        return QCoreApplication::translate("Accessibility", "grey, %1").arg(shade);
    }
    // Twelve hue families of 30° each, centred on their names.
    static const char *const families[] = {
        QT_TRANSLATE_NOOP("Accessibility", "red"),        QT_TRANSLATE_NOOP("Accessibility", "orange"),
        QT_TRANSLATE_NOOP("Accessibility", "yellow"),     QT_TRANSLATE_NOOP("Accessibility", "yellow-green"),
        QT_TRANSLATE_NOOP("Accessibility", "green"),      QT_TRANSLATE_NOOP("Accessibility", "green-cyan"),
        QT_TRANSLATE_NOOP("Accessibility", "blue-green"), QT_TRANSLATE_NOOP("Accessibility", "sky blue"),
        QT_TRANSLATE_NOOP("Accessibility", "blue"),       QT_TRANSLATE_NOOP("Accessibility", "violet"),
        QT_TRANSLATE_NOOP("Accessibility", "purple"),     QT_TRANSLATE_NOOP("Accessibility", "pink"),
    };
    // Qt reports -1 as the hue of an achromatic colour.
    const int hue = std::max(0, hsl.hslHue());
    // Orange and yellow are narrower than the blues as the eye sees them.
    static const int bounds[] = {15, 40, 65, 80, 150, 170, 195, 215, 250, 275, 300, 340, 360};
    int family = 0;
    // Each bound is the first hue of the next family: 210 passes 195 but not 215 and stops at
    // index 7, sky blue. A hue of 350 passes all twelve bounds tested, and the modulo wraps index
    // 12 round to red.
    while (family < 12 && hue >= bounds[family])
        ++family;
    family %= 12;
    QString name = QCoreApplication::translate("Accessibility", families[family]);
    // A dark orange is what people call brown.
    if (family == 1 && perceived < 0.5)
        name = QCoreApplication::translate("Accessibility", "brown");
    return name + QLatin1String(", ") + shade;
}

QString AccessibilitySettings::starsText(int chosen, int of)
{
    if (chosen <= 0)
        return QCoreApplication::translate("Accessibility", "No stars chosen");
    const auto &t = ui::Translation::instance();
    return QCoreApplication::translate("Accessibility", "%1 of %2 stars").arg(t.integer(chosen), t.integer(of));
}

// The index counts from zero, so index 1 of 5 is announced as "2 of 5".
QString AccessibilitySettings::positionText(const QString &what, int index, int count)
{
    const auto &t = ui::Translation::instance();
    //: A place in a row the screen reader announces, as "Offer 2 of 5".
    return QCoreApplication::translate("Accessibility", "%1 %2 of %3").arg(what, t.integer(index + 1), t.integer(count));
}
