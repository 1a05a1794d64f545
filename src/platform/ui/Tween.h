#pragma once
// Animates one value from where it is to a target over a duration, after a delay.
#include "platform/Clock.h"

#include <QEasingCurve>
#include <QPointer>
#include <functional>

namespace ui {

class Tween
{
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    // The animation system's default easing.
    static QEasingCurve defaultEasing() { return QEasingCurve(QEasingCurve::OutQuad); }

    // Starts at the end of the delay from the value the getter reads then; the last frame
    // sets exactly `to`. `owner` going away stops the tween.
    static platform::Clock::Handle start(platform::Clock *clock, QObject *owner, Getter get, Setter set,
                                         double to, double duration, double delay = 0,
                                         QEasingCurve easing = defaultEasing());
};

} // namespace ui
