#pragma once
// Serves the pictures of ui::Image view-models to QML as image://quellix/<id>/<serial>.
#include <QQuickImageProvider>

namespace ui {

class PictureProvider : public QQuickImageProvider
{
public:
    static constexpr const char *Name = "quellix";
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace ui
