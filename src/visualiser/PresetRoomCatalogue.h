#pragma once
// The preset rooms in the order the chooser shows them. Each is a folder baked by
// tools/roomrender (qml/images/rooms/<name>: base.jpg, room.json, one <surface>.png a surface),
// compiled into the app's resources.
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
