import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Where a signed-in user types a friend's referral code and redeems it.
Rectangle {
    id: root
    objectName: "referralDialog"
    color: "#99000000"
    visible: Hub.referralPanel.visible

    MouseArea {
        anchors.fill: parent
        onClicked: Hub.referralPanel.hide()
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        height: content.implicitHeight + 48
        radius: Theme.radius
        color: Theme.surface
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 24
            spacing: 12
            Label {
                text: qsTr("Use a referral code")
                font.pixelSize: Math.round(19 * Theme.textScale)
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Enter the code a friend shared with you to receive your bonus points.")
                wrapMode: Text.WordWrap
                color: Theme.muted
            }
            BoundTextField {
                objectName: "referralCode"
                Layout.fillWidth: true
                placeholderText: qsTr("Referral code")
                field: Hub.referalCodeInput
                onAccepted: Hub.UseReferralCode()
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 12
                AppButton {
                    objectName: "referralCancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: Hub.referralPanel.hide()
                }
                AppButton {
                    objectName: "referralUse"
                    text: qsTr("Use Code")
                    highlighted: true
                    onClicked: Hub.UseReferralCode()
                }
            }
        }
    }
}
