#pragma once
// The preset rooms in the order the chooser shows them. Each is a folder baked by
// tools/roomrender (qml/images/rooms/<name>: base.jpg, room.json, one <surface>.png a surface),
// compiled into the app's resources.
#include "visualiser/PaintProject.h"

#include <QString>
#include <string_view>
#include <vector>

struct PresetRoomSpec
{
    std::string_view name;
    std::string_view title;
};

inline const std::vector<PresetRoomSpec> &presetRooms()
{
    static const std::vector<PresetRoomSpec> rooms{
        {"living", "Living Room"}, {"bedroom", "Bedroom"}, {"kitchen", "Kitchen"},
        {"kids", "Children's Room"}, {"balcony", "Balcony"}, {"housefront", "House Front"},
        {"dining", "Dining Room"}, {"shopfront", "Shop Front"},
    };
    return rooms;
}

inline QString presetRoomFolder(std::string_view name)
{
    return QStringLiteral(":/qt/qml/Quellix/images/rooms/") + QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// What a surface of a preset room is and how large it is in square metres, for the paint
// estimate (the user can change the area). Rooms are of ordinary Bangladeshi flats with 2.8 m
// ceilings; the house front is a two-storey house, the shop front a shop under two floors of flats.
struct PresetSurfaceFacts
{
    project::SurfaceKind kind = project::SurfaceKind::InteriorWall;
    double area = 0;
};

inline PresetSurfaceFacts presetSurfaceFacts(const QString &room, const QString &surface)
{
    using K = project::SurfaceKind;
    struct Entry
    {
        std::string_view room, surface;
        PresetSurfaceFacts facts;
    };
    static const Entry table[] = {
        {"living", "backwall", {K::InteriorWall, 11.8}},   {"living", "leftwall", {K::InteriorWall, 14.0}},
        {"living", "rightwall", {K::InteriorWall, 14.0}},  {"living", "ceiling", {K::Ceiling, 21.0}},
        {"living", "door", {K::Trim, 1.9}},                {"living", "window", {K::Trim, 1.8}},
        {"bedroom", "backwall", {K::InteriorWall, 10.1}},  {"bedroom", "leftwall", {K::InteriorWall, 11.8}},
        {"bedroom", "ceiling", {K::Ceiling, 15.1}},        {"bedroom", "window", {K::Trim, 1.5}},
        {"kitchen", "backwall", {K::InteriorWall, 8.4}},   {"kitchen", "leftwall", {K::InteriorWall, 10.1}},
        {"kitchen", "ceiling", {K::Ceiling, 10.8}},        {"kitchen", "cabinets", {K::Trim, 4.5}},
        {"kitchen", "window", {K::Trim, 1.2}},             {"kids", "backwall", {K::InteriorWall, 9.5}},
        {"kids", "leftwall", {K::InteriorWall, 10.6}},     {"kids", "rightwall", {K::InteriorWall, 10.6}},
        {"kids", "ceiling", {K::Ceiling, 12.9}},           {"kids", "window", {K::Trim, 1.5}},
        {"kids", "bookshelf", {K::Trim, 2.4}},             {"balcony", "housewall", {K::Exterior, 10.2}},
        {"balcony", "endwall", {K::Exterior, 4.4}},        {"balcony", "parapet", {K::Exterior, 3.5}},
        {"balcony", "ceiling", {K::Ceiling, 5.3}},         {"balcony", "grille", {K::Trim, 3.0}},
        {"balcony", "window", {K::Trim, 1.5}},             {"housefront", "frontwall", {K::Exterior, 60.0}},
        {"housefront", "sidewall", {K::Exterior, 48.0}},   {"housefront", "boundary", {K::Exterior, 36.0}},
        {"housefront", "gate", {K::Trim, 6.0}},            {"housefront", "windows", {K::Trim, 8.0}},
        {"housefront", "bands", {K::Exterior, 12.0}},
        {"dining", "backwall", {K::InteriorWall, 8.5}},    {"dining", "leftwall", {K::InteriorWall, 9.9}},
        {"dining", "rightwall", {K::InteriorWall, 11.8}},  {"dining", "ceiling", {K::Ceiling, 15.1}},
        {"dining", "door", {K::Trim, 1.9}},                {"dining", "window", {K::Trim, 2.0}},
        {"shopfront", "frontwall", {K::Exterior, 45.0}},   {"shopfront", "shutter", {K::Trim, 9.0}},
        {"shopfront", "signboard", {K::Trim, 3.6}},        {"shopfront", "windows", {K::Trim, 4.0}},
        {"shopfront", "bands", {K::Exterior, 8.0}},
    };
    for (const Entry &e : table)
        if (room == QLatin1String(e.room.data(), qsizetype(e.room.size()))
            && surface == QLatin1String(e.surface.data(), qsizetype(e.surface.size())))
            return e.facts;
    // A surface the table does not know: an interior wall whose area the user types.
    return {};
}
