import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The search panel slides up over the page with the options of one list; typing narrows the
// rows and a tap picks one. Its place follows the view-model (canvas units, y up).
Rectangle {
    id: root
    // Positions are in units of a 1080-wide canvas; it fills the window.
    property real unit: width / 1080
    readonly property var search: Hub.searchController
    objectName: "searchPanel"
    y: -search.searchPanel.anchoredY * unit
    visible: y < parent.height
    color: Theme.surface

    // Presses on the panel stay on it.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.headerHeight
            color: Theme.brand
            Label {
                anchors.centerIn: parent
                text: qsTr("Search")
                color: "white"
                font.pixelSize: Math.round(19 * Theme.textScale)
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "searchPanelClose"
                accessibleName: qsTr("Close search")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "../images/close.svg"
                onClicked: root.search.ToggleSearchMenu()
            }
        }
        BoundTextField {
            objectName: "searchInput"
            Layout.fillWidth: true
            Layout.margins: 12
            placeholderText: qsTr("Type part of the name")
            field: root.search.searchInput
        }
        ListView {
            id: results
            objectName: "searchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // The last rows can be scrolled up above the app's keyboard.
            bottomMargin: Hub.TextKeyboard.enabled
                ? Math.max(0, Hub.TextKeyboard.panel.height + Hub.TextKeyboard.panel.anchoredY) : 0
            model: root.search.searchResultsContentPanel
            delegate: ItemDelegate {
                id: row
                required property var item
                required property int index
                objectName: "searchRow" + index
                ForceUpdateChildWidth {}
                visible: item.button.visible
                height: visible ? implicitHeight : 0
                text: item.label.text
                font.pixelSize: Math.round(16 * Theme.textScale)
                onClicked: row.item.button.click()
            }
        }
    }
}
