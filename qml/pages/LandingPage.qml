import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The home page: one tile per feature.
Item {
    property var page

    readonly property var tiles: [
        { page: "Loyalty", title: "Loyalty Program", icon: "tile-loyalty" },
        { page: "ServiceRequisition", title: "Express Painting", icon: "tile-service" },
        { page: "ExpressPainting", title: "My Works", icon: "tile-works" },
        { page: "PaintCalculator", title: "Paint Calculator", icon: "tile-calculator" },
        { page: "ColorOfHappiness", title: "Colour Bank", icon: "tile-colours" },
        { page: "ColorPicker", title: "Colour Picker", icon: "tile-picker" },
        { page: "Visualiser", title: "Paint Your Wall", icon: "tile-visualiser" },
        { page: "PresetRooms", title: "Preset Rooms", icon: "tile-rooms" },
        { page: "DealerLocator", title: "Dealer Locator", icon: "tile-dealer" },
        { page: "Complaints", title: "Complaints", icon: "tile-complaint" },
        { page: "FAQ", title: "FAQ", icon: "tile-faq" },
        { page: "Ambassador", title: "Ambassador", icon: "tile-ambassador" }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: grid.implicitHeight + 32
        clip: true

        GridLayout {
            id: grid
            x: 16
            y: 16
            width: parent.width - 32
            columns: 3
            rowSpacing: 12
            columnSpacing: 12

            Repeater {
                model: tiles
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    objectName: "tile" + modelData.page
                    Layout.fillWidth: true
                    Layout.preferredHeight: 112
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: "#D6E6F2"

                    Column {
                        anchors.centerIn: parent
                        spacing: 8
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: "../images/" + tile.modelData.icon + ".svg"
                            sourceSize: Qt.size(44, 44)
                        }
                        Label {
                            width: tile.width - 12
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: tile.modelData.title
                            font.pixelSize: 13
                            color: Theme.text
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage(tile.modelData.page))
                    }
                }
            }
        }
    }
}
