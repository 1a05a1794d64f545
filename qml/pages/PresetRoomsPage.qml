import QtQuick
import QtQuick.Controls
import Quellix

// The prepared rooms: tap one to paint it.
Item {
    id: root
    readonly property var presets: Hub.PresetPaintingController

    GridView {
        id: grid
        objectName: "presetRoomGrid"
        anchors.fill: parent
        anchors.margins: 12
        cellWidth: width / 2
        cellHeight: cellWidth * 0.75 + 40
        model: root.presets.rooms
        delegate: Item {
            id: cell
            required property var item
            required property int index
            width: GridView.view.width / 2
            height: width * 0.75 + 40
            Rectangle {
                objectName: "presetRoom" + cell.index
                anchors.fill: parent
                anchors.margins: 6
                radius: Theme.radius
                color: Theme.surface
                border.color: "#D5DEE6"
                clip: true
                Image {
                    id: thumb
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: width * 0.75
                    source: cell.item.baseSource
                    sourceSize.width: 400
                    fillMode: Image.PreserveAspectCrop
                }
                Label {
                    anchors.top: thumb.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.topMargin: 6
                    text: qsTranslate("Quellix", cell.item.title)
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Hub.PresetPaintingController.PreparePresetImage(cell.index)
                }
            }
        }
    }
}
