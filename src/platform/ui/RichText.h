#pragma once
#include <QColor>
#include <QString>

namespace ui {

// What a message is drawn on: the colours of named tags are picked to read there.
enum class Surface { Light, Dark };

// The colour a named tag colour ("yellow", "red", ...) is drawn in on `surface`; the messages
// were written for a dark box, so on the light surfaces of the app yellow becomes a dark amber.
// Names outside the palette are left to the renderer.
QString paletteColor(const QString &name, Surface surface = Surface::Light);

// Turns a message with colour tags (<color=yellow>x</color>, <color=#ff0000>) and line
// breaks into the HTML subset a QML Text renders; everything else is shown literally.
// Named colours go through the palette of `surface`; hex colours are kept as given.
QString richTextToHtml(const QString &message, Surface surface = Surface::Light);

} // namespace ui
