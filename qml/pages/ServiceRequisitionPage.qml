import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Request the express painting service: type, place, contact details, the job, points.
Item {
    id: root
    property var page
    readonly property var sr: hub.serviceRequisitionController

    Flickable {
        objectName: "serviceFlick"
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

            Label {
                text: "Request a service"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            BoundComboBox {
                objectName: "srServiceType"
                Layout.fillWidth: true
                label: "Service type"
                dropdown: root.sr.typeOfRequirement_dropdown
            }
            BoundComboBox {
                objectName: "srDistrict"
                searchable: true
                Layout.fillWidth: true
                label: "District"
                dropdown: root.sr.districtsOfSR_dropdown
            }
            BoundComboBox {
                objectName: "srThana"
                searchable: true
                Layout.fillWidth: true
                label: "Thana"
                dropdown: root.sr.thanasOfSR_dropdown
            }
            BoundTextField {
                objectName: "srFullName"
                Layout.fillWidth: true
                label: "Name"
                field: root.sr.sr_fullName
            }
            BoundTextField {
                objectName: "srPhoneNumber"
                Layout.fillWidth: true
                label: "Phone number"
                inputMethodHints: Qt.ImhDigitsOnly
                field: root.sr.sr_phoneNumber
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            }
            BoundTextField {
                objectName: "srAddress"
                Layout.fillWidth: true
                label: "Address of the work"
                field: root.sr.sr_address
            }
            Label {
                text: "What do you need?"
                color: Theme.muted
                font.pixelSize: 13
            }
            TextArea {
                objectName: "srDetails"
                Layout.fillWidth: true
                Layout.minimumHeight: 96
                wrapMode: TextEdit.Wrap
                placeholderText: "Rooms, surfaces, colours, when it suits you…"
                text: root.sr.sr_details.text
                onTextChanged: if (text !== root.sr.sr_details.text) root.sr.sr_details.setText(text)
            }
            Switch {
                objectName: "srUsePoint"
                text: "Redeem loyalty points"
                checked: root.sr.sr_UsePoint.isOn
                onToggled: root.sr.sr_UsePoint.setIsOn(checked)
            }
            BoundTextField {
                objectName: "srPointAmount"
                Layout.fillWidth: true
                visible: root.sr.sr_UsePoint.isOn || root.sr.sr_pointAmount.text !== ""
                label: "Points to redeem"
                inputMethodHints: Qt.ImhDigitsOnly
                field: root.sr.sr_pointAmount
            }
            AppButton {
                objectName: "srSubmit"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: "Request Service"
                highlighted: true
                enabled: root.sr.RequestServiceButton.interactable
                onClicked: root.sr.RequestServiceButton.click()
            }
        }
    }
}
