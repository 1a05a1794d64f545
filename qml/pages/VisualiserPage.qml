import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// Paint Your Wall: the photo to paint comes from the camera or the gallery, and a finished
// picture goes to the gallery album.
Item {
    id: root
    property var page
    readonly property var source: hub.PhotoSourceController

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: Theme.radius
            color: "#E8EEF3"
            clip: true

            Image {
                objectName: "visualiserPhoto"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                source: root.source.photo.pictureUrl
                visible: root.source.photo.hasPicture
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                visible: !root.source.photo.hasPicture
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "../images/tile-visualiser.svg"
                    sourceSize: Qt.size(72, 72)
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: "Take a photo of your wall or choose one from your gallery."
                    color: Theme.muted
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppButton {
                objectName: "takePhotoButton"
                Layout.fillWidth: true
                text: "Take a Photo"
                highlighted: true
                onClicked: root.source.TakePhoto()
            }
            AppButton {
                objectName: "galleryButton"
                Layout.fillWidth: true
                text: "From Gallery"
                onClicked: root.source.ChooseFromGallery()
            }
        }
        AppButton {
            objectName: "savePhotoButton"
            Layout.fillWidth: true
            text: "Save to Gallery"
            flat: true
            enabled: root.source.photo.hasPicture
            onClicked: root.source.SaveToGallery()
        }
    }
}
