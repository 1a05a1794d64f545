#pragma once
// Whole-screen capture and the PNG bytes of a picture. On the desktop the "screen" is the app's
// phone-shaped window.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>

namespace paint {

class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // The screen's size in pixels.
    virtual QSize screenSize() const;
    // What the screen shows now, screenSize() large (null when there is no window).
    virtual QImage grabScreen() const;

    // PNG bytes: filtered rows, fast deflate; a screenshot encodes in a fraction of the
    // time of the general-purpose writer at about the same size.
    static QByteArray EncodePng(const QImage &picture);
};

} // namespace paint
