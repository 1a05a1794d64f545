/*
 * Runs the wall painting page: it puts a photo on a canvas, remembers which shade each paint entry
 * used, and passes the result on to saving or to the estimate. Camera and gallery photos both
 * arrive in AssignTextureandProceed, which resets the canvas and the shade record together.
 * m_entryShades runs parallel to the canvas history, and the legend, the unsaved-paint question
 * and the estimate all read it through ShadesOnTheWall. The colour manager is taken from the hub
 * late, so methods that need it call Start first when it is still null. OnPageShown begins the
 * per-frame Step and OnPageHidden ends it.
 */
#include "visualiser/WallPainter.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "app/UIPages.h"
#include "colours/ColorManager.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/paint/PaintCanvasItem.h"
#include "visualiser/PaintProject.h"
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
    // The canvas must exist first: the settings, the tool buttons, the surface painter and the
    // connections below all take it from rawImage.
    rawImage = new RawImage(this);
    ColorSpaceController = new ::ColorSpaceController(hub->clock(), gallery, screen, this);
    // The controller holds a pointer to this member, so later assignments to usedColors are seen
    // there without passing it again.
    ColorSpaceController->usedColors = &usedColors;
    // No colour manager is given yet; Start fills it in.
    settings = new ::Settings(rawImage->canvas, nullptr, this);
    undoTool = new PaintToolButton(PaintToolButton::Tool::Undo, rawImage->canvas, this);
    redoTool = new PaintToolButton(PaintToolButton::Tool::Redo, rawImage->canvas, this);
    clearTool = new PaintToolButton(PaintToolButton::Tool::Clear, rawImage->canvas, this);
    saveLayerTool = new PaintToolButton(PaintToolButton::Tool::SaveLayer, rawImage->canvas, this);
    keepShading = new ui::Toggle(QStringLiteral("KeepShading"), this);
    keepShading->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Keep shading")));
    keepShading->setIsOn(true);
    fillTool = new ui::Toggle(QStringLiteral("FillTool"), this);
    //: A paint tool: tap a wall to paint the whole surface in the chosen shade.
    fillTool->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Pick surface")));
    fillTool->setIsOn(true);
    // Connected after the initial setIsOn, so construction does not run it. The comparison ends
    // the loop with SetTool, which also sets this toggle: a change that already agrees with m_tool
    // does nothing. Switching the toggle off by hand falls back to the brush.
    connect(fillTool, &ui::Toggle::valueChanged, this, [this](bool on) {
        if (on != (m_tool == QLatin1String("pick")))
            SetTool(on ? QStringLiteral("pick") : QStringLiteral("brush"));
    });
    zoomSwitch = new ui::Toggle(QStringLiteral("ZoomSwitch"), this);
    zoomSwitch->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Zoom")));
    connect(zoomSwitch, &ui::Toggle::valueChanged, ColorSpaceController->pinchScroll, &PinchScroll::TurnOnZoom);
    fillTolerance = new ui::Slider(QStringLiteral("FillTolerance"), this);
    fillTolerance->setMaxValue(paint::SurfacePainter::MaxTolerance);
    fillTolerance->setValue(paint::SurfacePainter::DefaultTolerance);
    m_surfaces = std::make_unique<paint::SurfacePainter>(rawImage->canvas);
    // A stroke paints on the surface under its first dab, lit as that surface is.
    connect(rawImage->canvas, &paint::PaintCanvas::strokeStarting, this,
            [this](QPointF at) { m_surfaces->StrokeStarting(at, float(fillTolerance->value())); });
    // Keeps one m_entryShades element per canvas history entry, at the same index. A new entry
    // after an undo replaces the undone ones, so the record is cut to the index first. With three
    // entries, two undone and a new stroke at index 1, elements 1 and 2 are dropped and the new
    // one takes place 1; a save made at position 3 is forgotten.
    connect(rawImage->canvas, &paint::PaintCanvas::entryPushed, this, [this](int index) {
        m_entryShades.resize(size_t(index));
        if (m_savedPosition > index)
            m_savedPosition = -1; // the saved state can no longer be reached by undo and redo
        const bool paints = rawImage->canvas->entryKind(index) == paint::PaintCanvas::EntryKind::Paint;
        if (paints && !colorManager)
            Start();
        // Entries that are not paint get an empty placeholder, since skipping them would shift the
        // index of every later shade.
        m_entryShades.emplace_back(paints ? colorManager->selectedColorShadeCode() : QString(),
                                   paints ? colorManager->selectedColor() : ShadeColor{});
    });
    connect(ColorSpaceController, &ColorSpaceController::saved, this,
            [this] { m_savedPosition = rawImage->canvas->historyPosition(); });
    wallLegend = new ui::ItemList(QStringLiteral("WallLegend"), this);
    // Undo and redo follow the history at once as well as every frame; so does the legend.
    connect(rawImage->canvas, &paint::PaintCanvas::historyChanged, this, [this] {
        undoTool->Step();
        redoTool->Step();
        refreshLegend();
    });
    PaintablePicture::current = rawImage;
}

