import QtQuick
import Quellix
import QtQuick.Controls

// The first page: logo and artwork animate in, then the entry buttons fade in.
Item {
    id: root
    readonly property real unit: width / 1080

    // Rendered at the size shown; the page background shows the same picture.
    ArtImage {
        objectName: "splashBottom"
        width: parent.width
        height: width * 700 / 1080
        y: parent.height - height - Hub.splashBottom.anchoredY * root.unit
        name: "splash-bottom.svg"
    }

    ArtImage {
        objectName: "splashLogo"
        width: 420 * root.unit
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2 - Hub.splashLogo.anchoredY * root.unit
        name: "logo.svg"
        drawnAtHeight: true
    }

    // A plain column: the first frame loads no layout module.
    Column {
        objectName: "buttonsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.5
        width: Math.min(parent.width - 64, 320)
        spacing: 12
        opacity: Hub.buttonsPanel.opacity
        enabled: opacity > 0.5

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tovira Quellix"
            font.pixelSize: Theme.display
            font.weight: Font.Bold
            color: Theme.brand
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 12
            text: qsTr("Colours for every home")
            color: Theme.muted
        }
        AppButton {
            objectName: "splashSignIn"
            width: parent.width
            text: qsTr("Sign In")
            highlighted: true
            onClicked: Hub.PageManager.Open("Login")
        }
        AppButton {
            objectName: "splashRegister"
            width: parent.width
            text: qsTr("Register")
            onClicked: Hub.PageManager.Open("Registration")
        }
        AppButton {
            objectName: "splashGuest"
            width: parent.width
            text: qsTr("Continue as Guest")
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
