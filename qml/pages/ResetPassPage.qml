import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Password recovery, last step: the new password, twice.
Item {
    id: root
    readonly property var reset: Hub.resetPasswordController

    ColumnLayout {
        x: (parent.width - width) / 2
        y: 48
        width: Math.min(root.width - 48, 360)
        spacing: 12

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/logo.svg"
            sourceSize.width: 96; sourceSize.height: 96
            Accessible.ignored: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Choose a new password")
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Math.round(22 * Theme.textScale)
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        BoundTextField {
            objectName: "resetPassword"
            // Qt 6.4 reads a password field's hint only, so the hint names it.
            placeholderText: qsTr("New password")
            Layout.fillWidth: true
            label: qsTr("New password")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            field: root.reset.resetPasswordField
        }
        BoundTextField {
            objectName: "resetPasswordVerify"
            placeholderText: qsTr("Repeat the new password")
            Layout.fillWidth: true
            label: qsTr("Repeat the new password")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            field: root.reset.resetPasswordVerifyField
            onAccepted: root.reset.ResetPasswordRequest()
        }
        AppButton {
            objectName: "resetSubmit"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTr("Change Password")
            highlighted: true
            onClicked: root.reset.ResetPasswordRequest()
        }
    }
}
