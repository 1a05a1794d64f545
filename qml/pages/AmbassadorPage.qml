import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The ambassador campaign: whether one runs, and the form for a prospective customer.
Item {
    id: root
    readonly property var campaign: Hub.ambassadorController

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(root.width - 48, 360)
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: banner.implicitHeight + 32
                radius: Theme.radius
                color: Theme.brand
                ColumnLayout {
                    id: banner
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 6
                    Label {
                        objectName: "campaignTitle"
                        Layout.fillWidth: true
                        text: root.campaign.campaignTitle.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: Math.round(20 * Theme.textScale)
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    Label {
                        objectName: "campaignDetails"
                        Layout.fillWidth: true
                        text: root.campaign.campaignDetails.text
                        wrapMode: Text.WordWrap
                        color: "white"
                    }
                }
            }
            AppButton {
                objectName: "campaignHistory"
                Layout.fillWidth: true
                visible: root.campaign.campaignHistory.visible
                text: qsTr("My submitted leads")
                flat: true
                onClicked: root.campaign.campaignHistory.click()
            }

            ColumnLayout {
                objectName: "leadForm"
                Layout.fillWidth: true
                visible: root.campaign.leadSubmit.visible
                spacing: 10

                Label {
                    Layout.topMargin: 8
                    text: qsTr("Submit a customer lead")
                    font.pixelSize: Math.round(18 * Theme.textScale)
                    font.weight: Font.DemiBold
                    color: Theme.brand
                }
                BoundTextField {
                    objectName: "leadName"
                    Layout.fillWidth: true
                    label: qsTr("Customer's name")
                    field: root.campaign.sr_fullName
                }
                BoundTextField {
                    objectName: "leadPhone"
                    Layout.fillWidth: true
                    label: qsTr("Customer's phone number")
                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    field: root.campaign.sr_phoneNumber
                }
                BoundTextField {
                    objectName: "leadAddress"
                    Layout.fillWidth: true
                    label: qsTr("Address")
                    field: root.campaign.sr_address
                }
                BoundComboBox {
                    objectName: "leadDistrict"
                    searchable: true
                    Layout.fillWidth: true
                    label: qsTr("District")
                    dropdown: root.campaign.districtsOfSR_dropdown
                }
                BoundComboBox {
                    objectName: "leadThana"
                    searchable: true
                    Layout.fillWidth: true
                    label: qsTr("Thana")
                    dropdown: root.campaign.thanasOfSR_dropdown
                }
                BoundComboBox {
                    objectName: "leadServiceType"
                    Layout.fillWidth: true
                    label: qsTr("Service type")
                    dropdown: root.campaign.typeOfRequirement_dropdown
                }
                Label {
                    text: qsTr("What does the customer need?")
                    color: Theme.muted
                    font.pixelSize: Math.round(13 * Theme.textScale)
                }
                TextArea {
                    id: leadDetails
                    objectName: "leadDetails"
                    placeholderTextColor: Theme.muted
                    Accessible.name: qsTr("Details")
                    Accessible.description: placeholderText
                    Layout.fillWidth: true
                    Layout.minimumHeight: 96
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Rooms, surfaces, when to call…")
                    text: root.campaign.sr_details.text
                    onTextChanged: if (text !== root.campaign.sr_details.text) root.campaign.sr_details.setText(text)
                    KeyboardField {
                        input: leadDetails
                        field: root.campaign.sr_details
                    }
                }
                AppButton {
                    objectName: "leadSubmit"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: root.campaign.RequestServiceButton.text
                    highlighted: true
                    enabled: root.campaign.RequestServiceButton.interactable
                    onClicked: root.campaign.RequestServiceButton.click()
                }
            }
        }
    }
}
