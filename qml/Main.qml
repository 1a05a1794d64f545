import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The app's one window: common background, the pages, header, menus and overlays.
ApplicationWindow {
    id: window
    width: 412
    height: 915
    visible: true
    title: "Tovira Quellix"
    color: "#10181F"

    Material.theme: Material.Light
    Material.primary: Theme.brand
    Material.accent: Theme.brand

    // Animated positions are in units of a 1080-wide reference canvas.
    readonly property real unit: width / 1080
    readonly property var pages: hub.PageManager

    PageBackground {
        objectName: "pageBackground"
        anchors.fill: parent
        visible: window.pages.BackGrounds[0].visible
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Lifted above the app's keyboard while a low field is being typed into.
        readonly property var lift: hub.KeyboardManager.adjuster
        transform: Translate { y: -pageArea.lift.panel.anchoredY }
        onHeightChanged: lift.panel.height = height

        Repeater {
            model: window.pages.pages
            delegate: Loader {
                id: pageLoader
                required property var modelData
                property bool wasShown: false
                objectName: "page" + modelData.name
                anchors.fill: parent
                visible: modelData.active
                active: modelData.active || wasShown
                source: modelData.source
                onLoaded: {
                    wasShown = true
                    item.page = modelData
                }
            }
        }
    }

    AppHeader {
        id: header
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: window.pages.HeaderText.text !== ""
    }

    SideMenu {
        anchors.fill: parent
        unit: window.unit
    }

    ColorMenu {
        width: parent.width
        height: parent.height
        unit: window.unit
    }

    SearchPanel {
        id: searchPanel
        width: parent.width
        height: parent.height
        unit: window.unit
    }

    CameraView {
        anchors.fill: parent
        camera: hub.RuntimeCamera
    }

    ReferralCodeDialog {
        anchors.fill: parent
    }
    OnScreenKeyboard {
        id: onScreenKeyboard
        width: parent.width
    }
    // A tap on the page outside a text field lowers the app's keyboard.
    Component.onCompleted: hub.KeyboardManager.WatchTaps(window, pageArea, [onScreenKeyboard, searchPanel])

    LoadingPanel {
        anchors.fill: parent
    }

    MessageBox {
        anchors.fill: parent
    }

    // Takes the input focus when the back key goes down, so no text field keeps it.
    Item {
        id: keyboardHack
        objectName: "keyboardHack"
        Connections {
            target: hub.KeyboardHack
            function onFocusRequested() { keyboardHack.forceActiveFocus() }
        }
    }
}
