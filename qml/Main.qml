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
    Binding {
        target: Theme
        property: "textScale"
        value: Hub.accessibility.textScale
    }
    // Texts that name no size of their own grow with the app's text scale too.
    font.pixelSize: Theme.label

    // Animated positions are in units of a 1080-wide reference canvas.
    readonly property real unit: width / 1080
    readonly property PageManager pages: Hub.PageManager
    // An overlay that covers the page (the side menu once in, the colour menu once up, the photo
    // picker) takes the page out of the screen reader's reach as it does out of the finger's:
    // a reader goes through what is showing, so the page is hidden while it is covered.
    readonly property bool pageCovered: (Hub.HamburgerController.currentStateOfHamMenu
                                         && Hub.HamburgerController.hamburgerMenu.anchoredX >= 0)
        || (Hub.currentStateOfColorMenu && Hub.colorBankMenu.anchoredY >= 0)
        || (Hub.PhotoPicker !== null && Hub.PhotoPicker.open)
        || Hub.RuntimeCamera.root.visible

    PageBackground {
        objectName: "pageBackground"
        z: -2
        anchors.fill: parent
        visible: Hub.pageBackground.visible
    }

    // The splash has no header: it is made for the first page that has one. It comes before
    // the page so a reader meets the title and Back first; the page is drawn under it.
    Loader {
        id: header
        property bool shown: false
        objectName: "header"
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.headerHeight
        visible: window.pages.HeaderText.text !== "" && !window.pageCovered
        active: visible || shown
        source: "components/AppHeader.qml"
        onLoaded: shown = true
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        z: -1
        visible: !window.pageCovered
        anchors.top: header.visible ? header.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Lifted above the app's keyboard while a low field is being typed into.
        readonly property var lift: Hub.KeyboardManager.adjuster
        transform: Translate { y: -pageArea.lift.panel.anchoredY }
        onHeightChanged: lift.panel.height = height

        // A loader per page of the table, each loading its page when first shown (and keeping
        // it). Made here in turn rather than by a repeater, whose model machinery the start
        // would load for a list that never changes.
        Component {
            id: pageLoader
            Loader {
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
        Component.onCompleted: {
            const pages = window.pages.pages
            for (let i = 0; i < pages.length; ++i)
                pageLoader.createObject(pageArea, { modelData: pages[i] })
        }
    }

    // The overlays below load the first time they open (and then stay), so the splash's
    // first frame and the idle app carry none of them. They are named by file, not by type:
    // a type named here would be compiled with this file, at start.
    Loader {
        id: sideMenu
        property bool opened: false
        objectName: "sideMenuLoader"
        anchors.fill: parent
        active: Hub.HamburgerController.currentStateOfHamMenu || sideMenu.opened
        source: "components/SideMenu.qml"
        onLoaded: sideMenu.opened = true
    }

    Loader {
        id: colorMenu
        property bool opened: false
        objectName: "colorMenuLoader"
        anchors.fill: parent
        active: Hub.currentStateOfColorMenu || colorMenu.opened
        source: "components/ColorMenu.qml"
        onLoaded: colorMenu.opened = true
    }

    Loader {
        id: searchPanel
        property bool opened: false
        objectName: "searchPanelLoader"
        anchors.fill: parent
        active: Hub.searchController.currentStateOfSearchMenu || searchPanel.opened
        source: "components/SearchPanel.qml"
        onLoaded: {
            searchPanel.opened = true
            window.watchTaps()
        }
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

    Loader {
        id: referralDialog
        property bool opened: false
        objectName: "referralDialogLoader"
        anchors.fill: parent
        active: Hub.referralPanel.visible || referralDialog.opened
        source: "components/ReferralCodeDialog.qml"
        onLoaded: referralDialog.opened = true
    }
    // The app's keyboard is made in the background once a page with a text field opens, and at
    // once should a field be selected before that is done; the splash never carries it.
    property bool started: false
    Connections {
        target: window
        enabled: !window.started
        function onAfterAnimating() { window.started = true }
    }
    Loader {
        id: onScreenKeyboard
        objectName: "onScreenKeyboardLoader"
        active: Hub.TextKeyboard.viewDemand !== TextKeyboard.NoView
        asynchronous: Hub.TextKeyboard.viewDemand !== TextKeyboard.ViewNow
        source: "components/OnScreenKeyboard.qml"
        onLoaded: window.watchTaps()
    }
    // The first frame is under way: nothing else is built at start.
    readonly property bool ready: window.started
    // A tap on the page outside a text field lowers the app's keyboard (the keyboard and the
    // search panel count once they exist).
    function watchTaps() {
        Hub.KeyboardManager.WatchTaps(window, pageArea, [onScreenKeyboard.item, searchPanel.item]) // nulls are skipped
    }
    Component.onCompleted: watchTaps()

    // Made the first time a request shows it.
    Loader {
        id: loadingPanel
        property bool shown: false
        objectName: "loadingPanelLoader"
        anchors.fill: parent
        active: Hub.loadingPanel.visible || shown
        source: "components/LoadingPanel.qml"
        onLoaded: shown = true
    }

    // Made for the first message, then kept. The box is shown and hidden once as it starts,
    // before the first frame: that alone builds nothing (a message still up at the first frame is).
    Loader {
        id: messageBox
        property bool opened: false
        objectName: "messageBoxLoader"
        anchors.fill: parent
        active: (Hub.MessageBoxController.root.visible && window.started) || messageBox.opened
        source: "components/MessageBox.qml"
        onLoaded: messageBox.opened = true
    }

    // The shade the painters will use, said as it is chosen: the colour menu closes on a pick.
    Announcer { id: announcer }
    Connections {
        target: Hub.ColorManager
        function onSelectionChanged() {
            if (Hub.ColorManager.hasSelection)
                announcer.say(qsTr("Painting with %1").arg(Hub.accessibility.shadeName(Hub.ColorManager.selectedColorShadeCode,
                                                                                       Hub.ColorManager.selectedQColor)))
        }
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
