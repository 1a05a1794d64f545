import QtQuick
import QtQuick.Templates as T
import Quellix

// The app's button: brand-filled when highlighted, outlined otherwise, text-only when flat.
// Draws its own background so it looks the same on every renderer. It is the bare button
// with the style's button spacing (insets, padding), not the style's button, whose ripple and
// shadow parts none of it shows would load with the first page.
T.Button {
    id: control
    implicitWidth: Math.max(Theme.minimumTarget, implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    // A caption too long for the button takes a second line rather than being cut short.
    property bool wrapCaption: false
    implicitHeight: wrapCaption ? Math.max(48, implicitContentHeight + topPadding + bottomPadding + topInset + bottomInset) : 48
    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: padding - 4
    spacing: 6
    font.pixelSize: Theme.body
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    // What a screen reader says; the caption unless a page names the button better.
    property string accessibleName: text
    // The caption's colour when not highlighted: a page on a tinted ground can ask for a darker one.
    property color textColor: Theme.brand
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: control.accessibleName
    Accessible.description: control.enabled ? "" : qsTr("Unavailable")
    Accessible.focusable: true
    // The stock press action of Qt 6.4 answers but does not click.
    Accessible.onPressAction: if (control.enabled) control.clicked()
    Keys.onReturnPressed: if (control.enabled) control.clicked()
    Keys.onEnterPressed: if (control.enabled) control.clicked()

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.disabledText : control.highlighted ? "white" : control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: control.wrapCaption ? Text.Wrap : Text.NoWrap
        maximumLineCount: 2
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
        // The keyboard's place.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.focusRing
            visible: control.visualFocus
        }
    }
}
