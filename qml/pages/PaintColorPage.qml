import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// Paint Your Wall: the photo as a canvas inside a zoom view, the brush panel that slides down
// from the top, the tools, and the legend shown while the screenshot is taken.
Item {
    id: root
    readonly property var painter: Hub.WallPainter
    readonly property var space: painter.ColorSpaceController
    readonly property var settings: painter.Settings
    readonly property var zoom: space.pinchScroll
    readonly property var selection: Hub.ColorManager

    // The zoom view: the picture fits the area at zoom 1.
    Item {
        id: viewport
        objectName: "paintViewport"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: root.space.regularView.visible ? toolbar.top : legend.top
        clip: true
        onWidthChanged: root.zoom.viewportWidth = width
        onHeightChanged: root.zoom.viewportHeight = height
        Component.onCompleted: {
            root.zoom.viewportWidth = width
            root.zoom.viewportHeight = height
        }

        Rectangle { anchors.fill: parent; color: "#20262C" }

        Item {
            x: -root.zoom.contentX
            y: -root.zoom.contentY
            width: viewport.width * root.zoom.zoom
            height: viewport.height * root.zoom.zoom

            PaintCanvasView {
                id: canvasView
                objectName: "paintCanvas"
                readonly property real fit: Math.min(parent.width / root.painter.rawImage.aspect, parent.height)
                anchors.centerIn: parent
                width: fit * root.painter.rawImage.aspect
                height: fit
                visible: root.painter.rawImage.visible && root.painter.rawImage.hasPicture
                canvas: root.painter.rawImage.canvas
                keepShading: root.painter.keepShading.isOn
                interactive: !root.zoom.isOn
                tool: root.painter.tool === "pick" ? "fill" : root.painter.tool === "mask" ? "mask" : "brush"
                onTapped: (point) => root.painter.FillAt(point)
                onMaskStroke: (from, to) => root.painter.MaskStroke(from, to)
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Your wall photo")
                Accessible.description: root.pictureText
            }
        }

        PinchArea {
            anchors.fill: parent
            enabled: root.zoom.isOn
            property real last: 1
            onPinchStarted: last = 1
            onPinchUpdated: (pinch) => {
                root.zoom.Pinch(pinch.scale / last, pinch.center.x, pinch.center.y)
                last = pinch.scale
            }
            onPinchFinished: root.zoom.PinchEnded()
            MouseArea {
                anchors.fill: parent
                enabled: root.zoom.isOn
                property point last
                onPressed: (m) => last = Qt.point(m.x, m.y)
                onPositionChanged: (m) => {
                    root.zoom.Pan(m.x - last.x, m.y - last.y)
                    last = Qt.point(m.x, m.y)
                }
                onReleased: root.zoom.KeepLimit()
                onWheel: (w) => root.zoom.Pinch(w.angleDelta.y > 0 ? 1.1 : 1 / 1.1, w.x, w.y)
            }
        }

        Label {
            anchors.centerIn: parent
            // Wraps rather than running past the edges with larger text.
            width: Math.min(implicitWidth, parent.width - 32)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            visible: !root.selection.hasSelection && root.space.regularView.visible
            text: qsTr("Open the colours and pick a shade to paint with")
            color: "white"
            background: Rectangle { color: "#99000000"; radius: 6 }
            padding: 8
        }
    }

    // The shades on the wall as a reader says them, in the order first used.
    function describe() {
        return Hub.accessibility.describePicture(root.painter.shadesOnTheWall().map(
            (shade) => ({ surface: qsTr("Wall"), code: shade.code, color: shade.color })))
    }

    // What the canvas is described by, kept as the history moves.
    property string pictureText: describe()
    Connections {
        target: root.painter.rawImage.canvas
        function onHistoryChanged() { root.pictureText = root.describe() }
    }

    PictureDescription {
        id: description
        anchors.left: viewport.left
        anchors.right: viewport.right
        anchors.bottom: viewport.bottom
        anchors.margins: 8
        z: 3
    }

    // The shades on the wall, over the top of the photo: a tap opens a shade's card.
    ListView {
        id: wallLegend
        objectName: "wallLegend"
        anchors.top: viewport.top
        anchors.left: viewport.left
        anchors.margins: 6
        // No wider than its entries, so that the photo beside them still takes taps.
        width: Math.min(contentWidth, viewport.width - 12)
        height: Theme.minimumTarget
        z: 1
        visible: root.space.regularView.visible && count > 0
        orientation: ListView.Horizontal
        spacing: 6
        clip: true
        model: root.painter.wallLegend
        delegate: AbstractButton {
            id: wallShade
            required property var item
            required property int index
            objectName: "wallLegendEntry" + index
            height: Theme.minimumTarget
            width: implicitWidth
            implicitWidth: implicitContentWidth + 10
            activeFocusOnTab: true
            onClicked: Hub.ShadeCard.OpenShadeCard(item.shadeCode)
            Accessible.role: Accessible.Button
            //: A legend entry of the painted wall, e.g. "CR2031 Creamy Linen, open shade card".
            Accessible.name: qsTr("%1, open shade card").arg(item.label.text)
            Accessible.focusable: true
            Accessible.onPressAction: wallShade.clicked()
            Keys.onReturnPressed: wallShade.clicked()
            Keys.onEnterPressed: wallShade.clicked()
            Keys.onSpacePressed: wallShade.clicked()
            background: Rectangle {
                radius: 6
                color: wallShade.down ? Theme.brandLight : "white"
                border.width: wallShade.activeFocus ? 3 : 1
                border.color: wallShade.activeFocus ? Theme.focusRing : "#33000000"
            }
            contentItem: Row {
                leftPadding: 6
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    radius: 4
                    color: wallShade.item.image.color
                    border.color: "#33000000"
                    Accessible.ignored: true
                }
                Label {
                    objectName: "wallLegendLabel" + wallShade.index
                    anchors.verticalCenter: parent.verticalCenter
                    // A long name is cut short rather than filling the row.
                    width: Math.min(implicitWidth, Theme.caption * 18)
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    text: wallShade.item.label.text
                    font.pixelSize: Theme.caption
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        }
    }

    // The brush panel hangs above the page and slides down into view.
    Rectangle {
        id: brushPanel
        objectName: "brushPanel"
        width: parent.width
        height: panelColumn.implicitHeight + 24
        y: -height * (1 + root.space.slider.anchoredY / 220)
        visible: root.space.regularView.visible && y > -height
        color: "#F7FAFC"
        border.color: "#D5DEE6"
        z: 2
        ColumnLayout {
            id: panelColumn
            anchors.fill: parent
            anchors.margins: 12
            spacing: 2
            component SliderRow: RowLayout {
                id: sliderRow
                property alias text: caption.text
                property var model
                property alias sliderName: s.objectName
                Layout.fillWidth: true
                Label { id: caption; Layout.preferredWidth: 80; color: Theme.text; font.pixelSize: 13 }
                Slider {
                    id: s
                    Layout.fillWidth: true
                    from: sliderRow.model.minValue
                    to: sliderRow.model.maxValue
                    value: sliderRow.model.value
                    onMoved: sliderRow.model.setValue(value)
                }
            }
            SliderRow { text: qsTr("Size"); model: root.settings.SizeSlider; sliderName: "brushSize" }
            SliderRow { text: qsTr("Opacity"); model: root.settings.AlphaSlider; sliderName: "brushOpacity" }
            SliderRow { text: qsTr("Softness"); model: root.settings.SoftnessSlider; sliderName: "brushSoftness" }
            SliderRow { text: qsTr("Fill range"); model: root.painter.fillTolerance; sliderName: "fillTolerance" }
            GridLayout {
                columns: 2
                Layout.fillWidth: true
                component PanelSwitch: AppSwitch {
                    property var model
                    Layout.fillWidth: true
                    checked: model.isOn
                    onToggled: model.setIsOn(checked)
                    font.pixelSize: 13
                }
                PanelSwitch { objectName: "selfOverlaySwitch"; text: qsTr("Self overlay"); model: root.settings.SelfOverlay }
                PanelSwitch { objectName: "blurSwitch"; text: qsTr("Blur edges"); model: root.settings.EnableBlur }
                PanelSwitch { objectName: "maskSwitch"; text: qsTr("Mask"); model: root.settings.EnableMask }
                PanelSwitch { objectName: "invertMaskSwitch"; text: qsTr("Invert mask"); model: root.settings.InvertMask }
            }
        }
    }

    // The normal controls.
    Rectangle {
        id: toolbar
        objectName: "paintToolbar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: tools.implicitHeight + 16
        visible: root.space.regularView.visible
        color: Theme.surface
        ColumnLayout {
            id: tools
            anchors.fill: parent
            anchors.margins: 8
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                PaintToolIcon { objectName: "undoButton"; Layout.fillWidth: true; text: qsTr("Undo"); tool: root.painter.undoTool }
                PaintToolIcon { objectName: "redoButton"; Layout.fillWidth: true; text: qsTr("Redo"); tool: root.painter.redoTool }
                PaintToolIcon { objectName: "clearButton"; Layout.fillWidth: true; text: qsTr("Clear"); tool: root.painter.clearTool }
                AppButton {
                    objectName: "brushPanelButton"
                    Layout.fillWidth: true
                    font.pixelSize: 13
                    text: root.space.currentStateOfBrushSlider ? qsTr("Brush ▲") : qsTr("Brush ▼")
                    accessibleName: root.space.currentStateOfBrushSlider ? qsTr("Hide brush settings") : qsTr("Show brush settings")
                    onClicked: root.space.ToggleBrushPower()
                }
            }
            // The tool a finger on the picture uses.
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Repeater {
                    model: [
                        { name: "pick", text: qsTr("Pick surface") },
                        { name: "brush", text: qsTr("Brush") },
                        { name: "erase", text: qsTr("Erase") },
                        { name: "mask", text: qsTr("Mask") }
                    ]
                    delegate: AppButton {
                        id: toolButton
                        required property var modelData
                        readonly property bool selected: Hub.WallPainter.tool === toolButton.modelData.name
                        objectName: toolButton.modelData.name + "ToolButton"
                        Layout.fillWidth: true
                        font.pixelSize: 12
                        text: toolButton.modelData.text
                        // The tool in use is filled, and a reader hears it checked.
                        highlighted: selected
                        Accessible.checkable: true
                        Accessible.checked: selected
                        onClicked: Hub.WallPainter.SetTool(toolButton.modelData.name)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                AppSwitch {
                    objectName: "keepShadingSwitch"
                    text: qsTr("Keep shading")
                    font.pixelSize: 12
                    checked: root.painter.keepShading.isOn
                    onToggled: root.painter.keepShading.setIsOn(checked)
                }
                AppSwitch {
                    objectName: "zoomSwitch"
                    text: qsTr("Zoom")
                    font.pixelSize: 12
                    checked: root.painter.zoomSwitch.isOn
                    onToggled: root.painter.zoomSwitch.setIsOn(checked)
                }
                AppButton {
                    objectName: "describePictureButton"
                    Layout.fillWidth: true
                    font.pixelSize: 12
                    text: qsTr("Describe my picture")
                    onClicked: description.show(root.describe())
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    objectName: "openColoursButton"
                    Layout.fillWidth: true
                    text: qsTr("Colours")
                    icon.source: "../images/palette.svg"
                    onClicked: Hub.ToggleColorMenu()
                }
                AppButton {
                    objectName: "estimateThisButton"
                    Layout.fillWidth: true
                    text: qsTr("Estimate this")
                    enabled: root.space.saveScreenShotButton.interactable
                    onClicked: root.painter.EstimateThis()
                }
                AppButton {
                    objectName: "saveScreenshotButton"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Save")
                    enabled: root.space.saveScreenShotButton.interactable
                    onClicked: root.painter.SendDataAndTakeSS()
                }
            }
        }
    }

    // The legend, shown only while the screenshot is taken.
    Rectangle {
        id: legend
        objectName: "paintLegend"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        visible: root.space.screenShotView.visible
        color: "white"
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12
            Image {
                source: "../images/logo.svg"
                sourceSize.height: 36
                Layout.preferredHeight: 36
                fillMode: Image.PreserveAspectFit
                Accessible.name: qsTr("Tovira")
            }
            Repeater {
                model: root.space.colorSpaceLegendRoot
                delegate: RowLayout {
                    required property var item
                    required property int index
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: item.label.text
                    Rectangle {
                        objectName: "legendSwatch" + parent.index
                        width: 40
                        height: 40
                        radius: 6
                        color: parent.item.image.color
                        border.color: "#33000000"
                        Accessible.ignored: true
                    }
                    Label {
                        objectName: "legendLabel" + parent.index
                        Accessible.ignored: true
                        text: parent.item.label.text
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
            Item { Layout.fillWidth: true }
        }
    }
}
