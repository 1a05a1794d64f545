import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Pdf

// A downloaded PDF read inside the app: every page in a scrolling view, pinch or the zoom
// buttons (Ctrl + wheel on desktop) to zoom, and buttons to hand it to another app or share it.
Item {
    id: root

    PdfDocument {
        id: pdf
        source: Hub.documentViewer.source
        onStatusChanged: if (pdf.status === PdfDocument.Error) Hub.documentViewer.ReportUnreadable()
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
                        text: Hub.documentViewer.title
                        font.pixelSize: Theme.subtitle
                        font.weight: Font.DemiBold
                        color: Theme.brand
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "documentPages"
                        text: pdf.status === PdfDocument.Ready
                              ? qsTr("Page %1 of %2").arg(Hub.language.number(pages.currentPage + 1)).arg(Hub.language.number(pdf.pageCount)) : ""
                        color: Theme.muted
                        font.pixelSize: Theme.caption
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    AppButton {
                        objectName: "documentZoomOut"
                        implicitWidth: Theme.minimumTarget
                        implicitHeight: Theme.minimumTarget
                        text: "−"
                        accessibleName: qsTr("Zoom out")
                        onClicked: pages.renderScale = Math.max(0.25, pages.renderScale / 1.25)
                    }
                    AppButton {
                        objectName: "documentZoomIn"
                        implicitWidth: Theme.minimumTarget
                        implicitHeight: Theme.minimumTarget
                        text: "+"
                        accessibleName: qsTr("Zoom in")
                        onClicked: pages.renderScale = Math.min(8, pages.renderScale * 1.25)
                    }
                    AppButton {
                        objectName: "documentFit"
                        implicitHeight: Theme.minimumTarget
                        flat: true
                        text: qsTr("Fit")
                        onClicked: pages.scaleToWidth(pages.width, pages.height)
                    }
                    Item { Layout.fillWidth: true }
                    AppButton {
                        objectName: "documentOpenExternally"
                        implicitHeight: Theme.minimumTarget
                        flat: true
                        text: Hub.documentViewer.OpenExternallyButton.text
                        onClicked: Hub.documentViewer.OpenExternallyButton.click()
                    }
                    AppButton {
                        objectName: "documentShare"
                        implicitHeight: Theme.minimumTarget
                        highlighted: true
                        text: Hub.documentViewer.ShareButton.text
                        onClicked: Hub.documentViewer.ShareButton.click()
                    }
                }
            }
        }

        PdfMultiPageView {
            id: pages
            objectName: "documentPagesView"
            Accessible.role: Accessible.Document
            Accessible.name: qsTr("Document pages")
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            document: pdf
            // A document opens fitted to the width of the screen.
            function fit() {
                if (pdf.status === PdfDocument.Ready && width > 0)
                    scaleToWidth(width, height)
            }
            // Fitted once the current event is over, when the view has its size.
            Timer {
                id: refit
                interval: 0
                onTriggered: pages.fit()
            }
            Component.onCompleted: refit.restart()
            onWidthChanged: refit.restart()
            Connections {
                target: pdf
                function onStatusChanged() { refit.restart() }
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
