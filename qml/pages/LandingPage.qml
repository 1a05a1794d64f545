import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The home page: one tile per feature, from the hub's tile list. A tile follows the
// controls that gate it: a guest sees the account tiles inactive; the ambassador tile
// shows only to an ambassador while a campaign runs.
Item {
    id: root
    readonly property UiElement userPanel: Hub.landingTiles.control("landingUserPanel")

    Flickable {
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: Theme.spacing

            Rectangle {
                objectName: "landingUserPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(64, helloColumn.implicitHeight + 16)
                visible: root.userPanel !== null && root.userPanel.visible
                radius: Theme.radius
                color: Theme.brand
                Column {
                    id: helloColumn
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        objectName: "landingHello"
                        //: The greeting on the home page; the user's name follows.
                        text: Hub.authenticationManager.userFullName !== "" ? qsTr("Hello, ") + Hub.authenticationManager.userFullName : qsTr("Hello")
                        color: "white"
                        font.pixelSize: Theme.subtitle
                        font.weight: Font.DemiBold
                    }
                    Label {
                        text: Hub.authenticationManager.userPhoneNumber
                        font.pixelSize: Theme.body
                        color: "white"
                    }
                }
            }

            AppButton {
                objectName: "referalUseButton"
                Layout.fillWidth: true
                visible: Hub.loginPageController.referalUseButton.visible
                enabled: Hub.loginPageController.referalUseButton.interactable
                text: qsTr("Have a referral code? Use it here")
                onClicked: Hub.loginPageController.referalUseButton.click()
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 3
                rowSpacing: Theme.spacing
                columnSpacing: Theme.spacing

                Repeater {
                    model: Hub.landingTiles.entries
                    delegate: Rectangle {
                        id: tile
                        required property NavigationEntry item
                        objectName: "tile" + item.target
                        visible: item.shown
                        opacity: item.usable ? 1 : 0.4
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 112
                        radius: Theme.radius
                        color: tap.pressed ? Theme.brandLight : Theme.surface
                        border.color: tile.activeFocus ? Theme.focusRing : Theme.line
                        border.width: tile.activeFocus ? 2 : 1
                        // Grows with its text, so the name never clips at larger text.
                        Layout.minimumHeight: tileContent.implicitHeight + 16
                        activeFocusOnTab: item.shown
                        Accessible.role: Accessible.Button
                        Accessible.name: tile.item.title
                        Accessible.description: tile.item.usable ? "" : qsTr("Unavailable: sign in first")
                        Accessible.focusable: true
                        Accessible.onPressAction: if (tile.item.usable) tile.item.activate()
                        Keys.onSpacePressed: if (tile.item.usable) tile.item.activate()
                        Keys.onReturnPressed: if (tile.item.usable) tile.item.activate()

                        Column {
                            id: tileContent
                            anchors.centerIn: parent
                            spacing: 8
                            Image {
                                anchors.horizontalCenter: parent.horizontalCenter
                                source: tile.item.icon
                                sourceSize.width: 44; sourceSize.height: 44
                                Accessible.ignored: true
                            }
                            Label {
                                width: tile.width - 12
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: tile.item.title
                                font.pixelSize: Theme.caption
                                color: Theme.text
                                Accessible.ignored: true
                            }
                        }
                        MouseArea {
                            id: tap
                            objectName: "tileArea" + tile.item.target
                            anchors.fill: parent
                            enabled: tile.item.usable
                            onClicked: tile.item.activate()
                        }
                    }
                }
            }
        }
    }
}
