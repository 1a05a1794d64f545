import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The colour menu slides up from below; y follows its view-model (canvas units, y up).
// Families, a search by shade code and, for a signed-in user, My Shades: picking a swatch
// selects the shade to paint with and closes the menu.
Rectangle {
    id: root
    // Positions are in units of a 1080-wide canvas; it fills the window.
    property real unit: width / 1080
    readonly property var bank: Hub.ColorBankGenerator
    readonly property var shades: Hub.ColorCodesController
    readonly property var selection: Hub.ColorManager
    readonly property bool signedIn: !Hub.isGuest && Hub.authenticationManager.hasUser
    objectName: "colorMenu"
    y: -Hub.colorBankMenu.anchoredY * unit
    visible: Hub.colorBankMenu.visible && y < parent.height
    color: Theme.surface

    // A guest's menu has no My Shades tab.
    onSignedInChanged: if (!signedIn && tabs.currentIndex === 2) tabs.currentIndex = 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.headerHeight
            color: Theme.brand
            Label {
                anchors.centerIn: parent
                text: qsTr("Colour Bank")
                color: "white"
                font.pixelSize: Theme.title
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "colorMenuClose"
                accessibleName: qsTr("Close colour menu")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "../images/back.svg"
                rotation: -90
                onClicked: Hub.ToggleColorMenu()
            }
        }

        // The shade the painters will use.
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            color: "#F2F7FB"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 12
                Rectangle {
                    objectName: "selectedShadeSwatch"
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                    radius: 18
                    color: root.selection.hasSelection ? root.selection.selectedQColor : "transparent"
                    border.color: root.selection.hasSelection ? "#33000000" : Theme.muted
                    border.width: root.selection.hasSelection ? 1 : 2
                }
                Label {
                    objectName: "selectedShadeText"
                    Layout.fillWidth: true
                    //: A shade code follows, e.g. "Painting with 1234-5".
                    text: root.selection.hasSelection ? qsTr("Painting with ") + root.selection.selectedColorShadeCode
                                                      : qsTr("No shade chosen yet")
                    font.pixelSize: 15
                    font.weight: root.selection.hasSelection ? Font.DemiBold : Font.Normal
                    color: Theme.text
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "colorMenuTabs"
            Layout.fillWidth: true
            TabButton { objectName: "colorMenuFamilies"; text: qsTr("Families") }
            TabButton { objectName: "colorMenuSearch"; text: qsTr("Search") }
            TabButton { objectName: "colorMenuMine"; text: qsTr("My Shades"); visible: root.signedIn; width: visible ? implicitWidth : 0 }
            onCurrentIndexChanged: {
                if (currentIndex === 1 && root.bank.SearchPanel.count === 0 && !root.bank.NoResultsMessage.visible)
                    root.bank.SearchColorCode(root.bank.menuSearchField.text)
                if (currentIndex === 2) {
                    root.bank.GenerateUserColorsOnPaintWall()
                    root.shades.GetUserColorCodes()
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ColumnLayout {
                spacing: 0
                ListView {
                    objectName: "familyList"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    orientation: ListView.Horizontal
                    spacing: 6
                    leftMargin: 10
                    rightMargin: 10
                    clip: true
                    model: root.bank.familyButtons
                    delegate: FamilyChip {
                        required property int index
                        objectName: "family" + index
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    }
                }
                ShadeGrid {
                    objectName: "familyGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 8
                    buttons: root.bank.slideUpScrollParent
                    selectedCode: root.selection.selectedColorShadeCode
                    scroll: root.bank.WallPainterColorRect
                }
            }

            ColumnLayout {
                spacing: 6
                BoundTextField {
                    objectName: "menuSearch"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    field: root.bank.menuSearchField
                    placeholderText: root.bank.menuSearchField.placeholder
                    inputMethodHints: Qt.ImhNoPredictiveText
                }
                Label {
                    objectName: "menuNoResults"
                    Layout.fillWidth: true
                    Layout.margins: 12
                    visible: root.bank.NoResultsMessage.visible
                    text: root.bank.NoResultsMessage.text
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: Theme.muted
                }
                ShadeGrid {
                    objectName: "searchGrid"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.margins: 8
                    buttons: root.bank.SearchPanel
                    selectedCode: root.selection.selectedColorShadeCode
                }
            }

            ShadeGrid {
                objectName: "mineGrid"
                buttons: root.bank.slideUpUserScrollParent
                selectedCode: root.selection.selectedColorShadeCode
                Connections {
                    target: root.shades
                    function onUserColorCodesChanged() {
                        if (tabs.currentIndex === 2)
                            root.bank.GenerateUserColorsOnPaintWall()
                    }
                }
            }
        }
    }
}
