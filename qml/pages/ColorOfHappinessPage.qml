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
            Layout.preferredHeight: Theme.minimumTarget
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            model: root.bank.bankFamilyButtons
            delegate: FamilyChip {
                required property int index
                objectName: "bankFamily" + index
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                fontSize: 13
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
                textColor: Theme.brandDark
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
            // A search that finds nothing says so.
            Label {
                objectName: "bankNoMatch"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                width: parent.width - 32
                visible: bankGrid.count === 0 && root.bank.bankSearchField.text.length >= 3
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: root.bank.NoResultsMessage.text
                color: Theme.muted
            }
        }
    }
}
