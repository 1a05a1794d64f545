/*
 * Ties a button's click to the hub's back action; the behaviour is the button's child and reacts
 * only once Start has connected it.
 */
#pragma once
// Makes a button perform the back action.
#include "platform/ui/Widgets.h"

#include <QObject>

class BackButtonBehavior : public QObject
{
    Q_OBJECT

public:
    explicit BackButtonBehavior(ui::Button *button) : QObject(button), m_button(button) {}
    void Start() { connect(m_button, &ui::Button::clicked, this, &BackButtonBehavior::OnClickFunction); }
    void OnClickFunction();

private:
    ui::Button *m_button;
};
