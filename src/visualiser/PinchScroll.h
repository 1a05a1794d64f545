#pragma once
// The zoom view around the paintable picture: pans by dragging and zooms by a two-finger pinch
// about the pinch centre, between 1× and 3×, easing towards the target zoom at speed 10.
// Offsets are in view pixels; the content at zoom 1 fills the viewport.
#include "platform/Clock.h"
#include "platform/ui/Property.h"

#include <QObject>

class PinchScroll : public QObject
{
    Q_OBJECT
    QX_PROPERTY(bool, isOn, setIsOn)
    QX_PROPERTY(double, zoom, setZoom)
    QX_PROPERTY(double, contentX, setContentX)
    QX_PROPERTY(double, contentY, setContentY)
    QX_PROPERTY(double, viewportWidth, setViewportWidth)
    QX_PROPERTY(double, viewportHeight, setViewportHeight)

public:
    static constexpr double MinZoom = 1.0, MaxZoom = 3.0, ZoomSpeed = 10.0, SpringSeconds = 0.3;

    explicit PinchScroll(platform::Clock *clock, QObject *parent = nullptr);

    double targetZoom() const { return m_target; }
    // Switches panning and zooming on or off; off returns to the whole picture.
    Q_INVOKABLE void TurnOnZoom(bool b);
    // A pinch step: the fingers' spread changed by `factor` about (cx, cy) in the viewport.
    Q_INVOKABLE void Pinch(double factor, double cx, double cy);
    Q_INVOKABLE void PinchEnded() { KeepLimit(); }
    Q_INVOKABLE void Pan(double dx, double dy);
    // Springs the content back within bounds: eased for 0.3 s, then clamped.
    Q_INVOKABLE void KeepLimit();
    // The nearest offsets that keep the content over the viewport at the target zoom.
    QPointF clamped(double x, double y, double zoom) const;

private:
    void easeZoom();

    platform::Clock *m_clock;
    double m_target = 1;
    double m_cx = 0, m_cy = 0;
    platform::Clock::Handle m_zoomRoutine = 0;
    platform::Clock::Handle m_spring = 0;
};
