#pragma once
// "Send the code again" under a one-time-password field: usable only once a countdown has
// run out, so that a new code is not asked for while the last one may still be on its way.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class ResendCountdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int Seconds = 60;
    static QString Text() { return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Send the code again")); }

    // Drives `button`: its text shows the seconds left, and it is interactable when they are 0.
    explicit ResendCountdown(ui::Button *button, QObject *parent = nullptr);

    // A code was just sent: the countdown starts over (`seconds`, by default the usual wait).
    void Start(int seconds = Seconds);
    // The server refused a code or a new one: a new one is offered only once it will be
    // accepted (after the server's Retry-After), and at once when the code has expired.
    void Refused(const struct HttpResponse &response);
    static QString ExpiredText() { return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This code has expired. Send a new one.")); }
    int secondsLeft() const { return m_left; }

signals:
    // The user asked for a new code.
    void resend();

private:
    void tick();

    ui::Button *m_button;
    int m_left = 0;
    platform::Clock::Handle m_tick = 0;
};
