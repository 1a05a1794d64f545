#include "visualiser/WallPainter.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorManager.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/paint/PaintCanvasItem.h"
#include "visualiser/PaintToolButton.h"
#include "visualiser/PinchScroll.h"
#include "visualiser/RuntimeCamera.h"
#include "visualiser/Settings.h"
#include "visualiser/TextureFloodFIller.h"

#include <QPointer>

RawImage::RawImage(QObject *parent) : QObject(parent), canvas(new paint::PaintCanvas(this))
{
    connect(canvas, &paint::PaintCanvas::paintingEnabledChanged, this, &RawImage::paintingChanged);
}

void RawImage::setVisible(bool v)
{
    if (v == m_visible)
        return;
    m_visible = v;
    emit visibleChanged();
}

double RawImage::aspect() const
{
    const QSize s = canvas->size();
    return s.height() > 0 ? double(s.width()) / s.height() : 1.0;
}

WallPainter::WallPainter(UIManager *hub, RuntimeCamera *camera, platform::Gallery *gallery, paint::ScreenCapture *screen,
                         QObject *parent)
    : QObject(parent), m_hub(hub), m_camera(camera), m_gallery(gallery)
{
    rawImage = new RawImage(this);
    ColorSpaceController = new ::ColorSpaceController(hub->clock(), gallery, screen, this);
    ColorSpaceController->usedColors = &usedColors;
    settings = new ::Settings(rawImage->canvas, nullptr, this);
    undoTool = new PaintToolButton(PaintToolButton::Tool::Undo, rawImage->canvas, this);
    redoTool = new PaintToolButton(PaintToolButton::Tool::Redo, rawImage->canvas, this);
    clearTool = new PaintToolButton(PaintToolButton::Tool::Clear, rawImage->canvas, this);
    saveLayerTool = new PaintToolButton(PaintToolButton::Tool::SaveLayer, rawImage->canvas, this);
    keepShading = new ui::Toggle(QStringLiteral("KeepShading"), this);
    keepShading->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Keep shading")));
    keepShading->setIsOn(true);
    fillTool = new ui::Toggle(QStringLiteral("FillTool"), this);
    //: A paint tool: fills a whole area with the chosen shade.
    fillTool->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Fill")));
    zoomSwitch = new ui::Toggle(QStringLiteral("ZoomSwitch"), this);
    zoomSwitch->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Zoom")));
    connect(zoomSwitch, &ui::Toggle::valueChanged, ColorSpaceController->pinchScroll, &PinchScroll::TurnOnZoom);
    fillTolerance = new ui::Slider(QStringLiteral("FillTolerance"), this);
    fillTolerance->setMaxValue(12);
    fillTolerance->setValue(4);
    // Undo and redo follow the history at once as well as every frame.
    connect(rawImage->canvas, &paint::PaintCanvas::historyChanged, this, [this] {
        undoTool->Step();
        redoTool->Step();
    });
    PaintablePicture::current = rawImage;
}

WallPainter::~WallPainter()
{
    if (PaintablePicture::current == rawImage)
        PaintablePicture::current = nullptr;
}

void WallPainter::Start()
{
    colorManager = m_hub->ColorManager;
    settings->colorManager = colorManager;
}

QObject *WallPainter::settingsObject() const { return settings; }
QObject *WallPainter::undoObject() const { return undoTool; }
QObject *WallPainter::redoObject() const { return redoTool; }
QObject *WallPainter::clearObject() const { return clearTool; }
QObject *WallPainter::saveLayerObject() const { return saveLayerTool; }

void WallPainter::TakePicture()
{
    m_camera->OnPhotoCapture.RemoveAllListeners();
    QPointer<WallPainter> self(this);
    m_camera->OnPhotoCapture.AddListener([self](const QImage &texture) {
        if (self)
            self->OnCapture(texture);
    });
    m_camera->StartCamera();
}

void WallPainter::OnCapture(const QImage &texture)
{
    AssignTextureandProceed(texture);
}

