#include "accounts/ResendCountdown.h"

#include <QPointer>

ResendCountdown::ResendCountdown(ui::Button *button, QObject *parent) : QObject(parent), m_button(button)
{
    m_button->setText(Text());
    connect(m_button, &ui::Button::clicked, this, [this] {
        if (m_left == 0)
            emit resend();
    });
}

void ResendCountdown::Start()
{
    m_left = Seconds;
    tick();
}

void ResendCountdown::tick()
{
    platform::Clock *clock = platform::Clock::instance();
    if (clock)
        clock->cancel(m_tick);
    m_tick = 0;
    if (m_left <= 0 || !clock) {
        m_left = 0;
        m_button->setText(Text());
        m_button->setInteractable(true);
        return;
    }
    //: %1 counts down the seconds until a new code may be asked for.
    m_button->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Send the code again in %1 s"), {ui::integer(m_left)}));
    m_button->setInteractable(false);
    QPointer<ResendCountdown> self = this;
    m_tick = clock->after(1, [self] {
        if (!self)
            return;
        self->m_tick = 0;
        --self->m_left;
        self->tick();
    });
}
