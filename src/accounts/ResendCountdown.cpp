/*
 * Keeps a button locked while seconds run down: Start and Refused set the seconds left and enter
 * tick, which either unlocks the button or shows the remainder and books itself again a second
 * later.
 */
#include "accounts/ResendCountdown.h"

#include "net/HttpResponseExtention.h"

#include <QPointer>
#include <algorithm>

ResendCountdown::ResendCountdown(ui::Button *button, QObject *parent) : QObject(parent), m_button(button)
{
    m_button->setText(Text());
    connect(m_button, &ui::Button::clicked, this, [this] {
        if (m_left == 0)
            emit resend();
    });
}

void ResendCountdown::Start(int seconds)
{
    m_left = std::max(0, seconds);
    tick();
}

void ResendCountdown::Refused(const HttpResponse &response)
{
    if (response.StatusCode == 410)
        Start(0);
    else if (response.RetryAfterSeconds > 0)
        Start(response.RetryAfterSeconds);
}

void ResendCountdown::tick()
{
    platform::Clock *clock = platform::Clock::instance();
    // A restart drops the pending callback first; otherwise two chains would both decrement the
    // counter.
    if (clock)
        clock->cancel(m_tick);
    m_tick = 0;
    // Without a clock nothing could count down, so the button opens at once.
    if (m_left <= 0 || !clock) {
        m_left = 0;
        m_button->setText(Text());
        m_button->setInteractable(true);
        return;
    }
    //: %1 counts down the seconds until a new code may be asked for.
    m_button->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Send the code again in %1 s"), {ui::integer(m_left)}));
    m_button->setInteractable(false);
    // The callback may fire after this object is gone.
    QPointer<ResendCountdown> self = this;
    m_tick = clock->after(1, [self] {
        if (!self)
            return;
        self->m_tick = 0;
        --self->m_left;
        self->tick();
    });
}
