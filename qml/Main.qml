import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quellix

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
    readonly property PageManager pages: Hub.PageManager

    PageBackground {
        objectName: "pageBackground"
        anchors.fill: parent
        visible: Hub.pageBackground.visible
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Lifted above the app's keyboard while a low field is being typed into.
        readonly property var lift: Hub.KeyboardManager.adjuster
        transform: Translate { y: -pageArea.lift.panel.anchoredY }
        onHeightChanged: lift.panel.height = height

        Repeater {
            model: window.pages.pages
            delegate: Loader {
                id: pageLoader
                required property UIPages modelData
                property bool wasShown: false
                objectName: "page" + modelData.name
                anchors.fill: parent
                visible: modelData.active
                active: modelData.active || wasShown
                source: modelData.source
                onLoaded: wasShown = true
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

    // The camera page, and Qt Multimedia with it, load when the camera first opens.
    Loader {
        id: cameraView
        property bool opened: false
        objectName: "cameraViewLoader"
        anchors.fill: parent
        active: Hub.RuntimeCamera.root.visible || opened
        source: "components/CameraView.qml"
        onLoaded: {
            opened = true
            item.camera = Hub.RuntimeCamera
        }
    }

    // The gallery's photo grid, made when a pick first opens it.
    Loader {
        objectName: "photoPickerLoader"
        anchors.fill: parent
        active: Hub.PhotoPicker !== null && Hub.PhotoPicker.open
        source: "components/PhotoPickerView.qml"
    }

    ReferralCodeDialog {
        anchors.fill: parent
    }
    OnScreenKeyboard {
        id: onScreenKeyboard
        width: parent.width
    }
    // A tap on the page outside a text field lowers the app's keyboard.
    Component.onCompleted: Hub.KeyboardManager.WatchTaps(window, pageArea, [onScreenKeyboard, searchPanel])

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
            target: Hub.KeyboardHack
            function onFocusRequested() { keyboardHack.forceActiveFocus() }
        }
    }
}
