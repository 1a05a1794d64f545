#pragma once
// Lifts the page panel while the keyboard is up so that a low field stays visible, and lowers
// the keyboard when the panel itself is tapped. Lifts and lowerings right after another one
// (until the next fixed update step) are ignored, so one tap does not undo itself.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointF>

class InputFieldForScreenKeyboardPanelAdjuster : public QObject
{
    Q_OBJECT
    // The lifted panel: anchoredY is its lower edge's offset above its place (view units).
    QX_CONSTANT(ui::Panel, panel)
    Q_PROPERTY(bool lifted READ lifted NOTIFY liftedChanged)

public:
    static inline InputFieldForScreenKeyboardPanelAdjuster *instance = nullptr;
    static constexpr float KeyboardHeightRatio = 0.45f;
    // The fixed update step the buffer waits for.
    static constexpr double FixedStep = 0.02;

    explicit InputFieldForScreenKeyboardPanelAdjuster(platform::Clock *clock, QObject *parent = nullptr);
    ~InputFieldForScreenKeyboardPanelAdjuster() override;

    // Registers itself and takes the panel's place and height as first found.
    void Start();
    static float GetKeyboardHeightRatio() { return KeyboardHeightRatio; }

    Q_INVOKABLE void KeyboardUp();
    Q_INVOKABLE void KeyboardDown();
    void DelayedReset();
    // Connects these fields to the keyboard (a select brings it up for the field).
    void GetAllTextFromInputFields(const QList<ui::TextField *> &fields);
    void SelectedPosition(ui::TextField *inputField);
    // A tap on the panel outside any field or control.
    Q_INVOKABLE void OnPanelPointerDown() { KeyboardDown(); }
    // The panel went away (another page): back in place, keyboard down, buffer or not.
    void OnPanelHidden();

    bool lifted() const { return currentKeyboardHeightRatio > 0; }

    QPointF panelOffsetMinOriginal;
    float panelHeightOriginal = 0;
    float currentKeyboardHeightRatio = 0;
    bool isJustPop = false;

signals:
    void liftedChanged();

private:
    void startBuffer();
    void setRatio(float ratio);

    platform::Clock *m_clock;
    platform::Clock::Handle m_buffer = 0;
    bool m_started = false;
};
