#pragma once
// The one source of time: delays, frames and per-frame routines.
// RealClock runs on QTimer; ManualClock lets tests step time and frames.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

namespace platform {

class Clock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    using Handle = quint64;
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // Seconds since the clock started.
    virtual double now() const = 0;

    // Runs fn once, `seconds` from now.
    Handle after(double seconds, std::function<void()> fn);
    // Runs fn once at the next frame.
    Handle nextFrame(std::function<void()> fn);
    // Runs fn every frame until cancelled (fn may cancel its own handle).
    Handle everyFrame(std::function<void()> fn);
    void cancel(Handle handle);
    bool isPending(Handle handle) const;

    // The app-wide clock; main() and tests install theirs.
    static Clock *instance();
    static void setInstance(Clock *clock);

protected:
    struct Timer
    {
        double due;
        std::function<void()> fn;
    };
    struct Frame
    {
        bool repeat;
        std::function<void()> fn;
    };

    // Runs every timer due at or before `now()` in due order, then one frame.
    void runDueTimers();
    void runFrame();
    bool hasFrameWaiters() const { return !m_frames.empty(); }
    double nextDue() const;
    virtual void scheduleChanged() {}

private:
    Handle m_next = 1;
    std::map<Handle, Timer> m_timers;
    std::map<Handle, Frame> m_frames;
};

class RealClock : public Clock
{
    Q_OBJECT

public:
    explicit RealClock(QObject *parent = nullptr);
    double now() const override;

protected:
    void scheduleChanged() override;

private:
    void tick();
    QElapsedTimer m_elapsed;
    QTimer m_frameTimer;
    QTimer m_delayTimer;
};

// Time moves only when the test says so; frames tick at 60 Hz through the advanced span.
class ManualClock : public Clock
{
    Q_OBJECT

public:
    explicit ManualClock(QObject *parent = nullptr) : Clock(parent) {}
    double now() const override { return m_now; }
    // Moves time forward by `seconds`, ticking frames every 1/60 s on the way.
    void advance(double seconds);
    // One frame without moving time (what runs "at the next frame").
    void frame();

private:
    double m_now = 0;
};

} // namespace platform
