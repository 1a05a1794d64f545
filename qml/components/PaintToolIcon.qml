import QtQuick
import QtQuick.Controls
import Quellix

// A tool button of the painter, clickable while its tool can act.
AppButton {
    id: control
    property var tool
    implicitHeight: Theme.minimumTarget
    padding: 6
    font.pixelSize: Theme.caption
    implicitWidth: Math.max(Theme.minimumTarget, implicitContentWidth + leftPadding + rightPadding)
    enabled: tool ? tool.button.interactable : false
    onClicked: tool.button.click()
}
