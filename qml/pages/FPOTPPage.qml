import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Password recovery, second step: the one-time password texted to the number.
FormPage {
    id: root
    logo: "../images/logo.svg"
    logoSize: 96
    title: qsTr("Verify your number")
    primaryName: "fpOtpSubmit"
    primaryText: qsTr("Verify")
    onPrimaryClicked: Hub.forgetPasswordController.SubmitOTPForFP()

    Label {
        objectName: "fpOtpText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: Hub.richText(Hub.forgetPasswordController.otpText.text)
        color: Theme.muted
        font.pixelSize: Theme.body
    }
    BoundTextField {
        objectName: "fpOtpField"
        Layout.fillWidth: true
        placeholderText: qsTr("One-time password")
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        field: Hub.forgetPasswordController.otpFP_field1
        onAccepted: Hub.forgetPasswordController.SubmitOTPForFP()
    }

    after: AppButton {
        objectName: "fpOtpResend"
        Layout.fillWidth: true
        flat: true
        text: Hub.forgetPasswordController.otpFP_resendButton.text
        enabled: Hub.forgetPasswordController.otpFP_resendButton.interactable
        onClicked: Hub.forgetPasswordController.otpFP_resendButton.click()
    }
}
