import QtQuick
import Quellix
import QtQuick.Controls

// A feature page that is not built yet: its title and a note.
Item {

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 12
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Hub.PageManager.currentPage ? Hub.PageManager.currentPage.HeaderText : ""
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("This part of the app is on its way.")
            color: Theme.muted
        }
    }
}
