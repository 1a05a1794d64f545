import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Rate a finished work: stars for the colour consultant, the painter and the service; submit
// once all three are chosen. The work's payment slips can be saved in the app or opened in
// the browser.
Item {
    id: root
    property var page
    readonly property var rating: hub.leadRatingController

    Flickable {
        objectName: "ratingFlick"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: root.width - 32
            spacing: 12

            Label {
                objectName: "ratingWork"
                text: "Work " + root.rating.WorkText.text
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: "How did we do? Give each one to five stars."
                color: Theme.muted
                font.pixelSize: 14
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: stars.implicitHeight + 32
                radius: Theme.radius
                color: Theme.brand
                ColumnLayout {
                    id: stars
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10
                    StarRow {
                        objectName: "consultantRating"
                        label: "Colour consultant"
                        rating: root.rating.colorConsultantRating
                    }
                    StarRow {
                        objectName: "painterRating"
                        label: "Painter"
                        rating: root.rating.painterRating
                    }
                    StarRow {
                        objectName: "serviceRating"
                        label: "Service"
                        rating: root.rating.serviceRating
                    }
                }
            }
            AppButton {
                objectName: "ratingSubmit"
                Layout.fillWidth: true
                highlighted: true
                enabled: root.rating.SubmitButton.interactable
                text: root.rating.SubmitButton.text
                onClicked: root.rating.SubmitButton.click()
            }

            Label {
                Layout.topMargin: 12
                text: "Payment slips"
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                visible: slips.count === 0
                text: "No payment slip for this work yet"
                color: Theme.muted
                font.pixelSize: 13
            }
            Repeater {
                id: slips
                model: root.rating.Payslips
                delegate: DocumentRow {
                    required property var item
                    required property int index
                    objectName: "payslipRow" + index
                    Layout.fillWidth: true
                    document: item
                }
            }
            ProgressBar {
                objectName: "payslipDownloadProgress"
                Layout.fillWidth: true
                visible: root.rating.DownloadProgress.visible
                value: root.rating.DownloadProgress.value
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                AppButton {
                    objectName: "payslipDownload"
                    Layout.fillWidth: true
                    text: root.rating.DownloadPayslipButton.text
                    onClicked: root.rating.DownloadPayslipButton.click()
                }
                AppButton {
                    objectName: "payslipBrowser"
                    Layout.fillWidth: true
                    flat: true
                    text: root.rating.PayslipBrowserButton.text
                    onClicked: root.rating.PayslipBrowserButton.click()
                }
            }
        }
    }
}
