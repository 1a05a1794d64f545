import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// "Describe my picture": what is painted, shown over the picture and said to the screen reader.
// A tap on it, or Close, puts it away.
Rectangle {
    id: root
    objectName: "pictureDescription"
    visible: false
    color: "#F2FFFFFF"
    radius: 8
    border.color: "#D5DEE6"
    implicitHeight: column.implicitHeight + 16

    function show(text) {
        description.text = text
        root.visible = true
        announcer.say(text)
    }

    MouseArea { anchors.fill: parent; onClicked: root.visible = false }
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        Label {
            id: description
            objectName: "pictureDescriptionText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.text
            font.pixelSize: Theme.body
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        AppButton {
            objectName: "pictureDescriptionClose"
            Layout.alignment: Qt.AlignRight
            flat: true
            text: qsTr("Close")
            onClicked: root.visible = false
        }
    }
    Announcer { id: announcer }
}
