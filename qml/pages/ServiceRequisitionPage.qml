import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Request the express painting service: type, place, contact details, the job, points.
Item {
    id: root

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
                dropdown: Hub.serviceRequisitionController.typeOfRequirement_dropdown
            }
            BoundComboBox {
                objectName: "srDistrict"
                Layout.fillWidth: true
                label: "District"
                dropdown: Hub.serviceRequisitionController.districtsOfSR_dropdown
            }
            BoundComboBox {
                objectName: "srThana"
                Layout.fillWidth: true
                label: "Thana"
                dropdown: Hub.serviceRequisitionController.thanasOfSR_dropdown
            }
            BoundTextField {
                objectName: "srFullName"
                Layout.fillWidth: true
                label: "Name"
                field: Hub.serviceRequisitionController.sr_fullName
            }
            BoundTextField {
                objectName: "srPhoneNumber"
                Layout.fillWidth: true
                label: "Phone number"
                inputMethodHints: Qt.ImhDialableCharactersOnly
                field: Hub.serviceRequisitionController.sr_phoneNumber
            }
            BoundTextField {
                objectName: "srAddress"
                Layout.fillWidth: true
                label: "Address of the work"
                field: Hub.serviceRequisitionController.sr_address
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
                text: Hub.serviceRequisitionController.sr_details.text
                onTextChanged: if (text !== Hub.serviceRequisitionController.sr_details.text) Hub.serviceRequisitionController.sr_details.setText(text)
            }
            Switch {
                objectName: "srUsePoint"
                text: "Redeem loyalty points"
                checked: Hub.serviceRequisitionController.sr_UsePoint.isOn
                onToggled: Hub.serviceRequisitionController.sr_UsePoint.setIsOn(checked)
            }
            BoundTextField {
                objectName: "srPointAmount"
                Layout.fillWidth: true
                visible: Hub.serviceRequisitionController.sr_UsePoint.isOn || Hub.serviceRequisitionController.sr_pointAmount.text !== ""
                label: "Points to redeem"
                inputMethodHints: Qt.ImhDigitsOnly
                field: Hub.serviceRequisitionController.sr_pointAmount
            }
            AppButton {
                objectName: "srSubmit"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: "Request Service"
                highlighted: true
                enabled: Hub.serviceRequisitionController.RequestServiceButton.interactable
                onClicked: Hub.serviceRequisitionController.RequestServiceButton.click()
            }
        }
    }
}
