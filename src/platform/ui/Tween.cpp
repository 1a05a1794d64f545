/*
 * Runs a tween as a per-frame clock callback that cancels itself when the target is reached or the
 * owner is gone.
 */
#include "platform/ui/Tween.h"

#include <memory>
#include <optional>

namespace ui {

platform::Clock::Handle Tween::start(platform::Clock *clock, QObject *owner, Getter get, Setter set,
                                     double to, double duration, double delay, QEasingCurve easing)
{
    // Shared by the callback's copies, so the start value and handle persist between frames.
    struct State
    {
        double began;
        std::optional<double> from;
        platform::Clock::Handle handle = 0;
    };
    auto state = std::make_shared<State>();
    state->began = clock->now();
    QPointer<QObject> guard(owner);
    state->handle = clock->everyFrame([=] {
        if (!guard) {
            clock->cancel(state->handle);
            return;
        }
        const double t = clock->now() - state->began - delay;
        if (t < 0)
            return;
        if (!state->from)
            state->from = get();
        // Also catches a zero duration before the division below. The small tolerance lets a frame
        // that falls short only by rounding count as the last.
        if (duration <= 0 || t >= duration - 1e-9) {
            set(to);
            clock->cancel(state->handle);
            return;
        }
        const double p = easing.valueForProgress(t / duration);
        set(*state->from + (to - *state->from) * p);
    });
    return state->handle;
}

} // namespace ui
