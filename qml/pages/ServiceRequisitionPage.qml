import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Request the express painting service: type, place, contact details, the job, points.
FormPage {
    id: root
    flickName: "serviceFlick"
    spacing: 10
    title: qsTr("Request a service")
    primaryName: "srSubmit"
    primaryText: qsTr("Request Service")
    primaryEnabled: Hub.serviceRequisitionController.RequestServiceButton.interactable
    onPrimaryClicked: Hub.serviceRequisitionController.RequestServiceButton.click()

    BoundComboBox {
        objectName: "srServiceType"
        Layout.fillWidth: true
        label: qsTr("Service type")
        dropdown: Hub.serviceRequisitionController.typeOfRequirement_dropdown
    }
    BoundComboBox {
        objectName: "srDistrict"
        searchable: true
        Layout.fillWidth: true
        label: qsTr("District")
        dropdown: Hub.serviceRequisitionController.districtsOfSR_dropdown
    }
    BoundComboBox {
        objectName: "srThana"
        searchable: true
        Layout.fillWidth: true
        label: qsTr("Thana")
        dropdown: Hub.serviceRequisitionController.thanasOfSR_dropdown
    }
    BoundTextField {
        objectName: "srFullName"
        Layout.fillWidth: true
        label: qsTr("Name")
        field: Hub.serviceRequisitionController.sr_fullName
    }
    BoundTextField {
        objectName: "srPhoneNumber"
        Layout.fillWidth: true
        label: qsTr("Phone number")
        inputMethodHints: Qt.ImhDigitsOnly
        field: Hub.serviceRequisitionController.sr_phoneNumber
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    BoundTextField {
        objectName: "srAddress"
        Layout.fillWidth: true
        label: qsTr("Address of the work")
        field: Hub.serviceRequisitionController.sr_address
    }
    Label {
        text: qsTr("What do you need?")
        color: Theme.muted
        font.pixelSize: Theme.caption
    }
    TextArea {
        id: srDetails
        objectName: "srDetails"
        placeholderTextColor: Theme.muted
        Accessible.name: qsTr("What do you need?")
        Accessible.description: placeholderText
        Layout.fillWidth: true
        Layout.minimumHeight: 96
        wrapMode: TextEdit.Wrap
        placeholderText: qsTr("Rooms, surfaces, colours, when it suits you…")
        text: Hub.serviceRequisitionController.sr_details.text
        onTextChanged: if (text !== Hub.serviceRequisitionController.sr_details.text) Hub.serviceRequisitionController.sr_details.setText(text)
        KeyboardField {
            input: srDetails
            field: Hub.serviceRequisitionController.sr_details
        }
    }
    // The painted picture that goes with the request, which the user can take off.
    RowLayout {
        objectName: "srProjectPicture"
        Layout.fillWidth: true
        visible: Hub.serviceRequisitionController.withProject && Hub.paintProject.picture.hasPicture
        spacing: 10
        Image {
            objectName: "srProjectThumbnail"
            Layout.preferredWidth: 72
            Layout.preferredHeight: 128
            fillMode: Image.PreserveAspectFit
            source: Hub.paintProject.picture.pictureUrl
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Your painted picture")
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Your painted picture goes with the request.")
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        IconButton {
            objectName: "srRemovePicture"
            accessibleName: qsTr("Remove the picture")
            source: "../images/close.svg"
            onClicked: Hub.paintProject.RemovePicture()
        }
    }
    AppSwitch {
        objectName: "srUsePoint"
        text: qsTr("Redeem loyalty points")
        checked: Hub.serviceRequisitionController.sr_UsePoint.isOn
        onToggled: Hub.serviceRequisitionController.sr_UsePoint.setIsOn(checked)
    }
    BoundTextField {
        objectName: "srPointAmount"
        Layout.fillWidth: true
        visible: Hub.serviceRequisitionController.sr_UsePoint.isOn || Hub.serviceRequisitionController.sr_pointAmount.text !== ""
        label: qsTr("Points to redeem")
        inputMethodHints: Qt.ImhDigitsOnly
        field: Hub.serviceRequisitionController.sr_pointAmount
    }
}
