import QtQuick
import Quellix

// Ties a text input to its view-model for the app's keyboard: pressing or focusing the input
// brings the keyboard up for the field (digits first for number fields), and the caret follows
// in both directions so keys type where the caret stands.
QtObject {
    id: root
    // A TextInput, or a TextEdit (a multi-line field such as a TextArea).
    property var input
    property var field
    readonly property bool digitsFirst: input !== null
        && (Number(input.inputMethodHints) & (Qt.ImhDigitsOnly | Qt.ImhDialableCharactersOnly | Qt.ImhFormattedNumbersOnly)) !== 0

    // The app's keyboard is made once a field exists, not at start.
    Component.onCompleted: Hub.TextKeyboard.PrepareView()

    function selectField() {
        if (!input || !field)
            return
        const bottom = input.Window.height - input.mapToItem(null, 0, input.height).y
        Hub.KeyboardManager.OnFieldPressed(field, bottom, digitsFirst)
    }

    property Connections inputEvents: Connections {
        target: root.input
        ignoreUnknownSignals: true
        function onPressed() { root.selectField() }
        function onActiveFocusChanged() { if (root.input.activeFocus) root.selectField() }
        function onCursorPositionChanged() {
            const position = Number(root.input.cursorPosition)
            if (root.field && root.field.caretPosition !== position)
                root.field.caretPosition = position
        }
    }
    property Connections fieldEvents: Connections {
        target: root.field
        ignoreUnknownSignals: true
        function onCaretPositionChanged() {
            if (root.input && Number(root.input.cursorPosition) !== root.field.caretPosition)
                root.input.cursorPosition = root.field.caretPosition
        }
        function onFocusRequested() { if (root.input && !root.input.activeFocus) root.input.forceActiveFocus() }
    }
}
