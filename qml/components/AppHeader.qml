import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The common header: back, side menu, title, colour menu, home.
Rectangle {
    id: header
    color: Theme.brand
    height: Theme.headerHeight

    readonly property PageManager pages: Hub.PageManager
    readonly property UIPages current: pages.currentPage
    readonly property bool menuOpen: Hub.HamburgerController.currentStateOfHamMenu

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        IconButton {
            objectName: "backButton"
            accessibleName: qsTr("Back")
            source: "../images/back.svg"
            visible: Hub.backButton.visible
            onClicked: Hub.backButton.click()
        }
        IconButton {
            objectName: "menuButton"
            accessibleName: header.menuOpen ? qsTr("Close menu") : qsTr("Menu")
            source: "../images/menu.svg"
            onClicked: Hub.HamburgerController.ToggleSideMenu()
        }
        Label {
            objectName: "headerText"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: header.pages.HeaderText.text
            color: "white"
            font.pixelSize: Theme.title
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.label
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: "colorMenuButton"
            accessibleName: qsTr("Colour menu")
            source: "../images/palette.svg"
            onClicked: Hub.ToggleColorMenu()
        }
        IconButton {
            objectName: "homeButton"
            accessibleName: qsTr("Home")
            source: "../images/home.svg"
            visible: Hub.HomemButton.visible && header.current !== null && header.current.showHomeButton
            onClicked: Hub.HomemButton.click()
        }
    }
}
