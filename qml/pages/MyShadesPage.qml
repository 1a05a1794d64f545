import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The shades the user saved, newest first; the list reloads each time the page opens.
Item {
    id: root
    readonly property var bank: Hub.ColorBankGenerator

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            Layout.fillWidth: true
            text: qsTr("Shades you saved from the colour picker")
            color: Theme.muted
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
        ShadeGrid {
            id: mine
            objectName: "myShadesGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            buttons: root.bank.userColorScrollParent
            Label {
                objectName: "myShadesEmpty"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: mine.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No saved shades yet. Pick a colour from a photo and save the shade you like.")
                color: Theme.muted
            }
        }
    }
}
