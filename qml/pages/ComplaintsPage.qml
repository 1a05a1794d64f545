import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// File a complaint: its type, what went wrong, submit; or call the hotline.
Item {
    id: root
    readonly property var complaints: Hub.complaintController

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(root.width - 48, 360)
            spacing: 10

            Label {
                text: qsTr("Tell us what went wrong")
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            BoundComboBox {
                objectName: "complaintType"
                Layout.fillWidth: true
                label: qsTr("Complaint type")
                dropdown: root.complaints.complaintTypeDropdown
            }
            Label {
                text: qsTr("Details")
                color: Theme.muted
                font.pixelSize: 13
            }
            TextArea {
                objectName: "complaintDetails"
                Layout.fillWidth: true
                Layout.minimumHeight: 140
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("What happened, where and when…")
                text: root.complaints.complaintDetailsIInput.text
                onTextChanged: if (text !== root.complaints.complaintDetailsIInput.text)
                                   root.complaints.complaintDetailsIInput.setText(text)
            }
            Label {
                Layout.alignment: Qt.AlignRight
                text: root.complaints.complaintDetailsIInput.text.length + " / "
                      + root.complaints.complaintDetailsIInput.characterLimit
                color: Theme.muted
                font.pixelSize: 12
            }
            AppButton {
                objectName: "complaintSubmit"
                Layout.fillWidth: true
                text: root.complaints.SubmitButton.text
                highlighted: true
                enabled: root.complaints.SubmitButton.interactable
                onClicked: root.complaints.SubmitButton.click()
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: qsTr("Prefer to talk to us? The hotline is free to call.")
                wrapMode: Text.WordWrap
                color: Theme.muted
            }
            HotlineButton {
                Layout.fillWidth: true
            }
        }
    }
}
