import QtQuick
import QtQuick.Controls
import Quellix

// The prepared rooms, two to a row: tap one to paint it.
Item {
    id: root
    readonly property var presets: Hub.PresetPaintingController

    Rectangle { anchors.fill: parent; color: "#F3F0EA" }

    GridView {
        id: grid
        objectName: "presetRoomGrid"
        anchors.fill: parent
        anchors.margins: 8
        cellWidth: width / 2
        cellHeight: cellWidth * 4 / 3 + 34
        model: root.presets.rooms
        delegate: Item {
            id: cell
            required property var item
            required property int index
            width: GridView.view.width / 2
            height: width * 4 / 3 + 34
            Rectangle {
                id: tile
                objectName: "presetRoom" + cell.index
                function open() { Hub.PresetPaintingController.PreparePresetImage(cell.index) }
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: title.text
                Accessible.focusable: true
                Accessible.onPressAction: tile.open()
                Keys.onReturnPressed: tile.open()
                Keys.onEnterPressed: tile.open()
                Keys.onSpacePressed: tile.open()
                anchors.fill: parent
                anchors.margins: 5
                radius: 8
                color: Theme.surface
                border.color: "#DDD6CB"
                clip: true
                Image {
                    id: thumb
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.margins: 1
                    height: width * 4 / 3
                    source: cell.item.baseSource
                    sourceSize.width: 360
                    fillMode: Image.PreserveAspectCrop
                    Accessible.ignored: true
                }
                Label {
                    id: title
                    Accessible.ignored: true
                    anchors.top: thumb.bottom
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTranslate("Quellix", cell.item.title)
                    font.pixelSize: Theme.body
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: tile.open()
                }
                // The keyboard's place.
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: "transparent"
                    border.width: 3
                    border.color: Theme.focusRing
                    visible: tile.activeFocus
                }
            }
        }
    }
}
