import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The modal message box: icon of its kind, rich text, one or two buttons.
Rectangle {
    id: root
    readonly property MessageBoxController box: Hub.MessageBoxController
    objectName: "messageBox"
    color: "#99000000"
    visible: box.root.visible

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: content.implicitHeight + 48
        radius: Theme.radius
        color: Theme.surface

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Image {
                objectName: "messageIcon"
                Layout.alignment: Qt.AlignHCenter
                source: root.box.icon.source
                sourceSize.width: 56; sourceSize.height: 56
            }
            Text {
                objectName: "messageText"
                Layout.fillWidth: true
                text: root.box.messageHtml
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.subtitle
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12
                AppButton {
                    objectName: "messageButton2"
                    Layout.minimumWidth: 112
                    visible: root.box.button2.visible
                    text: root.box.button2.text
                    flat: true
                    onClicked: root.box.button2.click()
                }
                AppButton {
                    objectName: "messageButton1"
                    Layout.minimumWidth: 112
                    text: root.box.button1.text
                    highlighted: true
                    onClicked: root.box.button1.click()
                }
            }
        }
    }
}
