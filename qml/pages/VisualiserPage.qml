import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// The visualiser's start: paint a photo of your own wall, or one of the prepared rooms.
Item {
    id: root
    readonly property var painter: Hub.WallPainter

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/tile-visualiser.svg"
            sourceSize.width: 96
            sourceSize.height: 96
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Take a photo of your wall or choose one from your gallery, pick a Tovira shade and paint it with your finger.")
            font.pixelSize: Math.round(16 * Theme.textScale)
            color: Theme.text
        }
        AppButton {
            objectName: "takePhotoButton"
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Take a Photo")
            onClicked: root.painter.TakePicture()
        }
        AppButton {
            objectName: "galleryButton"
            Layout.fillWidth: true
            text: qsTr("Choose from Gallery")
            onClicked: root.painter.SelectPhotoAndShowColorSpace()
        }
        AppButton {
            objectName: "presetRoomsButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Try a Preset Room")
            onClicked: Hub.PageManager.ShowPage("PresetRooms", true)
        }
    }
}
