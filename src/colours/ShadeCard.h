#pragma once
// A shade's card: a large swatch, its code, name and family, hex and RGB, its light reflectance
// value, the eight most similar catalogue shades and four that go well with it, and what can be
// done with it (save or remove from My Shades, paint a wall with it, estimate paint, share).
// Any shade shown anywhere opens here; OpenShadeCard(code) and DisplayName(code) serve the
// places that know a shade only by its code (a painter's legend).
#include "colours/ColorButtonBehavior.h"
#include "colours/ShadeMatcher.h"
#include "colours/ToviraColorCodes.h"
#include "platform/ui/Widgets.h"

#include <QImage>
#include <QObject>
#include <functional>

class UIManager;
class ColorCodesController;
class ColorBankGenerator;
class ColorManager;
namespace platform {
class Gallery;
class ShareService;
} // namespace platform

class ShadeCard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasShade READ hasShade NOTIFY shadeChanged)
    Q_PROPERTY(QString shadeCode READ shadeCode NOTIFY shadeChanged)
    Q_PROPERTY(QString name READ name NOTIFY shadeChanged)
    Q_PROPERTY(QString family READ family NOTIFY shadeChanged)
    Q_PROPERTY(QString hex READ hex NOTIFY shadeChanged)
    Q_PROPERTY(QString rgbText READ rgbText NOTIFY shadeChanged)
    Q_PROPERTY(QString lrvText READ lrvText NOTIFY shadeChanged)
    Q_PROPERTY(QColor swatchColor READ swatchColor NOTIFY shadeChanged)
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(QString saveText READ saveText NOTIFY savedChanged)
    Q_PROPERTY(QStringList goesWithLabels READ goesWithLabels CONSTANT)
    // The eight nearest shades by ΔE00, and complementary, two analogous and triad partners.
    QX_CONSTANT(ColorButtonGrid, similar)
    QX_CONSTANT(ColorButtonGrid, goesWith)

public:
    static constexpr int Similar = 8;

    ShadeCard(UIManager *hub, ColorCodesController *shades, ColorBankGenerator *bank, ColorManager *selection,
              platform::Gallery *gallery, platform::ShareService *share, QObject *parent = nullptr);

    // Shows the card of this shade.
    void Open(const ToviraColorCodes &shade);
    // The card of the catalogue shade with this code; false (and nothing shown) when there is none.
    Q_INVOKABLE bool OpenShadeCard(const QString &shadeCode);
    // The name of the catalogue shade with this code, or the code where it has none.
    Q_INVOKABLE QString DisplayName(const QString &shadeCode) const;

    Q_INVOKABLE void SaveOrRemove();
    // Makes it the selected shade and opens the wall painter, or the visualiser's start while
    // the painter has no photo yet (the photo chosen there opens the painter with the shade).
    Q_INVOKABLE void PaintWithThis();
    // Whether the wall painter has a photo to paint; set where the painter is composed.
    std::function<bool()> hasWallPhoto;
    Q_INVOKABLE void EstimatePaint();
    // The card as a picture (code, name, hex) with a line of text, through the share service.
    Q_INVOKABLE void Share();
    // A picture already saved (a painted photo with its legend) with a line of text, through
    // the same service and the same messages.
    Q_INVOKABLE void SharePicture(const QString &picturePath, const QString &text);

    // The picture shared for the shade.
    QImage CardPicture() const;
    QString ShareText() const;

    bool hasShade() const { return m_has; }
    const ToviraColorCodes &shade() const { return m_shade; }
    QString shadeCode() const { return m_shade.shadeCode; }
    QString name() const { return m_shade.DisplayName(); }
    QString family() const { return m_family; }
    QString hex() const;
    QString rgbText() const;
    double lrv() const;
    QString lrvText() const;
    QColor swatchColor() const { return m_shade.Color().toQColor(); }
    bool saved() const;
    QString saveText() const;
    QStringList goesWithLabels() const;

    // The rotations of the hue in CIE LCh for complementary, analogous, analogous, triad.
    static constexpr double GoesWithTurns[4] = {180, -30, 30, 120};
    // The catalogue shades (indices into `matcher`) of the similar row and the goes-well-with row.
    static std::vector<int> SimilarTo(const ShadeMatcher &matcher, int self, int count = Similar);
    static std::vector<int> GoesWith(const ShadeMatcher &matcher, int self);

    static inline const QString PaintPage = QStringLiteral("PaintColor");
    static inline const QString PhotoPage = QStringLiteral("Visualiser");
    static inline const QString EstimatePage = QStringLiteral("PaintCalculator");
    static inline const QString CardPage = QStringLiteral("ShadeCard");
    static inline const QString ShowFolderText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Show in folder"));

signals:
    void shadeChanged();
    void savedChanged();

private:
    const ShadeMatcher &matcher();

    UIManager *m_hub;
    ColorCodesController *m_shades;
    ColorBankGenerator *m_bank;
    ColorManager *m_selection;
    platform::Gallery *m_gallery;
    platform::ShareService *m_share;
    ShadeMatcher m_matcher;
    bool m_has = false;
    ToviraColorCodes m_shade;
    QString m_family;
};
