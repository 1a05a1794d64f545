import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The home page: one tile per feature. Tiles that need an account follow the session:
// a guest sees them inactive; the ambassador tile shows only to an ambassador while a
// campaign runs.
Item {
    id: root
    property var page
    readonly property var login: hub.loginPageController
    readonly property var session: hub.authenticationManager
    readonly property var userPanel: login.control("landingUserPanel")

    readonly property var tiles: [
        { page: "Loyalty", gate: "tileLoyalty", title: "Loyalty Program", icon: "tile-loyalty" },
        { page: "ServiceRequisition", gate: "tileServiceRequisition", title: "Express Painting", icon: "tile-service" },
        { page: "ExpressPainting", gate: "tileExpressPainting", title: "My Works", icon: "tile-works" },
        { page: "PaintCalculator", title: "Paint Calculator", icon: "tile-calculator" },
        { page: "ColorOfHappiness", title: "Colour Bank", icon: "tile-colours" },
        { page: "ColorPicker", title: "Colour Picker", icon: "tile-picker" },
        { page: "Visualiser", title: "Paint Your Wall", icon: "tile-visualiser" },
        { page: "PresetRooms", title: "Preset Rooms", icon: "tile-rooms" },
        { page: "DealerLocator", title: "Dealer Locator", icon: "tile-dealer" },
        { page: "Complaints", gate: "tileComplaints", title: "Complaints", icon: "tile-complaint" },
        { page: "FAQ", title: "FAQ", icon: "tile-faq" },
        { page: "Ambassador", title: "Ambassador", icon: "tile-ambassador" }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Rectangle {
                objectName: "landingUserPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                visible: root.userPanel ? root.userPanel.visible : false
                radius: Theme.radius
                color: Theme.brand
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        objectName: "landingHello"
                        text: root.session.userFullName !== "" ? "Hello, " + root.session.userFullName : "Hello"
                        color: "white"
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                    }
                    Label {
                        text: root.session.userPhoneNumber
                        color: "#D6E6F2"
                    }
                }
            }

            AppButton {
                objectName: "referalUseButton"
                Layout.fillWidth: true
                visible: root.login.referalUseButton.visible
                enabled: root.login.referalUseButton.interactable
                text: "Have a referral code? Use it here"
                onClicked: root.login.referalUseButton.click()
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 3
                rowSpacing: 12
                columnSpacing: 12

                Repeater {
                    model: root.tiles
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        // The view-model that gates this tile, if any.
                        readonly property var gate: modelData.gate ? root.login.control(modelData.gate) : null
                        readonly property bool usable: gate === null || gate.interactable
                        objectName: "tile" + modelData.page
                        visible: modelData.page !== "Ambassador" || root.login.ambassadorButton.visible
                        opacity: usable ? 1 : 0.4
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
                            objectName: "tileArea" + tile.modelData.page
                            anchors.fill: parent
                            enabled: tile.usable
                            onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage(tile.modelData.page))
                        }
                    }
                }
            }
        }
    }
}
