#pragma once
// The search panel: slides in over the page with every option of one dropdown, narrows the
// rows as the user types (a row matches when it contains the typed text, ignoring case), and a
// tap on a row selects that option and slides the panel out.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class SearchResults;
class AutocompleteDropdown;

class SearchController : public QObject
{
    Q_OBJECT
    // Rows of SearchResults.
    QX_CONSTANT(ui::ItemList, searchResultsContentPanel)
    QX_CONSTANT(ui::TextField, searchInput)
    // anchoredY 0 on screen, −2500 below it (reference-canvas units).
    QX_CONSTANT(ui::Panel, searchPanel)
    Q_PROPERTY(bool currentStateOfSearchMenu READ currentStateOfSearchMenu NOTIFY searchMenuChanged)

public:
    explicit SearchController(platform::Clock *clock, QObject *parent = nullptr);

    // Matching shared with the autocomplete field.
    static bool Matches(const QString &text, const QString &typed);

    Q_INVOKABLE void StartSearch(QObject *dropdown);
    Q_INVOKABLE void ToggleSearchMenu();
    void OnInputValueChange();

    // The autocomplete field laid over a dropdown (made once per dropdown), and the view's way to it.
    AutocompleteDropdown *AddAutocomplete(ui::Dropdown *dropdown);
    Q_INVOKABLE QObject *autocompleteFor(QObject *dropdown) const;

    bool currentStateOfSearchMenu() const { return m_open; }
    SearchResults *row(int i) const;

    QPointer<ui::Dropdown> sourceDropdown;

signals:
    void searchMenuChanged();

private:
    platform::Clock *m_clock;
    platform::Clock::Handle m_tween = 0;
    bool m_open = false;
    QHash<QObject *, AutocompleteDropdown *> m_autocomplete;
};
