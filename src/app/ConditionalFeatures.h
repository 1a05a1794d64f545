#pragma once
// Marks a control that guests may not use: each time it becomes active, a guest finds it
// hidden (a control without a button, or one marked to hide whole) or visible but not pressable.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>

class ConditionalFeatures : public QObject
{
    Q_OBJECT

public:
    ConditionalFeatures(ui::Element *control, bool overrideGameobject, QObject *parent = nullptr);

    // True exactly when the hub exists and the user is a guest.
    static bool state();
    void ApplyCondition();

    QPointer<ui::Element> control;
    bool overrideGameobject = false;
};
