import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quellix

// The gallery as a phone shows it: the newest photos first in a grid of thumbnails, decoded
// small and off the UI thread; a tap takes one, "Browse…" looks in any other folder.
Rectangle {
    id: root
    objectName: "photoPicker"
    color: Theme.surface
    readonly property PhotoPicker picker: Hub.PhotoPicker

    // Nothing under the picker takes a touch while it is up.
    MouseArea {
        anchors.fill: parent
        preventStealing: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.headerHeight
            color: Theme.brand
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                spacing: 4
                ToolButton {
                    objectName: "photoPickerCancel"
                    text: "✕"
                    font.pixelSize: Theme.title
                    Material.foreground: "white"
                    onClicked: root.picker.Cancel()
                }
                Label {
                    Layout.fillWidth: true
                    text: root.picker.title
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: Theme.title
                    font.weight: Font.DemiBold
                }
                ToolButton {
                    objectName: "photoPickerBrowse"
                    text: qsTr("Browse…")
                    font.pixelSize: Theme.body
                    Material.foreground: "white"
                    onClicked: root.picker.Browse()
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: 10
            text: root.picker.folder
            elide: Text.ElideMiddle
            color: Theme.muted
            font.pixelSize: Theme.caption
        }

        GridView {
            id: grid
            objectName: "photoPickerGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            cellWidth: Math.floor(width / 3)
            cellHeight: cellWidth
            // A few rows above and below are decoded ahead, so a fling finds them ready.
            cacheBuffer: cellHeight * 3
            model: root.picker.photos
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Item {
                id: cell
                required property string modelData
                required property int index
                objectName: "photoPickerCell" + index
                // The grid's cell: a third of its width, square.
                width: Math.floor(GridView.view.width / 3)
                height: width

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 1
                    color: Theme.brandLight
                    Image {
                        objectName: "photoPickerThumb" + cell.index
                        anchors.fill: parent
                        source: cell.modelData
                        asynchronous: true
                        autoTransform: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: Hub.PhotoPicker.thumbnailSide
                        sourceSize.height: Hub.PhotoPicker.thumbnailSide
                        clip: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: Hub.PhotoPicker.Choose(cell.index)
                }
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: root.picker.scanning
        visible: running
    }
    Label {
        objectName: "photoPickerEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pageMargin
        visible: !root.picker.scanning && grid.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("No photos were found here.\nUse “Browse…” to look in another folder.")
        color: Theme.muted
        font.pixelSize: Theme.body
    }
}
