#pragma once
// Paint Your Wall: a photo from the camera or the gallery becomes the canvas; the user paints it
// with the selected shade (a tap paints the whole surface under it; the brush, the eraser and a
// protecting mask refine it) and saves a screenshot with a legend of the shades on the wall.
#include "colours/ColorButtonBehavior.h"
#include "platform/Clock.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/SurfacePainter.h"
#include "platform/ui/Widgets.h"
#include "visualiser/ColorSpaceController.h"

#include <QImage>
#include <QObject>
#include <QVariantList>
#include <memory>

class ColorManager;
class RuntimeCamera;
class Settings;
class PaintToolButton;
class TextureFloodFIller;
class UIManager;
namespace platform {
class Gallery;
}

// The paintable picture: shows the photo with its strokes, has the painting switch and a canvas.
class RawImage : public QObject, public PaintablePicture
{
    Q_OBJECT
    Q_PROPERTY(QObject *canvas READ canvasObject CONSTANT)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(double aspect READ aspect NOTIFY pictureChanged)
    Q_PROPERTY(bool paintingEnabled READ paintingEnabled NOTIFY paintingChanged)

public:
    explicit RawImage(QObject *parent = nullptr);
    paint::PaintCanvas *canvas;
    QObject *canvasObject() const { return canvas; }
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    bool hasPicture() const { return canvas->isInitialised(); }
    double aspect() const;
    bool paintingEnabled() const override { return canvas->paintingEnabled(); }
    void setPaintingEnabled(bool on) override { canvas->setPaintingEnabled(on); }

signals:
    void visibleChanged();
    void pictureChanged();
    void paintingChanged();

private:
    bool m_visible = true;
};

class WallPainter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *rawImage READ rawImageObject CONSTANT)
    Q_PROPERTY(QObject *ColorSpaceController READ colorSpaceObject CONSTANT)
    Q_PROPERTY(QObject *Settings READ settingsObject CONSTANT)
    Q_PROPERTY(QObject *undoTool READ undoObject CONSTANT)
    Q_PROPERTY(QObject *redoTool READ redoObject CONSTANT)
    Q_PROPERTY(QObject *clearTool READ clearObject CONSTANT)
    Q_PROPERTY(QObject *saveLayerTool READ saveLayerObject CONSTANT)
    QX_CONSTANT(ui::Toggle, keepShading)
    QX_CONSTANT(ui::Toggle, fillTool)
    QX_CONSTANT(ui::Toggle, zoomSwitch)
    QX_CONSTANT(ui::Slider, fillTolerance)
    // The shades on the wall while painting, each a way to its card.
    QX_CONSTANT(ui::ItemList, wallLegend)
    // "pick" (a tap paints the surface), "brush", "erase" or "mask" (protects what it covers).
    Q_PROPERTY(QString tool READ tool NOTIFY toolChanged)

public:
    static constexpr int GalleryMaxSize = 1024;
    static inline const QString DiscardText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Discard your painting?"));

    WallPainter(UIManager *hub, RuntimeCamera *camera, platform::Gallery *gallery, paint::ScreenCapture *screen,
                QObject *parent = nullptr);
    ~WallPainter() override;

    // Takes the hub's selected shade (the hub's controllers are all made by now).
    void Start();

    ColorManager *colorManager = nullptr;
    QImage imageMap;
    RawImage *rawImage;
    UsedColors usedColors;
    // Never set by the app: the fill tool keeps its own region filler.
    TextureFloodFIller *floodFiller = nullptr;
    ::ColorSpaceController *ColorSpaceController;
    ::Settings *settings;
    PaintToolButton *undoTool, *redoTool, *clearTool, *saveLayerTool;
    qint32 fingerID = 0;

    Q_INVOKABLE void TakePicture();
    void OnCapture(const QImage &texture);
    Q_INVOKABLE void SelectPhotoAndShowColorSpace();
    void TakePictureFromGalleryColorSpace(int maxSize);
    // The gallery answered with a file: it becomes the photo, or, when it cannot be read, the
    // user is told so and the page stays as it was.
    void UseGalleryPhoto(const QString &path, int maxSize = GalleryMaxSize);
    static QString UnreadablePhotoMessage();
    void AssignTextureandProceed(const QImage &texture);
    Q_INVOKABLE void AddToUsedColor();
    Q_INVOKABLE void SendDataAndTakeSS();
    // Hands the shades on the wall and the picture with its legend to the paint project and
    // opens the calculator on them.
    Q_INVOKABLE void EstimateThis();
    Q_INVOKABLE void UndoColorSpaceEdit();
    // A tap at a canvas point (x right, y down): the surface under it takes the brush colour, as
    // one history entry.
    Q_INVOKABLE void FillAt(QPointF canvasPoint);
    // The region a tap at that point would paint (grey level = coverage), on the photo.
    QImage FillRegion(QPoint canvasPixel, float tolerance) const;
    QString tool() const { return m_tool; }
    Q_INVOKABLE void SetTool(const QString &tool);
    // The mask tool's finger moved from `from` to `to` (canvas pixels).
    Q_INVOKABLE void MaskStroke(QPointF from, QPointF to);
    // The shades on the wall now, in the order first used (taken back by undo, emptied by clear).
    UsedColors ShadesOnTheWall() const;
    // The same for a reader: maps with "code" and "color", in that order.
    Q_INVOKABLE QVariantList shadesOnTheWall() const;
    // Paint that is not in a saved picture yet.
    bool hasUnsavedPaint() const;
    paint::SurfacePainter *surfacePainter() const { return m_surfaces.get(); }

    // The wall painter's page became active / inactive.
    void OnPageShown();
    void OnPageHidden();
    // One frame of the brush panel and the tool buttons.
    void Step();

    QObject *rawImageObject() const { return rawImage; }
    QObject *colorSpaceObject() const { return ColorSpaceController; }
    QObject *settingsObject() const;
    QObject *undoObject() const;
    QObject *redoObject() const;
    QObject *clearObject() const;
    QObject *saveLayerObject() const;

signals:
    void toolChanged();

private:
    bool askBeforeLeaving();
    void refreshLegend();

    UIManager *m_hub;
    RuntimeCamera *m_camera;
    platform::Gallery *m_gallery;
    platform::Clock::Handle m_frames = 0;
    bool m_active = false;
    bool m_leaving = false;
    QString m_tool = QStringLiteral("pick");
    std::unique_ptr<paint::SurfacePainter> m_surfaces;
    // The shade of each history entry that laid paint (empty code: erase or clear).
    std::vector<std::pair<QString, ShadeColor>> m_entryShades;
    int m_savedPosition = 0;
};
