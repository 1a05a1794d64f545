import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The entries of an accordion group (a ui::ItemList of AccordionController): a header that
// opens and closes its body with a short slide.
ColumnLayout {
    id: root
    property var entries
    // The entries' object names start with this list's (…Entry0, …Header0); a delegate
    // reads it from its parent, the list.
    spacing: 8

    Repeater {
        model: root.entries
        delegate: Rectangle {
            id: entry
            required property var item
            required property int index
            objectName: (parent ? parent.objectName : "") + "Entry" + index
            Layout.fillWidth: true
            implicitHeight: header.height + body.height
            radius: 10
            color: "white"
            border.color: entry.item.expanded ? Theme.brand : "#D6E6F2"
            clip: true

            ItemDelegate {
                id: header
                objectName: (entry.parent ? entry.parent.objectName : "") + "Header" + entry.index
                width: parent.width
                contentItem: RowLayout {
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        text: entry.item.HeaderText.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.body
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Label {
                        text: "\u25BE"
                        font.pixelSize: Theme.title
                        color: Theme.brand
                        rotation: entry.item.expanded ? 180 : 0
                        Accessible.ignored: true
                        Behavior on rotation { NumberAnimation { duration: 180 } }
                    }
                }
                onClicked: entry.item.Toggle()
                Accessible.role: Accessible.Button
                Accessible.name: entry.item.HeaderText.text
                Accessible.description: entry.item.expanded ? qsTr("Expanded") : qsTr("Collapsed")
                Accessible.onPressAction: entry.item.Toggle()
            }
            Item {
                id: body
                objectName: (entry.parent ? entry.parent.objectName : "") + "Body" + entry.index
                y: header.height
                width: parent.width
                height: entry.item.Body.visible ? bodyText.implicitHeight + 16 : 0
                opacity: entry.item.Body.visible ? 1 : 0
                Behavior on height { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }
                Behavior on opacity { NumberAnimation { duration: 200 } }
                Label {
                    id: bodyText
                    x: 16
                    width: parent.width - 32
                    text: entry.item.BodyText.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.label
                    color: Theme.muted
                }
            }
        }
    }
}
