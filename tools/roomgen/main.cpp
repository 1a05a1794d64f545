// Renders the prepared rooms: shaded flat geometry lit from one side, with a little surface
// grain, written as the room's base picture and one shading picture per paintable surface.
//   roomgen <output folder>       (qml/images/rooms)
#include "visualiser/PresetRoomCatalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <map>

namespace {

using Poly = QPolygonF;

// rooms() fills this by position, so the field order is part of the contract. Shape and holes are
// in picture pixels with y growing downwards, and lit and shaded are grey levels from 0 to 1.
struct Surface
{
    Poly shape;
    QPointF lightFrom, lightTo; // gradient from lit to shaded
    double lit = 0.95, shaded = 0.7;
    std::vector<Poly> holes;    // windows and the like cut out of the surface
};

// Also filled by position. A shade of 0 gives a flat colour.
struct Prop
{
    Poly shape;
    QColor color;
    double shade = 0.15; // darkening towards the bottom
};

// The two prop lists differ in more than drawing order: everything in after is also cut out of
// each surface's shading picture, while before leaves the shading untouched.
struct Room
{
    QColor floor, floorFar;
    std::map<std::string, Surface> surfaces;
    std::vector<Prop> before; // drawn under the surfaces (floor and sky)
    std::vector<Prop> after;  // drawn over them (furniture)
};

// Takes the corners in order around the outline and leaves the last edge open, whereas R yields a
// closed rectangle. shading() closes each path itself, so both kinds can be mixed.
Poly P(std::initializer_list<QPointF> pts) { return Poly(QList<QPointF>(pts)); }
Poly R(double x, double y, double w, double h) { return Poly(QRectF(x, y, w, h)); }

// Returns a picture the size of the whole room, transparent outside the surface, so it lines up
// with the base picture at 0,0 without an offset. The same seed and shapes give the same grain.
QImage shading(const Surface &s, const std::vector<Prop> &occluders, quint32 seed)
{
    QImage out(PresetRoomWidth, PresetRoomHeight, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // Beyond its two end points the gradient holds the end colours. The living room's back wall
    // starts its gradient at 230,150, so its corner at 170,90 simply gets the full lit grey.
    QLinearGradient g(s.lightFrom, s.lightTo);
    g.setColorAt(0, QColor::fromRgbF(s.lit, s.lit, s.lit));
    g.setColorAt(1, QColor::fromRgbF(s.shaded, s.shaded, s.shaded));
    QPainterPath path;
    path.addPolygon(s.shape);
    path.closeSubpath();
    for (const Poly &h : s.holes) {
        QPainterPath hole;
        hole.addPolygon(h);
        hole.closeSubpath();
        path = path.subtracted(hole);
    }
    // What stands in front of the surface is not part of it.
    for (const Prop &o : occluders) {
        QPainterPath front;
        front.addPolygon(o.shape);
        front.closeSubpath();
        path = path.subtracted(front);
    }
    p.fillPath(path, g);
    // The painter has to be finished before the pixels are edited directly below.
    p.end();
    // Grain: the wall's texture, which painting must keep.
    QRandomGenerator rng(seed);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Skipped pixels draw no random number, so changing an outline also shifts the grain
            // of the pixels that follow it.
            if (!qAlpha(line[x]))
                continue;
            // bounded(9) yields 0 to 8, so the grain moves a pixel by -4 to +4. A grey of 200 ends
            // up between 196 and 204.
            const int n = int(rng.bounded(9)) - 4;
            const int v = std::clamp(qRed(line[x]) + n, 0, 255);
            // One value goes into all three channels to keep the picture neutral grey, and the
            // alpha is kept so that soft edges survive. This relies on the format not being
            // premultiplied, where a colour value could not exceed its alpha.
            line[x] = qRgba(v, v, v, qAlpha(line[x]));
        }
    }
    return out;
}

// Paints in list order, so a later prop covers an earlier one.
void drawProps(QPainter &p, const std::vector<Prop> &props)
{
    for (const Prop &prop : props) {
        const QRectF b = prop.shape.boundingRect();
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, prop.color);
        // darker() takes a percentage by which brightness is divided: a shade of 0.4 gives 140, so
        // a brightness of 110 falls to about 78 at the bottom edge.
        g.setColorAt(1, prop.color.darker(int(100 + prop.shade * 100)));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawPolygon(prop.shape);
    }
}

