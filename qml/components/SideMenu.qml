import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The side menu slides in from the left; positions come from its view-model.
Item {
    id: root
    property real unit: 1
    readonly property var menu: hub.HamburgerController

    Rectangle {
        objectName: "sideMenuScrim"
        anchors.fill: parent
        color: "#66000000"
        visible: root.menu.currentStateOfHamMenu
        MouseArea {
            anchors.fill: parent
            onClicked: root.menu.ToggleSideMenu()
        }
    }

    Rectangle {
        objectName: "sideMenu"
        width: 900 * root.unit
        height: parent.height
        x: root.menu.hamburgerMenu.anchoredX * root.unit
        visible: root.menu.hamburgerMenu.visible && x > -width
        color: Theme.surface

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 150
                color: Theme.brand
                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    source: "../images/logo.svg"
                    sourceSize: Qt.size(72, 72)
                }
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 104
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tovira Quellix"
                    color: "white"
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                }
            }
            Repeater {
                model: [
                    { title: "Home", action: "home" },
                    { title: "Inspiration", action: "inspiration" },
                    { title: "Illusion", action: "illusion" },
                    { title: "Questions and Answers", action: "FAQ" },
                    { title: "Sign Out", action: "Login" }
                ]
                delegate: ItemDelegate {
                    required property var modelData
                    Layout.fillWidth: true
                    text: modelData.title
                    font.pixelSize: 16
                    onClicked: {
                        if (modelData.action === "home")
                            hub.PageManager.GoHome()
                        else if (modelData.action === "inspiration")
                            hub.ShowInspiration()
                        else if (modelData.action === "illusion")
                            hub.ShowIllusion()
                        else
                            hub.PageManager.ShowPage(hub.PageManager.FindPage(modelData.action))
                        if (root.menu.currentStateOfHamMenu)
                            root.menu.ToggleSideMenu()
                    }
                }
            }
            Item { Layout.fillHeight: true }
            Label {
                Layout.margins: 16
                text: hub.buildVersionText.text
                color: Theme.muted
            }
        }
    }
}
