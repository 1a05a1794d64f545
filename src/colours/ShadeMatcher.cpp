/*
 * Both searches use one Lab array, m_labs, whose positions match those of m_shades, so an index
 * from either fits shades() and lab(). Closest and ClosestToLab pass the query to the index built
 * in the constructor, while Ordered measures every shade itself.
 */
#include "colours/ShadeMatcher.h"
#include "platform/Logging.h"

#include <algorithm>
#include <numeric>

ShadeMatcher::ShadeMatcher(ShadeList shades) : m_shades(std::move(shades))
{
    // A null list becomes an empty one, as the lines below dereference it.
    if (!m_shades)
        m_shades = MakeShadeList();
    m_labs.reserve(m_shades->size());
    for (const ToviraColorCodes &shade : *m_shades)
        m_labs.push_back(LabOf(shade.Color()));
    m_index = ColourDifference::NearestIndex(m_labs);
}

std::vector<int> ShadeMatcher::Closest(const ShadeColor &pixel, int count, std::vector<double> *deltas) const
{
    return ClosestToLab(LabOf(pixel), count, deltas);
}

std::vector<int> ShadeMatcher::ClosestToLab(const ColourDifference::Lab &colour, int count,
                                            std::vector<double> *deltas) const
{
    return m_index.Closest(colour, count, deltas);
}

std::vector<int> ShadeMatcher::Ordered(const ShadeColor &pixel) const
{
    const ColourDifference::Lab colour = LabOf(pixel);
    const size_t n = m_labs.size();
    std::vector<double> distance(n);
    for (size_t i = 0; i < n; ++i)
        distance[i] = ColourDifference::CIEDE2000(colour, m_labs[i]);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Stability keeps tied shades in list order and sorting makes them adjacent, so comparing with
    // the last kept is enough.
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
