// The distance must be computed exactly in the stated order: no fused multiply-add.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

#include "colours/ShadeMatcher.h"
#include "platform/Logging.h"

#include <algorithm>
#include <numeric>

ShadeMatcher::ShadeMatcher(ShadeList shades) : m_shades(std::move(shades))
{
    if (!m_shades)
        m_shades = MakeShadeList();
    m_r.reserve(m_shades->size());
    m_g.reserve(m_shades->size());
    m_b.reserve(m_shades->size());
    for (const ToviraColorCodes &shade : *m_shades) {
        const ShadeColor c = shade.Color();
        m_r.push_back(c.r);
        m_g.push_back(c.g);
        m_b.push_back(c.b);
    }
}

float ShadeMatcher::GetDelta(float R1, float G1, float B1, float R2, float G2, float B2)
{
    const float dr = (R1 - R2) * RMultiplier;
    const float dg = (G1 - G2) * GMultiplier;
    const float db = (B1 - B2) * BMultiplier;
    const float rg = dr * dr + dg * dg;
    return rg + db * db;
}

std::vector<int> ShadeMatcher::Closest(const ShadeColor &pixel, int count) const
{
    constexpr int Max = 16;
    count = std::clamp(count, 0, Max);
    if (count == 0)
        return {};
    float best[Max];
    int index[Max];
    int held = 0;
    const int n = size();
    const float *r = m_r.data(), *g = m_g.data(), *b = m_b.data();
    for (int i = 0; i < n; ++i) {
        const float d = GetDelta(pixel.r, pixel.g, pixel.b, r[i], g[i], b[i]);
        if (held == count && !(d <= best[held - 1]))
            continue;
        // Where it goes: after every distance smaller than it; an equal one keeps its place.
        int at = held;
        while (at > 0 && best[at - 1] > d)
            --at;
        if (at > 0 && best[at - 1] == d) {
            qCDebug(lcColours) << "Same Delta found";
            continue;
        }
        if (held < count)
            ++held;
        for (int k = held - 1; k > at; --k) {
            best[k] = best[k - 1];
            index[k] = index[k - 1];
        }
        best[at] = d;
        index[at] = i;
    }
    return std::vector<int>(index, index + held);
}

std::vector<int> ShadeMatcher::Ordered(const ShadeColor &pixel) const
{
    const size_t n = m_r.size();
    std::vector<float> distance(n);
    for (int i = 0; i < size(); ++i)
        distance[size_t(i)] = GetDelta(pixel.r, pixel.g, pixel.b, m_r[size_t(i)], m_g[size_t(i)], m_b[size_t(i)]);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&distance](int a, int b) { return distance[size_t(a)] < distance[size_t(b)]; });
    std::vector<int> kept;
    kept.reserve(order.size());
    for (int i : order) {
        if (!kept.empty() && distance[size_t(kept.back())] == distance[size_t(i)]) {
            qCDebug(lcColours) << "Same Delta found";
            continue;
        }
        kept.push_back(i);
    }
    return kept;
}
