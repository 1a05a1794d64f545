import QtQuick
import Quellix

// A colour family's chip above a shade grid: `item` is its button (text, selected, click()).
// Drawn small, pressed over the full 48-high row; a reader hears it as a button that is
// checked while its family is shown.
Item {
    id: chip
    required property var item
    property int fontSize: 14
    implicitWidth: Math.max(Theme.minimumTarget, label.implicitWidth + 24)
    implicitHeight: Theme.minimumTarget
    Accessible.role: Accessible.Button
    Accessible.name: chip.item.text
    Accessible.description: qsTr("Colour family")
    Accessible.checkable: true
    Accessible.checked: chip.item.selected
    Accessible.focusable: true
    Accessible.onPressAction: chip.item.click()

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 34
        radius: height / 2
        color: chip.item.selected ? Theme.brand : "white"
        border.color: Theme.brand
        Text {
            id: label
            anchors.centerIn: parent
            text: chip.item.text
            font.pixelSize: chip.fontSize
            color: chip.item.selected ? "white" : Theme.brand
            Accessible.ignored: true
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: chip.item.click()
    }
}
