#pragma once
// Sits with one text field: selecting it brings the keyboard up and lifts the page panel when
// the field is low enough for the keyboard to cover it; the done key brings everything down.
#include "platform/ui/Widgets.h"

#include <QObject>
#include <QPointer>

class InputfieldPositionManager : public QObject
{
    Q_OBJECT

public:
    InputfieldPositionManager(ui::TextField *field, ui::Panel *panel, QObject *parent = nullptr);

    void OnClick_Inputfield();
    void OnClick_DoneKey();

    QPointer<ui::Panel> ui_panel;
    QPointer<ui::TextField> inputField;
    // The field's lower edge above the bottom of the screen, as the view last reported it;
    // unknown (never covered) until then.
    double anchoredY = 1e9;
};
