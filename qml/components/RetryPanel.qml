import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// Stands where a list would be when it could not be loaded: says so and asks again on a tap.
// The button's objectName is this panel's with "Button" after it.
ColumnLayout {
    id: root
    required property UiListLoad load
    visible: root.load.failed
    spacing: 8

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.load.text
        color: Theme.muted
        font.pixelSize: Theme.body
    }
    AppButton {
        objectName: root.objectName + "Button"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Try again")
        onClicked: root.load.retry()
    }
}
