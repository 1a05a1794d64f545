/*
 * Turns pinches and drags into a zoom factor and a content offset. A pinch only moves the target
 * zoom; a per-frame routine eases the real zoom towards it, stops itself on arrival and has
 * KeepLimit() spring the offsets back into range. A handle of 0 means that its routine is not
 * running.
 */
#include "visualiser/PinchScroll.h"

#include <QPointF>
#include <algorithm>

PinchScroll::PinchScroll(platform::Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    m_isOn = false;
    m_zoom = 1;
}

void PinchScroll::TurnOnZoom(bool b)
{
    setIsOn(b);
    if (b)
        return;
    // Both routines stop before the reset, or their next frame would move the view away from the
    // whole picture again.
    m_clock->cancel(m_zoomRoutine);
    m_zoomRoutine = 0;
    m_clock->cancel(m_spring);
    m_spring = 0;
    m_target = 1;
    setZoom(1);
    setContentX(0);
    setContentY(0);
}

void PinchScroll::Pinch(double factor, double cx, double cy)
{
    // Written as a negation so that a factor that is not a number is refused along with zero and
    // negative ones.
    if (!m_isOn || !(factor > 0))
        return;
    // Steps multiply up: from 1, two pinches of 1.5 give a target of 2.25, and a third would give
    // 3.375 but is held at 3.
    m_target = std::clamp(m_target * factor, MinZoom, MaxZoom);
    m_cx = cx;
    m_cy = cy;
    if (!m_zoomRoutine)
        m_zoomRoutine = m_clock->everyFrame([this] { easeZoom(); });
}

void PinchScroll::easeZoom()
{
    const double old = m_zoom;
    double next = old + (m_target - old) * std::min(1.0, ZoomSpeed * platform::Clock::FrameSeconds);
    // Easing alone only creeps closer; the snap makes the values equal, which the stop condition
    // below relies on.
    if (std::abs(next - m_target) < 1e-3)
        next = m_target;
    // Zoom about the pinch centre: the content point under it stays under it.
    const double k = next / old;
    // With offset 0, centre 100 and k 1.5 the new offset is 50: the point at 100 moves to 150 in
    // the content and is still seen at 100.
    setContentX((m_contentX + m_cx) * k - m_cx);
    setContentY((m_contentY + m_cy) * k - m_cy);
    setZoom(next);
    if (next == m_target) {
        m_clock->cancel(m_zoomRoutine);
        m_zoomRoutine = 0;
        KeepLimit();
    }
}

void PinchScroll::Pan(double dx, double dy)
{
    if (!m_isOn)
        return;
    // A drag takes over from a running spring. It may pull the content out of range, as the limits
    // are applied by KeepLimit() and not here.
    m_clock->cancel(m_spring);
    m_spring = 0;
    setContentX(m_contentX - dx);
    setContentY(m_contentY - dy);
}

QPointF PinchScroll::clamped(double x, double y, double zoom) const
{
    // A viewport 400 wide allows offsets from 0 to 400 at zoom 2, and only 0 at zoom 1.
    const double maxX = std::max(0.0, m_viewportWidth * zoom - m_viewportWidth);
    const double maxY = std::max(0.0, m_viewportHeight * zoom - m_viewportHeight);
    return {std::clamp(x, 0.0, maxX), std::clamp(y, 0.0, maxY)};
}

void PinchScroll::KeepLimit()
{
    m_clock->cancel(m_spring);
    const QPointF to = clamped(m_contentX, m_contentY, m_zoom);
    const QPointF from(m_contentX, m_contentY);
    if (to == from) {
        m_spring = 0;
        return;
    }
    const double start = m_clock->now();
    m_spring = m_clock->everyFrame([this, from, to, start] {
        const double t = std::min(1.0, (m_clock->now() - start) / SpringSeconds);
        // Fast at first, then slowing: halfway through the time, three quarters of the way is
        // done.
        const double e = 1 - (1 - t) * (1 - t);
        setContentX(from.x() + (to.x() - from.x()) * e);
        setContentY(from.y() + (to.y() - from.y()) * e);
        if (t >= 1) {
            // The destination was computed for the zoom at the start; a zoom still easing may have
            // changed the limits since, so they are applied once more.
            const QPointF c = clamped(m_contentX, m_contentY, m_zoom);
            setContentX(c.x());
            setContentY(c.y());
            m_clock->cancel(m_spring);
            m_spring = 0;
        }
    });
}
