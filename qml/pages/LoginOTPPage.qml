import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The one-time password of a registration: typed here, sent with the same registration.
FormPage {
    id: root
    logo: "../images/logo.svg"
    logoSize: 96
    title: qsTr("Verify your number")
    subtitle: qsTr("Type the one-time password we have sent to your mobile number.")
    primaryName: "otpRegSubmit"
    primaryText: qsTr("Verify")
    onPrimaryClicked: Hub.registrationPageController.SubmitOTPForReg()

    BoundTextField {
        objectName: "otpRegField"
        Layout.fillWidth: true
        placeholderText: qsTr("One-time password")
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        field: Hub.registrationPageController.otpReg_field1
        onAccepted: Hub.registrationPageController.SubmitOTPForReg()
    }

    after: AppButton {
        objectName: "otpRegResend"
        Layout.fillWidth: true
        flat: true
        text: Hub.registrationPageController.otpReg_resendButton.text
        enabled: Hub.registrationPageController.otpReg_resendButton.interactable
        onClicked: Hub.registrationPageController.otpReg_resendButton.click()
    }
}
