#pragma once
// Scroll arrows of a horizontal list: each shows while there is more to see on its side.
#include "platform/ui/Widgets.h"

#include <QObject>

class ArrowUI : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Element, LeftArrow)
    QX_CONSTANT(ui::Element, RightArrow)

public:
    explicit ArrowUI(QObject *parent = nullptr) : QObject(parent)
    {
        LeftArrow = new ui::Element(QStringLiteral("LeftArrow"), this, false);
        RightArrow = new ui::Element(QStringLiteral("RightArrow"), this);
    }
    // `value` is the normalised horizontal scroll position, 0 at the left end.
    Q_INVOKABLE void OnSliderValueChange(double value)
    {
        LeftArrow->setVisible(value > 0.1);
        RightArrow->setVisible(value < 0.9);
    }
};
