#pragma once
// The nearest catalogue shades to a colour by the picker's weighted RGB distance, in 32-bit
// float: dr = (R1 - R2) * 0.3, dg = (G1 - G2) * 0.59, db = (B1 - B2) * 0.11, distance
// (dr*dr + dg*dg) + db*db. Shades at exactly the same distance keep only the earlier one
// of the list ("Same Delta found"); the result is closest first.
//
// The catalogue's colours are packed once into flat arrays, and a match keeps only the best
// few while it walks them: the first five of that equal the first five of ordering the whole
// catalogue by distance (a later shade at an equal distance never enters, and one beyond the
// five is beaten by five others).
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
    int size() const { return int(m_colours.size()); }

    // The weighted distance of two colours, in the order above; alpha is ignored. Inline so
    // that the match loop has no call in it; no fused multiply-add, so every platform gets the
    // same distances (and the same ties).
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

    // Indices into shades() of the `count` closest shades, closest first.
    std::vector<int> Closest(const ShadeColor &pixel, int count = 5) const;
    // Every shade ordered by distance with the tie rule applied (equal distances dropped).
    std::vector<int> Ordered(const ShadeColor &pixel) const;

private:
    struct Rgb
    {
        float r, g, b;
    };
    ShadeList m_shades;
    std::vector<Rgb> m_colours;
};
