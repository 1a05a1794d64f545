import QtQuick
import Quellix
import QtQuick.Controls

// One toggle of the calculator's type choice, dressed by its modifier's two images:
// the background colour and the colour of its label.
Rectangle {
    id: root
    property BaseToggleModifier modifier
    // Grows with its label, which wraps at larger text.
    implicitHeight: Math.max(Theme.minimumTarget, toggleLabel.contentHeight + 12)
    radius: 8
    color: modifier ? modifier.toggleBackground.color : "white"
    border.width: 1
    border.color: Theme.brand
    implicitWidth: Theme.minimumTarget
    activeFocusOnTab: true
    readonly property bool isOn: root.modifier ? root.modifier.toggle.isOn : false
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.modifier ? root.modifier.toggle.text : ""
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.focusable: true
    Accessible.onPressAction: if (root.modifier) root.modifier.toggle.setIsOn(true)
    Accessible.onToggleAction: if (root.modifier) root.modifier.toggle.setIsOn(true)
    Keys.onSpacePressed: if (root.modifier) root.modifier.toggle.setIsOn(true)
    Keys.onReturnPressed: if (root.modifier) root.modifier.toggle.setIsOn(true)

    Label {
        id: toggleLabel
        // Its own height is its wrapped text's, which the box grows to hold.
        x: 6
        width: parent.width - 22
        anchors.verticalCenter: parent.verticalCenter
        text: root.modifier ? root.modifier.toggle.text : ""
        color: root.modifier ? root.modifier.toggleImage.color : Theme.brand
        font.pixelSize: Theme.label
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    // Colour is not the only sign of the choice: the chosen one carries a check mark.
    Label {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        visible: root.isOn
        text: "✓"
        color: root.modifier ? root.modifier.toggleImage.color : Theme.brand
        font.pixelSize: Theme.caption
        font.weight: Font.Bold
        Accessible.ignored: true
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (root.modifier) root.modifier.toggle.setIsOn(true)
    }
}
