import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Password recovery, second step: the one-time password texted to the number.
Item {
    id: root
    readonly property var fp: Hub.forgetPasswordController

    ColumnLayout {
        x: (parent.width - width) / 2
        y: 48
        width: Math.min(root.width - 48, 360)
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/logo.svg"
            sourceSize.width: 96; sourceSize.height: 96
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Verify your number"
            font.pixelSize: 22
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        Label {
            objectName: "fpOtpText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: Hub.richText(root.fp.otpText.text)
            color: Theme.muted
        }
        BoundTextField {
            objectName: "fpOtpField"
            Layout.fillWidth: true
            placeholderText: "One-time password"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            field: root.fp.otpFP_field1
            onAccepted: root.fp.SubmitOTPForFP()
        }
        AppButton {
            objectName: "fpOtpSubmit"
            Layout.fillWidth: true
            text: "Verify"
            highlighted: true
            onClicked: root.fp.SubmitOTPForFP()
        }
    }
}
