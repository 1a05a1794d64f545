import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Pdf

// A downloaded PDF read inside the app: every page in a scrolling view, pinch or the zoom
// buttons (Ctrl + wheel on desktop) to zoom, and buttons to hand it to another app or share it.
Item {
    id: root
    property var page
    readonly property var viewer: hub.documentViewer

    PdfDocument {
        id: pdf
        source: root.viewer.source
        onStatusChanged: if (pdf.status === PdfDocument.Error) root.viewer.ReportUnreadable()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: toolbar.implicitHeight + 12
            color: "white"
            ColumnLayout {
                id: toolbar
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "documentTitle"
                        Layout.fillWidth: true
                        text: root.viewer.title
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        color: Theme.brand
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "documentPages"
                        text: pdf.status === PdfDocument.Ready
                              ? "Page " + (pages.currentPage + 1) + " of " + pdf.pageCount : ""
                        color: Theme.muted
                        font.pixelSize: 13
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    AppButton {
                        objectName: "documentZoomOut"
                        implicitWidth: 44
                        implicitHeight: 36
                        text: "−"
                        onClicked: pages.renderScale = Math.max(0.25, pages.renderScale / 1.25)
                    }
                    AppButton {
                        objectName: "documentZoomIn"
                        implicitWidth: 44
                        implicitHeight: 36
                        text: "+"
                        onClicked: pages.renderScale = Math.min(8, pages.renderScale * 1.25)
                    }
                    AppButton {
                        objectName: "documentFit"
                        implicitHeight: 36
                        flat: true
                        text: "Fit"
                        onClicked: pages.scaleToWidth(pages.width, pages.height)
                    }
                    Item { Layout.fillWidth: true }
                    AppButton {
                        objectName: "documentOpenExternally"
                        implicitHeight: 36
                        flat: true
                        text: root.viewer.OpenExternallyButton.text
                        onClicked: root.viewer.OpenExternallyButton.click()
                    }
                    AppButton {
                        objectName: "documentShare"
                        implicitHeight: 36
                        highlighted: true
                        text: root.viewer.ShareButton.text
                        onClicked: root.viewer.ShareButton.click()
                    }
                }
            }
        }

        PdfMultiPageView {
            id: pages
            objectName: "documentPagesView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            document: pdf
            // A document opens fitted to the width of the screen.
            function fit() {
                if (pdf.status === PdfDocument.Ready && width > 0)
                    scaleToWidth(width, height)
            }
            Component.onCompleted: Qt.callLater(fit)
            onWidthChanged: Qt.callLater(fit)
            Connections {
                target: pdf
                function onStatusChanged() { Qt.callLater(pages.fit) }
            }
            WheelHandler {
                acceptedModifiers: Qt.ControlModifier
                onWheel: (event) => {
                    pages.renderScale = Math.max(0.25, Math.min(8, pages.renderScale * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1)))
                }
            }
        }
    }
}
