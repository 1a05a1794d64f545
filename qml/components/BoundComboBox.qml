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
        // The list says it as its name.
        Accessible.ignored: true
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
            Accessible.role: Accessible.ComboBox
            Accessible.name: caption.text !== "" ? caption.text : root.objectName
            Accessible.description: combo.currentIndex >= 0 ? combo.displayText : qsTr("Nothing chosen")
            Accessible.onPressAction: combo.popup.visible ? combo.popup.close() : combo.popup.open()
            onModelChanged: root.sync()
            Component.onCompleted: root.sync()
            delegate: ItemDelegate {
                required property int index
                required property var modelData
                ForceUpdateChildWidth {}
                text: modelData
                highlighted: ListView.isCurrentItem
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData
                Accessible.onPressAction: { combo.currentIndex = index; combo.activated(index); combo.popup.close() } // qmllint disable unqualified
                // Entries the typed text does not match are left out of the open list (the
                // filter is the enclosing list's; Qt 6.4 can't declare that bound access).
                visible: !root.autocomplete || root.autocomplete.shownItems[index] !== false // qmllint disable unqualified
                height: visible ? implicitHeight : 0
            }
            // The open list is a card of its own under the field (over it when there is more room
            // there), clear of the app's keyboard; the rows scroll inside it.
            popup: Popup {
                objectName: root.objectName + "List"
                readonly property real wanted: contentItem.implicitHeight + topPadding + bottomPadding
                readonly property bool above: wanted > root.spaceBelow && root.spaceAbove > root.spaceBelow
                y: above ? -height - 4 : combo.height + 4
                width: combo.width
                height: Math.max(0, Math.min(wanted, above ? root.spaceAbove : root.spaceBelow))
                padding: 0
                topPadding: 4
                bottomPadding: 4
                onAboutToShow: root.placeList()
                onOpened: if (root.dropdown) root.dropdown.expanded = true
                onClosed: if (root.dropdown) root.dropdown.expanded = false

                contentItem: ListView {
                    objectName: root.objectName + "Rows"
                    clip: true
                    implicitHeight: contentHeight
                    // Qt 6.4 declares no QML type for the list's delegate model.
                    model: combo.popup.visible ? combo.delegateModel : null // qmllint disable type
                    currentIndex: combo.highlightedIndex
                    highlightMoveDuration: 0
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}
                }
                // Elevation drawn as plain shapes, so it shows with every scene graph backend.
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        anchors.topMargin: -1
                        radius: 7
                        color: "#14000000"
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -1
                        anchors.topMargin: 0
                        anchors.bottomMargin: -2
                        radius: 5
                        color: "#29000000"
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        color: Theme.surface
                        border.color: Theme.line
                    }
                }
            }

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
                // Transparent, it lets the list's own text show through, caret and all.
                color: filter.fill.a > 0 ? Theme.text : "transparent"
                cursorDelegate: Rectangle {
                    width: 2
                    color: Theme.brand
                    // The field's id from inside its caret component (Qt 6.4 can't declare that access).
                    visible: filter.cursorVisible && filter.fill.a > 0 // qmllint disable unqualified
                }
                onTextEdited: if (root.autocomplete) root.autocomplete.searchInputField.setText(text)
                Accessible.name: qsTr("Filter %1").arg(caption.text)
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
            accessibleName: qsTr("Search %1").arg(root.label !== "" ? root.label : qsTr("the list"))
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

    // Room for the open list between the field and the keyboard (or the window's bottom), and
    // between the header and the field.
    property real spaceBelow: 0
    property real spaceAbove: 0
    // The part of the window the app's keyboard covers now.
    readonly property real keyboardCover: Hub.TextKeyboard.enabled
        ? Math.max(0, Hub.TextKeyboard.panel.height + Hub.TextKeyboard.panel.anchoredY) : 0
    onKeyboardCoverChanged: if (combo.popup.visible) placeList()
    // The page panel lifted over the keyboard moves the field.
    readonly property var lift: Hub.KeyboardManager.adjuster
    Connections {
        target: root.lift ? root.lift.panel : null
        function onAnchoredYChanged() { if (combo.popup.visible) root.placeList() }
    }

    // Measures the room around the field for the open list: below it down to the keyboard, above
    // it up to the header.
    function placeList() {
        const window = combo.Window.window
        if (!window)
            return
        const top = combo.mapToItem(null, 0, 0).y
        root.spaceBelow = Math.max(0, window.height - root.keyboardCover - 8 - (top + combo.height + 4))
        root.spaceAbove = Math.max(0, top - 4 - Theme.headerHeight - 8)
    }

    // The index is set from the view-model rather than bound: a ComboBox resets its own
    // index when its model changes, possibly after the view-model has told its value.
    function sync() {
        combo.currentIndex = root.dropdown ? root.dropdown.value : -1
        resync.restart()
    }
}
