import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The user's express painting requests: the latest three at a glance, then every work with its
// progress; a work opens its leads, a finished one can be rated. Pull down or tap refresh to ask
// the server again. The service's questions and answers follow the works.
Item {
    id: root

    ListView {
        id: workList
        objectName: "workList"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        clip: true
        model: Hub.expressPaintingController.sr_WorkContentPanel
        ScrollIndicator.vertical: ScrollIndicator {}
        // Pulled down past the top and let go: refresh.
        onDragEnded: if (contentY < originY - 72) Hub.expressPaintingController.RefreshButton.click()
        // Scrolled to the end (or a short first page that fits): the next page of works. Looked at
        // once the works are in and laid out: while a page is being added the count grows before
        // the content does, and the list would read as being at its end.
        Timer {
            id: endCheck
            interval: 0
            onTriggered: {
                workList.forceLayout()
                if (workList.atYEnd && workList.count > 0)
                    Hub.expressPaintingController.LoadMoreWorks()
            }
        }
        onAtYEndChanged: endCheck.restart()
        onCountChanged: endCheck.restart()

        header: ColumnLayout {
            width: ListView.view ? ListView.view.width : 0
            spacing: 10

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("My works")
                    font.pixelSize: Theme.headline
                    font.weight: Font.DemiBold
                    color: Theme.brand
                }
                IconButton {
                    objectName: "worksRefresh"
                    accessibleName: qsTr("Refresh works")
                    source: "../images/refresh.svg"
                    onClicked: Hub.expressPaintingController.RefreshButton.click()
                }
            }

            Rectangle {
                objectName: "latestRequests"
                Layout.fillWidth: true
                visible: progressLines.count > 0
                implicitHeight: latest.implicitHeight + 24
                radius: Theme.radius
                color: Theme.brand
                ColumnLayout {
                    id: latest
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4
                    Label {
                        text: qsTr("Latest requests")
                        color: "white"
                        font.pixelSize: Theme.caption
                    }
                    Repeater {
                        id: progressLines
                        model: Hub.expressPaintingController.expressPaintingProgressRoot
                        delegate: Label {
                            required property var item
                            required property int index
                            objectName: "progressLine" + index
                            text: item?.text ?? ""
                            color: "white"
                            font.pixelSize: Theme.subtitle
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            AppButton {
                objectName: "statusOfWorkButton"
                Layout.fillWidth: true
                visible: Hub.expressPaintingController.statusOfWorkButton.visible
                text: Hub.expressPaintingController.statusOfWorkButton.text
                onClicked: Hub.expressPaintingController.statusOfWorkButton.click()
            }

            ColumnLayout {
                objectName: "noWorks"
                Layout.fillWidth: true
                Layout.topMargin: 24
                visible: Hub.expressPaintingController.loaded && Hub.expressPaintingController.sr_WorkContentPanel.count === 0
                spacing: 12
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("You have no service requests yet.")
                    color: Theme.muted
                    font.pixelSize: Theme.body
                }
                AppButton {
                    Layout.alignment: Qt.AlignHCenter
                    highlighted: true
                    text: qsTr("Request a service")
                    onClicked: Hub.PageManager.ShowRequestServicePage()
                }
            }
            Item { implicitHeight: 2 }
        }

        // The service's questions and answers, below the works.
        // A plain column: Qt 6.4's layouts crash here when the works list is reset under them.
        footer: Column {
            width: ListView.view ? ListView.view.width : 0
            spacing: 10
            Item { width: 1; height: 6 }
            Label {
                visible: expressFaq.entries.count > 0
                text: qsTr("Questions about express painting")
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.subtitle
                font.weight: Font.DemiBold
                // The works list's tint behind it leaves the brand blue short of 4.5:1.
                color: Theme.brandDark
            }
            AccordionList {
                id: expressFaq
                objectName: "expressPaintingFaq"
                width: parent.width
                entries: Hub.expressPaintingFaqLoader.entries
            }
        }

        delegate: Rectangle {
            id: card
            required property var item
            required property int index
            objectName: "workItem" + index
            width: ListView.view.width
            implicitHeight: body.implicitHeight + 28
            radius: Theme.radius
            color: tap.pressed ? "#E1EEF7" : "white"
            border.color: "#D6E6F2"
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Work %1, %2").arg(card.item?.workHeader_Txt.text ?? "").arg(card.item?.progressBar_Txt.text ?? "")
            Accessible.description: qsTr("Shows the work's status")
            Accessible.focusable: true
            Accessible.onPressAction: card.item?.button.click()
            Keys.onReturnPressed: card.item?.button.click()
            Keys.onSpacePressed: card.item?.button.click()

            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: card.item?.button.click()
            }
            ColumnLayout {
                id: body
                anchors.fill: parent
                anchors.margins: 14
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        //: The work number follows, e.g. "Work 10003".
                        text: qsTr("Work ") + (card.item?.workHeader_Txt.text ?? "")
                        font.pixelSize: Theme.subtitle
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                    AppButton {
                        objectName: "rateButton" + card.index
                        accessibleName: qsTr("%1 work %2").arg(text).arg(card.item?.workHeader_Txt.text ?? "")
                        visible: card.item?.rateButton.visible ?? false
                        highlighted: true
                        text: card.item?.rateButton.text ?? ""
                        onClicked: card.item?.rateButton.click()
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: card.item?.customerName_Txt.text ?? ""
                    color: Theme.text
                    font.pixelSize: Theme.label
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: card.item?.customerAddress_Txt.text ?? ""
                    color: Theme.muted
                    font.pixelSize: Theme.caption
                    wrapMode: Text.WordWrap
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    WorkProgressBar {
                        Layout.fillWidth: true
                        value: card.item?.progressBarFill.value ?? 0
                    }
                    Label {
                        objectName: "workProgress" + card.index
                        text: card.item?.progressBar_Txt.text ?? ""
                        color: Theme.brand
                        font.pixelSize: Theme.caption
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
