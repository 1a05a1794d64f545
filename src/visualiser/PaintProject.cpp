/*
 * Holds the paint project: one row per painted surface with its shade, kind and area, plus the
 * room name, a picture and an estimate. SetShades rebuilds the rows and carries over what the user
 * entered for each surface. SetEstimate then fills in prices by row position, and a change to an
 * area or kind discards them through dropEstimate, so an estimate never outlives the input it was
 * made from. Estimate, ShadeEntries, PictureJpeg and Description turn the current state into the
 * forms in which it is passed on.
 */
#include "visualiser/PaintProject.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLocale>
#include <algorithm>
#include <cmath>

using project::SurfaceKind;

namespace {

// An area of zero or less gives an empty field, while 12.34 gives "12.3" and 12.0 gives "12".
QString areaText(double area)
{
    if (area <= 0)
        return {};
    // One decimal at most, in the C locale: the field is read back with QString::toDouble.
    return QString::number(std::round(area * 10) / 10, 'g', 8);
}

} // namespace

ProjectRow::ProjectRow(const project::Shade &s, QObject *parent) : QObject(parent), shade(s)
{
    surfaceText = new ui::Label(QStringLiteral("surfaceText"), this);
    shadeText = new ui::Label(QStringLiteral("shadeText"), this);
    swatch = new ui::Image(QStringLiteral("swatch"), this);
    kindText = new ui::Label(QStringLiteral("kindText"), this);
    areaInput = new ui::TextField(QStringLiteral("areaInput"), this);
    areaInput->setCharacterLimit(7);
    areaInput->setPlaceholder(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Area (m²)")));
    resultText = new ui::Label(QStringLiteral("resultText"), this);
    surfaceText->setText(shade.surface);
    shadeText->setText(shade.name.isEmpty() || shade.name == shade.code ? shade.code : shade.code + QLatin1Char(' ') + shade.name);
    swatch->setColor(shade.rgb);
    kindText->setText(QString::fromUtf8(PaintProject::KindText(shade.kind)));
    kindDropdown = new ui::Dropdown(QStringLiteral("kindDropdown"), this);
    QStringList kinds;
    // The dropdown index is cast straight to SurfaceKind and back, so this order must match the
    // enum's values.
    for (auto kind : {SurfaceKind::InteriorWall, SurfaceKind::Ceiling, SurfaceKind::Exterior, SurfaceKind::Trim})
        kinds << QString::fromUtf8(PaintProject::KindText(kind));
    kindDropdown->replaceOptions(kinds);
    kindDropdown->setValue(int(shade.kind));
    // Connected after the first setValue, so building a row does not report a change.
    connect(kindDropdown, &ui::Dropdown::valueChanged, this, [this] {
        const int v = kindDropdown->value();
        // An index outside the enum or equal to the present kind is ignored; otherwise kindChanged
        // would throw away a valid estimate.
        if (v < 0 || v > int(SurfaceKind::Trim) || SurfaceKind(v) == shade.kind)
            return;
        shade.kind = SurfaceKind(v);
        kindText->setText(QString::fromUtf8(PaintProject::KindText(shade.kind)));
        emit kindChanged();
    });
    areaInput->setText(areaText(shade.area));
}

double ProjectRow::area() const
{
    bool ok = false;
    // Either decimal mark: a phone keyboard in Bengali may give a comma.
    QString text = areaInput->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value > 0 ? value : 0;
}

void ProjectRow::setEstimate(const std::optional<project::EstimateRow> &row)
{
    estimate = row;
    if (!row) {
        resultText->setText(QString());
        return;
    }
    // A row without litres shows only its packages and price.
    if (row->litres > 0)
        resultText->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "%1 L: %2, %3"),
                                        {ui::number(row->litres, 1), ui::plain(row->packages), ui::money(row->price, QString::number(row->price, 'f', 0) + QStringLiteral(" TK"))}));
    else
        resultText->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "%1, %2"),
                                        {ui::plain(row->packages), ui::money(row->price, QString::number(row->price, 'f', 0) + QStringLiteral(" TK"))}));
}

