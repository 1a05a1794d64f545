import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The leads of one work: the colour consultant, the stage badge, the progress, a call button
// and the estimate documents (download into the app, read them here, or open in the browser).
Item {
    id: root

    ListView {
        id: leadList
        objectName: "leadList"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        clip: true
        model: Hub.leadsManager.ChildLeadsPanel
        ScrollIndicator.vertical: ScrollIndicator {}
        onDragEnded: if (contentY < originY - 72) Hub.expressPaintingController.RefreshButton.click()

        header: ColumnLayout {
            width: ListView.view ? ListView.view.width : 0
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    //: The work number follows, e.g. "Work 10003".
                    text: qsTr("Work ") + Hub.leadsManager.workId
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    color: Theme.brand
                }
                IconButton {
                    objectName: "leadsRefresh"
                    accessibleName: qsTr("Refresh works")
                    source: "../images/refresh.svg"
                    onClicked: Hub.expressPaintingController.RefreshButton.click()
                }
            }
            // What the customer chose: the painted picture and its shades.
            Image {
                objectName: "workPicture"
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 220 : 0
                visible: Hub.leadsManager.jobPicture.hasPicture
                fillMode: Image.PreserveAspectFit
                source: Hub.leadsManager.jobPicture.pictureUrl
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("The painted picture of this work")
            }
            Repeater {
                model: Hub.leadsManager.jobShades
                delegate: RowLayout {
                    id: shadeRow
                    required property var item
                    required property int index
                    objectName: "workShade" + index
                    Layout.fillWidth: true
                    spacing: 8
                    Rectangle {
                        implicitWidth: 24
                        implicitHeight: 24
                        radius: 12
                        color: shadeRow.item.swatch.color
                        border.color: Theme.muted
                        Accessible.ignored: true
                    }
                    Label {
                        Layout.fillWidth: true
                        text: shadeRow.item.text.text
                        color: Theme.text
                        wrapMode: Text.WordWrap
                    }
                }
            }
            Label {
                //: How many leads (jobs of one work order) are listed; "%1 leads" for more than one.
                text: Hub.leadsManager.ChildLeadsPanel.count === 1 ? qsTr("1 lead") : qsTr("%1 leads").arg(Hub.language.number(Hub.leadsManager.ChildLeadsPanel.count))
                color: Theme.muted
                font.pixelSize: Theme.caption
            }
            Item { implicitHeight: 6 }
        }

        delegate: Rectangle {
            id: row
            required property var item
            required property int index
            objectName: "leadRow" + index
            width: ListView.view.width
            implicitHeight: body.implicitHeight + 28
            radius: Theme.radius
            color: "white"
            border.color: "#D6E6F2"

            readonly property color badge: row.item?.StatusBGColor.color ?? "gray"
            // Black or white words, whichever stands out more on the stage's colour (relative
            // luminance above 0.179 takes black): the words, not the colour, tell the stage.
            readonly property real badgeLuminance: 0.2126 * Math.pow(badge.r, 2.2) + 0.7152 * Math.pow(badge.g, 2.2) + 0.0722 * Math.pow(badge.b, 2.2)
            readonly property bool lightBadge: badgeLuminance > 0.179

            ColumnLayout {
                id: body
                anchors.fill: parent
                anchors.margins: 14
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: qsTr("Colour consultant")
                            color: Theme.muted
                            font.pixelSize: Theme.overline
                        }
                        Label {
                            objectName: "leadHeader" + row.index
                            Layout.fillWidth: true
                            text: row.item?.HeaderText.text ?? ""
                            color: Theme.text
                            font.pixelSize: Theme.subtitle
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        objectName: "leadBadge" + row.index
                        implicitWidth: badgeText.implicitWidth + 20
                        implicitHeight: 28
                        radius: 14
                        color: row.badge
                        Label {
                            id: badgeText
                            anchors.centerIn: parent
                            text: row.item?.StatusText.text ?? ""
                            color: row.lightBadge ? "black" : "white"
                            font.pixelSize: Theme.overline
                            font.weight: Font.Bold
                        }
                    }
                    IconButton {
                        objectName: "leadCall" + row.index
                        accessibleName: qsTr("Call %1").arg(row.item?.HeaderText.text ?? "")
                        visible: row.item?.CallButton.visible ?? false
                        source: "../images/phone.svg"
                        onClicked: row.item?.CallButton.click()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    WorkProgressBar {
                        Layout.fillWidth: true
                        value: row.item?.ProgressSlider.value ?? 0
                        fillColor: Theme.brand
                    }
                    Label {
                        objectName: "leadProgress" + row.index
                        text: row.item?.ProgressText.text ?? ""
                        color: Theme.brand
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                    }
                }

                Label {
                    visible: documents.count === 0
                    text: qsTr("No estimate yet")
                    color: Theme.muted
                    font.pixelSize: Theme.caption
                }
                Repeater {
                    id: documents
                    model: row.item?.Documents ?? null
                    // Named here: a delegate cannot see the row it sits in.
                    onItemAdded: (index, item) => item.objectName = "leadDocument" + row.index + "_" + index
                    delegate: DocumentRow {
                        required property var item
                        required property int index
                        Layout.fillWidth: true
                        document: item
                    }
                }
                ProgressBar {
                    objectName: "leadDownloadProgress" + row.index
                    Layout.fillWidth: true
                    visible: row.item?.DownloadProgress.visible ?? false
                    value: row.item?.DownloadProgress.value ?? 0
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: documents.count > 0
                    spacing: 8
                    AppButton {
                        objectName: "leadDownload" + row.index
                        Layout.fillWidth: true
                        text: row.item?.FilesButton.text ?? ""
                        onClicked: row.item?.FilesButton.click()
                    }
                    AppButton {
                        objectName: "leadBrowser" + row.index
                        Layout.fillWidth: true
                        flat: true
                        text: row.item?.BrowserButton.text ?? ""
                        onClicked: row.item?.BrowserButton.click()
                    }
                }
            }
        }
    }
}
