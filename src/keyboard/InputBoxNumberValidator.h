#pragma once
// Clamps the whole number typed into a field to [minValue, maxValue] when editing ends; a year
// field's upper bound is the current year. Text that is not a number is left as typed.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>

class InputBoxNumberValidator : public QObject
{
    Q_OBJECT

public:
    InputBoxNumberValidator(ui::TextField *field, qint32 minValue, qint32 maxValue, bool isYear = false,
                            QObject *parent = nullptr);

    void ValidateInput();

    qint32 minValue = 0;
    qint32 maxValue = 0;
    bool isYear = false;
    QPointer<ui::TextField> field;
};
