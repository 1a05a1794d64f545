#pragma once
// The one source of time: delays, frames and per-frame routines.
// RealClock runs on QTimer; ManualClock lets tests step time and frames.
#include <QDateTime>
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
    // The local wall-clock time (dates in file names, log lines, analytics).
    virtual QDateTime currentDateTime() const { return QDateTime::currentDateTime(); }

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
    // The app-wide clock's wall time; the system's while no clock is installed.
    static QDateTime wallTime() { return instance() ? instance()->currentDateTime() : QDateTime::currentDateTime(); }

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
    // The wall clock starts at `wallStart` (a fixed date unless set) and moves with advance().
    QDateTime currentDateTime() const override { return m_wallStart.addMSecs(qint64(m_now * 1000)); }
    void setWallStart(const QDateTime &start) { m_wallStart = start; }
    // Moves time forward by `seconds`, ticking frames every 1/60 s on the way.
    void advance(double seconds);
    // One frame without moving time (what runs "at the next frame").
    void frame();

private:
    double m_now = 0;
    QDateTime m_wallStart{QDate(2026, 1, 15), QTime(10, 0)};
};

} // namespace platform
