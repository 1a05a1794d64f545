import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Sign-in page (the form arrives with the accounts work).
Item {
    property var page

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 320)
        spacing: 12
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/logo.svg"
            sourceSize: Qt.size(120, 120)
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Welcome back"
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        AppButton {
            objectName: "loginContinue"
            Layout.fillWidth: true
            text: "Continue"
            highlighted: true
            onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage("Landing"))
        }
    }
}
