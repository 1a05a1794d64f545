import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The side menu slides in from the left; positions come from its view-model.
Item {
    id: root
    // Positions are in units of a 1080-wide canvas; it fills the window.
    property real unit: width / 1080
    readonly property HamburgerController menu: Hub.HamburgerController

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
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("Menu")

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
                    sourceSize.width: 72; sourceSize.height: 72
                    Accessible.ignored: true
                }
                Label {
                    anchors.left: parent.left
                    anchors.leftMargin: 104
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Tovira Quellix"
                    color: "white"
                    font.pixelSize: Theme.title
                    font.weight: Font.DemiBold
                }
            }
            Repeater {
                model: Hub.sideMenu.entries
                delegate: ItemDelegate {
                    required property NavigationEntry item
                    objectName: "sideMenu" + item.key.replace(/ /g, "")
                    Layout.fillWidth: true
                    visible: item.shown
                    enabled: item.usable
                    text: item.title
                    font.pixelSize: Theme.subtitle
                    onClicked: item.activate()
                    Accessible.role: Accessible.MenuItem
                    Accessible.name: item.title
                    Accessible.description: enabled ? "" : qsTr("Unavailable")
                    Accessible.onPressAction: if (enabled) item.activate()
                }
            }
            // The language: each name in its own script, so anyone finds theirs.
            Label {
                Layout.leftMargin: 16
                Layout.topMargin: 12
                text: "Language / ভাষা"
                color: Theme.muted
                font.pixelSize: Theme.caption
            }
            RowLayout {
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                spacing: 8
                AppButton {
                    objectName: "languageEnglish"
                    text: "English"
                    highlighted: !Hub.language.bengali
                    onClicked: Hub.language.SetLanguage("en")
                }
                AppButton {
                    objectName: "languageBengali"
                    text: "বাংলা"
                    highlighted: Hub.language.bengali
                    onClicked: Hub.language.SetLanguage("bn")
                }
            }
            Switch {
                objectName: "englishDigits"
                Layout.leftMargin: 8
                Layout.fillWidth: true
                visible: Hub.language.bengali
                text: qsTr("Numbers in English digits")
                font.pixelSize: Theme.label
                checked: Hub.language.englishDigits
                onToggled: Hub.language.SetEnglishDigits(checked)
            }
            Item { Layout.fillHeight: true }
            // The app's own text size, over what the device already asks for.
            Label {
                id: largerTextCaption
                objectName: "largerTextCaption"
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.fillWidth: true
                text: qsTr("Larger text: %1%").arg(Hub.language.number(Math.round(largerText.value * 100)))
                color: Theme.text
                font.pixelSize: Theme.body
                Accessible.ignored: true
            }
            Slider {
                id: largerText
                objectName: "largerTextSlider"
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.fillWidth: true
                implicitHeight: Theme.minimumTarget
                from: 1.0
                to: 1.5
                stepSize: 0.1
                snapMode: Slider.SnapAlways
                value: Hub.accessibility.largerText
                onMoved: Hub.accessibility.largerText = value
                Accessible.name: qsTr("Larger text")
                Accessible.description: largerTextCaption.text
                Accessible.onIncreaseAction: { increase(); moved() }
                Accessible.onDecreaseAction: { decrease(); moved() }
            }
            Label {
                Layout.margins: 16
                text: Hub.buildVersionText.text
                color: Theme.muted
            }
        }
    }
}
