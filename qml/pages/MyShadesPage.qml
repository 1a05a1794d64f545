import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The shades the user saved, newest first; the list reloads each time the page opens. A tap
// opens a shade's card, a long press offers to remove it.
Item {
    id: root
    readonly property var bank: Hub.ColorBankGenerator

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Label {
            Layout.fillWidth: true
            objectName: "myShadesHint"
            text: mine.count > 0 ? qsTr("Tap a shade to see its card; press and hold to remove it.") : ""
            visible: mine.count > 0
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
                text: qsTr("No saved shades yet. Open any shade, in the Colour Bank or from a photo in the Colour Picker, and tap \"Save to My Shades\".")
                color: Theme.muted
            }
        }
    }
}
