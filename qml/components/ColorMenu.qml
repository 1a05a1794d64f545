import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The colour menu slides up from below; y follows its view-model (canvas units, y up).
Rectangle {
    id: root
    property real unit: 1
    objectName: "colorMenu"
    y: -Hub.colorBankMenu.anchoredY * unit
    visible: Hub.colorBankMenu.visible && y < parent.height
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.headerHeight
            color: Theme.brand
            Label {
                anchors.centerIn: parent
                text: "Colour Bank"
                color: "white"
                font.pixelSize: Theme.title
                font.weight: Font.DemiBold
            }
            IconButton {
                objectName: "colorMenuClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "../images/back.svg"
                rotation: -90
                onClicked: Hub.ToggleColorMenu()
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: "The shade catalogue opens here."
            color: Theme.muted
        }
    }
}
