import QtQuick
import QtQuick.Controls
import Quellix

// The app's button: brand-filled when highlighted, outlined otherwise, text-only when flat.
// Draws its own background so it looks the same on every renderer.
Button {
    id: control
    implicitHeight: 48
    font.pixelSize: Theme.body
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? "#9AA5B1" : control.highlighted ? "white" : Theme.brand
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 8
        color: control.flat ? (control.down ? "#1A0478B9" : "transparent")
                            : control.highlighted ? (control.down ? Theme.brandDark : Theme.brand)
                                                  : (control.down ? "#E1EEF7" : "white")
        border.width: control.flat || control.highlighted ? 0 : 1
        border.color: Theme.brand
        opacity: control.enabled ? 1 : 0.5
    }
}
