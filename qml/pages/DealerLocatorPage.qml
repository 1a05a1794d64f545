import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Dealers and experience zones of a district; a tap opens the outlet's place in the web map.
Item {
    id: root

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
            dropdown: Hub.DealerLocatorController.dlDivisionDropdown
        }
        BoundComboBox {
            objectName: "dealerDistrict"
            Layout.fillWidth: true
            label: "District"
            dropdown: Hub.DealerLocatorController.dlDistrictDropdown
        }
        AppButton {
            objectName: "dealerSearch"
            Layout.fillWidth: true
            text: Hub.DealerLocatorController.SearchButton.text
            highlighted: true
            enabled: Hub.DealerLocatorController.SearchButton.interactable
            onClicked: Hub.DealerLocatorController.SearchButton.click()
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
            model: Hub.DealerLocatorController.dealerButtonParent
            delegate: Rectangle {
                id: row
                required property DealerLocatorButton item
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
                        sourceSize.width: 36; sourceSize.height: 36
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
