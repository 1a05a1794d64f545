import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The search panel slides up over the page with the options of one list; typing narrows the
// rows and a tap picks one. Its place follows the view-model (canvas units, y up).
Rectangle {
    id: root
    property real unit: 1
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
                text: "Search"
                color: "white"
                font.pixelSize: 19
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "searchPanelClose"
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
            placeholderText: "Type part of the name"
            field: root.search.searchInput
        }
        ListView {
            id: results
            objectName: "searchResults"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.search.searchResultsContentPanel
            delegate: ItemDelegate {
                id: row
                required property var item
                required property int index
                objectName: "searchRow" + index
                width: ListView.view.width
                visible: item.button.visible
                height: visible ? implicitHeight : 0
                text: item.label.text
                font.pixelSize: 16
                onClicked: row.item.button.click()
            }
        }
    }
}
