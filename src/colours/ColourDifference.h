#pragma once
// How far apart two colours look: sRGB (D65) to CIELAB, and the CIEDE2000 difference with
// a plain-words band for people who don't read numbers like ΔE00.
#include <QString>

namespace ColourDifference {

struct Lab
{
    double L = 0, a = 0, b = 0;
};

// sRGB components 0..1 (gamma encoded) to CIELAB under D65 with the 2° observer.
Lab SrgbToLab(double r, double g, double b);

// CIEDE2000 with kL = kC = kH = 1. Symmetric in its arguments.
double CIEDE2000(const Lab &first, const Lab &second);

// ΔE00 rounded to one decimal ("2.4").
QString FormatDelta(double deltaE);
// The band of a difference: below 1 "same to the eye", 1-2 "very close", 2-3.5 "close",
// 3.5-5 "noticeably different", 5 and over "different". Bands are cut on the rounded value
// shown beside them, so "1.0" never reads "same to the eye".
QString Band(double deltaE);

} // namespace ColourDifference

#include <vector>

namespace ColourDifference {

// The nearest colours of a fixed list to a colour by CIEDE2000, the same as computing ΔE00 for
// every entry and keeping the best: equal differences keep the earlier entry of the list and
// drop the later one. Most entries are ruled out by cheap lower bounds of ΔE00 (the lightness
// term alone, then lightness with the a, b distance) before the full formula runs: the list is
// kept sorted by L, and a walk outward from the colour's L stops once no entry further out
// could come closer.
class NearestIndex
{
public:
    NearestIndex() = default;
    explicit NearestIndex(const std::vector<Lab> &colours);

    int size() const { return int(m_entries.size()); }
    // Indices into the list given, nearest first; `deltas` (when given) gets their ΔE00.
    std::vector<int> Closest(const Lab &colour, int count, std::vector<double> *deltas = nullptr) const;
    // What the walk above must equal: ΔE00 to every entry, the best `count` kept.
    static std::vector<int> ClosestPlain(const std::vector<Lab> &colours, const Lab &colour, int count,
                                         std::vector<double> *deltas = nullptr);

private:
    struct Entry
    {
        double L, a, b, C;
        double hueLo, hueHi; // where the hue h' of this colour can lie, whatever G is
        int index;
    };
    std::vector<Entry> m_entries; // by L, then index
};

} // namespace ColourDifference
