import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quellix

// The layout every form page shares: a scrolling column with an optional logo, the title
// and a line under it, the page's fields, its primary button, then anything after it.
// A tap beside the fields ends the edit in progress, so buttons that follow an edit update.
Item {
    id: root
    property string title
    property string subtitle
    property string logo
    property int logoSize: 104
    property bool centred: logo !== ""
    property real maximumWidth: 360
    property int spacing: Theme.spacing
    // The primary button: hidden while it has no text.
    property string primaryText
    property string primaryName
    property bool primaryEnabled: true
    signal primaryClicked()
    // The objectName of the scrolling area, for tests that scroll it.
    property string flickName
    default property alias fields: fieldColumn.data
    property alias after: afterColumn.data
    readonly property alias flickable: flick

    Flickable {
        id: flick
        objectName: root.flickName
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pageMargin
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        MouseArea {
            width: flick.width
            height: Math.max(flick.height, flick.contentHeight)
            onClicked: root.forceActiveFocus()
        }

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: Theme.pageMargin
            width: Math.min(root.width - 2 * Theme.pageMargin, root.maximumWidth)
            spacing: root.spacing

            Image {
                Layout.alignment: Qt.AlignHCenter
                visible: root.logo !== ""
                source: root.logo
                sourceSize.width: root.logoSize; sourceSize.height: root.logoSize
                Accessible.ignored: true
            }
            Label {
                objectName: "formTitle"
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
                visible: text !== ""
                text: root.title
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                visible: text !== ""
                text: root.subtitle
                horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.body
                color: Theme.muted
            }
            ColumnLayout {
                id: fieldColumn
                Layout.fillWidth: true
                spacing: root.spacing
            }
            AppButton {
                objectName: root.primaryName
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: root.primaryText !== ""
                text: root.primaryText
                highlighted: true
                enabled: root.primaryEnabled
                onClicked: root.primaryClicked()
            }
            ColumnLayout {
                id: afterColumn
                Layout.fillWidth: true
                spacing: root.spacing
            }
        }
    }
}
