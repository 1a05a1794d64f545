#pragma once
// What the user is about to have painted, carried from the painters to the calculator and on to
// the service request: the painted picture with its legend, one row per painted surface and
// shade (with the area to paint and, once estimated, the paint it takes), and the room's name.
// It belongs to the signed-in user and is dropped with the account.
#include "net/Records.h"
#include "platform/ui/Widgets.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <optional>
#include <vector>

namespace project {

enum class SurfaceKind { InteriorWall, Ceiling, Exterior, Trim };

// One painted surface and its shade, as the painters hand it over.
struct Shade
{
    QString surface;
    QString code;
    QString name;
    QColor rgb;
    SurfaceKind kind = SurfaceKind::InteriorWall;
    // Square metres; 0 while the user has still to type it.
    double area = 0;
};

// The request's `shades` entries.
struct ShadeEntry
{
    QString surface;
    QString code;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("surface", self.surface);
        field("code", self.code);
    }
};

// One row of the request's `estimate`.
struct EstimateRow
{
    QString surface;
    QString code;
    double area = 0;
    double litres = 0;
    QString packages;
    double price = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("surface", self.surface);
        field("code", self.code);
        field("area", self.area);
        field("litres", self.litres);
        field("packages", self.packages);
        field("price", self.price);
    }
};

struct Estimate
{
    std::vector<EstimateRow> rows;
    double total = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("rows", self.rows);
        field("total", self.total);
    }
};

// The most shades a request carries.
constexpr int MaxShades = 24;

} // namespace project

// One row of the project on the calculator page.
class ProjectRow : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, surfaceText)
    QX_CONSTANT(ui::Label, shadeText)
    QX_CONSTANT(ui::Image, swatch)
    QX_CONSTANT(ui::Label, kindText)
    // The kind as the user may correct it (a photo's wall may be an outer one); SurfaceKind order.
    QX_CONSTANT(ui::Dropdown, kindDropdown)
    // Square metres.
    QX_CONSTANT(ui::TextField, areaInput)
    // Litres, packages and price once estimated; empty before.
    QX_CONSTANT(ui::Label, resultText)

public:
    explicit ProjectRow(const project::Shade &shade, QObject *parent = nullptr);

    project::Shade shade;
    // The typed area in square metres; 0 when empty or not a number.
    double area() const;
    // The row's share of the estimate, set by the calculator.
    std::optional<project::EstimateRow> estimate;
    void setEstimate(const std::optional<project::EstimateRow> &row);

signals:
    // The user chose another kind of surface.
    void kindChanged();
};

class PaintProject : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::ItemList, rows)
    // The painted picture with its legend.
    QX_CONSTANT(ui::Image, picture)
    QX_CONSTANT(ui::Label, totalText)
    QX_PROPERTY(QString, roomName, setRoomName)
    // Every row has its paint worked out for the areas shown.
    QX_PROPERTY(bool, estimated, setEstimated)

public:
    static inline const QString NothingToEstimateText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Paint a surface with a shade first, then estimate it."));

    explicit PaintProject(QObject *parent = nullptr);

    // A new hand-over from a painter: rows for these shades, in this order. A row of a surface
    // that was there before keeps the area the user typed; the estimate starts over.
    void SetShades(const QString &room, const std::vector<project::Shade> &shades);
    void SetPicture(const QImage &image);
    // The user took the picture off the request.
    Q_INVOKABLE void RemovePicture();
    bool hasPicture() const { return picture->hasPicture(); }
    // The picture as it is uploaded (JPEG; the screenshot has no transparency), made smaller
    // until it fits `maxBytes` (the server takes 2 MiB).
    QByteArray PictureJpeg(qsizetype maxBytes = 2 * 1024 * 1024) const;

    bool empty() const { return rows->count() == 0; }
    ProjectRow *row(int i) const { return rows->itemAt<ProjectRow>(i); }
    std::vector<project::ShadeEntry> ShadeEntries() const;
    // Every row's estimate and their total, once all rows are estimated.
    std::optional<project::Estimate> Estimate() const;
    // Sets the rows' results (in row order) and the total.
    void SetEstimate(const std::vector<project::EstimateRow> &rows);
    // "Living Room: walls CR2031 Creamy Linen, ceiling WH1001 Brilliant White".
    QString Description() const;

    static const char *KindText(project::SurfaceKind kind);
    // The kind's word in a description ("walls", "ceiling").
    static QString KindWord(project::SurfaceKind kind, int surfaces);

    // Another account began or the session ended.
    Q_INVOKABLE void Clear();

signals:
    // The rows were handed over anew.
    void shadesChanged();

private:
    void dropEstimate();
};
