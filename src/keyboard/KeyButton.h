#pragma once
// One key of the on-screen keyboard: its id (for a character key, the character), its label or
// picture, its width, and the pressed look. Held down, it repeats: first 1 s after the pointer
// went down, then every 0.15 s, until the pointer is released or leaves the key.
#include "keyboard/KeyboardConfiguration.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <functional>

class KeyButton : public QObject
{
    Q_OBJECT
    QX_PROPERTY(QString, id, setId)
    QX_PROPERTY(double, width, setWidth)
    QX_PROPERTY(double, height, setHeight)
    QX_PROPERTY(int, animationState, setAnimationState)
    QX_CONSTANT(ui::Image, image)
    QX_CONSTANT(ui::Label, text)

public:
    enum AnimationState { unpressed = 0, pressed = 1 };
    Q_ENUM(AnimationState)

    static constexpr double RepeatDelay = 1.0;
    static constexpr double RepeatInterval = 0.15;

    // `onPress` receives every press (the click and each repeat).
    KeyButton(platform::Clock *clock, std::function<void(const KeyboardKeyPressResponse &)> onPress,
              QObject *parent = nullptr);
    ~KeyButton() override;

    // The key's click, and each repeat: reports the id and the current label.
    Q_INVOKABLE void OnClick_KeyButton();
    Q_INVOKABLE void OnPointerDown();
    Q_INVOKABLE void OnPointerEnter();
    Q_INVOKABLE void OnPointerUp();
    Q_INVOKABLE void OnPointerExit();
    bool isRepeating() const { return m_repeat != 0; }

private:
    void press();
    void release();
    void scheduleRepeat(double delay);

    platform::Clock *m_clock;
    std::function<void(const KeyboardKeyPressResponse &)> m_onPress;
    platform::Clock::Handle m_repeat = 0;
};
