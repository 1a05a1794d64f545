import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The one-time password of a registration: typed here, sent with the same registration.
Item {
    id: root
    property var page
    readonly property var reg: hub.registrationPageController

    ColumnLayout {
        x: (parent.width - width) / 2
        y: 48
        width: Math.min(root.width - 48, 360)
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/logo.svg"
            sourceSize: Qt.size(96, 96)
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Verify your number"
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Type the one-time password we have sent to your mobile number."
            color: Theme.muted
        }
        BoundTextField {
            objectName: "otpRegField"
            Layout.fillWidth: true
            placeholderText: "One-time password"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            field: root.reg.otpReg_field1
            onAccepted: root.reg.SubmitOTPForReg()
        }
        AppButton {
            objectName: "otpRegSubmit"
            Layout.fillWidth: true
            text: "Verify"
            highlighted: true
            onClicked: root.reg.SubmitOTPForReg()
        }
        AppButton {
            objectName: "otpRegResend"
            Layout.fillWidth: true
            flat: true
            text: root.reg.otpReg_resendButton.text
            enabled: root.reg.otpReg_resendButton.interactable
            onClicked: root.reg.otpReg_resendButton.click()
        }
    }
}
