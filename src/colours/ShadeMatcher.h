#pragma once
// The nearest catalogue shades to a colour, ranked by CIEDE2000, the difference the picker
// shows beside each shade. (The weighted RGB distance the picker once ranked by, GetDelta, put
// shades 13 ΔE00 away before ones 6 away and listed the five out of the order of the figures
// printed under them.) Shades at exactly the same ΔE00 keep only the earlier one of the list
// ("Same Delta found"); the result is closest first.
//
// The catalogue's colours are converted to CIELAB once; a match rules most shades out with
// cheap bounds before the full formula (ColourDifference::NearestIndex).
#include "colours/ColourDifference.h"
#include "colours/ToviraColorCodes.h"

#include <vector>

class ShadeMatcher
{
public:
    static constexpr float RMultiplier = 0.3f;
    static constexpr float GMultiplier = 0.59f;
    static constexpr float BMultiplier = 0.11f;

    ShadeMatcher() = default;
    explicit ShadeMatcher(ShadeList shades);

    const ShadeList &shades() const { return m_shades; }
    int size() const { return int(m_labs.size()); }
    const ColourDifference::Lab &lab(int i) const { return m_labs[size_t(i)]; }

    // The old weighted RGB distance of two colours, kept for what still reads it: dr = (R1 - R2)
    // * 0.3, dg = (G1 - G2) * 0.59, db = (B1 - B2) * 0.11, (dr*dr + dg*dg) + db*db in 32-bit float.
    static float GetDelta(float R1, float G1, float B1, float R2, float G2, float B2)
    {
#if defined(__clang__)
#pragma clang fp contract(off)
#endif
        const float dr = (R1 - R2) * RMultiplier;
        const float dg = (G1 - G2) * GMultiplier;
        const float db = (B1 - B2) * BMultiplier;
        const float rg = dr * dr + dg * dg;
        return rg + db * db;
    }

    static ColourDifference::Lab LabOf(const ShadeColor &c) { return ColourDifference::SrgbToLab(c.r, c.g, c.b); }

    // Indices into shades() of the `count` nearest shades, nearest first; `deltas` gets their ΔE00.
    std::vector<int> Closest(const ShadeColor &pixel, int count = 5, std::vector<double> *deltas = nullptr) const;
    std::vector<int> ClosestToLab(const ColourDifference::Lab &colour, int count,
                                  std::vector<double> *deltas = nullptr) const;
    // Every shade ordered by ΔE00 with the tie rule applied (equal differences dropped).
    std::vector<int> Ordered(const ShadeColor &pixel) const;

private:
    ShadeList m_shades;
    std::vector<ColourDifference::Lab> m_labs;
    ColourDifference::NearestIndex m_index;
};