PaintProject::PaintProject(QObject *parent) : QObject(parent)
{
    rows = new ui::ItemList(QStringLiteral("ProjectRows"), this);
    picture = new ui::Image(QStringLiteral("ProjectPicture"), this);
    totalText = new ui::Label(QStringLiteral("ProjectTotal"), this);
}

void PaintProject::SetShades(const QString &room, const std::vector<project::Shade> &shades)
{
    // What the user typed and chose stays with its surface, whatever shade it has now.
    std::vector<std::pair<project::Shade, QString>> typed;
    // Must be read before rows->clear(), which removes the rows that hold these entries.
    for (int i = 0; i < rows->count(); ++i)
        typed.emplace_back(row(i)->shade, row(i)->areaInput->text());
    rows->clear();
    int made = 0;
    for (const project::Shade &shade : shades) {
        // Only the first MaxShades shades get a row; the rest are left out.
        if (made++ == project::MaxShades)
            break;
        project::Shade kept = shade;
        QString area;
        // Matched by surface name alone; if several old rows share the name, the last one wins.
        for (const auto &[old, text] : typed)
            if (old.surface == shade.surface) {
                kept.kind = old.kind;
                area = text;
            }
        auto *r = rows->instantiate<ProjectRow>(kept);
        // With no earlier row for the surface, `area` stays null and the field keeps the value
        // ProjectRow took from the shade.
        if (!area.isNull())
            r->areaInput->setText(area);
        // Connected after the text is set, so refilling a field does not drop the estimate row by
        // row; the single call below does it for all of them.
        connect(r->areaInput, &ui::TextField::textChanged, this, &PaintProject::dropEstimate);
        connect(r, &ProjectRow::kindChanged, this, &PaintProject::dropEstimate);
    }
    setRoomName(room);
    dropEstimate();
    emit shadesChanged();
}

void PaintProject::SetPicture(const QImage &image)
{
    picture->setPicture(image);
}

void PaintProject::RemovePicture()
{
    picture->setPicture(QImage());
}

// Returns the picture as a JPEG of at most maxBytes, or nothing if there is no picture, the writer
// fails or six tries are all too large. A picture 1000 wide is tried next at 700; the sixth try is
// about 17% of the first width.
QByteArray PaintProject::PictureJpeg(qsizetype maxBytes) const
{
    if (!hasPicture())
        return {};
    // JPEG has no alpha channel, so the picture is brought to an opaque format first.
    QImage image = picture->picture().convertToFormat(QImage::Format_RGB32);
    // A screen of a very dense phone can exceed the limit: each try is 0.7 times as wide.
    for (int attempt = 0; attempt < 6 && !image.isNull(); ++attempt) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        if (!writer.write(image))
            return {};
        if (bytes.size() <= maxBytes)
            return bytes;
        // Each try shrinks the previous one. The minimum of 1 matters because scaling to width 0
        // would give a null image.
        image = image.scaledToWidth(std::max(1, int(image.width() * 0.7)), Qt::SmoothTransformation);
    }
    return {};
}

std::vector<project::ShadeEntry> PaintProject::ShadeEntries() const
{
    std::vector<project::ShadeEntry> out;
    for (int i = 0; i < rows->count(); ++i)
        out.push_back({row(i)->shade.surface.left(60), row(i)->shade.code});
    return out;
}

std::optional<project::Estimate> PaintProject::Estimate() const
{
    if (!estimated() || empty())
        return std::nullopt;
    project::Estimate out;
    for (int i = 0; i < rows->count(); ++i) {
        // One row without an estimate voids the whole result, since a sum over the others would be
        // too low.
        if (!row(i)->estimate)
            return std::nullopt;
        out.rows.push_back(*row(i)->estimate);
        out.total += row(i)->estimate->price;
    }
    return out;
}

