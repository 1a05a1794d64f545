import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// A captioned text field bound to a ui::TextField view-model (`field`): shows its text,
// hands every edit back, honours its character limit and whether it can be used.
ColumnLayout {
    id: root
    property UiTextField field
    property alias label: caption.text
    property alias placeholderText: input.placeholderText
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator
    property alias horizontalAlignment: input.horizontalAlignment
    readonly property alias input: input
    // Said after the name: what is wrong with the text, or a hint.
    property string errorText
    // What a screen reader calls the field: its caption, else its hint.
    property string accessibleName: caption.text !== "" ? caption.text : input.placeholderText
    signal accepted()
    spacing: 4

    Label {
        id: caption
        visible: text !== ""
        color: Theme.muted
        font.pixelSize: Theme.caption
        // The field says it as its name.
        Accessible.ignored: true
    }
    TextField {
        id: input
        objectName: root.objectName + "Input"
        Layout.fillWidth: true
        text: root.field ? root.field.text : ""
        enabled: root.field ? root.field.interactable : true
        // The view-model decides: an edit it refuses (a pasted number too long for the field, a
        // letter in a digits field) is undone here, never cut and kept.
        onTextEdited: {
            if (!root.field)
                return
            root.field.setText(text)
            if (root.field.text !== text) {
                const position = Math.min(cursorPosition, root.field.text.length)
                text = Qt.binding(() => root.field ? root.field.text : "")
                cursorPosition = position
            }
        }
        onEditingFinished: if (root.field) root.field.endEdit()
        onAccepted: root.accepted()
        // The style's grey hint is 2.6:1 on the field; the app's muted text is 4.5:1.
        placeholderTextColor: Theme.muted
        Accessible.name: root.accessibleName
        // Qt 6.4 says no name for a password field: its description carries the name there.
        Accessible.description: input.echoMode === TextInput.Password ? (root.errorText !== "" ? root.accessibleName + ", " + root.errorText : root.accessibleName)
                              : root.errorText !== "" ? root.errorText
                              : (root.accessibleName !== input.placeholderText ? input.placeholderText : "")
    }
    KeyboardField {
        input: root.input
        field: root.field
    }
}
