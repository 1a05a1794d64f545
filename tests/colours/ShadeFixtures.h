#pragma once
// Shade lists for the colour tests: hand-made ones and a catalogue of families that looks
// like the company's (a two-letter family tag and four digits, colours spread in HSL).
#include "colours/ToviraColorCodes.h"
#include "net/CacheFile.h"
#include "net/FilePaths.h"

#include <QColor>
#include <QFile>
#include <QQuickItem>
#include <QStringList>
#include <initializer_list>
#include <tuple>

inline ToviraColorCodes makeShade(int id, const QString &code, int r, int g, int b)
{
    ToviraColorCodes s;
    s.id = id;
    s.shadeSequence = QString::number(id);
    s.shadeCode = code;
    s.R = QString::number(r);
    s.G = QString::number(g);
    s.B = QString::number(b);
    s.isActive = true;
    return s;
}

inline ShadeList makeShades(std::initializer_list<std::tuple<QString, int, int, int>> shades)
{
    std::vector<ToviraColorCodes> list;
    int id = 0;
    for (const auto &[code, r, g, b] : shades)
        list.push_back(makeShade(++id, code, r, g, b));
    return MakeShadeList(ToviraColorCodes::Prepare(std::move(list)));
}

// `perFamily` shades in each of the twelve families.
inline std::vector<ToviraColorCodes> familyCatalogue(int perFamily)
{
    struct Family { const char *tag; int hue; double sat, light; };
    static const Family families[] = {{"WH", 45, 0.15, 0.94}, {"CR", 48, 0.5, 0.85}, {"YE", 52, 0.8, 0.65},
                                      {"OR", 28, 0.8, 0.6},   {"RD", 356, 0.7, 0.45}, {"PK", 338, 0.6, 0.75},
                                      {"VI", 275, 0.45, 0.55}, {"BL", 212, 0.6, 0.55}, {"AQ", 178, 0.55, 0.55},
                                      {"GN", 115, 0.45, 0.55}, {"EB", 26, 0.4, 0.4},  {"GY", 210, 0.05, 0.55}};
    std::vector<ToviraColorCodes> list;
    int id = 0;
    for (int f = 0; f < 12; ++f)
        for (int j = 0; j < perFamily; ++j) {
            const double light = std::clamp(families[f].light + 0.25 - 0.5 * j / std::max(1, perFamily - 1), 0.08, 0.97);
            const QColor c = QColor::fromHslF(families[f].hue / 360.0, families[f].sat, light);
            ++id;
            list.push_back(makeShade(id, QString::fromLatin1(families[f].tag) + QString::number(1000 + f * 700 + j * 5),
                                     c.red(), c.green(), c.blue()));
        }
    return ToviraColorCodes::Prepare(std::move(list));
}

// familyCatalogue(perFamily) with the shade at `named` under `name`, written as the app's
// catalogue file for an app started next; empty if the file could not be written.
inline std::vector<ToviraColorCodes> writeNamedCatalogue(int perFamily, int named, const QString &name)
{
    QFile::remove(FilePaths::ToviraColorCodesJSON);
    std::vector<ToviraColorCodes> list = familyCatalogue(perFamily);
    list[size_t(named)].name = name;
    return CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, list, true) ? list : std::vector<ToviraColorCodes>{};
}

inline QStringList shadeCodes(const std::vector<ToviraColorCodes> &list)
{
    QStringList out;
    for (const auto &s : list)
        out << s.shadeCode;
    return out;
}

// The cell of a shade grid (a GridView) at that row, once the view has made it.
inline QQuickItem *gridCell(QQuickItem *grid, int row)
{
    QQuickItem *cell = nullptr;
    if (grid)
        QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, row));
    return cell;
}
