/*
 * Rewrites a field's text as a number within bounds each time editing ends.
 */
#include "keyboard/InputBoxNumberValidator.h"
#include "platform/Clock.h"

#include <algorithm>

InputBoxNumberValidator::InputBoxNumberValidator(ui::TextField *field, qint32 minValue, qint32 maxValue, bool isYear,
                                                 QObject *parent)
    : QObject(parent), minValue(minValue), maxValue(maxValue), isYear(isYear), field(field)
{
    if (field)
        connect(field, &ui::TextField::onEndEdit, this, &InputBoxNumberValidator::ValidateInput);
}

void InputBoxNumberValidator::ValidateInput()
{
    if (!field)
        return;
    // Read at each check, so the bound follows the turn of the year; it replaces the maximum given
    // at construction.
    if (isYear)
        maxValue = platform::Clock::wallTime().date().year();
    bool ok = false;
    const qlonglong value = field->text().trimmed().toLongLong(&ok);
    if (!ok)
        return;
    // std::clamp needs low <= high, so a maximum below the minimum counts as the minimum.
    const qlonglong clamped = std::clamp<qlonglong>(value, minValue, std::max(minValue, maxValue));
    field->setText(QString::number(clamped));
}
