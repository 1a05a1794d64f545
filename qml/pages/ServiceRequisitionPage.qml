import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Request the express painting service: type, place, contact details, the job, points.
FormPage {
    id: root
    flickName: "serviceFlick"
    spacing: 10
    title: "Request a service"
    primaryName: "srSubmit"
    primaryText: "Request Service"
    primaryEnabled: Hub.serviceRequisitionController.RequestServiceButton.interactable
    onPrimaryClicked: Hub.serviceRequisitionController.RequestServiceButton.click()

    BoundComboBox {
        objectName: "srServiceType"
        Layout.fillWidth: true
        label: "Service type"
        dropdown: Hub.serviceRequisitionController.typeOfRequirement_dropdown
    }
    BoundComboBox {
        objectName: "srDistrict"
        searchable: true
        Layout.fillWidth: true
        label: "District"
        dropdown: Hub.serviceRequisitionController.districtsOfSR_dropdown
    }
    BoundComboBox {
        objectName: "srThana"
        searchable: true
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
        inputMethodHints: Qt.ImhDigitsOnly
        field: Hub.serviceRequisitionController.sr_phoneNumber
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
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
        font.pixelSize: Theme.caption
    }
    TextArea {
        id: srDetails
        objectName: "srDetails"
        Layout.fillWidth: true
        Layout.minimumHeight: 96
        wrapMode: TextEdit.Wrap
        placeholderText: "Rooms, surfaces, colours, when it suits you…"
        text: Hub.serviceRequisitionController.sr_details.text
        onTextChanged: if (text !== Hub.serviceRequisitionController.sr_details.text) Hub.serviceRequisitionController.sr_details.setText(text)
        KeyboardField {
            input: srDetails
            field: Hub.serviceRequisitionController.sr_details
        }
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
}
