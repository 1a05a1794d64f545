import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// One prepared room: tap a surface to give it the selected shade; each painted surface shows a
// legend button with the shade's colour and code.
Item {
    id: root
    readonly property var presets: Hub.PresetPaintingController

    Rectangle { anchors.fill: parent; color: "#20262C" }

    // The room, centred in the space above the legend.
    Item {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: legend.top
    Repeater {
        model: root.presets.presetImageRoot
        delegate: Item {
            id: picture
            required property var item
            objectName: "presetPicture"
            width: parent ? parent.width : 0
            height: width * 0.75
            y: parent ? Math.max(0, (parent.height - height) / 2) : 0
            Image {
                anchors.fill: parent
                source: picture.item.baseSource
            }
            Repeater {
                model: picture.item.surfaces
                delegate: Image {
                    required property var item
                    required property int index
                    objectName: "presetSurface" + index
                    anchors.fill: parent
                    source: item.surfaceImage.pictureUrl
                    cache: false
                }
            }
            MouseArea {
                objectName: "presetTapArea"
                anchors.fill: parent
                onClicked: (m) => picture.item.TapAt(m.x / width, m.y / height)
            }
        }
    }
    }

    // The legend buttons of the painted surfaces.
    Flow {
        id: legend
        objectName: "presetLegend"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.visible ? controls.top : parent.bottom
        anchors.margins: 10
        spacing: 8
        Repeater {
            model: root.presets.LegendButtons
            delegate: Rectangle {
                id: legendButton
                required property var item
                required property int index
                objectName: "presetLegendButton" + index
                visible: item.root.visible
                width: row.implicitWidth + 16
                height: 40
                radius: 8
                color: "white"
                Row {
                    id: row
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        width: 26
                        height: 26
                        radius: 5
                        color: legendButton.item.image.color
                        border.color: "#33000000"
                    }
                    Label {
                        objectName: "presetLegendLabel" + legendButton.index
                        anchors.verticalCenter: parent.verticalCenter
                        text: legendButton.item.label.text
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
        }
    }

    Rectangle {
        id: controls
        objectName: "presetControls"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        visible: root.presets.controls.visible
        color: Theme.surface
        RowLayout {
            anchors.fill: parent
            anchors.margins: 8
            spacing: 8
            Switch {
                objectName: "presetPaintSwitch"
                text: qsTr("Paint")
                checked: Hub.ColorManager.canPaint
                onToggled: root.presets.ChangePresetImagePaintingStatus(checked)
            }
            AppButton {
                objectName: "presetColoursButton"
                Layout.fillWidth: true
                text: qsTr("Colours")
                icon.source: "../images/palette.svg"
                onClicked: Hub.ToggleColorMenu()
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
