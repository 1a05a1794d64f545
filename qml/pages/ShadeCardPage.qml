import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// One shade's card: the swatch, its values, similar shades and shades that go well with it,
// and what to do with it. A tap on a smaller swatch opens that shade's card.
Flickable {
    id: root
    readonly property var card: Hub.ShadeCard
    contentHeight: column.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { }

    component Swatches: Flow {
        id: flow
        property var buttons
        property var labels: []
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: flow.buttons
            // The delegate reads the enclosing row (Qt 6.4 can't declare that bound access).
            delegate: Item {
                id: cell
                required property int index
                required property color swatchColor
                required property string shadeCode
                required property string shadeName
                width: (flow.width - 3 * flow.spacing) / 4 // qmllint disable unqualified
                height: 62 + names.implicitHeight
                // Read as its shade, after what it is to this one (a pairing's label), and
                // pressed to open that shade's card.
                readonly property string label: flow.labels[cell.index] ?? "" // qmllint disable unqualified
                Accessible.role: Accessible.Button
                Accessible.name: (label !== "" ? label + ", " : "") + Hub.accessibility.shadeName(shadeCode, swatchColor)
                Accessible.description: qsTr("Opens its card")
                Accessible.focusable: true
                Accessible.onPressAction: flow.buttons.click(cell.index) // qmllint disable unqualified
                Rectangle {
                    id: chip
                    width: parent.width
                    height: 56
                    radius: 8
                    color: cell.swatchColor
                    border.color: "#22000000"
                }
                Column {
                    id: names
                    anchors.top: chip.bottom
                    anchors.topMargin: 4
                    width: parent.width
                    Label {
                        width: parent.width
                        visible: cell.label !== ""
                        text: cell.label
                        font.pixelSize: 10
                        color: Theme.brand
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        width: parent.width
                        text: cell.shadeName
                        font.pixelSize: 11
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                    }
                    Label {
                        width: parent.width
                        visible: cell.shadeCode !== cell.shadeName
                        text: cell.shadeCode
                        font.pixelSize: 10
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.muted
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: flow.buttons.click(cell.index) // qmllint disable unqualified
                }
            }
        }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 10

        Rectangle {
            objectName: "cardSwatch"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            radius: Theme.radius
            color: root.card.swatchColor
            border.color: "#22000000"
            Accessible.role: Accessible.Graphic
            Accessible.name: Hub.accessibility.shadeName(root.card.shadeCode, root.card.swatchColor)
        }
        Label {
            objectName: "cardName"
            Layout.fillWidth: true
            text: root.card.name
            font.pixelSize: Theme.headline
            font.weight: Font.DemiBold
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "cardCode"
            Layout.fillWidth: true
            text: root.card.family.length > 0 ? root.card.shadeCode + "  ·  " + Hub.language.shown(root.card.family, Hub.language.revision) : root.card.shadeCode
            font.pixelSize: Theme.subtitle
            color: Theme.muted
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16
            Label { objectName: "cardHex"; text: root.card.hex; font.pixelSize: Theme.body; color: Theme.text }
            Label { objectName: "cardRgb"; text: Hub.language.shown(root.card.rgbText, Hub.language.revision); font.pixelSize: Theme.body; color: Theme.text }
            Label { objectName: "cardLrv"; text: Hub.language.shown(root.card.lrvText, Hub.language.revision); font.pixelSize: Theme.body; color: Theme.text }
        }

        AppButton {
            objectName: "cardSave"
            Layout.fillWidth: true
            highlighted: !root.card.saved
            text: Hub.language.shown(root.card.saveText, Hub.language.revision)
            onClicked: root.card.SaveOrRemove()
        }
        RowLayout {
            Layout.fillWidth: true
            AppButton {
                objectName: "cardPaint"
                Layout.fillWidth: true
                text: qsTr("Paint a wall with this")
                onClicked: root.card.PaintWithThis()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            AppButton {
                objectName: "cardEstimate"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Estimate paint")
                onClicked: root.card.EstimatePaint()
            }
            AppButton {
                objectName: "cardShare"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("Share")
                onClicked: root.card.Share()
            }
        }

        Label {
            Layout.topMargin: 6
            text: qsTr("Similar shades")
            font.pixelSize: Theme.subtitle
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Swatches {
            objectName: "cardSimilar"
            buttons: root.card.similar
        }
        Label {
            Layout.topMargin: 6
            text: qsTr("Goes well with")
            font.pixelSize: Theme.subtitle
            font.weight: Font.DemiBold
            color: Theme.text
        }
        Swatches {
            objectName: "cardGoesWith"
            buttons: root.card.goesWith
            labels: root.card.goesWithLabels.map(l => Hub.language.shown(l, Hub.language.revision))
        }
    }
}
