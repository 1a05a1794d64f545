/*
 * Turns the text components of shades into colours. Prepare() parses each shade once and stores
 * the result, which TryColor() then returns without reading the text again.
 */
#include "colours/ToviraColorCodes.h"

#include <QLocale>
#include <cmath>

std::optional<float> ToviraColorCodes::ParseComponent(const QString &text)
{
    bool ok = false;
    // The C locale: "12.5" everywhere, never "12,5".
    const float value = QLocale::c().toFloat(text.trimmed(), &ok);
    // Infinity and NaN are refused even when the parse accepts them.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ShadeColor> ToviraColorCodes::TryColor() const
{
    // Later edits of R, G or B don't show until Prepare() runs again.
    if (parsed)
        return parsed;
    const auto r = ParseComponent(R), g = ParseComponent(G), b = ParseComponent(B);
    if (!r || !g || !b)
        return std::nullopt;
    return ShadeColor{*r / 255.0f, *g / 255.0f, *b / 255.0f, 1.0f};
}

std::vector<ToviraColorCodes> ToviraColorCodes::Prepare(std::vector<ToviraColorCodes> list, int *dropped)
{
    std::vector<ToviraColorCodes> readable;
    readable.reserve(list.size());
    for (ToviraColorCodes &shade : list) {
        // Cleared first, or TryColor() would hand back the old colour.
        shade.parsed.reset();
        if (auto color = shade.TryColor()) {
            shade.parsed = color;
            shade.parsedForDrawing = color->toQColor();
            readable.push_back(std::move(shade));
        }
    }
    // Moved-from shades still count in list.size().
    if (dropped)
        *dropped = int(list.size() - readable.size());
    return readable;
}
