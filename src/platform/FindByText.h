#pragma once
// Choice lists show names; a chosen name goes back to its record by this one rule.
#include <QString>

// The first entry of `list` whose `text` is exactly `text` (ordinal, case-sensitive);
// null when there is none. Works for any list of records with a `text` member.
template<class List>
auto FindByText(const List &list, const QString &text) -> const typename List::value_type *
{
    for (const auto &entry : list)
        if (entry.text == text)
            return &entry;
    return nullptr;
}
