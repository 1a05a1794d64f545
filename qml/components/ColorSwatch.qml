import QtQuick
import Quellix

// One colour button of a shade grid: the swatch with its code under it. Kept to plain items,
// since a grid makes one per visible cell while it scrolls.
Item {
    id: cell
    property color swatchColor
    property string shadeCode
    property bool picks: false
    signal pressed()

    Rectangle {
        id: chip
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 8
        height: width * 0.8
        radius: 6
        color: cell.swatchColor
        border.color: tap.pressed ? Theme.brand : "#22000000"
        border.width: tap.pressed ? 2 : 1
    }
    Text {
        anchors.top: chip.bottom
        anchors.topMargin: 3
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: cell.shadeCode
        font.pixelSize: 12
        color: Theme.text
        elide: Text.ElideRight
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: cell.pressed()
    }
}
