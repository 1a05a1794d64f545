import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// One prepared room, full width: tap a surface to give it the selected shade. Pinch to zoom, drag
// to pan. The legend has its own fixed area under the picture, so the picture never moves as
// entries appear; the room chooser and the tools are hidden while the screenshot is taken.
Item {
    id: root
    readonly property var presets: Hub.PresetPaintingController
    readonly property var picture: presets.currentPicture
    readonly property real aspect: picture ? picture.aspect : 0.75
    readonly property int legendRows: Math.ceil(root.presets.LegendButtons.count / 2)

    Rectangle { anchors.fill: parent; color: "#F3F0EA" }

    // The picture fills the width unless the rest of the page would not fit under it.
    Item {
        id: viewport
        objectName: "presetViewport"
        readonly property real room: root.height - legend.height - chooser.height - controls.height
        height: Math.min(root.width / root.aspect, room)
        width: height * root.aspect
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true

        Repeater {
            model: root.presets.presetImageRoot
            delegate: Item {
                id: pictureItem
                required property var item
                readonly property var zoom: item.pinchScroll
                objectName: "presetPicture"
                anchors.fill: parent
                onWidthChanged: zoom.viewportWidth = width
                onHeightChanged: zoom.viewportHeight = height
                Component.onCompleted: {
                    zoom.viewportWidth = width
                    zoom.viewportHeight = height
                }

                Image {
                    objectName: "presetRoomImage"
                    x: -pictureItem.zoom.contentX
                    y: -pictureItem.zoom.contentY
                    width: pictureItem.width * pictureItem.zoom.zoom
                    height: pictureItem.height * pictureItem.zoom.zoom
                    source: pictureItem.item.picture.pictureUrl
                    cache: false
                    smooth: true
                    mipmap: true
                }

                PinchArea {
                    anchors.fill: parent
                    property real last: 1
                    onPinchStarted: last = 1
                    onPinchUpdated: (pinch) => {
                        pictureItem.zoom.Pinch(pinch.scale / last, pinch.center.x, pinch.center.y)
                        last = pinch.scale
                    }
                    onPinchFinished: pictureItem.zoom.PinchEnded()

                    // A tap paints; a drag pans the zoomed picture.
                    MouseArea {
                        id: tapArea
                        objectName: "presetTapArea"
                        anchors.fill: parent
                        property point last
                        property real travelled
                        onPressed: (m) => { last = Qt.point(m.x, m.y); travelled = 0 }
                        onPositionChanged: (m) => {
                            travelled += Math.abs(m.x - last.x) + Math.abs(m.y - last.y)
                            if (pictureItem.zoom.zoom > 1)
                                pictureItem.zoom.Pan(m.x - last.x, m.y - last.y)
                            last = Qt.point(m.x, m.y)
                        }
                        onReleased: (m) => {
                            pictureItem.zoom.KeepLimit()
                            if (travelled > 10)
                                return
                            const z = pictureItem.zoom
                            pictureItem.item.TapAt((m.x + z.contentX) / (width * z.zoom),
                                                   (m.y + z.contentY) / (height * z.zoom))
                        }
                        onWheel: (w) => pictureItem.zoom.Pinch(w.angleDelta.y > 0 ? 1.1 : 1 / 1.1, w.x, w.y)
                    }
                }
            }
        }
    }

    // The legend: two columns, as many rows as there are legend buttons, always this tall.
    Item {
        id: legend
        objectName: "presetLegend"
        anchors.top: viewport.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.legendRows * 28 + 16
        Label {
            anchors.centerIn: parent
            visible: legendGrid.implicitHeight <= 0
            text: root.presets.controls.visible ? qsTr("Pick a shade, then tap a wall to paint it") : ""
            color: Theme.muted
            font.pixelSize: Theme.caption
        }
        Grid {
            id: legendGrid
            anchors.fill: parent
            anchors.margins: 8
            columns: 2
            rowSpacing: 4
            columnSpacing: 8
            Repeater {
                id: legendButtons
                model: root.presets.LegendButtons
                delegate: Rectangle {
                    id: legendButton
                    required property var item
                    required property int index
                    objectName: "presetLegendButton" + index
                    visible: item.root.visible
                    width: (parent.width - 8) / 2
                    height: 24
                    radius: 6
                    color: "white"
                    border.color: "#DDD6CB"
                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 18
                            height: 18
                            radius: 4
                            color: legendButton.item.image.color
                            border.color: "#33000000"
                        }
                        Label {
                            objectName: "presetLegendLabel" + legendButton.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: legendButton.width - 32
                            elide: Text.ElideRight
                            text: legendButton.item.label.text
                            font.pixelSize: Theme.overline
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }

    // The room chooser.
    ListView {
        id: chooser
        objectName: "presetRoomChooser"
        anchors.top: legend.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 66
        visible: root.presets.controls.visible
        orientation: ListView.Horizontal
        spacing: 6
        leftMargin: 8
        rightMargin: 8
        model: root.presets.rooms
        delegate: Item {
            id: thumb
            required property var item
            required property int index
            objectName: "presetChooserRoom" + index
            width: 45
            height: 60
            y: 3
            Image {
                anchors.fill: parent
                source: thumb.item.baseSource
                sourceSize.width: 90
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 3
                border.width: thumb.index === Hub.PresetPaintingController.currentRoom ? 3 : 1
                border.color: thumb.index === Hub.PresetPaintingController.currentRoom ? Theme.brand : "#55000000"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Hub.PresetPaintingController.PreparePresetImage(thumb.index)
            }
        }
    }

    Rectangle {
        id: controls
        objectName: "presetControls"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        visible: root.presets.controls.visible
        color: Theme.surface
        RowLayout {
            anchors.fill: parent
            anchors.margins: 6
            spacing: 4
            AppButton {
                objectName: "presetColoursButton"
                Layout.fillWidth: true
                text: qsTr("Colours")
                icon.source: "../images/palette.svg"
                onClicked: Hub.ToggleColorMenu()
            }
            ToolButton {
                objectName: "presetUndoButton"
                //: Short: it shares the bar with four other buttons.
                text: qsTr("Undo")
                enabled: root.picture ? root.picture.canUndo : false
                onClicked: root.picture.Undo()
            }
            ToolButton {
                objectName: "presetRedoButton"
                //: Short: it shares the bar with four other buttons.
                text: qsTr("Redo")
                enabled: root.picture ? root.picture.canRedo : false
                onClicked: root.picture.Redo()
            }
            ToolButton {
                objectName: "presetResetButton"
                //: Short: it shares the bar with four other buttons.
                text: qsTr("Reset room")
                enabled: root.picture ? root.picture.anyPainted : false
                onClicked: root.picture.ResetRoom()
            }
            AppButton {
                objectName: "presetSaveButton"
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Save")
                onClicked: root.presets.TakeScreenshotAndSave()
            }
        }
    }
}