void WallPainter::SelectPhotoAndShowColorSpace()
{
    usedColors = UsedColors();
    if (m_gallery->isBusy())
        return;
    TakePictureFromGalleryColorSpace(GalleryMaxSize);
}

void WallPainter::TakePictureFromGalleryColorSpace(int maxSize)
{
    QPointer<WallPainter> self(this);
    const QString permission = m_gallery->pickImage(
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Select an image")), QStringLiteral("image/*"), [self, maxSize](const QString &path) {
            qCDebug(lcVisualiser).noquote() << "Image path: " + path;
            if (!self || path.isEmpty())
                return;
            const QImage picture = platform::Gallery::loadPicture(path, maxSize);
            if (picture.isNull()) {
                qCDebug(lcVisualiser).noquote() << "Couldn't load texture from " + path;
                return;
            }
            self->AssignTextureandProceed(picture);
        });
    qCDebug(lcVisualiser).noquote() << "Permission result: " + permission;
}

void WallPainter::AssignTextureandProceed(const QImage &texture)
{
    if (texture.isNull())
        return;
    rawImage->setVisible(false);
    rawImage->canvas->BeginInitialization();
    rawImage->canvas->EndInitialization(texture);
    imageMap = rawImage->canvas->picture();
    emit rawImage->pictureChanged();
    m_hub->PageManager->ShowPage(QStringLiteral("PaintColor"), false);
    rawImage->setVisible(true);
    undoTool->Step();
    redoTool->Step();
}

void WallPainter::AddToUsedColor()
{
    if (!colorManager)
        Start();
    usedColors.set(colorManager->selectedColorShadeCode(), colorManager->selectedColor());
}

void WallPainter::SendDataAndTakeSS()
{
    if (!colorManager)
        Start();
    usedColors.clear();
    usedColors.set(colorManager->selectedColorShadeCode(), colorManager->selectedColor());
    ColorSpaceController->usedColors = &usedColors;
    ColorSpaceController->SaveImageWithLegend();
}

void WallPainter::UndoColorSpaceEdit()
{
    if (floodFiller)
        floodFiller->Undo();
}

QImage WallPainter::FillRegion(QPoint p, float tolerance) const
{
    if (imageMap.isNull() || !QRect(QPoint(), imageMap.size()).contains(p))
        return {};
    // The filler works on its own copy: the photo stays as it is.
    QImage work = imageMap.convertToFormat(QImage::Format_RGBA8888);
    QColor seed = work.pixelColor(p);
    seed.setAlpha(0); // no photo pixel is transparent, so filled pixels are told apart by alpha
    TextureFloodFIller filler(&work, false);
    filler.FloodFillArea(p.x(), work.height() - 1 - p.y(), seed, tolerance);
    QImage region(work.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < work.height(); ++y) {
        const uchar *in = work.constScanLine(y);
        uchar *out = region.scanLine(y);
        for (int x = 0; x < work.width(); ++x)
            out[x] = in[x * 4 + 3] == 0 ? 255 : 0;
    }
    return region;
}

void WallPainter::FillAt(QPointF canvasPoint)
{
    paint::PaintCanvas *canvas = rawImage->canvas;
    if (!canvas->paintingEnabled())
        return;
    const QImage region = FillRegion(QPoint(int(canvasPoint.x()), int(canvasPoint.y())), float(fillTolerance->value()));
    if (!region.isNull())
        canvas->FillRegion(region);
}

void WallPainter::OnPageShown()
{
    m_active = true;
    if (!colorManager)
        Start();
    m_hub->HomemButton->setVisible(false);
    if (!m_frames)
        m_frames = m_hub->clock()->everyFrame([this] { Step(); });
}

void WallPainter::OnPageHidden()
{
    // Pages that were never shown are closed too: only the painter's own hiding is undone.
    if (!m_active)
        return;
    m_active = false;
    m_hub->HomemButton->setVisible(true);
    floodFiller = nullptr;
    m_hub->clock()->cancel(m_frames);
    m_frames = 0;
}

void WallPainter::Step()
{
    settings->Step();
    undoTool->Step();
    redoTool->Step();
    clearTool->Step();
    saveLayerTool->Step();
}
