#pragma once
// One row of the search panel: a tap selects the option of the same text in the dropdown the
// search was started for, then slides the panel away.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>

class SearchController;

class SearchResults : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Button, button)
    QX_CONSTANT(ui::Label, label)

public:
    SearchResults(SearchController *controller, const QString &text, QObject *parent = nullptr);

    Q_INVOKABLE void SelectItem();

    QPointer<ui::Dropdown> dropdownToChange;

private:
    SearchController *m_controller;
};
