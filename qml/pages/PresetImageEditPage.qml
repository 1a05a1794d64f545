pragma ComponentBehavior: Bound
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
    // The saved picture's legend rows: as many as the room's surfaces need (within the buttons).
    readonly property int legendRows: Math.ceil(Math.min(picture ? picture.surfaces.count : 0,
                                                         root.presets.LegendButtons.count) / 2)

    Rectangle { anchors.fill: parent; color: "#F3F0EA" }

    // The picture fills the width unless the rest of the page would not fit under it.
    Item {
        id: viewport
        objectName: "presetViewport"
        readonly property real room: root.height - legend.stripHeight - chooser.height - controls.height
        height: Math.min(root.width / root.aspect, room)
        width: height * root.aspect
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true

        Repeater {
            id: pictures
            model: root.presets.presetImageRoot
            delegate: Item {
                id: pictureItem
                required property var item
                readonly property var zoom: item.pinchScroll
                objectName: "presetPicture"
                anchors.fill: parent
                // Each surface of the room as a reader says it, the painted ones first.
                function describe() {
                    const list = []
                    for (let i = 0; i < surfaces.count; ++i) {
                        const s = surfaces.itemAt(i)
                        if (s)
                            list.push({ surface: qsTranslate("Quellix", s.item.title), code: s.item.shadeCode,
                                        color: s.item.shadeColour })
                    }
                    return Hub.accessibility.describePicture(list)
                }
                onWidthChanged: zoom.viewportWidth = width
                onHeightChanged: zoom.viewportHeight = height
                Component.onCompleted: {
                    zoom.viewportWidth = width
                    zoom.viewportHeight = height
                    root.shownPicture = pictureItem
                }
                Component.onDestruction: if (root.shownPicture === pictureItem) root.shownPicture = null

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
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTranslate("Quellix", pictureItem.item.title)
                    Accessible.description: pictureItem.describe()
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

                // The surfaces as a reader finds them, over their place in the picture: pressing
                // one paints it as a tap on it does.
                Repeater {
                    id: surfaces
                    model: pictureItem.item.surfaces
                    delegate: Item {
                        id: surface
                        required property var item
                        required property int index
                        // Where the zoom view puts the picture.
                        readonly property real zoomed: pictureItem ? pictureItem.zoom.zoom : 1
                        readonly property real originX: pictureItem ? pictureItem.zoom.contentX : 0
                        readonly property real originY: pictureItem ? pictureItem.zoom.contentY : 0
                        readonly property real pictureWidth: pictureItem ? pictureItem.width * zoomed : 0
                        readonly property real pictureHeight: pictureItem ? pictureItem.height * zoomed : 0
                        objectName: "presetSurface" + index
                        // A thin surface (a skirting, a frame) still gets a finger's room around its middle.
                        width: Math.max(item.area.width * pictureWidth, Theme.minimumTarget)
                        height: Math.max(item.area.height * pictureHeight, Theme.minimumTarget)
                        x: (item.area.x + item.area.width / 2) * pictureWidth - originX - width / 2
                        y: (item.area.y + item.area.height / 2) * pictureHeight - originY - height / 2
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: Hub.accessibility.surfaceName(qsTranslate("Quellix", item.title),
                                                                       item.shadeCode, item.shadeColour)
                        Accessible.focusable: true
                        Accessible.onPressAction: surface.item.button.click()
                        Keys.onReturnPressed: surface.item.button.click()
                        Keys.onEnterPressed: surface.item.button.click()
                        Keys.onSpacePressed: surface.item.button.click()
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: 3
                            border.color: Theme.focusRing
                            visible: surface.activeFocus
                        }
                    }
                }
            }
        }
    }

    // The legend under the picture: while painting, one row of entries that scrolls sideways
    // (its height is fixed, so the picture never moves as entries appear); in the saved picture,
    // where the chooser and the tools are hidden, two columns that show every entry.
    Flickable {
        id: legend
        objectName: "presetLegend"
        readonly property bool strip: root.presets.controls.visible
        readonly property real stripHeight: Theme.minimumTarget + 12
        anchors.top: viewport.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: strip ? stripHeight : Math.max(root.legendRows, 1) * (Theme.minimumTarget + legendGrid.rowSpacing) + 12
        contentWidth: strip ? legendGrid.width + 16 : width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        interactive: strip && contentWidth > width
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Grid {
            id: legendGrid
            x: 8
            y: 6
            columns: legend.strip ? Math.max(1, root.presets.LegendButtons.count) : 2
            rowSpacing: 4
            columnSpacing: legend.strip ? 6 : 8
            Repeater {
                id: legendButtons
                model: root.presets.LegendButtons
                // An entry names a surface and its shade; a tap opens the shade's card.
                delegate: AbstractButton {
                    id: legendButton
                    required property var item
                    required property int index
                    objectName: "presetLegendButton" + index
                    visible: item.root.visible
                    width: legend.strip ? Math.min(implicitWidth, legend.width * 0.8) : (legend.width - 24) / 2
                    implicitWidth: implicitContentWidth + 8
                    height: Theme.minimumTarget
                    activeFocusOnTab: true
                    onClicked: Hub.ShadeCard.OpenShadeCard(item.shadeCode)
                    Accessible.role: Accessible.Button
                    //: A legend entry of a painted room, e.g. "Left wall — CR2031 Creamy Linen, open shade card".
                    Accessible.name: qsTr("%1, open shade card").arg(item.label.text)
                    Accessible.focusable: true
                    Accessible.onPressAction: legendButton.clicked()
                    Keys.onReturnPressed: legendButton.clicked()
                    Keys.onEnterPressed: legendButton.clicked()
                    Keys.onSpacePressed: legendButton.clicked()
                    background: Rectangle {
                        radius: 6
                        color: legendButton.down ? Theme.brandLight : "white"
                        border.width: legendButton.activeFocus ? 3 : 1
                        border.color: legendButton.activeFocus ? Theme.focusRing : "#DDD6CB"
                    }
                    contentItem: Row {
                        leftPadding: 6
                        spacing: 6
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            radius: 4
                            color: legendButton.item.image.color
                            border.color: "#33000000"
                            Accessible.ignored: true
                        }
                        Label {
                            objectName: "presetLegendLabel" + legendButton.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: legend.strip ? Math.min(implicitWidth, legend.width * 0.8 - 44) : legendButton.width - 42
                            maximumLineCount: 2
                            wrapMode: legend.strip ? Text.NoWrap : Text.Wrap
                            elide: Text.ElideRight
                            Accessible.ignored: true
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
    Label {
        anchors.centerIn: legend
        visible: legendGrid.implicitHeight <= 0
        width: legend.width - 16
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: root.presets.controls.visible ? qsTr("Pick a shade, then tap a wall to paint it") : ""
        color: Theme.muted
        font.pixelSize: Theme.caption
    }

    // The room chooser.
    ListView {
        id: chooser
        objectName: "presetRoomChooser"
        anchors.top: legend.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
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
            readonly property bool current: index === Hub.PresetPaintingController.currentRoom
            function open() { Hub.PresetPaintingController.PreparePresetImage(thumb.index) }
            width: 48
            height: 64
            y: 3
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("Quellix", thumb.item.title)
            Accessible.focusable: true
            Accessible.checkable: true
            Accessible.checked: current
            Accessible.onPressAction: thumb.open()
            Keys.onReturnPressed: thumb.open()
            Keys.onEnterPressed: thumb.open()
            Keys.onSpacePressed: thumb.open()
            Image {
                anchors.fill: parent
                source: thumb.item.baseSource
                sourceSize.width: 96
                fillMode: Image.PreserveAspectCrop
                Accessible.ignored: true
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: 3
                border.width: thumb.current || thumb.activeFocus ? 3 : 1
                border.color: thumb.activeFocus ? Theme.focusRing : thumb.current ? Theme.brand : "#55000000"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: thumb.open()
            }
        }
    }

    Rectangle {
        id: controls
        objectName: "presetControls"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: controlRows.implicitHeight + 12
        visible: root.presets.controls.visible
        color: Theme.surface
        ColumnLayout {
            id: controlRows
            anchors.fill: parent
            anchors.margins: 6
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                AppButton {
                    objectName: "presetColoursButton"
                    wrapCaption: true
                    Layout.fillWidth: true
                    text: qsTr("Colours")
                    icon.source: "../images/palette.svg"
                    font.pixelSize: Theme.caption
                    onClicked: Hub.ToggleColorMenu()
                }
                AppButton {
                    objectName: "presetDescribeButton"
                    wrapCaption: true
                    Layout.fillWidth: true
                    font.pixelSize: Theme.caption
                    text: qsTr("Describe my picture")
                    onClicked: description.show(root.describe())
                }
                AppButton {
                    objectName: "presetEstimateButton"
                    wrapCaption: true
                    font.pixelSize: Theme.caption
                    Layout.fillWidth: true
                    text: qsTr("Estimate this")
                    enabled: root.picture ? root.picture.anyPainted : false
                    onClicked: root.presets.EstimateThis()
                }
                AppButton {
                    objectName: "presetSaveButton"
                    wrapCaption: true
                    font.pixelSize: Theme.caption
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Save")
                    onClicked: root.presets.TakeScreenshotAndSave()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                AppButton {
                    objectName: "presetUndoButton"
                    Layout.fillWidth: true
                    flat: true
                    //: Short: it shares the bar with two other buttons.
                    text: qsTr("Undo")
                    enabled: root.picture ? root.picture.canUndo : false
                    onClicked: root.picture.Undo()
                }
                AppButton {
                    objectName: "presetRedoButton"
                    Layout.fillWidth: true
                    flat: true
                    //: Short: it shares the bar with two other buttons.
                    text: qsTr("Redo")
                    enabled: root.picture ? root.picture.canRedo : false
                    onClicked: root.picture.Redo()
                }
                AppButton {
                    objectName: "presetResetButton"
                    Layout.fillWidth: true
                    flat: true
                    //: Short: it shares the bar with two other buttons.
                    text: qsTr("Reset room")
                    enabled: root.picture ? root.picture.anyPainted : false
                    onClicked: root.picture.ResetRoom()
                }
            }
        }
    }

    // The room shown, which says what is painted on it.
    property var shownPicture: null
    function describe() {
        return root.shownPicture ? root.shownPicture.describe() : Hub.accessibility.describePicture([])
    }

    PictureDescription {
        id: description
        anchors.left: viewport.left
        anchors.right: viewport.right
        anchors.bottom: viewport.bottom
        anchors.margins: 8
        z: 3
    }
}
