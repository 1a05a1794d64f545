import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Password recovery, first step: the registered mobile number gets a one-time password.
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
            text: qsTr("Forgot your password?")
            font.pixelSize: Math.round(22 * Theme.textScale)
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Type the mobile number you registered with. We will text you a one-time password.")
            color: Theme.muted
        }
        BoundTextField {
            objectName: "fpNumber"
            Layout.fillWidth: true
            label: qsTr("Mobile number")
            placeholderText: qsTr("11 digits, e.g. 01712345678")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            field: root.fp.userNumberForFP
            onAccepted: root.fp.RequestForgetPassword()
        }
        AppButton {
            objectName: "fpSend"
            Layout.fillWidth: true
            text: qsTr("Send OTP")
            highlighted: true
            onClicked: root.fp.RequestForgetPassword()
        }
    }
}
