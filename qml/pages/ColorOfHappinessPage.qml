import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The colour bank: the catalogue family by family (chips), or searched by code, name or colour
// word. A tap on a swatch opens the shade's card.
Item {
    id: root
    readonly property var bank: Hub.ColorBankGenerator
    readonly property var shades: Hub.ColorCodesController

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        BoundTextField {
            objectName: "bankSearch"
            Layout.fillWidth: true
            field: root.bank.bankSearchField
            placeholderText: root.bank.bankSearchField.placeholder
            inputMethodHints: Qt.ImhNoPredictiveText
        }
        ListView {
            objectName: "bankFamilies"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: root.bank.bankFamilyButtons
            delegate: Rectangle {
                id: chip
                required property var item
                required property int index
                objectName: "bankFamily" + index
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                height: 32
                width: chipText.implicitWidth + 22
                radius: 16
                color: chip.item.selected ? Theme.brand : "white"
                border.color: Theme.brand
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: chip.item.text
                    font.pixelSize: 13
                    color: chip.item.selected ? "white" : Theme.brand
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: chip.item.click()
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "bankCount"
                Layout.fillWidth: true
                //: How many shades the colour bank shows; "%1 shades" is the count for more than one.
                text: bankGrid.count === 1 ? qsTr("1 shade") : qsTr("%1 shades").arg(Hub.language.number(bankGrid.count))
                color: Theme.muted
                font.pixelSize: 13
            }
            AppButton {
                objectName: "bankMyShades"
                flat: true
                text: qsTr("My Shades")
                onClicked: Hub.PageManager.ShowPage(Hub.PageManager.FindPage("MyShades"))
            }
        }
        RetryPanel {
            objectName: "catalogueRetry"
            Layout.fillWidth: true
            load: Hub.ColorCodesController.catalogueLoad
        }
        ShadeGrid {
            id: bankGrid
            objectName: "bankGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            buttons: root.bank.ColorBankParent
            scroll: root.bank.ColorBankScrollRect
        }
    }
}
