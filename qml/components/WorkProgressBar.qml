import QtQuick
import Quellix

// A thin progress bar for a value of 0 to 100, filled in `fillColor`.
Rectangle {
    id: root
    property real value: 0
    property color fillColor: Theme.brand
    implicitHeight: 8
    radius: height / 2
    color: "#E4ECF2"
    Rectangle {
        width: parent.width * Math.max(0, Math.min(100, root.value)) / 100
        height: parent.height
        radius: parent.radius
        color: root.fillColor
    }
}
