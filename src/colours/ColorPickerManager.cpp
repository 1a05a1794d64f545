/*
 * Turns a photo into a short list of catalogue shades close to a touched spot. A picture from the
 * camera or the gallery passes through AssignTextureandProceed, which stores it in imageMap and
 * opens the picking page; PickAt then turns a touch into a pixel, and GetColor samples it, asks
 * the matcher for the nearest shades and builds a ShadeActions swatch for each. Pixel rows count
 * from the bottom throughout, and forEachSampled alone converts them to the image's own top-down
 * rows. The matcher works on a catalogue list taken once, and can be filled later if the catalogue
 * arrives late.
 */
#include "colours/ColorPickerManager.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/ColourDifference.h"
#include "colours/ShadeCard.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "visualiser/RuntimeCamera.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>

ShadeActions::ShadeActions(ColorPickerManager *picker) : m_picker(picker)
{
    swatch = new ui::Image(QStringLiteral("Swatch"), this);
    Lable = new ui::Label(QStringLiteral("Lable"), this);
    nameText = new ui::Label(QStringLiteral("NameText"), this);
    deltaText = new ui::Label(QStringLiteral("DeltaText"), this);
    bandText = new ui::Label(QStringLiteral("BandText"), this);
    button = new ui::Button(QStringLiteral("SwatchButton"), this);
    // In this order: the swatch becomes the one to save, then its card opens (Save is there).
    connect(button, &ui::Button::clicked, this, &ShadeActions::OnClickAction);
    // Qt calls these two handlers in the order they were connected. Both read colorCode, so
    // Initialize has to run before the swatch can be clicked.
    connect(button, &ui::Button::clicked, picker, [this] { m_picker->OpenResult(colorCode); });
}

void ShadeActions::Initialize(const ToviraColorCodes &code)
{
    // Sets the shade and its two texts; the swatch colour, the difference and the band are filled
    // in by GetColor, which knows the sample.
    colorCode = code;
    Lable->setText(code.shadeCode);
    nameText->setText(code.DisplayName());
}

void ShadeActions::OnClickAction()
{
    m_picker->currentToBeSavedCode = colorCode;
}

ColorPickerManager::ColorPickerManager(UIManager *hub, ColorCodesController *shades, RuntimeCamera *camera,
                                       platform::Gallery *gallery, QObject *parent)
    : QObject(parent), m_hub(hub), m_shades(shades), m_camera(camera), m_gallery(gallery)
{
    planeRenderer = new ui::Image(QStringLiteral("PlaneRenderer"), this);
    pickedColor = new ui::Image(QStringLiteral("PickedColor"), this);
    pickedColor->setVisible(false);
    basePanelForColors = new ui::ItemList(QStringLiteral("BasePanelForColors"), this);
    sampleAverage = new ui::Toggle(QStringLiteral("SampleAverage"), this);
    sampleAverage->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Sample 5×5")));
    sampleAverage->setIsOn(true);
    sampleWarning = new ui::Label(QStringLiteral("SampleWarning"), this, false);
    noCatalogue = new ui::Label(QStringLiteral("NoCatalogue"), this, false);
    noCatalogue->setText(NoCatalogueText);
    // A picker that started before the catalogue came takes it when it comes.
    connect(shades, &ColorCodesController::toviraColorCodesChanged, this, [this] {
        // Applies just to a started picker whose matcher is still empty. Once it has shades, later
        // catalogue changes are ignored and it goes on with the list it took.
        if (m_started && m_matcher.size() == 0 && !m_shades->toviraColorCodes->empty()) {
            takeCatalogue();
            noCatalogue->setVisible(false);
        }
    });
}

void ColorPickerManager::Start()
{
    if (m_started)
        return;
    m_started = true;
    // The list taken here may be empty; the signal handler in the constructor or the next GetColor
    // then fills the matcher.
    takeCatalogue();
}

void ColorPickerManager::takeCatalogue()
{
    // The matcher is built from this same list. Its results are indexes, so they must be looked up
    // in the matcher's own shades(), not in a catalogue loaded since.
    bCodes = m_shades->toviraColorCodes;
    m_matcher = ShadeMatcher(bCodes);
    emit catalogueTaken();
}

void ColorPickerManager::TakePicture()
{
    // One photo goes to one feature: a handler left by another feature is dropped.
    m_camera->OnPhotoCapture.RemoveAllListeners();
    QPointer<ColorPickerManager> self(this);
    // The camera may deliver after the picker is gone, hence the guarded pointer. The listener is
    // added before StartCamera so that no photo can come ahead of it.
    m_camera->OnPhotoCapture.AddListener([self](const QImage &texture) {
        if (self)
            self->OnCapture(texture);
    });
    m_camera->StartCamera();
}

void ColorPickerManager::OnCapture(const QImage &texture)
{
    AssignTextureandProceed(texture);
}

void ColorPickerManager::SelectPhotoAndShow()
{
    if (m_gallery->isBusy())
        return;
    TakePictureFromGallery(GalleryMaxSize);
}

