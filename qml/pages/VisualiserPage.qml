import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// Paint Your Wall: the photo to paint comes from the camera or the gallery, and a finished
// picture goes to the gallery album.
Item {
    id: root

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
                source: Hub.PhotoSourceController.photo.pictureUrl
                visible: Hub.PhotoSourceController.photo.hasPicture
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 48
                spacing: 8
                visible: !Hub.PhotoSourceController.photo.hasPicture
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: "../images/tile-visualiser.svg"
                    sourceSize.width: 72; sourceSize.height: 72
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
                onClicked: Hub.PhotoSourceController.TakePhoto()
            }
            AppButton {
                objectName: "galleryButton"
                Layout.fillWidth: true
                text: "From Gallery"
                onClicked: Hub.PhotoSourceController.ChooseFromGallery()
            }
        }
        AppButton {
            objectName: "savePhotoButton"
            Layout.fillWidth: true
            text: "Save to Gallery"
            flat: true
            enabled: Hub.PhotoSourceController.photo.hasPicture
            onClicked: Hub.PhotoSourceController.SaveToGallery()
        }
    }
}
