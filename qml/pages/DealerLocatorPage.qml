import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Dealers and experience zones of a district; a tap opens the outlet's place in the web map.
Item {
    id: root
    property var page
    readonly property var locator: hub.DealerLocatorController

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: "Find a Tovira outlet near you"
            font.pixelSize: 19
            font.weight: Font.DemiBold
            color: Theme.brand
            wrapMode: Text.WordWrap
        }
        BoundComboBox {
            objectName: "dealerDivision"
            Layout.fillWidth: true
            label: "Division"
            dropdown: root.locator.dlDivisionDropdown
        }
        BoundComboBox {
            objectName: "dealerDistrict"
            searchable: true
            Layout.fillWidth: true
            label: "District"
            dropdown: root.locator.dlDistrictDropdown
        }
        AppButton {
            objectName: "dealerSearch"
            Layout.fillWidth: true
            text: root.locator.SearchButton.text
            highlighted: true
            enabled: root.locator.SearchButton.interactable
            onClicked: root.locator.SearchButton.click()
        }

        RowLayout {
            Layout.fillWidth: true
            visible: dealerList.count > 0
            spacing: 16
            DealerLegend { source: "../images/dealer-location.svg"; text: "Dealer" }
            DealerLegend { source: "../images/dealer-experience-zone.svg"; text: "Experience Zone" }
            Item { Layout.fillWidth: true }
        }

        ListView {
            id: dealerList
            objectName: "dealerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: root.locator.dealerButtonParent
            delegate: Rectangle {
                id: row
                required property var item
                required property int index
                objectName: "dealerRow" + index
                width: ListView.view.width
                implicitHeight: Math.max(64, texts.implicitHeight + 24)
                radius: 10
                color: tap.pressed ? "#E1EEF7" : "white"
                border.color: "#D6E6F2"
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12
                    Image {
                        objectName: "dealerIcon" + row.index
                        source: row.item.icon.source
                        sourceSize: Qt.size(36, 36)
                    }
                    ColumnLayout {
                        id: texts
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: row.item.dealerNameText.text
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.item.dealerAddressText.text
                            font.pixelSize: 13
                            color: Theme.muted
                            wrapMode: Text.WordWrap
                        }
                    }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: row.item.button.click()
                }
            }
        }
    }
}
