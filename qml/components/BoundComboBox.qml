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
    readonly property alias combo: combo
    spacing: 4

    Label {
        id: caption
        visible: text !== ""
        color: Theme.muted
        font.pixelSize: Theme.caption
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
    Timer {
        id: resync
        interval: 0
        onTriggered: combo.currentIndex = root.dropdown ? root.dropdown.value : -1
    }
    Connections {
        target: root.dropdown
        function onValueChangedSignal() { root.sync() }
    }

    // The index is set from the view-model rather than bound: a ComboBox resets its own
    // index when its model changes, possibly after the view-model has told its value.
    function sync() {
        combo.currentIndex = root.dropdown ? root.dropdown.value : -1
        resync.restart()
    }
}
