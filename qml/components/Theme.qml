pragma Singleton
import QtQuick
import Quellix

QtObject {
    readonly property color brand: Qt.rgba(4 / 255, 120 / 255, 185 / 255, 1)
    readonly property color brandDark: "#035A8B"
    readonly property color accent: "#F5A623"
    readonly property color surface: "#FFFFFF"
    readonly property color text: "#1F2933"
    readonly property color muted: "#66788A"
    readonly property int headerHeight: 56
    readonly property int radius: 12
}
