/*
 * Turns the text components of a shade into a colour and derives its search words, hex text and
 * reflectance. Prepare is the entry for whole lists: it parses each shade through TryColor, stores
 * the result in the record and builds the search key from ColourWords and FoldForSearch. From then
 * on TryColor answers from the stored colour, so a later edit of R, G or B shows only after parsed
 * is reset or Prepare runs again.
 */
#include "colours/ToviraColorCodes.h"

#include "colours/ColourDifference.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

std::optional<float> ToviraColorCodes::ParseComponent(const QString &text)
{
    bool ok = false;
    // The C locale: "12.5" everywhere, never "12,5".
    const float value = QLocale::c().toFloat(text.trimmed(), &ok);
    // Text such as "inf" can convert successfully, so finiteness is tested as well.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ShadeColor> ToviraColorCodes::TryColor() const
{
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
        // Without this reset TryColor would return a colour stored earlier instead of reading the
        // text.
        shade.parsed.reset();
        if (auto color = shade.TryColor()) {
            shade.parsed = color;
            shade.parsedForDrawing = color->toQColor();
            shade.searchKey = FoldForSearch(shade.shadeCode + u' ' + shade.name + u' '
                                            + ColourWords(*color).join(u' '));
            readable.push_back(std::move(shade));
        }
    }
    // Moving shades out leaves the length of list unchanged, so 10 read and 8 kept gives 2.
    if (dropped)
        *dropped = int(list.size() - readable.size());
    return readable;
}

QString ToviraColorCodes::FoldForSearch(const QString &text)
{
    // Plain ASCII (codes and most names) needs only lower case.
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return text.toLower();
    // Form KD splits "è" into "e" and a combining mark, which the loop drops. Bengali signs of the
    // same category, such as the ু in সবুজ, go too, so a search matches searchKey only when it is
    // folded here as well.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

namespace {

double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double ToviraColorCodes::LRV(const ShadeColor &c)
{
    // Clamping comes before the curve, so a component above 1 cannot push the result past that of
    // full white.
    const auto clamp = [](float v) { return std::clamp(double(v), 0.0, 1.0); };
    return 100 * (0.2126729 * linear(clamp(c.r)) + 0.7151522 * linear(clamp(c.g)) + 0.0721750 * linear(clamp(c.b)));
}

QString ToviraColorCodes::Hex(const ShadeColor &c)
{
    // Rounds to the nearest step: 0.5 * 255 = 127.5 becomes 128, written 80. The width of 2 below
    // pads 5 to 05.
    const auto byte = [](float v) { return std::clamp(int(std::lround(v * 255)), 0, 255); };
    return QStringLiteral("#%1%2%3")
        .arg(byte(c.r), 2, 16, QChar('0'))
        .arg(byte(c.g), 2, 16, QChar('0'))
        .arg(byte(c.b), 2, 16, QChar('0'))
        .toUpper();
}

QStringList ToviraColorCodes::ColourWords(const ShadeColor &colour)
{
    const ColourDifference::Lab lab = ColourDifference::SrgbToLab(colour.r, colour.g, colour.b);
    const double C = std::hypot(lab.a, lab.b);
    // atan2 gives -180 to 180; negative angles are moved up by 360, so -90 becomes 270 and the
    // tests below can work on 0 to 360.
    double h = std::atan2(lab.b, lab.a) * 180 / 3.14159265358979323846;
    if (h < 0)
        h += 360;
    QStringList words;
    auto add = [&words](std::initializer_list<const char *> list) {
        for (const char *w : list)
            words << QString::fromUtf8(w);
    };
    // Lightness from 40 up to 70 gets neither word.
    if (lab.L >= 70)
        add({"light", "হালকা"});
    else if (lab.L < 40)
        add({"dark", "গাঢ়"});
    // At such low chroma the hue angle says little, so these colours are named by lightness and
    // return before the hue tests.
    if (C < 8) {
        if (lab.L >= 92)
            add({"white", "off-white", "সাদা"});
        else if (lab.L < 22)
            add({"black", "কালো"});
        else
            add({"grey", "gray", "neutral", "ধূসর", "ছাই"});
        if (lab.L >= 80 && lab.b > 2)
            add({"cream", "ivory", "ক্রিম"});
        return words;
    }
    // Hue angles in CIELAB: red about 40°, orange 60°, yellow 100°, green 135°, cyan 195°,
    // blue 240° to 306°, magenta 330°, pink from 350° through 10°.
    // Warm pale shades read as cream, beige or ivory before their hue's name.
    if (lab.L >= 78 && C < 32 && h >= 55 && h < 110)
        add({"cream", "ivory", "beige", "ক্রিম", "বেইজ"});
    else if (lab.L >= 55 && C < 30 && h >= 45 && h < 95)
        add({"beige", "sand", "বেইজ"});
    // The hue's name is added to any cream or beige words, not in place of them: L 85, C 20, h 90
    // gives light, cream, ivory, beige and yellow. Pink spans the wrap at 0, hence the "or"; the
    // branches after it rely on h being at least 25 and below 345.
    if (h < 25 || h >= 345) {
        add({"pink", "rose", "গোলাপি"});
        if (lab.L < 60 && C >= 40)
            add({"red", "লাল"});
    } else if (h < 52) {
        if (lab.L >= 68 && C < 50)
            add({"pink", "peach", "গোলাপি"});
        else if (lab.L < 45 && C < 45)
            add({"brown", "বাদামি"});
        else
            add({"red", "লাল"});
    } else if (h < 78) {
        if (lab.L < 55)
            add({"brown", "বাদামি"});
        else
            add({"orange", "কমলা"});
    } else if (h < 110) {
        if (lab.L < 55)
            add({"olive", "brown", "বাদামি"});
        else
            add({"yellow", "হলুদ"});
    } else if (h < 170) {
        add({"green", "সবুজ"});
    } else if (h < 225) {
        add({"aqua", "teal", "turquoise", "cyan", "ফিরোজা"});
    } else if (h < 310) {
        add({"blue", "নীল"});
        if (lab.L >= 65)
            add({"sky", "আকাশি"});
    } else {
        add({"violet", "purple", "lilac", "magenta", "বেগুনি"});
    }
    return words;
}
