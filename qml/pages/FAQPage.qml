import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Questions and answers, one open at a time, and the hotline for everything else.
Item {
    id: root
    readonly property var faq: Hub.faqLoader

    Flickable {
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

            Label {
                text: qsTr("Frequently asked questions")
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(19 * Theme.textScale)
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            AccordionList {
                objectName: "faq"
                Layout.fillWidth: true
                entries: root.faq.entries
            }
            RetryPanel {
                objectName: "faqRetry"
                Layout.fillWidth: true
                load: Hub.faqLoader.faqLoad
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("Still have a question? Our hotline is free to call.")
                wrapMode: Text.WordWrap
                color: Theme.muted
            }
            HotlineButton {
                Layout.fillWidth: true
                highlighted: true
            }
        }
    }
}
