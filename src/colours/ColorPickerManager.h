#pragma once
// The colour picker: a photo from the camera or the gallery, a tap on it, and the five nearest
// catalogue shades by CIEDE2000 as swatches, nearest first, each with its ΔE00 and band, beside
// "Your colour" (the sampled patch). A warning says when the patch is clipped or too dark to
// judge. Tapping a swatch opens that shade's card (where it can be saved to My Shades).
#include "colours/ShadeMatcher.h"
#include "colours/ToviraColorCodes.h"
#include "platform/ui/Widgets.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QVector3D>
#include <vector>

class UIManager;
class ColorCodesController;
class RuntimeCamera;
class ColorPickerManager;
namespace platform {
class Gallery;
}

// One result swatch: the shade's colour, its code, and its ΔE00 to the tapped colour.
class ShadeActions : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, swatch)
    QX_CONSTANT(ui::Label, Lable)
    // The shade's name (its code where it has none).
    QX_CONSTANT(ui::Label, nameText)
    QX_CONSTANT(ui::Label, deltaText)
    QX_CONSTANT(ui::Label, bandText)
    QX_CONSTANT(ui::Button, button)

public:
    explicit ShadeActions(ColorPickerManager *picker);

    void Initialize(const ToviraColorCodes &code);
    void OnClickAction();

    ToviraColorCodes colorCode;

private:
    ColorPickerManager *m_picker;
};

class ColorPickerManager : public QObject
{
    Q_OBJECT
    // The photo being picked from.
    QX_CONSTANT(ui::Image, planeRenderer)
    // The tapped colour, shown beside the results.
    QX_CONSTANT(ui::Image, pickedColor)
    // ShadeActions rows, closest first.
    QX_CONSTANT(ui::ItemList, basePanelForColors)
    // Averages the 5×5 patch under the finger instead of reading one pixel; on by default.
    QX_CONSTANT(ui::Toggle, sampleAverage)
    // Under the results: the patch is clipped or too dark to match reliably.
    QX_CONSTANT(ui::Label, sampleWarning)
    // Shown instead of results while there is no catalogue to match against.
    QX_CONSTANT(ui::Label, noCatalogue)
    Q_PROPERTY(int catalogueSize READ catalogueSize NOTIFY catalogueTaken)

public:
    static constexpr int GalleryMaxSize = 1024;
    static constexpr int Results = 5;

    ColorPickerManager(UIManager *hub, ColorCodesController *shades, RuntimeCamera *camera, platform::Gallery *gallery,
                       QObject *parent = nullptr);

    // The picker's first start takes the catalogue as it is then. A catalogue that arrives
    // while the picker has none is taken then (a tap meanwhile says why nothing is shown).
    void Start();

    Q_INVOKABLE void TakePicture();
    void OnCapture(const QImage &texture);
    Q_INVOKABLE void SelectPhotoAndShow();
    void TakePictureFromGallery(int maxSize);
    void AssignTextureandProceed(const QImage &texture);

    // A tap on the photo at texture coordinates (u, v), 0..1 from its lower-left corner.
    // Outside the photo nothing happens.
    Q_INVOKABLE void PickAt(double u, double v);
    // The pixel (row 0 at the bottom): match it and show the swatches.
    void GetColor(const QPoint &pixelCoordintate);
    // The colour under a pixel (row 0 at the bottom), one pixel or the 5×5 average.
    ShadeColor ReadPixel(const QPoint &pixel) const;
    enum class Exposure { Fine, TooDark, TooBright };
    // Whether the sampled patch can be trusted: a channel at 0 or 255 over most of it (clipped),
    // or a mean lightness too low to tell shades apart.
    Exposure JudgeSample(const QPoint &pixel) const;
    static QString ExposureWarning(Exposure exposure);
    // The whole catalogue ordered by distance (equal distances keep the earlier shade).
    std::vector<ToviraColorCodes> GetClosestMatchs(const ShadeColor &pixelColor) const;
    // The shades the page shows for a pixel: the tap path without the swatches.
    std::vector<int> MatchPixel(const QPoint &pixel) const;
    static float GetDelta(float R1, float G1, float B1, float R2, float G2, float B2)
    {
        return ShadeMatcher::GetDelta(R1, G1, B1, R2, G2, B2);
    }

    // A result swatch was pressed: its shade's card (saving to My Shades is there).
    void OpenResult(const ToviraColorCodes &shade);

    // The picking page was shown / left.
    void OnPageShown();
    void OnPageHidden();

    int catalogueSize() const { return m_matcher.size(); }

    ShadeList bCodes;
    ShadeColor colorToApply;
    QImage imageMap;
    // The last match, closest first (the shades shown).
    std::vector<ToviraColorCodes> finalShuffled;
    ToviraColorCodes currentToBeSavedCode;
    const float RMultiplier = ShadeMatcher::RMultiplier;
    const float GMultiplier = ShadeMatcher::GMultiplier;
    const float BMultiplier = ShadeMatcher::BMultiplier;
    const int fingerID = 0;
    const float rayDistance = 100;
    // The surface that shows the photo, scaled to keep its proportions (x, y, thickness).
    QVector3D surfaceScale() const { return m_surfaceScale; }

    static inline const QString NoCatalogueText =
        QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The Tovira shades have not arrived yet, so there is nothing to match. "
                                         "Check the connection: the shades appear here as soon as they arrive."));
signals:
    void catalogueTaken();

private:
    void takeCatalogue();
    UIManager *m_hub;
    ColorCodesController *m_shades;
    RuntimeCamera *m_camera;
    platform::Gallery *m_gallery;
    ShadeMatcher m_matcher;
    QVector3D m_surfaceScale{1, 1, 1};
    bool m_started = false;
    bool m_active = false;
};