void PaintProject::SetEstimate(const std::vector<project::EstimateRow> &estimates)
{
    double total = 0;
    for (int i = 0; i < rows->count(); ++i) {
        // The estimate at index i belongs to row i, so the list must be in row order. With three
        // rows and two estimates the third row is blanked, the total covers two, and the project
        // does not count as estimated.
        const bool have = size_t(i) < estimates.size();
        row(i)->setEstimate(have ? std::optional(estimates[size_t(i)]) : std::nullopt);
        if (have)
            total += estimates[size_t(i)].price;
    }
    totalText->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Total: %1"),
                                   {ui::money(total, QString::number(total, 'f', 0) + QStringLiteral(" TK"))}));
    setEstimated(estimates.size() == size_t(rows->count()) && !empty());
}

void PaintProject::dropEstimate()
{
    // Clears only results; the areas and kinds the user entered stay.
    for (int i = 0; i < rows->count(); ++i)
        row(i)->setEstimate(std::nullopt);
    totalText->setText(QString());
    setEstimated(false);
}

const char *PaintProject::KindText(SurfaceKind kind)
{
    switch (kind) {
    case SurfaceKind::InteriorWall:
        return QT_TRANSLATE_NOOP("Quellix", "Interior wall");
    case SurfaceKind::Ceiling:
        return QT_TRANSLATE_NOOP("Quellix", "Ceiling");
    case SurfaceKind::Exterior:
        return QT_TRANSLATE_NOOP("Quellix", "Exterior");
    case SurfaceKind::Trim:
        return QT_TRANSLATE_NOOP("Quellix", "Trim");
    }
    return "";
}

// Words for Description, which, unlike the KindText labels, are not marked for translation. The
// count only matters for the two wall kinds.
QString PaintProject::KindWord(SurfaceKind kind, int surfaces)
{
    switch (kind) {
    case SurfaceKind::InteriorWall:
        return surfaces > 1 ? QStringLiteral("walls") : QStringLiteral("wall");
    case SurfaceKind::Ceiling:
        return QStringLiteral("ceiling");
    case SurfaceKind::Exterior:
        return surfaces > 1 ? QStringLiteral("outer walls") : QStringLiteral("outer wall");
    case SurfaceKind::Trim:
        return QStringLiteral("trim");
    }
    return {};
}

// Take a room "Bedroom" with Left wall and Right wall (interior walls) and Ceiling in A1, and Door
// (trim) in B2 named Sky. The result is "Bedroom: walls and ceiling A1, door B2 Sky".
QString PaintProject::Description() const
{
    // One part a shade, in the order painted; surfaces of one kind and shade are named together.
    QStringList parts;
    QStringList doneCodes;
    for (int i = 0; i < rows->count(); ++i) {
        const project::Shade &first = row(i)->shade;
        // A code is written up in full at its first row, so later rows with it are skipped and the
        // inner loops can start at i.
        if (doneCodes.contains(first.code))
            continue;
        doneCodes << first.code;
        QStringList surfaces;
        QList<SurfaceKind> kinds;
        for (int j = i; j < rows->count(); ++j)
            if (row(j)->shade.code == first.code && !kinds.contains(row(j)->shade.kind))
                kinds << row(j)->shade.kind;
        for (SurfaceKind kind : std::as_const(kinds)) {
            QStringList names;
            for (int j = i; j < rows->count(); ++j)
                if (row(j)->shade.code == first.code && row(j)->shade.kind == kind)
                    names << row(j)->shade.surface.toLower();
            // A surface alone in its kind keeps its own name in lower case; two or more are merged
            // into the kind's word.
            surfaces << (names.size() == 1 ? names.first() : KindWord(kind, int(names.size())));
        }
        const QString shade = first.name.isEmpty() || first.name == first.code ? first.code : first.code + QLatin1Char(' ') + first.name;
        parts << surfaces.join(QStringLiteral(" and ")) + QLatin1Char(' ') + shade;
    }
    const QString list = parts.join(QStringLiteral(", "));
    return roomName().isEmpty() ? list : roomName() + QStringLiteral(": ") + list;
}

void PaintProject::Clear()
{
    // With the rows gone, the next SetShades finds no earlier areas or kinds to carry over.
    rows->clear();
    RemovePicture();
    setRoomName(QString());
    totalText->setText(QString());
    setEstimated(false);
    emit shadesChanged();
}
