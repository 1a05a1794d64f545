import QtQuick
import Quellix
import QtQuick.Controls

// One entry of the outlet legend: the kind's icon and its name.
Row {
    property alias source: icon.source
    property alias text: label.text
    spacing: 6
    Image {
        id: icon
        sourceSize.width: 20; sourceSize.height: 20
        Accessible.ignored: true
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: label
        color: Theme.muted
        font.pixelSize: Theme.caption
        anchors.verticalCenter: parent.verticalCenter
    }
}
