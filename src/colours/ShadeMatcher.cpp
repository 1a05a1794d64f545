/*
 * Ranks the shades of one list by their weighted distance to a colour. The constructor unpacks the
 * list's colours into a flat array in the same order, so the indices both searches return fit
 * shades(). One search walks the array once with a small sorted buffer, the other sorts
 * everything; both let the lower index win a tie.
 */
#include "colours/ShadeMatcher.h"
#include "platform/Logging.h"

#include <algorithm>
#include <limits>
#include <numeric>

ShadeMatcher::ShadeMatcher(ShadeList shades) : m_shades(std::move(shades))
{
    // A null list becomes an empty one, which the lines below can dereference.
    if (!m_shades)
        m_shades = MakeShadeList();
    m_colours.reserve(m_shades->size());
    // An unreadable shade goes in as black; skipping it would shift the indices after it.
    for (const ToviraColorCodes &shade : *m_shades) {
        const ShadeColor c = shade.Color();
        m_colours.push_back({c.r, c.g, c.b});
    }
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
    int ties = 0;
    const int n = size();
    const Rgb *colours = m_colours.data();
    // The distance a shade must not exceed to enter: the last kept one once `count` are kept.
    float worst = std::numeric_limits<float>::infinity();
    const float r = pixel.r, g = pixel.g, b = pixel.b;
    for (int i = 0; i < n; ++i) {
        const float d = GetDelta(r, g, b, colours[i].r, colours[i].g, colours[i].b);
        // Written negated so that a NaN distance is skipped too.
        if (!(d <= worst))
            continue;
        // Where it goes: after every distance smaller than it; an equal one keeps its place.
        int at = held;
        // With 1, 3, 5 held and d = 4, `at` stops at 2; 5 then moves up a slot.
        while (at > 0 && best[at - 1] > d)
            --at;
        if (at > 0 && best[at - 1] == d) {
            ++ties;
            continue;
        }
        // Once full, the shift below overwrites the farthest entry.
        if (held < count)
            ++held;
        for (int k = held - 1; k > at; --k) {
            best[k] = best[k - 1];
            index[k] = index[k - 1];
        }
        best[at] = d;
        index[at] = i;
        if (held == count)
            worst = best[count - 1];
    }
    // Logged after the walk: a call inside it would slow every tap.
    for (int t = 0; t < ties; ++t)
        qCDebug(lcColours) << "Same Delta found";
    return std::vector<int>(index, index + held);
}

std::vector<int> ShadeMatcher::Ordered(const ShadeColor &pixel) const
{
    const size_t n = m_colours.size();
    std::vector<float> distance(n);
    for (int i = 0; i < size(); ++i)
        distance[size_t(i)] = GetDelta(pixel.r, pixel.g, pixel.b, m_colours[size_t(i)].r, m_colours[size_t(i)].g,
                                       m_colours[size_t(i)].b);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal distances stay in list order and the earlier shade is met first.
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
