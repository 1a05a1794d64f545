import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Dealers and experience zones of a district; a tap opens the outlet's place in the web map.
FormPage {
    id: root
    title: qsTr("Find a Tovira outlet near you")
    primaryName: "dealerSearch"
    primaryText: Hub.DealerLocatorController.SearchButton.text
    primaryEnabled: Hub.DealerLocatorController.SearchButton.interactable
    onPrimaryClicked: Hub.DealerLocatorController.SearchButton.click()

    BoundComboBox {
        objectName: "dealerDivision"
        Layout.fillWidth: true
        label: qsTr("Division")
        dropdown: Hub.DealerLocatorController.dlDivisionDropdown
    }
    BoundComboBox {
        objectName: "dealerDistrict"
        searchable: true
        Layout.fillWidth: true
        label: qsTr("District")
        dropdown: Hub.DealerLocatorController.dlDistrictDropdown
    }

    after: [
        RetryPanel {
            objectName: "dealerRetry"
            Layout.fillWidth: true
            load: Hub.DealerLocatorController.dealersLoad
        },
        RowLayout {
            Layout.fillWidth: true
            visible: dealerList.count > 0
            spacing: 16
            DealerLegend { source: "../images/dealer-location.svg"; text: qsTr("Dealer") }
            DealerLegend { source: "../images/dealer-experience-zone.svg"; text: qsTr("Experience Zone") }
            Item { Layout.fillWidth: true }
        },
        ListView {
            id: dealerList
            objectName: "dealerList"
            Layout.fillWidth: true
            // The page scrolls as a whole; the list shows every row.
            implicitHeight: contentHeight
            interactive: false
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
                color: tap.pressed ? Theme.brandLight : "white"
                border.color: Theme.line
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
                            font.pixelSize: Theme.body
                            font.weight: Font.DemiBold
                            color: Theme.text
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            Layout.fillWidth: true
                            text: row.item.dealerAddressText.text
                            font.pixelSize: Theme.caption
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
    ]
}
