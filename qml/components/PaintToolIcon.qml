import QtQuick
import QtQuick.Controls
import Quellix

// A tool button of the painter, clickable while its tool can act.
AppButton {
    id: control
    property var tool
    implicitHeight: 40
    padding: 6
    font.pixelSize: 13
    enabled: tool ? tool.button.interactable : false
    onClicked: tool.button.click()
}
