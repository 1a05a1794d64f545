#pragma once
// The prepared rooms: their names, titles and paintable surfaces, shared by the room generator
// (tools/roomgen) and the preset painter. Pictures live in qml/images/rooms/<room>/: base.png
// (the whole room) and one <surface>.png per surface (its shading, transparent elsewhere).
#include <array>
#include <string_view>
#include <vector>

struct PresetRoomSpec
{
    std::string_view name;
    std::string_view title;
    std::vector<std::string_view> surfaces;
};

inline const std::vector<PresetRoomSpec> &presetRooms()
{
    static const std::vector<PresetRoomSpec> rooms{
        {"living", "Living Room", {"backwall", "sidewall", "ceiling", "door", "trim"}},
        {"bedroom", "Bedroom", {"backwall", "sidewall", "ceiling", "wardrobe", "trim"}},
        {"kitchen", "Kitchen", {"wall", "backsplash", "cabinets", "ceiling"}},
        {"housefront", "House Front", {"facade", "roof", "door", "windowframes", "boundary"}},
    };
    return rooms;
}

constexpr int PresetRoomWidth = 800, PresetRoomHeight = 600;
