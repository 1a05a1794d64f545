import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The first page: logo and artwork animate in, then the entry buttons fade in.
Item {
    id: root
    readonly property real unit: width / 1080

    Image {
        objectName: "splashBottom"
        width: parent.width
        height: width * 700 / 1080
        y: parent.height - height - Hub.splashBottom.anchoredY * root.unit
        source: "image://assets/splash-bottom.svg"
        // Rendered at the size shown, not at the artwork's canvas size.
        sourceSize.width: width
    }

    Image {
        objectName: "splashLogo"
        width: 420 * root.unit
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2 - Hub.splashLogo.anchoredY * root.unit
        source: "image://assets/logo.svg"
        sourceSize.width: width; sourceSize.height: height
    }

    ColumnLayout {
        objectName: "buttonsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5
        width: Math.min(parent.width - 64, 320)
        spacing: 12
        opacity: Hub.buttonsPanel.opacity
        enabled: opacity > 0.5

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Tovira Quellix"
            font.pixelSize: Theme.display
            font.weight: Font.Bold
            color: Theme.brand
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 12
            text: "Colours for every home"
            color: Theme.muted
        }
        AppButton {
            objectName: "splashSignIn"
            Layout.fillWidth: true
            text: "Sign In"
            highlighted: true
            onClicked: Hub.PageManager.Open("Login")
        }
        AppButton {
            objectName: "splashRegister"
            Layout.fillWidth: true
            text: "Register"
            onClicked: Hub.PageManager.Open("Registration")
        }
        AppButton {
            objectName: "splashGuest"
            Layout.fillWidth: true
            text: "Continue as Guest"
            flat: true
            onClicked: {
                Hub.loginPageController.GuestLogin()
                Hub.PageManager.Open("Landing")
            }
        }
    }

    Label {
        objectName: "buildVersionText"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 12
        text: Hub.buildVersionText.text
        color: "white"
    }
}
