import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// A captioned choice list bound to a ui::Dropdown view-model (`dropdown`): its options,
// its selected index (−1 shows nothing) and whether it can be used; picking an option
// hands the index back, which fires the view-model's change listeners.
ColumnLayout {
    id: root
    property var dropdown
    property alias label: caption.text
    readonly property alias combo: combo
    spacing: 4

    Label {
        id: caption
        visible: text !== ""
        color: Theme.muted
        font.pixelSize: 13
    }
    ComboBox {
        id: combo
        objectName: root.objectName + "Combo"
        Layout.fillWidth: true
        model: root.dropdown ? root.dropdown.options : []
        enabled: root.dropdown ? root.dropdown.interactable : true
        onActivated: (index) => { if (root.dropdown) root.dropdown.setValue(index) }
        onModelChanged: root.sync()
        Component.onCompleted: root.sync()
    }
    // The open list is the view-model's `expanded`, so the back key can close it.
    Connections {
        target: combo.popup
        function onOpened() { if (root.dropdown) root.dropdown.expanded = true }
        function onClosed() { if (root.dropdown) root.dropdown.expanded = false }
    }
    Connections {
        target: root.dropdown
        function onValueChangedSignal() { root.sync() }
        function onExpandedChanged() { if (root.dropdown && !root.dropdown.expanded) combo.popup.close() }
    }

    // The index is set from the view-model rather than bound: a ComboBox resets its own
    // index when its model changes, possibly after the view-model has told its value.
    function sync() {
        combo.currentIndex = root.dropdown ? root.dropdown.value : -1
        Qt.callLater(() => { combo.currentIndex = root.dropdown ? root.dropdown.value : -1 })
    }
}
