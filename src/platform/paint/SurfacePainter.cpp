#include "platform/paint/SurfacePainter.h"

namespace paint {

void SurfacePainter::photoChanged()
{
    m_selector.setPhoto(m_canvas->picture());
    m_surfaces.clear();
}

int SurfacePainter::surfaceFor(const WallSelector::Region &region, float tolerance)
{
    // The same paint seen again (the shadowed side of a wall tapped second) keeps the reference
    // of its first tap: its own median would make a shadowed part as light as the lit one.
    const float limit = std::max(0.25f, tolerance) * WallSelector::ChromaPerStep;
    for (const Surface &s : m_surfaces) {
        const float dr = s.r - region.r, dg = s.g - region.g;
        if (dr * dr + dg * dg < limit * limit)
            return s.id;
    }
    const int id = m_canvas->addSurface(region.reference);
    m_surfaces.push_back({id, region.r, region.g, region.reference});
    return id;
}

bool SurfacePainter::Tap(QPoint pixel, float tolerance)
{
    if (!m_canvas->paintingEnabled() || !m_selector.hasPhoto())
        return false;
    const WallSelector::Region region = m_selector.select(pixel, tolerance);
    if (region.isEmpty())
        return false;
    const int before = m_canvas->historyPosition();
    m_canvas->setCurrentSurface(surfaceFor(region, tolerance));
    m_canvas->FillRegion(region.alpha, region.bounds);
    return m_canvas->historyPosition() != before;
}

void SurfacePainter::StrokeStarting(QPointF at, float tolerance)
{
    if (!m_selector.hasPhoto())
        return;
    const QPoint p(int(at.x()), int(at.y()));
    if (const int id = m_canvas->surfaceAt(p)) {
        m_canvas->setCurrentSurface(id);
        return;
    }
    const WallSelector::Region region = m_selector.referenceAt(p, tolerance);
    if (region.reference > 0)
        m_canvas->setCurrentSurface(surfaceFor(region, tolerance));
}

} // namespace paint
