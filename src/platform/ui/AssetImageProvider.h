#pragma once
// Serves the app's own artwork (qml/images) as image://assets/<file>: SVG drawn at the size
// asked for, PNG read directly. Unlike a plain file URL it never has Qt look through every
// image-format plugin (PDF among them) for the first picture, which the splash would pay at
// start.
#include <QQuickImageProvider>
#include <atomic>

namespace ui {

class AssetImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *Name = "assets";
    static constexpr const char *Folder = ":/qt/qml/Quellix/images/";
    AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    // `requestedSize`: either side 0 keeps the picture's proportions; both given stretch it,
    // as an Image's sourceSize does for SVG.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
    // Pictures made so far (the engine asks again only for a name or size it does not hold).
    int made() const { return m_made.load(); }

private:
    std::atomic<int> m_made{0};
};

} // namespace ui