std::map<std::string, Room> rooms()
{
    const double W = PresetRoomWidth, H = PresetRoomHeight;
    std::map<std::string, Room> out;
    // Living room: a back wall seen square on, a side wall in perspective on the left.
    {
        Room r;
        r.before = {{P({{0, H}, {W, H}, {W, 470}, {170, 470}, {0, 560}}), QColor(150, 110, 80), 0.3}};
        // Ceiling, side wall and floor share the corners 0,30, 170,90, 170,470 and 0,560. Move a
        // corner in all its polygons together, or the white base shows through the gap.
        r.surfaces["ceiling"] = {P({{0, 0}, {W, 0}, {W, 90}, {170, 90}, {0, 30}}), {W, 0}, {0, 60}, 0.97, 0.85};
        r.surfaces["sidewall"] = {P({{0, 30}, {170, 90}, {170, 470}, {0, 560}}), {170, 200}, {0, 300}, 0.8, 0.55};
        // The holes are the window, filled by a prop, and the door, which is a surface of its own.
        // Their rectangles are repeated there and must change together.
        r.surfaces["backwall"] = {P({{170, 90}, {W, 90}, {W, 455}, {170, 455}}), {230, 150}, {W, 400}, 0.97, 0.72,
                                  {R(560, 160, 160, 150), R(230, 200, 90, 255)}};
        r.surfaces["door"] = {R(230, 200, 90, 255), {230, 200}, {320, 455}, 0.9, 0.7};
        // The back wall stops at 455 to leave this strip of 15 pixels down to the floor at 470.
        r.surfaces["trim"] = {P({{170, 455}, {W, 455}, {W, 470}, {170, 470}}), {170, 455}, {W, 470}, 0.95, 0.8};
        r.after = {{R(560, 160, 160, 150), QColor(170, 205, 235), 0.2},   // window
                   {R(380, 330, 220, 90), QColor(70, 90, 120), 0.4},      // sofa back
                   {R(370, 400, 240, 70), QColor(60, 80, 110), 0.4},      // sofa seat
                   {R(650, 420, 80, 60), QColor(120, 85, 55), 0.3}};      // side table
        out["living"] = r;
    }
    // Bedroom: the side wall on the right, a bed, a wardrobe.
    {
        Room r;
        r.before = {{P({{0, H}, {W, H}, {W, 540}, {630, 480}, {0, 480}}), QColor(170, 135, 100), 0.3}};
        // Here the shared corners are at x 630 and at the right edge, at heights 20 and 540.
        r.surfaces["ceiling"] = {P({{0, 0}, {W, 0}, {W, 20}, {630, 80}, {0, 80}}), {0, 0}, {W, 60}, 0.96, 0.86};
        r.surfaces["backwall"] = {P({{0, 80}, {630, 80}, {630, 465}, {0, 465}}), {40, 100}, {630, 450}, 0.95, 0.7,
                                  {R(60, 150, 150, 315)}};
        r.surfaces["sidewall"] = {P({{630, 80}, {W, 20}, {W, 540}, {630, 480}}), {630, 200}, {W, 300}, 0.78, 0.5};
        r.surfaces["wardrobe"] = {R(60, 150, 150, 315), {60, 150}, {210, 465}, 0.92, 0.68};
        r.surfaces["trim"] = {P({{0, 465}, {630, 465}, {630, 480}, {0, 480}}), {0, 465}, {630, 480}, 0.95, 0.8};
        // As a prop in front, the split is cut from the wardrobe's shading and keeps its own grey
        // when the wardrobe is painted.
        r.after = {{R(132, 160, 4, 295), QColor(90, 90, 90), 0.1},        // wardrobe split
                   {R(300, 300, 260, 60), QColor(110, 80, 60), 0.3},      // headboard
                   {R(280, 360, 300, 110), QColor(235, 235, 240), 0.25},  // bed
                   {R(280, 420, 300, 60), QColor(120, 140, 170), 0.3}};   // blanket
        out["bedroom"] = r;
    }
    // Kitchen: a wall, a tiled backsplash over the counter, cabinets above and below.
    {
        Room r;
        r.before = {{R(0, 500, W, 100), QColor(200, 195, 185), 0.25}};
        r.surfaces["ceiling"] = {R(0, 0, W, 60), {0, 0}, {0, 60}, 0.96, 0.86};
        r.surfaces["wall"] = {R(0, 60, W, 440), {0, 60}, {W, 500}, 0.95, 0.72,
                              {R(60, 90, 680, 120), R(40, 300, 720, 60), R(60, 360, 680, 140)}};
        r.surfaces["backsplash"] = {R(40, 210, 720, 90), {40, 210}, {760, 300}, 0.93, 0.75};
        r.surfaces["cabinets"] = {P({{60, 90}, {740, 90}, {740, 210}, {60, 210}}), {60, 90}, {740, 210}, 0.9, 0.7};
        Surface lower{R(60, 360, 680, 140), {60, 360}, {740, 500}, 0.88, 0.62};
        // The lower cabinets belong to the same surface: one shading picture with both.
        r.surfaces["cabinets"].shape = r.surfaces["cabinets"].shape.united(lower.shape);
        r.after = {{R(40, 300, 720, 60), QColor(90, 85, 80), 0.3},       // counter
                   {R(390, 95, 4, 110), QColor(80, 80, 80), 0.1},
                   {R(390, 365, 4, 130), QColor(80, 80, 80), 0.1},
                   {R(300, 230, 120, 60), QColor(190, 195, 200), 0.3}};  // hood
        // Upright joints every 90 pixels, at x 40, 130 and so on up to 670.
        for (int i = 0; i < 8; ++i)
            r.after.push_back({R(40 + i * 90, 210, 1.5, 90), QColor(160, 160, 160), 0});
        out["kitchen"] = r;
    }
    // House front: facade, roof, a door and windows, a boundary wall, sky and lawn.
    {
        Room r;
        // The sky fills the whole picture, so the lawn has to come after it.
        r.before = {{R(0, 0, W, H), QColor(150, 195, 235), 0.0}, {R(0, 470, W, 130), QColor(90, 150, 70), 0.3}};
        r.surfaces["roof"] = {P({{120, 210}, {400, 60}, {680, 210}}), {400, 60}, {680, 210}, 0.85, 0.6};
        r.surfaces["facade"] = {R(150, 210, 500, 260), {150, 210}, {650, 470}, 0.96, 0.7,
                                {R(360, 320, 80, 150), R(190, 260, 120, 90), R(490, 260, 120, 90)}};
        r.surfaces["door"] = {R(360, 320, 80, 150), {360, 320}, {440, 470}, 0.9, 0.65};
        Poly frames = R(190, 260, 120, 90).united(R(490, 260, 120, 90));
        // Cutting the panes out leaves a border 10 pixels wide on all sides; the glass is drawn as
        // props of the same size.
        r.surfaces["windowframes"] = {frames, {190, 260}, {610, 350}, 0.95, 0.75,
                                      {R(200, 270, 100, 70), R(500, 270, 100, 70)}};
        // Two pieces form one surface, with a gap from x 320 to 480 in front of the door.
        r.surfaces["boundary"] = {P({{0, 470}, {320, 470}, {320, 530}, {0, 530}}).united(R(480, 470, 320, 60)),
                                  {0, 470}, {W, 530}, 0.9, 0.6};
        r.after = {{R(200, 270, 100, 70), QColor(170, 205, 230), 0.3}, {R(500, 270, 100, 70), QColor(170, 205, 230), 0.3},
                   {R(425, 390, 6, 6), QColor(60, 60, 60), 0}};
        out["housefront"] = r;
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Checked after the application object is built, because Qt removes the options it recognises
    // from argc and argv.
    if (argc < 2) {
        qWarning("usage: roomgen <output folder>");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const auto all = rooms();
    // Counts up across all surfaces of all rooms, so each gets different grain. Adding or
    // reordering surfaces in the catalogue changes the grain of those after them.
    quint32 seed = 7;
    for (const PresetRoomSpec &spec : presetRooms()) {
        // at() throws when the catalogue names a room that rooms() did not build, and likewise for
        // a surface below, so names must match exactly.
        const Room &room = all.at(std::string(spec.name));
        // The length is passed along because a string_view need not end in a null character.
        const QString folder = root.filePath(QString::fromUtf8(spec.name.data(), int(spec.name.size())));
        QDir().mkpath(folder);
        QImage base(PresetRoomWidth, PresetRoomHeight, QImage::Format_ARGB32);
        base.fill(Qt::white);
        QPainter p(&base);
        p.setRenderHint(QPainter::Antialiasing);
        drawProps(p, room.before);
        for (std::string_view name : spec.surfaces) {
            const QImage s = shading(room.surfaces.at(std::string(name)), room.after, seed++);
            // The very picture that is saved also goes into the base, so grain and edges agree
            // between the two.
            p.drawImage(0, 0, s);
            if (!s.save(QDir(folder).filePath(QString::fromUtf8(name.data(), int(name.size())) + ".png")))
                return 1;
        }
        drawProps(p, room.after);
        p.end();
        if (!base.save(QDir(folder).filePath("base.png")))
            return 1;
    }
    return 0;
}
