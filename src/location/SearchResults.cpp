/*
 * Ties one option's text to the dropdown that was being searched when the row was built, and on a
 * tap looks that text up again to select it. The controller is then told to flip its panel,
 * whether or not a selection was made.
 */
#include "location/SearchResults.h"
#include "location/SearchController.h"

SearchResults::SearchResults(SearchController *controller, const QString &text, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    button = new ui::Button(QStringLiteral("SearchResultButton"), this);
    label = new ui::Label(QStringLiteral("SearchResultLabel"), this);
    label->setText(text);
    button->setText(text);
    dropdownToChange = controller ? controller->sourceDropdown.data() : nullptr;
    connect(button, &ui::Button::clicked, this, &SearchResults::SelectItem);
}

void SearchResults::SelectItem()
{
    if (dropdownToChange) {
        // The index is looked up at tap time, so options may have moved since the row was built; a
        // text no longer listed gives -1 and leaves the selection alone.
        const int index = int(dropdownToChange->options().indexOf(label->text()));
        // setValue runs the dropdown's listeners only when the selection changes.
        if (index >= 0)
            dropdownToChange->setValue(index);
    }
    if (m_controller)
        m_controller->ToggleSearchMenu();
}
