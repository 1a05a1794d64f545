/*
 * Links one text field to the shared keyboard and panel adjuster. Selecting the field makes it the
 * keyboard's target and registers the done handler, which undoes both.
 */
#include "keyboard/InputfieldPositionManager.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/TextKeyboard.h"

InputfieldPositionManager::InputfieldPositionManager(ui::TextField *field, ui::Panel *panel, QObject *parent)
    : QObject(parent), ui_panel(panel), inputField(field)
{
}

void InputfieldPositionManager::OnClick_Inputfield()
{
    TextKeyboard *keyboard = TextKeyboard::instance;
    if (!keyboard || !inputField)
        return;
    keyboard->setIsActive(true);
    keyboard->activeInputField = inputField;
    keyboard->OnClickDoneKey.Add(QStringLiteral("OnClick_DoneKey"), [this] { OnClick_DoneKey(); });
    // A field at 100 under a keyboard 300 high lifts the panel; one at 400 doesn't.
    if (keyboard->isActive() && anchoredY < keyboard->GetHeight() && InputFieldForScreenKeyboardPanelAdjuster::instance)
        InputFieldForScreenKeyboardPanelAdjuster::instance->KeyboardUp();
}

void InputfieldPositionManager::OnClick_DoneKey()
{
    if (InputFieldForScreenKeyboardPanelAdjuster::instance)
        InputFieldForScreenKeyboardPanelAdjuster::instance->KeyboardDown();
    // Repeated here because KeyboardDown() does nothing during its buffer, and there may be no
    // adjuster.
    if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
    if (ui_panel)
        ui_panel->setAnchoredY(0);
}
