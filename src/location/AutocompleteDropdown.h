#pragma once
// A text field laid over a dropdown: when the user ends typing, the dropdown's list opens with
// only the entries that contain the typed text (ignoring case); the field turns transparent and
// is emptied once the list has closed.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class AutocompleteDropdown : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::TextField, searchInputField)
    QX_CONSTANT(ui::Image, inputFieldImage)
    Q_PROPERTY(QObject *dropdownField READ dropdownObject CONSTANT)
    // One flag per option of the dropdown: shown in the open list.
    Q_PROPERTY(QVariantList shownItems READ shownItems NOTIFY shownItemsChanged)

public:
    static constexpr double ClearCheckInterval = 0.05;

    AutocompleteDropdown(ui::Dropdown *dropdown, platform::Clock *clock, QObject *parent = nullptr);
    ~AutocompleteDropdown() override;

    // Takes the field's background colour (opaque) and attaches the field's events.
    void Start();

    void OnStartInputEdit();
    void OnInputValueChange();
    void HideInputField();
    void DelayedInputFieldClear();
    Q_INVOKABLE void OnDropdownValueChange();
    Q_INVOKABLE void ShowDropdown();
    Q_INVOKABLE void OnInputFocusLost();

    QVariantList shownItems() const { return m_shown; }
    QObject *dropdownObject() const { return dropdownField; }

    QPointer<ui::Dropdown> dropdownField;
    QColor inputColor;

signals:
    void shownItemsChanged();

private:
    platform::Clock *m_clock;
    platform::Clock::Handle m_clear = 0;
    QVariantList m_shown;
    bool m_started = false;
};
