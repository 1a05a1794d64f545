#include "platform/BackKey.h"

#include <QKeyEvent>
#include <QWindow>

namespace platform {

bool BackKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Key events reach the window first; taking them there sees each press once.
    if (event->type() == QEvent::KeyPress && qobject_cast<QWindow *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat()) {
            m_onBack();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
