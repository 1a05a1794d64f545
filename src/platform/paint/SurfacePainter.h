#pragma once
// A tap paints the surface under it: the wall selection of the photo, laid on the canvas as one
// history entry, with the surface's typical luminance named so the paint shows lit as the photo
// is lit. The app's page and the command-line painter both go through here, with these defaults.
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/WallSelection.h"

#include <vector>

namespace paint {

class SurfacePainter
{
public:
    // The fill range slider's default and its range.
    static constexpr float DefaultTolerance = 4, MaxTolerance = 12;

    explicit SurfacePainter(PaintCanvas *canvas) : m_canvas(canvas) {}

    // The canvas got a new photo (after its initialisation).
    void photoChanged();
    // Paints the surface under `pixel` with the canvas's brush colour; false when nothing landed.
    bool Tap(QPoint pixel, float tolerance);
    // Names the surface a stroke starting at `at` paints on (the canvas's strokeStarting).
    void StrokeStarting(QPointF at, float tolerance);

    const WallSelector &selector() const { return m_selector; }

private:
    int surfaceFor(const WallSelector::Region &region, float tolerance);

    PaintCanvas *m_canvas;
    WallSelector m_selector;
    struct Surface
    {
        int id;
        float r, g, reference;
    };
    std::vector<Surface> m_surfaces;
};

} // namespace paint
