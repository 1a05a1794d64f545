import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The documents of a past activity (or any list of payment slips) as buttons, in a modal sheet.
// Bind it to the hub's PayslipUI and fill the list from C++ with PayslipUI::ShowPayslip(list):
//
//     PayslipView { anchors.fill: parent; payslip: Hub.payslipUi; title: "Activity documents" }
//
// The sheet shows while payslip.PayslipRoot.visible; each button opens its document in the
// browser; the close button and a tap beside the sheet hide it. Items are objectName'd
// "payslipButton<i>" for tests.
Rectangle {
    id: root
    property var payslip
    property string title: qsTr("Documents")
    objectName: "payslipView"
    color: "#99000000"
    visible: root.payslip ? root.payslip.PayslipRoot.visible : false

    MouseArea {
        anchors.fill: parent
        onClicked: root.payslip.Hide()
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: Math.min(content.implicitHeight + 40, parent.height - 96)
        radius: Theme.radius
        color: Theme.surface

        // Taps on the sheet stay on the sheet.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 20
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: root.title
                    font.pixelSize: Theme.title
                    font.weight: Font.DemiBold
                    color: Theme.brand
                    elide: Text.ElideRight
                }
                IconButton {
                    objectName: "payslipClose"
                    accessibleName: qsTr("Close payment slip")
                    source: "../images/close.svg"
                    onClicked: root.payslip.Hide()
                }
            }
            Label {
                Layout.fillWidth: true
                visible: slipList.count === 0
                text: qsTr("No documents for this activity yet.")
                color: Theme.muted
                wrapMode: Text.WordWrap
            }
            ListView {
                id: slipList
                objectName: "payslipList"
                Layout.fillWidth: true
                Layout.preferredHeight: contentHeight
                Layout.fillHeight: true
                clip: true
                spacing: 8
                model: root.payslip ? root.payslip.ButtonParent : null
                delegate: AppButton {
                    required property var item
                    required property int index
                    objectName: "payslipButton" + index
                    width: ListView.view.width
                    text: item.text
                    onClicked: item.click()
                }
            }
        }
    }
}
