#pragma once
// Connects the app's text fields to the on-screen keyboard: selecting one brings the keyboard
// up for it (on the first symbol page for digit fields) and lifts the page panel when the
// field is low; the done key lowers both again.
#include "keyboard/InputfieldPositionManager.h"
#include "platform/ui/Widgets.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

class TextKeyboard;
class InputFieldForScreenKeyboardPanelAdjuster;

class KeyboardManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *keyboard READ keyboardObject CONSTANT)
    Q_PROPERTY(QObject *adjuster READ adjusterObject CONSTANT)

public:
    KeyboardManager(TextKeyboard *keyboard, InputFieldForScreenKeyboardPanelAdjuster *adjuster,
                    QObject *parent = nullptr);

    // Connects every text field under `root` that exists now, hidden ones included.
    void GetAllTextFromInputFields(QObject *root);
    // Connects one field (made after the manager ran).
    void Connect(ui::TextField *field);

    // The view: the user pressed or focused a field whose lower edge stands `bottom` above the
    // bottom of the screen; `digitsFirst` for numbers-only fields. Selects the field.
    Q_INVOKABLE void OnFieldPressed(QObject *field, double bottom, bool digitsFirst);

    // Watches the window's taps: one on `panel` outside a text field and outside the `overlays`
    // lowers the keyboard (the tap itself still reaches the page).
    Q_INVOKABLE void WatchTaps(QObject *window, QObject *panel, const QList<QObject *> &overlays);

    InputfieldPositionManager *positionManager(ui::TextField *field) const { return m_positions.value(field); }
    QObject *keyboardObject() const;
    QObject *adjusterObject() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnSelect(ui::TextField *field);
    void onTap(const QPointF &scenePosition);

    TextKeyboard *m_keyboard;
    InputFieldForScreenKeyboardPanelAdjuster *m_adjuster;
    QHash<ui::TextField *, InputfieldPositionManager *> m_positions;
    QHash<ui::TextField *, bool> m_digitsFirst;
    // Held as a QWindow: a window being torn down is no QQuickWindow any more when its last
    // events pass the filter.
    QPointer<QWindow> m_window;
    QPointer<QQuickItem> m_panel;
    QList<QPointer<QQuickItem>> m_overlays;
    QPointF m_pressAt;
    bool m_fieldPressed = false;
};
