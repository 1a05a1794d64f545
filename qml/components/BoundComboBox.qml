import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// A captioned choice list bound to a ui::Dropdown view-model (`dropdown`): its options,
// its selected index (−1 shows nothing) and whether it can be used; picking an option
// hands the index back, which fires the view-model's change listeners.
ColumnLayout {
    id: root
    property UiDropdown dropdown
    property alias label: caption.text
    // A search button beside the list opens the search panel over its options.
    property bool searchable: false
    readonly property alias combo: combo
    // The type-to-filter field laid over the list, when the list has one.
    readonly property var autocomplete: root.dropdown ? Hub.searchController.autocompleteFor(root.dropdown) : null
    spacing: 4

    Label {
        id: caption
        visible: text !== ""
        color: Theme.muted
        font.pixelSize: Theme.caption
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 4
        ComboBox {
            id: combo
            objectName: root.objectName + "Combo"
            Layout.fillWidth: true
            model: root.dropdown ? root.dropdown.options : []
            enabled: root.dropdown ? root.dropdown.interactable : true
            onActivated: (index) => { if (root.dropdown) root.dropdown.setValue(index) }
            onModelChanged: root.sync()
            Component.onCompleted: root.sync()
            delegate: ItemDelegate {
                required property int index
                required property var modelData
                width: ListView.view ? ListView.view.width : 0
                text: modelData
                highlighted: ListView.isCurrentItem
                // Entries the typed text does not match are left out of the open list (the
                // filter is the enclosing list's; Qt 6.4 can't declare that bound access).
                visible: !root.autocomplete || root.autocomplete.shownItems[index] !== false // qmllint disable unqualified
                height: visible ? implicitHeight : 0
            }
            popup.onClosed: if (root.dropdown) root.dropdown.expanded = false
            popup.onOpened: if (root.dropdown) root.dropdown.expanded = true

            TextField {
                id: filter
                objectName: root.objectName + "Filter"
                visible: root.autocomplete !== null
                x: 0
                width: combo.width - combo.indicator.width - 8
                height: combo.height
                leftPadding: combo.leftPadding
                verticalAlignment: TextInput.AlignVCenter
                text: root.autocomplete ? root.autocomplete.searchInputField.text : ""
                readonly property color fill: root.autocomplete ? root.autocomplete.inputFieldImage.color : "transparent"
                background: Rectangle { color: filter.fill }
                // Transparent, it lets the list's own text show through.
                color: filter.fill.a > 0 ? Theme.text : "transparent"
                onTextEdited: if (root.autocomplete) root.autocomplete.searchInputField.setText(text)
                onAccepted: if (root.autocomplete) root.autocomplete.searchInputField.endEdit()
                // The list would take the key's release as a choice and close again.
                Keys.onReleased: (event) => { event.accepted = event.key === Qt.Key_Return || event.key === Qt.Key_Enter }
                onActiveFocusChanged: if (!activeFocus && root.autocomplete && !combo.popup.visible) root.autocomplete.OnInputFocusLost()
            }
            KeyboardField {
                input: filter
                field: root.autocomplete ? root.autocomplete.searchInputField : null
            }
        }
        IconButton {
            objectName: root.objectName + "Search"
            visible: root.searchable
            enabled: combo.enabled && combo.count > 0
            source: "../images/search.svg"
            onClicked: Hub.searchController.StartSearch(root.dropdown)
        }
    }
    Timer {
        id: resync
        interval: 0
        onTriggered: combo.currentIndex = root.dropdown ? root.dropdown.value : -1
    }
    Connections {
        target: root.dropdown
        function onValueChangedSignal() { root.sync() }
        function onExpandedChanged() {
            if (root.dropdown.expanded && !combo.popup.visible)
                combo.popup.open()
            else if (!root.dropdown.expanded && combo.popup.visible)
                combo.popup.close()
        }
    }

    // The index is set from the view-model rather than bound: a ComboBox resets its own
    // index when its model changes, possibly after the view-model has told its value.
    function sync() {
        combo.currentIndex = root.dropdown ? root.dropdown.value : -1
        resync.restart()
    }
}
