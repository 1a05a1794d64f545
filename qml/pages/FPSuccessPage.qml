import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Password recovery is done: back to the login page with the number filled in.
Item {
    id: root
    readonly property var reset: Hub.resetPasswordController

    ColumnLayout {
        x: (parent.width - width) / 2
        y: 72
        width: Math.min(root.width - 48, 360)
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/icon-success.svg"
            sourceSize.width: 96; sourceSize.height: 96
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Password changed")
            font.pixelSize: Math.round(22 * Theme.textScale)
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Your password has been changed. Sign in with your new password.")
            color: Theme.muted
        }
        AppButton {
            objectName: "fpSuccessLogin"
            Layout.fillWidth: true
            text: qsTr("Back to Sign In")
            highlighted: true
            onClicked: root.reset.BackToLogin()
        }
    }
}
