#pragma once
#include <QString>

namespace ui {

// Turns a message with colour tags (<color=yellow>x</color>, <color=#ff0000>) and line
// breaks into the HTML subset a QML Text renders; everything else is shown literally.
QString richTextToHtml(const QString &message);

} // namespace ui
