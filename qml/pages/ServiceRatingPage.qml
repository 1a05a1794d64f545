import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Rate a finished work: stars for the colour consultant, the painter and the service; submit
// once all three are chosen. The work's payment slips can be saved in the app or opened in
// the browser.
Item {
    id: root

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
                //: The work number follows, e.g. "Work 10003".
                text: qsTr("Work ") + Hub.leadRatingController.WorkText.text
                font.pixelSize: Theme.headline
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("How did we do? Give each one to five stars.")
                color: Theme.muted
                font.pixelSize: Theme.label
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
                        label: qsTr("Colour consultant")
                        rating: Hub.leadRatingController.colorConsultantRating
                    }
                    StarRow {
                        objectName: "painterRating"
                        label: qsTr("Painter")
                        rating: Hub.leadRatingController.painterRating
                    }
                    StarRow {
                        objectName: "serviceRating"
                        label: qsTr("Service")
                        rating: Hub.leadRatingController.serviceRating
                    }
                }
            }
            AppButton {
                objectName: "ratingSubmit"
                Layout.fillWidth: true
                highlighted: true
                enabled: Hub.leadRatingController.SubmitButton.interactable
                text: Hub.leadRatingController.SubmitButton.text
                onClicked: Hub.leadRatingController.SubmitButton.click()
            }

            Label {
                Layout.topMargin: 12
                text: qsTr("Payment slips")
                font.pixelSize: Theme.subtitle
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Label {
                visible: slips.count === 0
                text: qsTr("No payment slip for this work yet")
                color: Theme.muted
                font.pixelSize: Theme.caption
            }
            Repeater {
                id: slips
                model: Hub.leadRatingController.Payslips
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
                visible: Hub.leadRatingController.DownloadProgress.visible
                value: Hub.leadRatingController.DownloadProgress.value
            }
            // Side by side while both captions fit, else one above the other (Bengali, larger text).
            GridLayout {
                Layout.fillWidth: true
                columnSpacing: 8
                rowSpacing: 0
                columns: payslipDownload.implicitWidth + payslipBrowser.implicitWidth + columnSpacing <= content.width ? 2 : 1
                AppButton {
                    id: payslipDownload
                    objectName: "payslipDownload"
                    Layout.fillWidth: true
                    text: Hub.leadRatingController.DownloadPayslipButton.text
                    onClicked: Hub.leadRatingController.DownloadPayslipButton.click()
                }
                AppButton {
                    id: payslipBrowser
                    objectName: "payslipBrowser"
                    Layout.fillWidth: true
                    flat: true
                    text: Hub.leadRatingController.PayslipBrowserButton.text
                    onClicked: Hub.leadRatingController.PayslipBrowserButton.click()
                }
            }
        }
    }
}
