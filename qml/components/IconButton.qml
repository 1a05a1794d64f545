import QtQuick
import Quellix
import QtQuick.Controls

ToolButton {
    id: button
    property url source
    implicitWidth: 48
    implicitHeight: 48
    contentItem: Image {
        source: button.source
        sourceSize.width: 26; sourceSize.height: 26
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
    }
}
