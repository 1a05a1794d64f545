/*
 * Fills a list with one row per option of a dropdown, filters those rows as the text changes and
 * slides the panel that holds them in or out. A search records the dropdown, builds the rows, runs
 * the filter and then flips the open state; a tapped row flips it back. A separate table keeps one
 * autocomplete object per dropdown and drops the entry when the dropdown is destroyed.
 */
#include "location/SearchController.h"
#include "app/TransformExtention.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/TextKeyboard.h"
#include "location/AutocompleteDropdown.h"
#include "location/SearchResults.h"
#include "platform/ui/Tween.h"

SearchController::SearchController(platform::Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    searchResultsContentPanel = new ui::ItemList(QStringLiteral("SearchResultsContentPanel"), this);
    searchInput = new ui::TextField(QStringLiteral("searchInput"), this);
    searchPanel = new ui::Panel(QStringLiteral("SearchPanel"), this);
    searchPanel->setAnchoredY(-2500);
    connect(searchInput, &ui::TextField::textChanged, this, &SearchController::OnInputValueChange);
}

bool SearchController::Matches(const QString &text, const QString &typed)
{
    // Both sides are upper-cased first: typing "hak" finds "Dhaka", because "DHAKA" contains
    // "HAK".
    return text.toUpper().contains(typed.toUpper());
}

SearchResults *SearchController::row(int i) const
{
    return searchResultsContentPanel->itemAt<SearchResults>(i);
}

void SearchController::StartSearch(QObject *dropdown)
{
    auto *source = qobject_cast<ui::Dropdown *>(dropdown);
    if (!source)
        return;
    // Must be set before the rows are built, because each row copies it in its constructor.
    sourceDropdown = source;
    TransformExtention::DestoryAllChildImmediate(searchResultsContentPanel);
    for (const QString &option : source->options())
        searchResultsContentPanel->instantiate<SearchResults>(this, option);
    searchInput->setText(QString());
    // Called directly so that the new rows are filtered even if setting the text raised no
    // textChanged.
    OnInputValueChange();
    ToggleSearchMenu();
    searchInput->select();
    searchInput->focus();
}

void SearchController::ToggleSearchMenu()
{
    const bool wasOpen = m_open;
    m_open = !wasOpen;
    emit searchMenuChanged();
    if (m_clock) {
        // An unfinished slide is cancelled first; otherwise two tweens would both write anchoredY.
        m_clock->cancel(m_tween);
        m_tween = ui::Tween::start(
            m_clock, searchPanel, [this] { return searchPanel->anchoredY(); },
            [this](double y) { searchPanel->setAnchoredY(y); }, wasOpen ? -2500 : 0, 0.3, 0,
            QEasingCurve(QEasingCurve::Linear));
    } else {
        searchPanel->setAnchoredY(wasOpen ? -2500 : 0);
    }
    if (InputFieldForScreenKeyboardPanelAdjuster::instance)
        InputFieldForScreenKeyboardPanelAdjuster::instance->KeyboardDown();
    else if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
}

void SearchController::OnInputValueChange()
{
    const QString typed = searchInput->text();
    for (int i = 0; i < searchResultsContentPanel->count(); ++i) {
        SearchResults *result = row(i);
        // Rows are hidden, not removed, so deleting typed text brings them back.
        result->button->setVisible(typed.isEmpty() || Matches(result->label->text(), typed));
    }
}

AutocompleteDropdown *SearchController::AddAutocomplete(ui::Dropdown *dropdown)
{
    if (!dropdown)
        return nullptr;
    if (AutocompleteDropdown *existing = m_autocomplete.value(dropdown))
        return existing;
    auto *autocomplete = new AutocompleteDropdown(dropdown, m_clock, this);
    m_autocomplete.insert(dropdown, autocomplete);
    // The pointer serves only as a key here. Without the removal, a new dropdown at the same
    // address would get the old entry.
    connect(dropdown, &QObject::destroyed, this, [this, dropdown] { m_autocomplete.remove(dropdown); });
    return autocomplete;
}

QObject *SearchController::autocompleteFor(QObject *dropdown) const
{
    return m_autocomplete.value(dropdown);
}
