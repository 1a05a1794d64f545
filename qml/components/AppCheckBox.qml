import QtQuick
import QtQuick.Controls
import Quellix

// The app's check box: a screen reader's toggle changes it as a tap does, with `toggled`,
// so the page saves the new state (Qt 6.4's own action flips it without telling).
CheckBox {
    id: control
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, Theme.minimumTarget)
    Accessible.name: text
    Accessible.description: enabled ? "" : qsTr("Unavailable")
    Accessible.onToggleAction: control.flip()
    Accessible.onPressAction: control.flip()
    function flip() {
        if (!control.enabled)
            return
        control.toggle()
        control.toggled()
    }
}
