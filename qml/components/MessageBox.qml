import QtQuick
import Quellix
import QtQuick.Controls

// The modal message box: icon of its kind, rich text, one or two buttons.
Rectangle {
    id: root
    readonly property MessageBoxController box: Hub.MessageBoxController
    objectName: "messageBox"
    color: "#99000000"
    visible: box.root.visible
    // A dialog read out as it appears: its text is its description.
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Message")
    Accessible.description: messageText.text.replace(/<[^>]*>/g, " ").replace(/&amp;/g, "&").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/\s+/g, " ").trim()

    MouseArea { anchors.fill: parent }
    // The keyboard (and with it a screen reader) goes to the box's answer as it opens, so
    // Enter or Space answers it.
    onVisibleChanged: if (visible) answer.forceActiveFocus()

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: content.implicitHeight + 48
        radius: Theme.radius
        color: Theme.surface

        // Plain positioners: the first message loads no layout module.
        Column {
            id: content
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            spacing: 16

            Image {
                objectName: "messageIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                source: root.box.icon.source
                sourceSize.width: 56; sourceSize.height: 56
                // The text says what happened; the icon only repeats it.
                Accessible.ignored: true
            }
            Text {
                id: messageText
                objectName: "messageText"
                Accessible.role: Accessible.AlertMessage
                Accessible.name: root.Accessible.description
                width: parent.width
                text: root.box.messageHtml
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.pixelSize: Theme.subtitle
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                AppButton {
                    id: otherAnswer
                    objectName: "messageButton2"
                    width: Math.max(112, implicitWidth)
                    visible: root.box.button2.visible
                    text: root.box.button2.text
                    flat: true
                    onClicked: root.box.button2.click()
                    // Tab and Shift+Tab go round the box's answers and never to the page under it.
                    KeyNavigation.tab: answer
                    KeyNavigation.backtab: answer
                }
                AppButton {
                    id: answer
                    objectName: "messageButton1"
                    width: Math.max(112, implicitWidth)
                    text: root.box.button1.text
                    highlighted: true
                    onClicked: root.box.button1.click()
                    KeyNavigation.tab: root.box.button2.visible ? otherAnswer : answer
                    KeyNavigation.backtab: root.box.button2.visible ? otherAnswer : answer
                }
            }
        }
    }
}
