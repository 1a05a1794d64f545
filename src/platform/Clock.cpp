/*
 * Runs callbacks after a delay or on frames, from two maps that share one handle counter, so a
 * handle names at most one entry. Adding an entry or finishing a run calls scheduleChanged, where
 * the real clock re-arms its Qt timers; the manual clock instead moves its own time and runs the
 * same two steps. When both steps run, due timers come before frame callbacks, and callbacks may
 * add or cancel entries while a run is under way.
 */
#include "platform/Clock.h"

#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace {
Clock *g_clock = nullptr;
}

Clock *Clock::instance()
{
    return g_clock;
}

void Clock::setInstance(Clock *clock)
{
    // Not owned: whoever installs a clock must install null or another one before destroying it.
    g_clock = clock;
}

Clock::Handle Clock::after(double seconds, std::function<void()> fn)
{
    const Handle h = m_next++;
    m_timers[h] = {now() + std::max(0.0, seconds), std::move(fn)};
    scheduleChanged();
    return h;
}

Clock::Handle Clock::nextFrame(std::function<void()> fn)
{
    const Handle h = m_next++;
    m_frames[h] = {false, std::move(fn)};
    scheduleChanged();
    return h;
}

Clock::Handle Clock::everyFrame(std::function<void()> fn)
{
    const Handle h = m_next++;
    m_frames[h] = {true, std::move(fn)};
    scheduleChanged();
    return h;
}

void Clock::cancel(Handle handle)
{
    m_timers.erase(handle);
    m_frames.erase(handle);
}

bool Clock::isPending(Handle handle) const
{
    return m_timers.count(handle) || m_frames.count(handle);
}

double Clock::nextDue() const
{
    double due = std::numeric_limits<double>::infinity();
    for (const auto &[h, t] : m_timers)
        due = std::min(due, t.due);
    return due;
}

void Clock::runDueTimers()
{
    for (;;) {
        auto best = m_timers.end();
        // Searched afresh after each callback, since that may add or cancel timers. Equal due
        // times go to the lower handle, so to the earlier request; 1e-9 absorbs rounding in the
        // times.
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.due <= now() + 1e-9 && (best == m_timers.end() || it->second.due < best->second.due))
                best = it;
        if (best == m_timers.end())
            break;
        // Taken out before the call, so fn finds its own handle no longer pending.
        auto fn = std::move(best->second.fn);
        m_timers.erase(best);
        fn();
    }
    scheduleChanged();
}

void Clock::runFrame()
{
    // Only the routines waiting when the frame began run in it.
    std::vector<Handle> waiting;
    waiting.reserve(m_frames.size());
    for (const auto &[h, f] : m_frames)
        waiting.push_back(h);
    for (Handle h : waiting) {
        // An earlier callback of this same frame may have cancelled it.
        auto it = m_frames.find(h);
        if (it == m_frames.end())
            continue;
        if (it->second.repeat) {
            auto fn = it->second.fn; // copy: fn may cancel itself
            fn();
        } else {
            auto fn = std::move(it->second.fn);
            m_frames.erase(it);
            fn();
        }
    }
    scheduleChanged();
}

RealClock::RealClock(QObject *parent) : Clock(parent)
{
    m_elapsed.start();
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setInterval(int(std::lround(FrameSeconds * 1000)));
    connect(&m_frameTimer, &QTimer::timeout, this, &RealClock::tick);
    m_delayTimer.setSingleShot(true);
    m_delayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_delayTimer, &QTimer::timeout, this, [this] { runDueTimers(); });
}

double RealClock::now() const
{
    return double(m_elapsed.nsecsElapsed()) / 1e9;
}

void RealClock::tick()
{
    runDueTimers();
    runFrame();
}

void RealClock::scheduleChanged()
{
    // Frames tick only while someone waits for one.
    if (hasFrameWaiters()) {
        // Restarting a running timer would push the tick back with each new request.
        if (!m_frameTimer.isActive())
            m_frameTimer.start();
    } else {
        m_frameTimer.stop();
    }
    const double due = nextDue();
    if (std::isinf(due)) {
        m_delayTimer.stop();
    } else {
        // Rounded up so that the shot is not set too early: 20.4 ms left gives 21.
        const int ms = int(std::ceil(std::max(0.0, due - now()) * 1000));
        if (!m_delayTimer.isActive() || m_delayTimer.remainingTime() > ms)
            m_delayTimer.start(ms);
    }
}

void ManualClock::advance(double seconds)
{
    const double start = m_now;
    const double target = start + seconds;
    // advance(0.04) spans 2.4 frames: two full ones run here, then the remainder below runs one
    // more at 0.04.
    const auto frames = qint64(std::floor(seconds / FrameSeconds + 1e-9));
    for (qint64 i = 1; i <= frames; ++i) {
        m_now = start + double(i) * FrameSeconds;
        runDueTimers();
        runFrame();
    }
    if (target - m_now > 1e-9) {
        m_now = target;
        runDueTimers();
        runFrame();
    }
    m_now = target;
}

void ManualClock::frame()
{
    runDueTimers();
    runFrame();
}

} // namespace platform
