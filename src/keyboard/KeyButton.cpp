/*
 * Turns pointer events on a key into its pressed look and timed repeats. Clicks and repeats report
 * through the same callback, and release or exit stops the timer.
 */
#include "keyboard/KeyButton.h"
#include "platform/Logging.h"

KeyButton::KeyButton(platform::Clock *clock, std::function<void(const KeyboardKeyPressResponse &)> onPress,
                     QObject *parent)
    : QObject(parent), m_clock(clock), m_onPress(std::move(onPress))
{
    image = new ui::Image(QStringLiteral("image"), this);
    text = new ui::Label(QStringLiteral("text"), this);
    image->hide();
}

KeyButton::~KeyButton()
{
    // The timer's callback captures this key.
    if (m_repeat && m_clock)
        m_clock->cancel(m_repeat);
}

void KeyButton::OnClick_KeyButton()
{
    // The click comes after the pointer went up, so it leaves the look unpressed.
    if (m_onPress)
        m_onPress({m_id, text->text()});
}

void KeyButton::press()
{
    if (m_animationState != unpressed)
        return;
    setAnimationState(pressed);
}

void KeyButton::release()
{
    if (m_animationState == pressed)
        setAnimationState(unpressed);
    if (m_repeat && m_clock)
        m_clock->cancel(m_repeat);
    m_repeat = 0;
}

void KeyButton::OnPointerDown()
{
    if (m_animationState == unpressed)
        qCDebug(lcKeyboard) << "Removing";
    press();
    // A second pointer-down without a release would otherwise leave two repeat chains running.
    if (m_repeat && m_clock)
        m_clock->cancel(m_repeat);
    scheduleRepeat(RepeatDelay);
}

void KeyButton::scheduleRepeat(double delay)
{
    if (!m_clock)
        return;
    m_repeat = m_clock->after(delay, [this] {
        // The next repeat is booked before the callback, so a release made inside it can cancel
        // that one. Held for 1.4 s, a key repeats at 1.0, 1.15 and 1.3.
        m_repeat = 0;
        scheduleRepeat(RepeatInterval);
        if (m_onPress)
            m_onPress({m_id, text->text()});
    });
}

void KeyButton::OnPointerEnter()
{
    // Sliding onto a key changes its look but starts no repeat.
    press();
}

void KeyButton::OnPointerUp()
{
    release();
}

void KeyButton::OnPointerExit()
{
    release();
}