void ColorPickerManager::TakePictureFromGallery(int maxSize)
{
    QPointer<ColorPickerManager> self(this);
    // The return value tells about the permission, while the picture's path comes through the
    // callback. An empty path ends the pick without a message, whereas a file that cannot be
    // decoded is reported.
    const QString permission = m_gallery->pickImage(
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Select an image")), QStringLiteral("image/*"), [self, maxSize](const QString &path) {
            if (!self || path.isEmpty())
                return;
            const QImage picture = platform::Gallery::loadPicture(path, maxSize);
            if (picture.isNull()) {
                ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Couldn't load texture from %1"), {ui::plain(path)}));
                return;
            }
            self->AssignTextureandProceed(picture);
        });
    if (permission != QLatin1String("Granted"))
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please allow the app to read your photos.")));
}

void ColorPickerManager::AssignTextureandProceed(const QImage &texture)
{
    if (texture.isNull() || texture.width() <= 0 || texture.height() <= 0)
        return;
    // Portrait size used when there is no screen or its height is 0, which also keeps the division
    // below from dividing by zero.
    QSize screen(1080, 1920);
    if (QScreen *s = QGuiApplication::primaryScreen(); s && s->size().height() > 0)
        screen = s->size();
    const float aspect = float(screen.width()) / float(screen.height());
    // The surface is as wide as the screen's aspect and as high as the picture's proportions ask.
    // On a 1080 by 1920 screen the width is 0.5625, and a 4000 by 3000 picture gets the height
    // 0.5625 * 0.75, about 0.42.
    m_surfaceScale = QVector3D(aspect, aspect * float(texture.height()) / float(texture.width()), 1);
    // forEachSampled steps four bytes per pixel and ReadPixel takes them as red, green, blue,
    // alpha, so this format is a precondition of both.
    imageMap = texture.convertToFormat(QImage::Format_RGBA8888);
    planeRenderer->setPicture(imageMap);
    m_hub->PageManager->ShowPage(QStringLiteral("PickColor"), false);
}

void ColorPickerManager::PickAt(double u, double v)
{
    // Written as a negated range so that NaN is refused too, as comparisons with NaN are false.
    if (imageMap.isNull() || !(u >= 0 && u <= 1 && v >= 0 && v <= 1))
        return;
    const int w = imageMap.width(), h = imageMap.height();
    // The far edge (u or v exactly 1) belongs to the last pixel.
    const int x = std::min(int(std::floor(u * w)), w - 1);
    // v runs from the bottom, so v = 0 is the lowest row. In a picture 300 high, v = 0.5 gives row
    // 150, and v = 1 gives 300, cut back to 299.
    const int y = std::min(int(std::floor(v * h)), h - 1);
    GetColor(QPoint(x, y));
}

namespace {
// Calls visit(p) with the RGBA bytes of each pixel of the (2 radius + 1)-square window around
// `pixel` that lies inside the picture, whose rows count from the bottom.
template <typename Visit>
void forEachSampled(const QImage &picture, const QPoint &pixel, int radius, Visit visit)
{
    const int w = picture.width(), h = picture.height();
    // Pixels outside the picture are skipped, not repeated: at corner (0, 0) with radius 2, 9 of
    // the 25 remain, so callers must count their visits.
    for (int dy = -radius; dy <= radius; ++dy) {
        const int y = pixel.y() + dy;
        if (y < 0 || y >= h)
            continue;
        const uchar *row = picture.constScanLine(h - 1 - y);
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = pixel.x() + dx;
            if (x >= 0 && x < w)
                visit(row + 4 * x);
        }
    }
}
} // namespace

ShadeColor ColorPickerManager::ReadPixel(const QPoint &pixel) const
{
    const int w = imageMap.width(), h = imageMap.height();
    // Besides giving the all-zero colour for an outside pixel, this ensures the window holds at
    // least its centre, so n below is never 0.
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= w || pixel.y() >= h)
        return {};
    float r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    forEachSampled(imageMap, pixel, sampleAverage->isOn() ? 2 : 0, [&](const uchar *p) {
        r += p[0];
        g += p[1];
        b += p[2];
        a += p[3];
        ++n;
    });
    // Mean byte scaled to 0..1: a red sum of 5100 over 25 pixels is 204, which becomes 0.8.
    return ShadeColor{r / n / 255.0f, g / n / 255.0f, b / n / 255.0f, a / n / 255.0f};
}

ColorPickerManager::Exposure ColorPickerManager::JudgeSample(const QPoint &pixel) const
{
    int n = 0, low[3] = {0, 0, 0}, high[3] = {0, 0, 0};
    // Same radius as in ReadPixel, so the verdict concerns the very pixels that were averaged.
    // Counting clipped values per channel shows what the mean hides.
    forEachSampled(imageMap, pixel, sampleAverage->isOn() ? 2 : 0, [&](const uchar *p) {
        for (int c = 0; c < 3; ++c) {
            low[c] += p[c] == 0;
            high[c] += p[c] == 255;
        }
        ++n;
    });
    if (n == 0)
        return Exposure::Fine;
    const ShadeColor mean = ReadPixel(pixel);
    const double L = ColourDifference::SrgbToLab(mean.r, mean.g, mean.b).L;
    // Below L* 15 the catalogue's dark shades are a few ΔE00 apart and camera noise is larger.
    if (L < 15)
        return Exposure::TooDark;
    // One channel at 255 in more than half the pixels is enough: of 25, 13 count (26 > 25) but 12
    // do not (24 > 25 fails). This comes before the test for 0, so a pure red spot is judged too
    // bright, not too dark.
    for (int c = 0; c < 3; ++c)
        if (2 * high[c] > n)
            return Exposure::TooBright;
    // Reached with a lightness of 15 or more, so it catches a colour that is light enough overall
    // but has one channel stuck at 0.
    for (int c = 0; c < 3; ++c)
        if (2 * low[c] > n)
            return Exposure::TooDark;
    return Exposure::Fine;
}

QString ColorPickerManager::ExposureWarning(Exposure exposure)
{
    switch (exposure) {
    case Exposure::TooDark:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This spot is too dark to match reliably: try a spot in even daylight"));
    case Exposure::TooBright:
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This spot is too bright to match reliably: try a spot in even daylight"));
    case Exposure::Fine:
        break;
    }
    // The empty text for Fine is what makes GetColor hide the warning label.
    return {};
}

void ColorPickerManager::OpenResult(const ToviraColorCodes &shade)
{
    if (m_hub && m_hub->ShadeCard)
        m_hub->ShadeCard->Open(shade);
}

std::vector<int> ColorPickerManager::MatchPixel(const QPoint &pixel) const
{
    // Gives indexes into the matcher's shades and changes nothing on the page, unlike GetColor.
    return m_matcher.Closest(ReadPixel(pixel), Results);
}

std::vector<ToviraColorCodes> ColorPickerManager::GetClosestMatchs(const ShadeColor &pixelColor) const
{
    std::vector<ToviraColorCodes> ordered;
    for (int i : m_matcher.Ordered(pixelColor))
        ordered.push_back(m_matcher.shades()->at(size_t(i)));
    return ordered;
}

void ColorPickerManager::GetColor(const QPoint &pixelCoordintate)
{
    if (imageMap.isNull())
        return;
    if (m_matcher.size() == 0) {
        // Nothing to match against yet: say so, and ask again for the catalogue.
        if (m_shades->toviraColorCodes->empty()) {
            noCatalogue->setVisible(true);
            m_shades->GetToviraColorCodesIfMissing();
            return;
        }
        takeCatalogue();
    }
    noCatalogue->setVisible(false);
    colorToApply = ReadPixel(pixelCoordintate);
    // Filled by Closest in step with its result, so deltas[k] belongs to finalShuffled[k]; sorting
    // or filtering one without the other would mislabel the swatches.
    std::vector<double> deltas;
    finalShuffled.clear();
    for (int i : m_matcher.Closest(colorToApply, Results, &deltas))
        finalShuffled.push_back(m_matcher.shades()->at(size_t(i)));
    // Alpha is left out, so the preview is opaque even where the picture is transparent.
    pickedColor->setColor(QColor::fromRgbF(colorToApply.r, colorToApply.g, colorToApply.b));
    pickedColor->setVisible(true);
    // The warning is advice: the matches below are shown whatever the verdict.
    const QString warning = ExposureWarning(JudgeSample(pixelCoordintate));
    sampleWarning->setText(warning);
    sampleWarning->setVisible(!warning.isEmpty());

    // Swatches of the previous pick go first, or the new ones would be added after them.
    basePanelForColors->clear();
    for (size_t k = 0; k < finalShuffled.size(); ++k) {
        const ToviraColorCodes &shade = finalShuffled[k];
        auto *swatch = basePanelForColors->instantiate<ShadeActions>(this);
        swatch->swatch->setColor(shade.Color().toQColor());
        swatch->Initialize(shade);
        // Rounded to one decimal for display, so 2.349 shows as 2.3. The band is chosen from the
        // unrounded value.
        swatch->deltaText->setText(ui::compose("ΔE00 %1", {ui::number(std::round(deltas[k] * 10) / 10, 1)}));
        swatch->bandText->setText(ColourDifference::Band(deltas[k]));
    }
}

void ColorPickerManager::OnPageShown()
{
    // Does nothing after the first showing, so reopening the page keeps the catalogue already
    // taken.
    Start();
    m_active = true;
    m_hub->HomemButton->hide();
}

void ColorPickerManager::OnPageHidden()
{
    // A hide without a matching show must not bring back a home button this page did not hide. The
    // picture itself is kept; just the results of the last pick are cleared from view.
    if (!m_active)
        return;
    m_active = false;
    m_hub->HomemButton->show();
    basePanelForColors->clear();
    pickedColor->setVisible(false);
    sampleWarning->setVisible(false);
}
