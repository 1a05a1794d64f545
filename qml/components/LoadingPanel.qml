import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Controls.Material

// Covers the screen and takes every touch while a request runs.
Rectangle {
    objectName: "loadingPanel"
    color: "#99000000"
    visible: Hub.loadingPanel.visible
    Accessible.role: Accessible.AlertMessage
    Accessible.name: qsTr("Please wait…")
    Accessible.description: qsTr("Loading")
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
    }
    Column {
        anchors.centerIn: parent
        spacing: 12
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
            Material.accent: "white"
            Accessible.ignored: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Please wait…")
            Accessible.ignored: true
            color: "white"
            font.pixelSize: Theme.subtitle
        }
        // Offered when a request keeps the user waiting: stops waiting, says nothing more.
        AppButton {
            objectName: "loadingCancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Hub.loadingCancelButton.visible
            text: Hub.loadingCancelButton.text
            highlighted: true
            onClicked: Hub.loadingCancelButton.click()
        }
    }
}
