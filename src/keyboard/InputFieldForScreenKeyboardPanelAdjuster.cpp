/*
 * Moves the page panel up and down with the on-screen keyboard. Start() records the panel's
 * resting place, which every lowering restores. Selecting a connected field shows the keyboard and
 * ties its done key to KeyboardDown(). A lift or lowering sets isJustPop, and until the clock
 * clears it further calls to KeyboardUp() and KeyboardDown() do nothing.
 */
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/TextKeyboard.h"
#include "platform/Logging.h"

InputFieldForScreenKeyboardPanelAdjuster::InputFieldForScreenKeyboardPanelAdjuster(platform::Clock *clock,
                                                                                   QObject *parent)
    : QObject(parent), m_clock(clock)
{
    panel = new ui::Panel(QStringLiteral("KeyboardPanel"), this);
}

InputFieldForScreenKeyboardPanelAdjuster::~InputFieldForScreenKeyboardPanelAdjuster()
{
    // The pending callback captures this object, so it must not outlive it.
    if (m_clock)
        m_clock->cancel(m_buffer);
    if (instance == this)
        instance = nullptr;
}

void InputFieldForScreenKeyboardPanelAdjuster::Start()
{
    if (m_started)
        return;
    m_started = true;
    // The first adjuster started stays the shared one until it is destroyed.
    if (!instance)
        instance = this;
    panelOffsetMinOriginal = QPointF(panel->anchoredX(), panel->anchoredY());
    panelHeightOriginal = float(panel->height());
}

void InputFieldForScreenKeyboardPanelAdjuster::startBuffer()
{
    isJustPop = true;
    // With no clock nothing would ever clear the flag, and the panel would be stuck.
    if (!m_clock) {
        isJustPop = false;
        return;
    }
    m_clock->cancel(m_buffer);
    m_buffer = m_clock->after(FixedStep, [this] {
        m_buffer = 0;
        isJustPop = false;
    });
}

void InputFieldForScreenKeyboardPanelAdjuster::setRatio(float ratio)
{
    // Signals only when the ratio crosses zero, not at every assignment.
    const bool wasLifted = lifted();
    currentKeyboardHeightRatio = ratio;
    if (wasLifted != lifted())
        emit liftedChanged();
}

void InputFieldForScreenKeyboardPanelAdjuster::KeyboardUp()
{
    if (isJustPop || currentKeyboardHeightRatio == KeyboardHeightRatio)
        return;
    // The view may only know the panel's height once it has been laid out.
    if (panelHeightOriginal <= 0)
        panelHeightOriginal = float(panel->height());
    // Set before the ratio, so that with a clock a liftedChanged handler calling back in is
    // ignored.
    startBuffer();
    setRatio(KeyboardHeightRatio);
    panel->setAnchoredX(panelOffsetMinOriginal.x());
    // A panel 800 high is lifted by 800 * 0.45 = 360.
    panel->setAnchoredY(panelHeightOriginal * KeyboardHeightRatio);
}

void InputFieldForScreenKeyboardPanelAdjuster::KeyboardDown()
{
    // Unlike KeyboardUp(), there is no check of the ratio: the keyboard can be up with the panel
    // unlifted, and must still be put away.
    if (isJustPop)
        return;
    startBuffer();
    DelayedReset();
    setRatio(0);
    if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
}

// Acts at once, in spite of its name.
void InputFieldForScreenKeyboardPanelAdjuster::DelayedReset()
{
    panel->setAnchoredX(panelOffsetMinOriginal.x());
    panel->setAnchoredY(panelOffsetMinOriginal.y());
}

void InputFieldForScreenKeyboardPanelAdjuster::OnPanelHidden()
{
    // Neither reads nor clears isJustPop, so a buffer already running still blocks the next lift.
    DelayedReset();
    setRatio(0);
    if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
}

void InputFieldForScreenKeyboardPanelAdjuster::GetAllTextFromInputFields(const QList<ui::TextField *> &fields)
{
    for (ui::TextField *field : fields) {
        // A field hidden at the time of this call is not connected, and showing it later doesn't
        // change that.
        if (!field || !field->visible())
            continue;
        connect(field, &ui::TextField::onSelect, this, [this, field] {
            TextKeyboard *keyboard = TextKeyboard::instance;
            if (!keyboard)
                return;
            keyboard->setIsActive(true);
            keyboard->activeInputField = field;
            field->focus();
            keyboard->OnClickDoneKey.Add(QStringLiteral("KeyboardDown"), [this] { KeyboardDown(); });
        });
    }
}

void InputFieldForScreenKeyboardPanelAdjuster::SelectedPosition(ui::TextField *inputField)
{
    if (!inputField)
        return;
    // An anchor at 0 would give the field a single blank, wiping what it holds; only an empty
    // field gets it.
    if (inputField->selectionAnchor() == 0) {
        if (inputField->text().isEmpty())
            inputField->setText(QStringLiteral(" "));
        return;
    }
    if (TextKeyboard::instance)
        TextKeyboard::instance->selectionPosition = inputField->selectionAnchor();
}
