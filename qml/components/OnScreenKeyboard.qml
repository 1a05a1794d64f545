import QtQuick
import Quellix
import QtQuick.Controls

// The app's own keyboard at the bottom edge; its place, pages and key sizes come from the
// keyboard view-model, which slides it up while a field is selected.
Rectangle {
    id: root
    objectName: "onScreenKeyboard"
    readonly property var kb: Hub.TextKeyboard
    readonly property real spacing: kb.keySpacing
    // Placed in the window, whatever loads it.
    width: Window.width
    // From the key sizes rather than the column's layout: made when a field is selected, the
    // keyboard rises at once, before the column's first polish.
    height: kb.rowsHeight + spacing * 2 + 8
    y: Window.height - height - kb.panel.anchoredY
    visible: kb.enabled && y < Window.height
    color: "#D5DCE2"

    onHeightChanged: kb.panel.height = height
    onWidthChanged: kb.setLayoutWidth(width)
    Component.onCompleted: {
        kb.panel.height = height
        kb.setLayoutWidth(width)
    }

    // What a key is called aloud: the function keys by their work, the rest by what they type.
    function keyName(id, label) {
        switch (id) {
        case "shift1": case "shift2": return qsTr("Shift")
        case "shift3": return qsTr("More symbols")
        case "shift4": case "symbols1": return qsTr("Symbols")
        case "symbols2": return qsTr("Letters")
        case "backspace": return qsTr("Backspace")
        case "space": return qsTr("Space")
        case "done": return qsTr("Done")
        }
        return label
    }

    // Presses on the keyboard stay on it.
    MouseArea { anchors.fill: parent }

    Column {
        id: rows
        y: root.spacing
        width: parent.width
        spacing: root.spacing
        Repeater {
            model: [root.kb.row0, root.kb.row1, root.kb.row2, root.kb.row3, root.kb.row4]
            delegate: Row {
                id: keyRow
                required property var modelData
                required property int index
                readonly property int rowIndex: index
                objectName: "keyRow" + index
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Hub.TextKeyboard.keySpacing
                Repeater {
                    model: keyRow.modelData
                    delegate: Rectangle {
                        id: key
                        required property var item
                        required property int index
                        // The row's index: an id of the enclosing delegate (Qt 6.4 has no bound
                        // component behaviour to declare that).
                        readonly property int row: keyRow.rowIndex // qmllint disable unqualified
                        readonly property bool functionKey: row >= 3 && (key.item.id.length > 2 || key.item.image.visible)
                        objectName: "key" + row + "_" + index
                        width: Math.max(item.width, 1)
                        height: item.height
                        radius: 6
                        color: item.animationState === 1 ? "#9FB3C4"
                             : item.id === "done" ? Theme.brand
                             : functionKey ? "#AEB9C3" : "white"
                        // A reader hears each key as a button named by what it does, or by the
                        // character it types; pressing it types as a tap does.
                        Accessible.role: Accessible.Button
                        Accessible.name: root.keyName(key.item.id, key.item.text.text) // qmllint disable unqualified
                        Accessible.checkable: key.item.id === "shift1" || key.item.id === "shift2"
                        Accessible.checked: key.item.id === "shift2"
                        Accessible.focusable: true
                        Accessible.onPressAction: key.item.OnClick_KeyButton()
                        Label {
                            anchors.centerIn: parent
                            visible: key.item.text.visible
                            text: key.item.text.text
                            color: key.item.id === "done" ? "white" : Theme.text
                            font.pixelSize: key.functionKey ? 15 : 20
                            Accessible.ignored: true
                        }
                        Image {
                            anchors.centerIn: parent
                            visible: key.item.image.visible
                            source: key.item.image.source
                            sourceSize.width: 24; sourceSize.height: 24
                            Accessible.ignored: true
                        }
                        MouseArea {
                            anchors.fill: parent
                            onPressed: key.item.OnPointerDown()
                            onEntered: key.item.OnPointerEnter()
                            onReleased: key.item.OnPointerUp()
                            onExited: key.item.OnPointerExit()
                            onCanceled: key.item.OnPointerExit()
                            onClicked: key.item.OnClick_KeyButton()
                        }
                    }
                }
            }
        }
    }
}
