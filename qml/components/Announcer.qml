import QtQuick
import Quellix

// Says a short line to the screen reader without moving its place: an alert that shows for a
// moment (a reader speaks an alert as it appears). Invisible to the eye.
Text {
    id: root
    objectName: "announcer"
    width: 1
    height: 1
    color: "transparent"
    visible: false
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    function say(line) {
        root.visible = false
        root.text = line
        root.visible = line !== ""
        hide.restart()
    }
    Timer {
        id: hide
        interval: 4000
        onTriggered: root.visible = false
    }
}
