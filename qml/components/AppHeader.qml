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

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 0

        IconButton {
            objectName: "backButton"
            source: "../images/back.svg"
            visible: Hub.backButton.visible
            onClicked: Hub.backButton.click()
        }
        IconButton {
            objectName: "menuButton"
            source: "../images/menu.svg"
            onClicked: Hub.HamburgerController.ToggleSideMenu()
        }
        Label {
            objectName: "headerText"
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
            source: "../images/palette.svg"
            onClicked: Hub.ToggleColorMenu()
        }
        IconButton {
            objectName: "homeButton"
            source: "../images/home.svg"
            visible: Hub.HomemButton.visible && header.current !== null && header.current.showHomeButton
            onClicked: Hub.HomemButton.click()
        }
    }
}