WallPainter::~WallPainter()
{
    // Another picture may have become current since, and that one must stay.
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

// Earlier listeners are removed first, so repeated calls do not deliver one capture to this
// painter several times. The QPointer covers a painter destroyed before the photo arrives.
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

// The pick reports back through the callback, while the permission result is returned at once. An
// empty path is ignored without a message.
void WallPainter::TakePictureFromGalleryColorSpace(int maxSize)
{
    QPointer<WallPainter> self(this);
    const QString permission = m_gallery->pickImage(
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Select an image")), QStringLiteral("image/*"), [self, maxSize](const QString &path) {
            qCDebug(lcVisualiser).noquote() << "Image path: " + path;
            if (self && !path.isEmpty())
                self->UseGalleryPhoto(path, maxSize);
        });
    qCDebug(lcVisualiser).noquote() << "Permission result: " + permission;
    if (permission != QLatin1String("Granted"))
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please allow the app to read your photos.")));
}

QString WallPainter::UnreadablePhotoMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This photo could not be opened. Please choose another one."));
}

void WallPainter::UseGalleryPhoto(const QString &path, int maxSize)
{
    QString why;
    const QImage picture = platform::Gallery::loadPicture(path, maxSize, &why);
    // A file that is no picture, or one too large to decode, would leave an empty canvas.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        qCDebug(lcVisualiser).noquote() << "Couldn't load texture from " + path << why;
        ShowMessage(UnreadablePhotoMessage());
        return;
    }
    AssignTextureandProceed(picture);
}

// Replaces the picture and everything recorded about the old one. A null image returns before
// anything changes, so the present picture and its paint stay. The raw image is hidden during the
// swap and shown again once the page has been requested.
void WallPainter::AssignTextureandProceed(const QImage &texture)
{
    if (texture.isNull())
        return;
    rawImage->setVisible(false);
    rawImage->canvas->BeginInitialization();
    rawImage->canvas->EndInitialization(texture);
    m_surfaces->photoChanged();
    // Must come before refreshLegend: with no recorded shades ShadesOnTheWall is empty, so the old
    // photo's legend goes away.
    m_entryShades.clear();
    m_savedPosition = 0;
    refreshLegend();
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

// Replays the history up to the current position, so undone entries do not count and a redo brings
// them back. A clear entry empties the list. Painting A, B, A gives A, B; a clear followed by C
// gives only C.
UsedColors WallPainter::ShadesOnTheWall() const
{
    UsedColors out;
    // The smaller of the two counts keeps the index within m_entryShades, even if the history and
    // the record differ in length for a moment.
    const int done = std::min<int>(rawImage->canvas->historyPosition(), int(m_entryShades.size()));
    for (int i = 0; i < done; ++i) {
        if (rawImage->canvas->entryKind(i) == paint::PaintCanvas::EntryKind::Clear)
            out.clear();
        else if (rawImage->canvas->entryKind(i) == paint::PaintCanvas::EntryKind::Paint) {
            const auto &[code, colour] = m_entryShades[size_t(i)];
            bool seen = false;
            for (const auto &e : out.entries())
                seen = seen || e.first == code;
            if (!seen)
                out.set(code, colour);
        }
    }
    return out;
}

// Compares the codes in order and refills the list only when they differ, so another stroke in a
// shade already listed leaves the legend's items alone.
void WallPainter::refreshLegend()
{
    const UsedColors shades = ShadesOnTheWall();
    bool same = wallLegend->count() == shades.size();
    for (int i = 0; same && i < shades.size(); ++i)
        same = wallLegend->itemAt<LegendEntry>(i)->shadeCode() == shades.entries()[size_t(i)].first;
    if (!same)
        ColorSpaceController->FillLegend(wallLegend, shades);
}

QVariantList WallPainter::shadesOnTheWall() const
{
    QVariantList out;
    const UsedColors shades = ShadesOnTheWall();
    for (const auto &[code, colour] : shades.entries())
        out << QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("color"), colour.toQColor()}};
    return out;
}

// Compares positions rather than setting a flag. After a save at position 2, one more stroke gives
// 3 and counts as unsaved, while undoing it returns to 2 and does not. A wall with no shade left
// on it never counts as unsaved.
bool WallPainter::hasUnsavedPaint() const
{
    return rawImage->canvas->isInitialised() && rawImage->canvas->historyPosition() != m_savedPosition &&
           !ShadesOnTheWall().empty();
}

void WallPainter::SendDataAndTakeSS()
{
    if (!colorManager)
        Start();
    // Every shade on the wall, in the order first used; with nothing painted, the shade selected.
    usedColors = ShadesOnTheWall();
    if (usedColors.empty())
        usedColors.set(colorManager->selectedColorShadeCode(), colorManager->selectedColor());
    ColorSpaceController->usedColors = &usedColors;
    ColorSpaceController->SaveImageWithLegend();
}

void WallPainter::EstimateThis()
{
    if (!colorManager)
        Start();
    const UsedColors shades = ShadesOnTheWall();
    if (shades.empty() || !m_hub->paintProject) {
        ShowMessage(PaintProject::NothingToEstimateText);
        return;
    }
    // A photo has no named surfaces: one wall a shade.
    std::vector<project::Shade> list;
    for (const auto &[code, colour] : shades.entries()) {
        project::Shade shade;
        // The list size is read before the push, so two shades become "Wall 1" and "Wall 2", while
        // a single shade is plain "Wall".
        shade.surface = shades.size() == 1 ? QStringLiteral("Wall") : QStringLiteral("Wall %1").arg(list.size() + 1);
        shade.code = code;
        shade.name = ColorSpaceController->shadeName ? ColorSpaceController->shadeName(code) : code;
        shade.rgb = colour.toQColor();
        list.push_back(shade);
    }
    m_hub->paintProject->SetShades(QStringLiteral("My wall"), list);
    usedColors = shades;
    ColorSpaceController->usedColors = &usedColors;
    QPointer<WallPainter> self(this);
    // The calculator page opens only from this callback, after the picture has been set. A null
    // capture is logged but does not stop the estimate: the shades are already stored.
    ColorSpaceController->CaptureWithLegend([self](const QImage &shot) {
        if (!self)
            return;
        if (shot.isNull())
            qCWarning(lcVisualiser) << "The painted wall could not be captured for the estimate.";
        self->m_hub->paintProject->SetPicture(shot);
        self->m_hub->PageManager->ShowPage(QStringLiteral("PaintCalculator"), true);
    });
}

void WallPainter::UndoColorSpaceEdit()
{
    if (floodFiller)
        floodFiller->Undo();
}

QImage WallPainter::FillRegion(QPoint p, float tolerance) const
{
    return m_surfaces->selector().select(p, tolerance).alpha;
}

void WallPainter::FillAt(QPointF canvasPoint)
{
    // The conversion to int drops the fraction, so a tap at 12.9 selects pixel 12.
    m_surfaces->Tap(QPoint(int(canvasPoint.x()), int(canvasPoint.y())), float(fillTolerance->value()));
}

// Unknown names and the tool already in use are ignored, so toolChanged is emitted only for a real
// change.
void WallPainter::SetTool(const QString &tool)
{
    static const QStringList tools{QStringLiteral("pick"), QStringLiteral("brush"), QStringLiteral("erase"),
                                   QStringLiteral("mask")};
    if (!tools.contains(tool) || tool == m_tool)
        return;
    // Set before the toggle below, whose handler compares against m_tool; with the old value still
    // there it would call SetTool again.
    m_tool = tool;
    rawImage->canvas->setErasing(tool == QLatin1String("erase"));
    fillTool->setIsOn(tool == QLatin1String("pick"));
    // Choosing the mask tool switches masking on, but choosing another tool does not switch it
    // off, so the overlay can stay visible while painting.
    if (tool == QLatin1String("mask"))
        settings->EnableMask->setIsOn(true);
    rawImage->canvas->setMaskOverlay(tool == QLatin1String("mask") || settings->EnableMask->isOn());
    emit toolChanged();
}

void WallPainter::MaskStroke(QPointF from, QPointF to)
{
    // Half the brush size: the mask is laid as precisely as paint.
    rawImage->canvas->PaintMask(from, to, float(settings->SizeSlider->value()) / 2);
}

// Returns true to hold the back action while the question is open, and false to let it go on.
// Answering yes repeats the back action with m_leaving set, so this second pass does not ask
// again.
bool WallPainter::askBeforeLeaving()
{
    if (m_leaving || !hasUnsavedPaint())
        return false;
    QPointer<WallPainter> self(this);
    AskQuestion(DiscardText, QStringLiteral("Yes"), QStringLiteral("No"), [self] {
        if (!self)
            return;
        // The question closes first, so the back action it repeats leaves the page.
        if (MessageBoxController::instance)
            MessageBoxController::instance->Hide();
        self->m_leaving = true;
        self->m_hub->PageManager->OnBackButtonPressed();
        self->m_leaving = false;
    });
    return true;
}

void WallPainter::OnPageShown()
{
    m_active = true;
    if (!colorManager)
        Start();
    m_hub->HomemButton->setVisible(false);
    // Installed only if the page has no handler yet. Once the painter is gone, the handler returns
    // false and back works as usual.
    if (UIPages *page = m_hub->PageManager->FindPage(QStringLiteral("PaintColor")); page && !page->interceptBack) {
        QPointer<WallPainter> self(this);
        page->interceptBack = [self] { return self && self->askBeforeLeaving(); };
    }
    // A nonzero m_frames means the callback is already registered, so showing the page twice does
    // not run Step twice a frame.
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
    // Back to zero so that the next OnPageShown registers the callback again.
    m_frames = 0;
}

void WallPainter::Step()
{
    settings->Step();
    // Repeated each frame because the mask switch can change without going through SetTool.
    rawImage->canvas->setMaskOverlay(m_tool == QLatin1String("mask") || settings->EnableMask->isOn());
    undoTool->Step();
    redoTool->Step();
    clearTool->Step();
    saveLayerTool->Step();
}
