#include "colours/ColorPickerManager.h"

#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "colours/ColourDifference.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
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
    deltaText = new ui::Label(QStringLiteral("DeltaText"), this);
    bandText = new ui::Label(QStringLiteral("BandText"), this);
    button = new ui::Button(QStringLiteral("SwatchButton"), this);
    // In this order: the swatch becomes the one to save, then the save is offered.
    connect(button, &ui::Button::clicked, this, &ShadeActions::OnClickAction);
    connect(button, &ui::Button::clicked, picker, &ColorPickerManager::ShowSaveShadeMenu);
}

void ShadeActions::Initialize(const ToviraColorCodes &code)
{
    colorCode = code;
    Lable->setText(code.shadeCode);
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
}

void ColorPickerManager::Start()
{
    if (m_started)
        return;
    m_started = true;
    bCodes = m_shades->toviraColorCodes;
    m_matcher = ShadeMatcher(bCodes);
    emit catalogueTaken();
}

void ColorPickerManager::TakePicture()
{
    // One photo goes to one feature: a handler left by another feature is dropped.
    m_camera->OnPhotoCapture.RemoveAllListeners();
    QPointer<ColorPickerManager> self(this);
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
    QSize screen(1080, 1920);
    if (QScreen *s = QGuiApplication::primaryScreen(); s && s->size().height() > 0)
        screen = s->size();
    const float aspect = float(screen.width()) / float(screen.height());
    m_surfaceScale = QVector3D(aspect, aspect * float(texture.height()) / float(texture.width()), 1);
    imageMap = texture.convertToFormat(QImage::Format_RGBA8888);
    planeRenderer->setPicture(imageMap);
    m_hub->PageManager->ShowPage(QStringLiteral("PickColor"), false);
}

void ColorPickerManager::PickAt(double u, double v)
{
    if (imageMap.isNull() || !(u >= 0 && u <= 1 && v >= 0 && v <= 1))
        return;
    const int w = imageMap.width(), h = imageMap.height();
    // The far edge (u or v exactly 1) belongs to the last pixel.
    const int x = std::min(int(std::floor(u * w)), w - 1);
    const int y = std::min(int(std::floor(v * h)), h - 1);
    GetColor(QPoint(x, y));
}

ShadeColor ColorPickerManager::ReadPixel(const QPoint &pixel) const
{
    const int w = imageMap.width(), h = imageMap.height();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= w || pixel.y() >= h)
        return {};
    if (!sampleAverage->isOn()) {
        // Pixel rows count from the bottom.
        const uchar *p = imageMap.constScanLine(h - 1 - pixel.y()) + 4 * pixel.x();
        return ShadeColor{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    const int radius = 2;
    float r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        const int y = pixel.y() + dy;
        if (y < 0 || y >= h)
            continue;
        const uchar *row = imageMap.constScanLine(h - 1 - y);
        for (int dx = -radius; dx <= radius; ++dx) {
            const int x = pixel.x() + dx;
            if (x < 0 || x >= w)
                continue;
            const uchar *p = row + 4 * x;
            r += p[0];
            g += p[1];
            b += p[2];
            a += p[3];
            ++n;
        }
    }
    return ShadeColor{r / n / 255.0f, g / n / 255.0f, b / n / 255.0f, a / n / 255.0f};
}

std::vector<int> ColorPickerManager::MatchPixel(const QPoint &pixel) const
{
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
    colorToApply = ReadPixel(pixelCoordintate);
    finalShuffled.clear();
    for (int i : m_matcher.Closest(colorToApply, Results))
        finalShuffled.push_back(m_matcher.shades()->at(size_t(i)));
    pickedColor->setColor(QColor::fromRgbF(colorToApply.r, colorToApply.g, colorToApply.b));
    pickedColor->setVisible(true);

    basePanelForColors->clear();
    const ColourDifference::Lab tapped = ColourDifference::SrgbToLab(colorToApply.r, colorToApply.g, colorToApply.b);
    for (const ToviraColorCodes &shade : finalShuffled) {
        const ShadeColor c = shade.Color();
        auto *swatch = basePanelForColors->instantiate<ShadeActions>(this);
        swatch->swatch->setColor(c.toQColor());
        swatch->Initialize(shade);
        const double delta = ColourDifference::CIEDE2000(tapped, ColourDifference::SrgbToLab(c.r, c.g, c.b));
        swatch->deltaText->setText(ui::compose("ΔE00 %1", {ui::number(std::round(delta * 10) / 10, 1)}));
        swatch->bandText->setText(ColourDifference::Band(delta));
    }
}

void ColorPickerManager::ShowSaveShadeMenu()
{
    const AuthenticationManager *auth = m_hub->authenticationManager;
    // Nobody signed in has no My Shades either.
    if (m_hub->isGuest() || !auth->userInfo || auth->userInfo->id.isEmpty()) {
        ShowMessage(GuestText);
        return;
    }
    SaveMyShade();
}

void ColorPickerManager::SaveMyShade()
{
    AskQuestion(SaveQuestion(currentToBeSavedCode.shadeCode), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Yes")), QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No")),
                [self = QPointer<ColorPickerManager>(this)] {
                    if (self)
                        self->SendSaveMyShadeRequest();
                });
}

void ColorPickerManager::SendSaveMyShadeRequest()
{
    const AuthenticationManager *auth = m_hub->authenticationManager;
    m_hub->ShowLoadingPanel(true);
    const ColorCodeSaveData body(currentToBeSavedCode.shadeCode, auth->userInfo ? auth->userInfo->id : QString(),
                                 currentToBeSavedCode.id);
    qCDebug(lcColours).noquote() << "Color Data is " + body.name + " " + body.userId + "  "
            + QString::number(body.colorCodeId);
    auto *helper = new EventDrivenHelper<ColorCodeSaveData>(auth->baseURL, auth->saveMyShadesExt, this);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { SaveMyShadesResponse(response); };
    helper->Post(body);
}

void ColorPickerManager::SaveMyShadesResponse(const HttpResponse &response)
{
    m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        qCDebug(lcColours) << "Success";
        ShowSuccess(SavedText);
        return;
    }
    const auto answer = ReadData<Records::json>(response);
    // A refusal without a text of its own still says that it failed.
    ShowMessage(!answer.firstError.isEmpty() ? answer.firstError
                                             : HttpResponseExtention::ServerErrorMessage(response.StatusCode));
}

void ColorPickerManager::OnPageShown()
{
    Start();
    m_active = true;
    m_hub->HomemButton->hide();
}

void ColorPickerManager::OnPageHidden()
{
    if (!m_active)
        return;
    m_active = false;
    m_hub->HomemButton->show();
    basePanelForColors->clear();
    pickedColor->setVisible(false);
}
