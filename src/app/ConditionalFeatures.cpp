/*
 * Applies the guest rule to one control by hiding it or making it unpressable. With no hub nobody
 * counts as a guest, so the control stays usable.
 */
#include "app/ConditionalFeatures.h"
#include "app/UIManager.h"

ConditionalFeatures::ConditionalFeatures(ui::Element *control, bool overrideGameobject, QObject *parent)
    : QObject(parent), control(control), overrideGameobject(overrideGameobject)
{
}

bool ConditionalFeatures::state()
{
    return UIManager::instance && UIManager::instance->isGuest();
}

void ConditionalFeatures::ApplyCondition()
{
    if (!control)
        return;
    // A plain element has no pressable state, so a null cast sends it down the hiding path too.
    auto *button = qobject_cast<ui::Button *>(control.data());
    if (overrideGameobject || !button) {
        control->setVisible(!state());
        return;
    }
    button->setInteractable(!state());
}
