import QtQuick
import Quellix
import QtQuick.Controls

// One toggle of the calculator's type choice, dressed by its modifier's two images:
// the background colour and the colour of its label.
Rectangle {
    id: root
    property BaseToggleModifier modifier
    implicitHeight: Math.max(44, caption.implicitHeight + 12)
    radius: 8
    color: modifier ? modifier.toggleBackground.color : "white"
    border.width: 1
    border.color: Theme.brand

    Label {
        id: caption
        anchors.fill: parent
        anchors.margins: 6
        text: root.modifier ? root.modifier.toggle.text : ""
        color: root.modifier ? root.modifier.toggleImage.color : Theme.brand
        font.pixelSize: Theme.label
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (root.modifier) root.modifier.toggle.setIsOn(true)
    }
}
