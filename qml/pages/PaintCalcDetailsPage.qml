import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The products of an estimate: one line per product with its packs and cost, then the total.
Item {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Image {
                source: "../images/calc-estimate.svg"
                sourceSize.width: 32; sourceSize.height: 32
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Products for your job")
                font.pixelSize: Theme.title
                font.weight: Font.DemiBold
                color: Theme.brand
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label { Layout.fillWidth: true; text: qsTr("Product"); color: Theme.muted; font.pixelSize: Theme.caption }
            Label { Layout.preferredWidth: 56; text: qsTr("Packs"); color: Theme.muted; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignHCenter }
            Label { Layout.preferredWidth: 96; text: qsTr("Cost"); color: Theme.muted; font.pixelSize: Theme.caption; horizontalAlignment: Text.AlignRight }
        }

        ListView {
            objectName: "calcDetailsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: Hub.PaintCalculationManager.paintDetailsRoot
            delegate: Rectangle {
                id: detailRow
                required property PaintCalculatorDetails item
                required property int index
                objectName: "calcDetailRow" + index
                width: ListView.view.width
                implicitHeight: line.implicitHeight + 24
                radius: 10
                color: "white"
                border.color: Theme.line
                RowLayout {
                    id: line
                    anchors.fill: parent
                    anchors.margins: 12
                    Label {
                        Layout.fillWidth: true
                        text: detailRow.item.productText.text
                        wrapMode: Text.WordWrap
                        color: Theme.text
                        font.pixelSize: Theme.body
                    }
                    Label {
                        Layout.preferredWidth: 56
                        text: detailRow.item.quantityText.text
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                        font.pixelSize: Theme.body
                    }
                    Label {
                        Layout.preferredWidth: 96
                        text: detailRow.item.costText.text
                        horizontalAlignment: Text.AlignRight
                        color: Theme.text
                        font.pixelSize: Theme.body
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 56
            radius: 10
            color: Theme.brand
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Total")
                    color: "white"
                    font.pixelSize: Theme.subtitle
                    font.weight: Font.DemiBold
                }
                Label {
                    objectName: "calcDetailsTotal"
                    text: Hub.PaintCalculationManager.detailsTotalText.text
                    color: "white"
                    font.pixelSize: Theme.title
                    font.weight: Font.Bold
                }
            }
        }
    }
}
