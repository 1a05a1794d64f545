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
                text: "Tell us what went wrong"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            BoundComboBox {
                objectName: "complaintType"
                Layout.fillWidth: true
                label: "Complaint type"
                dropdown: root.complaints.complaintTypeDropdown
            }
            Label {
                text: "Details"
                color: Theme.muted
                font.pixelSize: 13
            }
            TextArea {
                id: complaintDetails
                objectName: "complaintDetails"
                Layout.fillWidth: true
                Layout.minimumHeight: 140
                wrapMode: TextEdit.Wrap
                placeholderText: "What happened, where and when…"
                text: root.complaints.complaintDetailsIInput.text
                // The field stops at its limit: what is shown is what will be sent.
                onTextChanged: {
                    const limit = root.complaints.complaintDetailsIInput.characterLimit
                    if (limit > 0 && length > limit) {
                        remove(limit, length)
                        return
                    }
                    if (text !== root.complaints.complaintDetailsIInput.text)
                        root.complaints.complaintDetailsIInput.setText(text)
                }
                KeyboardField {
                    input: complaintDetails
                    field: root.complaints.complaintDetailsIInput
                }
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
                text: "Prefer to talk to us? The hotline is free to call."
                wrapMode: Text.WordWrap
                color: Theme.muted
            }
            HotlineButton {
                Layout.fillWidth: true
            }
        }
    }
}
