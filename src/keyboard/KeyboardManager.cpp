/*
 * Links text fields to the on-screen keyboard and decides which taps on the page lower it. Fields
 * enter through Connect, in bulk or on a press, and each gets a position manager that is deleted
 * with the field. OnFieldPressed stores what the view reported and selects the field; the
 * selection signal leads to OnSelect, which raises the keyboard, picks the page and has the panel
 * placed. Window events pass through eventFilter separately, and m_fieldPressed joins the two
 * paths, so a press on a field does not count as a tap beside it.
 */
#include "keyboard/KeyboardManager.h"
#include "keyboard/InputFieldForScreenKeyboardPanelAdjuster.h"
#include "keyboard/TextKeyboard.h"
#include "platform/Logging.h"

#include <QMouseEvent>
#include <QTouchEvent>

KeyboardManager::KeyboardManager(TextKeyboard *keyboard, InputFieldForScreenKeyboardPanelAdjuster *adjuster,
                                 QObject *parent)
    : QObject(parent), m_keyboard(keyboard), m_adjuster(adjuster)
{
}

QObject *KeyboardManager::keyboardObject() const { return m_keyboard; }
QObject *KeyboardManager::adjusterObject() const { return m_adjuster; }

void KeyboardManager::GetAllTextFromInputFields(QObject *root)
{
    if (!root)
        return;
    for (ui::TextField *field : root->findChildren<ui::TextField *>())
        Connect(field);
}

void KeyboardManager::Connect(ui::TextField *field)
{
    // A field already in m_positions is skipped; a second onSelect connection would run OnSelect
    // twice for one selection.
    if (!field || m_positions.contains(field))
        return;
    auto *position = new InputfieldPositionManager(field, m_adjuster ? m_adjuster->panel : nullptr, this);
    m_positions.insert(field, position);
    connect(field, &ui::TextField::onSelect, this, [this, field] { OnSelect(field); });
    // By the time destroyed is emitted the TextField part is gone, so the pointer serves only as a
    // hash key. Dropping both entries also keeps a later field at the same address from passing as
    // connected.
    connect(field, &QObject::destroyed, this, [this, field] {
        delete m_positions.take(field);
        m_digitsFirst.remove(field);
    });
}

void KeyboardManager::OnFieldPressed(QObject *object, double bottom, bool digitsFirst)
{
    auto *field = qobject_cast<ui::TextField *>(object);
    if (!field)
        return;
    Connect(field);
    m_fieldPressed = true;
    // Connect has just ensured an entry, so the value is not null. Position and digit flag are
    // stored before select(), because OnSelect works from them.
    m_positions.value(field)->anchoredY = bottom;
    m_digitsFirst.insert(field, digitsFirst);
    field->select();
}

void KeyboardManager::OnSelect(ui::TextField *field)
{
    TextKeyboard *keyboard = m_keyboard;
    if (!keyboard || !keyboard->enabled())
        return;
    // Worked out before the next two lines overwrite what it compares. Selecting the same field
    // again after the keyboard went down counts as a change too.
    const bool changedField = keyboard->activeInputField != field || !keyboard->isActive();
    keyboard->setIsActive(true);
    keyboard->activeInputField = field;
    field->focus();
    if (m_adjuster)
        keyboard->OnClickDoneKey.Add(QStringLiteral("KeyboardDown"), [adjuster = m_adjuster] { adjuster->KeyboardDown(); });
    // A newly selected field opens on its own page; the pages stay put while typing into it.
    if (changedField)
        keyboard->ShowPage(m_digitsFirst.value(field) ? KeyboardState::THREE : keyboard->LettersPage());
    if (InputfieldPositionManager *position = m_positions.value(field))
        position->OnClick_Inputfield();
}

void KeyboardManager::WatchTaps(QObject *window, QObject *panel, const QList<QObject *> &overlays)
{
    // Lets a later call move the watch to another window without leaving the filter on the old
    // one.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = qobject_cast<QQuickWindow *>(window);
    m_panel = qobject_cast<QQuickItem *>(panel);
    m_overlays.clear();
    for (QObject *overlay : overlays)
        if (auto *item = qobject_cast<QQuickItem *>(overlay))
            m_overlays.append(item);
    if (m_window)
        m_window->installEventFilter(this);
}

bool KeyboardManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    QPointF at;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        auto *pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() > 0)
            m_pressAt = pointer->point(0).scenePosition();
        // Set again while the press is delivered if it lands on a field.
        m_fieldPressed = false;
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: {
        auto *pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() == 0)
            break;
        at = pointer->point(0).scenePosition();
        // A drag scrolls the page; only a tap lowers the keyboard.
        if (QLineF(at, m_pressAt).length() < 12)
            onTap(at);
        break;
    }
    default:
        break;
    }
    // The event is never consumed, so the page and its controls still receive it.
    return false;
}

void KeyboardManager::onTap(const QPointF &at)
{
    if (!m_keyboard || !m_keyboard->isActive() || !m_panel || !m_adjuster || !m_window)
        return;
    const auto inside = [&at](QQuickItem *item) {
        return item && item->isVisible() && item->mapRectToScene(item->boundingRect()).contains(at);
    };
    if (!inside(m_panel))
        return;
    // Overlays lie above the panel, so a point can be inside both; a tap on one leaves the
    // keyboard up.
    for (const auto &overlay : std::as_const(m_overlays))
        if (inside(overlay))
            return;
    if (m_fieldPressed)
        return;
    auto *quick = qobject_cast<QQuickWindow *>(m_window.data());
    QQuickItem *focus = quick ? quick->activeFocusItem() : nullptr;
    // The check goes by class name and inherits() accepts derived types, so controls built on
    // these two items count as fields as well.
    const bool onField = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
    if (onField && inside(focus))
        return;
    m_adjuster->OnPanelPointerDown();
}
