import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The loyalty programme: banners, the member's standing and referral code, benefits, past
// activities with their documents, and the programme's questions.
Item {
    id: root
    readonly property var loyalty: Hub.LoyaltyProgramController

    Flickable {
        objectName: "loyaltyScroll"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 32
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            BannerCarousel {
                objectName: "carousel"
                Layout.fillWidth: true
                carousel: root.loyalty.adSegmentRegistered
                downloads: root.loyalty
            }

            Rectangle {
                objectName: "loyaltyPersonal"
                Layout.fillWidth: true
                visible: root.loyalty.personalPanel.visible
                implicitHeight: personal.implicitHeight + 32
                radius: Theme.radius
                color: Theme.brand
                ColumnLayout {
                    id: personal
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 4
                    Label {
                        objectName: "loyaltyName"
                        Layout.fillWidth: true
                        text: root.loyalty.userNameText.text
                        elide: Text.ElideRight
                        font.pixelSize: Math.round(18 * Theme.textScale)
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            objectName: "loyaltyPoints"
                            text: root.loyalty.pointsText.text
                            font.pixelSize: Math.round(34 * Theme.textScale)
                            font.weight: Font.Bold
                            color: "white"
                        }
                        Label {
                            Layout.alignment: Qt.AlignBottom
                            Layout.bottomMargin: 6
                            text: qsTr("points")
                            color: "white"
                        }
                        Item { Layout.fillWidth: true }
                        Rectangle {
                            visible: root.loyalty.userCategoryText.text !== ""
                            implicitWidth: category.implicitWidth + 20
                            implicitHeight: category.implicitHeight + 8
                            radius: height / 2
                            color: Theme.accent
                            Label {
                                id: category
                                objectName: "loyaltyCategory"
                                anchors.centerIn: parent
                                text: root.loyalty.userCategoryText.text
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        implicitHeight: 56
                        radius: 8
                        color: Theme.brandDark
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 4
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    text: qsTr("Your referral code")
                                    color: "white"
                                    font.pixelSize: Math.round(12 * Theme.textScale)
                                }
                                Label {
                                    objectName: "loyaltyReferralCode"
                                    text: root.loyalty.referalCodeShowText.text
                                    color: "white"
                                    font.pixelSize: Math.round(18 * Theme.textScale)
                                    font.weight: Font.DemiBold
                                    font.letterSpacing: 1
                                }
                            }
                            AppButton {
                                objectName: "loyaltyShare"
                                text: qsTr("Share")
                                enabled: root.loyalty.shareButton.interactable
                                onClicked: root.loyalty.shareButton.click()
                            }
                        }
                    }
                }
            }

            Label {
                text: qsTr("Benefits")
                font.pixelSize: Math.round(18 * Theme.textScale)
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            AccordionList {
                objectName: "benefits"
                Layout.fillWidth: true
                entries: root.loyalty.benefits
            }
            RetryPanel {
                objectName: "loyaltyRetry"
                Layout.fillWidth: true
                load: Hub.LoyaltyProgramController.loyaltyLoad
            }

            Label {
                visible: root.loyalty.personalPanel.visible
                Layout.topMargin: 8
                text: qsTr("Past activities")
                font.pixelSize: Math.round(18 * Theme.textScale)
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                visible: root.loyalty.personalPanel.visible && root.loyalty.pastDetailsRoot.count === 0
                text: qsTr("Your finished jobs and the points they earned will show here.")
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                color: Theme.muted
            }
            Repeater {
                model: root.loyalty.personalPanel.visible ? root.loyalty.pastDetailsRoot : null
                delegate: Rectangle {
                    id: row
                    required property var item
                    required property int index
                    objectName: "pastActivity" + index
                    Layout.fillWidth: true
                    implicitHeight: rowContent.implicitHeight + 24
                    radius: 10
                    color: "white"
                    border.color: "white"
                    RowLayout {
                        id: rowContent
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                text: row.item.dateText.text
                                font.pixelSize: Math.round(12 * Theme.textScale)
                                color: Theme.muted
                            }
                            Label {
                                Layout.fillWidth: true
                                text: row.item.locationText.text
                                wrapMode: Text.WordWrap
                                font.pixelSize: Math.round(15 * Theme.textScale)
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                            Label {
                                //: After the loyalty points a finished job earned, e.g. "+120 points".
                                text: row.item.costText.text + "  \u2022  +" + row.item.pointsText.text + qsTr(" points")
                                color: Theme.text
                            }
                        }
                        AppButton {
                            objectName: "pastActivityDocuments" + row.index
                            text: qsTr("Documents")
                            onClicked: row.item.Button.click()
                        }
                    }
                }
            }
            AppButton {
                objectName: "pastActivitiesMore"
                visible: root.loyalty.personalPanel.visible && root.loyalty.morePastActivities
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Show more")
                onClicked: root.loyalty.LoadMorePastActivities()
            }

            Label {
                visible: root.loyalty.personalPanel.visible || faqList.entries.count > 0
                Layout.topMargin: 8
                text: qsTr("Questions about the programme")
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(18 * Theme.textScale)
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            AccordionList {
                id: faqList
                objectName: "loyaltyFaq"
                Layout.fillWidth: true
                entries: Hub.loyaltyFaqLoader.entries
            }
        }
    }

    PayslipView {
        anchors.fill: parent
        payslip: Hub.payslipUi
        title: qsTr("Activity documents")
    }
}
