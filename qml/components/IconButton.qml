import QtQuick
import Quellix
import QtQuick.Controls

ToolButton {
    id: button
    property url source
    // What a screen reader says: the picture alone says nothing.
    property string accessibleName
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.description: button.enabled ? "" : qsTr("Unavailable")
    Accessible.focusable: true
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Keys.onReturnPressed: if (button.enabled) button.clicked()
    Keys.onEnterPressed: if (button.enabled) button.clicked()
    implicitWidth: 48
    implicitHeight: 48
    contentItem: Image {
        source: button.source
        sourceSize.width: 26; sourceSize.height: 26
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        Accessible.ignored: true
    }
}
