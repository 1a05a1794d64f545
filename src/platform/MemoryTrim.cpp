/*
 * Queues one malloc_trim on the application's event loop however many calls come before it runs;
 * without glibc or an application object nothing happens.
 */
#include "platform/MemoryTrim.h"

#include <QCoreApplication>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    static bool pending = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (pending || !app)
        return;
    pending = true;
    QMetaObject::invokeMethod(app, [] {
        pending = false;
        malloc_trim(0);
    }, Qt::QueuedConnection);
#endif
}

} // namespace platform
