#pragma once
// One paintable surface of a prepared room: the legend button it took, and the shade it shows.
// A tap paints it with the selected shade through its picture (PresetPicture), which keeps the
// pixels and the history.
#include "platform/ui/Widgets.h"

#include <QColor>
#include <QObject>
#include <QRectF>

class ColorManager;
class PresetPaintingController;
class PresetPicture;

// A legend button of the room page: the shade's colour and the surface's legend text; a tap
// opens the card of the shade it names.
class PresetLegendButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Element, root)
    QX_CONSTANT(ui::Image, image)
    QX_CONSTANT(ui::Label, label)
    // The shade it names (empty while hidden).
    QX_PROPERTY(QString, shadeCode, setShadeCode)

public:
    explicit PresetLegendButton(QObject *parent = nullptr) : QObject(parent)
    {
        root = new ui::Element(QStringLiteral("LegendButton"), this);
        image = new ui::Image(QStringLiteral("LegendImage"), this);
        label = new ui::Label(QStringLiteral("LegendLabel"), this);
    }
};

// What a surface shows: its base colour, or a shade.
struct SurfaceShade
{
    bool painted = false;
    QColor colour;
    QString code;
    bool operator==(const SurfaceShade &) const = default;
};

class PaintSurface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    // The shade it shows (empty code and no colour while unpainted), for what a reader says.
    Q_PROPERTY(QString shadeCode READ shadeCode NOTIFY shadeChanged)
    Q_PROPERTY(QColor shadeColour READ shadeColour NOTIFY shadeChanged)
    // Its bounds in the picture, 0..1 of the picture's width and height.
    Q_PROPERTY(QRectF area READ area CONSTANT)
    QX_CONSTANT(ui::Image, surfaceImage)
    QX_CONSTANT(ui::Button, button)

public:
    PaintSurface(PresetPicture *picture, int index, const QString &key, const QString &title, QObject *parent = nullptr);

    // Takes a legend button, hides it, and answers taps.
    void Start(PresetPaintingController *controller, ColorManager *colorManager);
    Q_INVOKABLE void PaintWithColor();

    // The legend text of a surface painted with a shade: "Left wall — CR2031 Creamy Linen" (the
    // name left out where the catalogue has none).
    static QString LegendText(const QString &surface, const QString &shadeCode, const QString &shadeName = {});

    QString title() const { return m_title; }
    int index() const { return m_index; }
    const SurfaceShade &shade() const { return m_shade; }
    QString shadeCode() const { return m_shade.painted ? m_shade.code : QString(); }
    QColor shadeColour() const { return m_shade.painted ? m_shade.colour : QColor(); }
    QRectF area() const;
    // Shows `shade` on the surface's image colour and legend button (the picture repaints).
    void show(const SurfaceShade &shade);

    ColorManager *presetPainting = nullptr;
    PresetLegendButton *LegendButton = nullptr;

signals:
    void shadeChanged();

private:
    PresetPaintingController *m_controller = nullptr;
    PresetPicture *m_picture;
    int m_index;
    QString m_title;
    SurfaceShade m_shade;
};
