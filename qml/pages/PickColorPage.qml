import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Picking a colour: the photo keeps its proportions; a tap on it shows the five closest
// shades by ΔE00 beside "Your colour", each with its ΔE00 and band. A shade's swatch opens
// its card.
Rectangle {
    id: root
    readonly property var picker: Hub.ColorPickerManager
    color: "#10181F"

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true

            Image {
                id: photo
                objectName: "pickPhoto"
                anchors.fill: parent
                anchors.margins: 8
                fillMode: Image.PreserveAspectFit
                source: root.picker.planeRenderer.pictureUrl
                cache: false
                smooth: true
                // Where the picture is drawn inside the item.
                readonly property real drawnLeft: (width - paintedWidth) / 2
                readonly property real drawnTop: (height - paintedHeight) / 2

                MouseArea {
                    objectName: "pickArea"
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Photo: tap a spot to find its closest shades")
                    x: photo.drawnLeft
                    y: photo.drawnTop
                    width: photo.paintedWidth
                    height: photo.paintedHeight
                    onPressed: mouse => {
                        marker.x = mouse.x - marker.width / 2
                        marker.y = mouse.y - marker.height / 2
                        // Texture coordinates from the picture's lower-left corner.
                        root.picker.PickAt(mouse.x / width, 1 - mouse.y / height)
                    }
                    Rectangle {
                        id: marker
                        objectName: "pickMarker"
                        width: 28
                        height: 28
                        radius: 14
                        visible: root.picker.pickedColor.visible
                        color: root.picker.pickedColor.color
                        border.color: "white"
                        border.width: 3
                    }
                }
            }
            Label {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                anchors.horizontalCenter: parent.horizontalCenter
                visible: strip.count === 0
                text: qsTr("Tap the photo to find its closest shades")
                color: "white"
                background: Rectangle { color: "#99000000"; radius: 6 }
                padding: 8
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: panel.implicitHeight + 20
            color: Theme.surface

            ColumnLayout {
                id: panel
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: strip.count > 0 ? qsTr("Closest shades") : qsTr("Closest shades appear here")
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    Switch {
                        objectName: "pickSample"
                        text: root.picker.sampleAverage.text
                        checked: root.picker.sampleAverage.isOn
                        onToggled: root.picker.sampleAverage.setIsOn(checked)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 132
                    spacing: 6
                    Rectangle {
                        objectName: "pickYourColour"
                        visible: strip.count > 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: 1
                        radius: 8
                        color: Theme.brandLight
                        border.color: Theme.brand
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 5
                            spacing: 2
                            Rectangle {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 48
                                radius: 5
                                color: root.picker.pickedColor.color
                                border.color: "#22000000"
                            }
                            Label {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Your colour")
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: Theme.brand
                                wrapMode: Text.WordWrap
                            }
                            Item { Layout.fillHeight: true }
                        }
                    }
                    Repeater {
                        id: strip
                        model: root.picker.basePanelForColors
                        delegate: Rectangle {
                            id: card
                            required property var item
                            required property int index
                            objectName: "pickSwatch" + index
                            // Read as the shade, how close it is and the band's words; pressed, it opens the card.
                            Accessible.role: Accessible.Button
                            Accessible.name: [Hub.accessibility.shadeName(card.item.Lable.text, card.item.swatch.color),
                                              card.item.deltaText.text, card.item.bandText.text].filter(t => t !== "").join(", ")
                            Accessible.focusable: true
                            Accessible.onPressAction: card.item.button.click()
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredWidth: 1
                            radius: 8
                            color: tap.pressed ? "#E1EEF7" : "white"
                            border.color: "#D6E6F2"
                            ColumnLayout {
                                anchors.fill: parent
                                anchors.margins: 5
                                spacing: 2
                                Rectangle {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 48
                                    radius: 5
                                    color: card.item.swatch.color
                                    border.color: "#22000000"
                                }
                                Label {
                                    objectName: "pickSwatchCode" + card.index
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    text: card.item.Lable.text
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: Theme.text
                                    elide: Text.ElideRight
                                }
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    visible: card.item.nameText.text !== card.item.Lable.text
                                    text: card.item.nameText.text
                                    font.pixelSize: 10
                                    color: Theme.muted
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "pickSwatchDelta" + card.index
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    text: card.item.deltaText.text
                                    font.pixelSize: 11
                                    color: Theme.brand
                                }
                                Label {
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignTop
                                    wrapMode: Text.WordWrap
                                    text: card.item.bandText.text
                                    font.pixelSize: 10
                                    color: Theme.muted
                                }
                            }
                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                onClicked: card.item.button.click()
                            }
                        }
                    }
                    Item {
                        visible: strip.count === 0
                        Layout.fillWidth: true
                    }
                }
                Label {
                    objectName: "pickWarning"
                    Layout.fillWidth: true
                    visible: root.picker.sampleWarning.visible
                    text: root.picker.sampleWarning.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: "#9A5B00"
                }
                Label {
                    objectName: "pickNoCatalogue"
                    Layout.fillWidth: true
                    visible: root.picker.noCatalogue.visible
                    text: root.picker.noCatalogue.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: Theme.muted
                }
                AppButton {
                    objectName: "pickNewPhoto"
                    Layout.fillWidth: true
                    flat: true
                    text: qsTr("Use another photo")
                    onClicked: Hub.PageManager.OnBackButtonPressed()
                }
            }
        }
    }
}
