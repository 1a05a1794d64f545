/*
 * Filters a dropdown's entries by the text typed over it. Ending an edit opens the list, sets one
 * flag per option and starts a check that repeats while the list stays open; the first check that
 * finds it closed empties the field and flags all options again. Start() connects these events and
 * takes the colour that showing and hiding the field work from, so it must run before the first
 * edit.
 */
#include "location/AutocompleteDropdown.h"
#include "location/SearchController.h"
#include "platform/Logging.h"

AutocompleteDropdown::AutocompleteDropdown(ui::Dropdown *dropdown, platform::Clock *clock, QObject *parent)
    : QObject(parent), dropdownField(dropdown), m_clock(clock)
{
    searchInputField = new ui::TextField(dropdown ? dropdown->objectName() + QStringLiteral("Search") : QString(), this);
    inputFieldImage = new ui::Image(QStringLiteral("searchInputBackground"), this);
    inputFieldImage->setColor(QColor(255, 255, 255, 0));
    if (dropdown) {
        connect(dropdown, &ui::Dropdown::optionsChanged, this, [this] {
            // New options drop the filter in force: three options give three true flags.
            m_shown = QVariantList(dropdownField->options().size(), true);
            emit shownItemsChanged();
        });
        m_shown = QVariantList(dropdown->options().size(), true);
    }
}

AutocompleteDropdown::~AutocompleteDropdown()
{
    // The pending callback captures this object, so it must not outlive it.
    if (m_clock)
        m_clock->cancel(m_clear);
}

void AutocompleteDropdown::Start()
{
    // A second pass would connect the signals again and run each handler twice per event.
    if (m_started)
        return;
    m_started = true;
    // The constructor left the image at alpha 0. Only this copy is made opaque, so the field stays
    // invisible until an edit begins.
    QColor color = inputFieldImage->color();
    color.setAlphaF(1);
    inputColor = color;
    connect(searchInputField, &ui::TextField::onSelect, this, &AutocompleteDropdown::OnStartInputEdit);
    connect(searchInputField, &ui::TextField::onEndEdit, this, &AutocompleteDropdown::OnInputValueChange);
    if (dropdownField)
        // The notification, not valueChanged: pages reconnect their own valueChanged listeners.
        connect(dropdownField, &ui::Dropdown::valueChangedSignal, this, &AutocompleteDropdown::OnDropdownValueChange);
}

void AutocompleteDropdown::OnStartInputEdit()
{
    searchInputField->setText(QString());
    inputFieldImage->setColor(inputColor);
}

void AutocompleteDropdown::OnInputValueChange()
{
    if (!dropdownField)
        return;
    if (!dropdownField->expanded())
        dropdownField->setExpanded(true);
    const QString typed = searchInputField->text();
    const QStringList options = dropdownField->options();
    QVariantList shown;
    shown.reserve(options.size());
    for (const QString &option : options)
        shown.append(SearchController::Matches(option, typed));
    m_shown = shown;
    emit shownItemsChanged();
    HideInputField();
    DelayedInputFieldClear();
}

void AutocompleteDropdown::HideInputField()
{
    QColor transparent = inputColor;
    transparent.setAlphaF(0);
    inputFieldImage->setColor(transparent);
}

void AutocompleteDropdown::DelayedInputFieldClear()
{
    if (!m_clock) {
        searchInputField->setText(QString());
        return;
    }
    // Dropping the earlier check keeps a single one pending when edits follow each other quickly.
    m_clock->cancel(m_clear);
    m_clear = m_clock->after(ClearCheckInterval, [this] {
        // This handle has fired, so it is forgotten before the call below arms a new one.
        m_clear = 0;
        if (dropdownField && dropdownField->expanded()) {
            DelayedInputFieldClear();
            return;
        }
        searchInputField->setText(QString());
        // Closed: the next opening lists everything again.
        m_shown = QVariantList(dropdownField ? dropdownField->options().size() : 0, true);
        emit shownItemsChanged();
    });
}

void AutocompleteDropdown::OnDropdownValueChange()
{
    qCDebug(lcLocation) << "Value Changed!";
    searchInputField->setText(QString());
}

void AutocompleteDropdown::ShowDropdown()
{
    if (dropdownField)
        dropdownField->setExpanded(true);
}

void AutocompleteDropdown::OnInputFocusLost()
{
    HideInputField();
    searchInputField->setText(QString());
}
