/*
 * Keeps a group of toggles exclusive and colours a toggle by its state. A modifier looks up its
 * images and its group once, in its constructor, so the child images and the parent chain must
 * exist by then. From Start on, a change of the toggle runs ToggleValueChange, which emits OnClick
 * when it is on and sets the colours.
 */
#include "calculator/BaseToggleModifier.h"

void ToggleGroup::RegisterToggle(ui::Toggle *toggle)
{
    if (!toggle || m_toggles.contains(toggle))
        return;
    m_toggles.append(toggle);
    connect(toggle, &ui::Toggle::valueChanged, this, [this, toggle](bool on) { toggled(toggle, on); });
}

void ToggleGroup::toggled(ui::Toggle *toggle, bool on)
{
    if (on) {
        // Turning the others off may call toggled again with on false; that call finds this toggle
        // on and changes nothing.
        for (const auto &other : std::as_const(m_toggles))
            if (other && other != toggle)
                other->setIsOn(false);
        return;
    }
    if (allowSwitchOff)
        return;
    for (const auto &other : std::as_const(m_toggles))
        if (other && other->isOn())
            return;
    // No toggle is left on, so the one just turned off goes back on.
    toggle->setIsOn(true);
}

BaseToggleModifier::BaseToggleModifier(ui::Toggle *toggle_)
    : QObject(toggle_), toggle(toggle_), toggleTransform(toggle_)
{
    if (!toggle)
        return;
    for (ui::Image *image : toggle->findChildren<ui::Image *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (image->objectName() == QLatin1String("Background")) {
            if (!toggleBackground)
                toggleBackground = image;
        } else if (!toggleImage) {
            toggleImage = image;
        }
    }
    for (QObject *p = toggle->parent(); p; p = p->parent()) {
        if (auto *group = qobject_cast<ToggleGroup *>(p)) {
            group->RegisterToggle(toggle);
            break;
        }
    }
}

void BaseToggleModifier::Start()
{
    if (m_started || !toggle)
        return;
    m_started = true;
    // A toggle that is already on emits OnClick here too, so connect to OnClick before Start.
    ToggleValueChange();
    connect(toggle, &ui::Toggle::valueChanged, this, [this] { ToggleValueChange(); });
}

void BaseToggleModifier::ToggleValueChange()
{
    if (!toggle)
        return;
    const bool on = toggle->isOn();
    if (on)
        emit OnClick();
    // The "deselected" pair dresses the toggle that is on.
    if (toggleImage)
        toggleImage->setColor(on ? deselectedToggleImageColor : selectedToggleImageColor);
    if (toggleBackground)
        toggleBackground->setColor(on ? deselectedToggleBGColor : selectedToggleBGColor);
}
