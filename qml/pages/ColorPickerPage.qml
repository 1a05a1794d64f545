import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The colour picker's start: a photo from the camera or the gallery.
Item {
    id: root
    readonly property var picker: Hub.ColorPickerManager

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 16

        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "../images/tile-picker.svg"
            sourceSize.width: 96; sourceSize.height: 96
            // The words under it say what the page is for.
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Take a photo or choose one, then tap any spot to see the five closest Tovira shades.")
            font.pixelSize: 16
            color: Theme.text
        }
        AppButton {
            objectName: "pickerTakePhoto"
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Take a Photo")
            onClicked: root.picker.TakePicture()
        }
        AppButton {
            objectName: "pickerGallery"
            Layout.fillWidth: true
            text: qsTr("Choose from Gallery")
            onClicked: root.picker.SelectPhotoAndShow()
        }
    }
}
