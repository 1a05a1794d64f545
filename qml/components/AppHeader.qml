import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The common header: back, side menu, title, colour menu, home.
Rectangle {
    id: header
    color: Theme.brand
    height: Theme.headerHeight

    readonly property var pages: hub.PageManager
    readonly property var current: pages.currentPage

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        IconButton {
            objectName: "backButton"
            source: "../images/back.svg"
            visible: hub.backButton.visible
            onClicked: hub.backButton.click()
        }
        IconButton {
            objectName: "menuButton"
            source: "../images/menu.svg"
            onClicked: hub.HamburgerController.ToggleSideMenu()
        }
        Label {
            objectName: "headerText"
            Layout.fillWidth: true
            text: header.pages.HeaderText.text
            color: "white"
            font.pixelSize: 19
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            objectName: "colorMenuButton"
            source: "../images/palette.svg"
            onClicked: hub.ToggleColorMenu()
        }
        IconButton {
            objectName: "homeButton"
            source: "../images/home.svg"
            visible: hub.HomemButton.visible && header.current !== null && header.current.showHomeButton
            onClicked: hub.HomemButton.click()
        }
    }
}
