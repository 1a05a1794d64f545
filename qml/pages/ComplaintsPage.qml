import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// File a complaint: its type, what went wrong, submit; or call the hotline.
Item {
    id: root
    readonly property var complaints: Hub.complaintController
    readonly property var answers: Hub.complaintAnswers

    Flickable {
        id: flick
        objectName: "complaintsFlick"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}
        // Scrolled to the end of the complaints (or a short page that fits): the next page, looked
        // at once the page is laid out.
        Timer {
            id: endCheck
            interval: 0
            onTriggered: if (flick.atYEnd && root.answers.complaints.length > 0) root.answers.LoadMoreComplaints()
        }
        onAtYEndChanged: endCheck.restart()
        onContentHeightChanged: endCheck.restart()

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(root.width - 48, 360)
            spacing: 10

            Label {
                text: qsTr("Tell us what went wrong")
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                font.pixelSize: Math.round(22 * Theme.textScale)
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
                font.pixelSize: Math.round(13 * Theme.textScale)
            }
            TextArea {
                id: complaintDetails
                objectName: "complaintDetails"
                placeholderTextColor: Theme.muted
                Accessible.name: qsTr("Details")
                Accessible.description: placeholderText
                Layout.fillWidth: true
                Layout.minimumHeight: 140
                wrapMode: TextEdit.Wrap
                placeholderText: qsTr("What happened, where and when…")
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
                objectName: "complaintCharacterCount"
                Layout.alignment: Qt.AlignRight
                //: Characters typed / the most allowed, e.g. "12 / 500".
                text: qsTr("%1 / %2").arg(Hub.language.number(root.complaints.complaintDetailsIInput.text.length))
                                      .arg(Hub.language.number(root.complaints.complaintDetailsIInput.characterLimit))
                color: Theme.muted
                font.pixelSize: Math.round(12 * Theme.textScale)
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

            // What was filed before, with Tovira's answer once there is one.
            Label {
                visible: root.answers.complaints.length > 0
                Layout.topMargin: 20
                text: qsTr("Your complaints")
                font.pixelSize: 18
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Repeater {
                model: root.answers.complaints
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    objectName: "complaintAnswer"
                    Layout.fillWidth: true
                    implicitHeight: entry.implicitHeight + 20
                    radius: 8
                    color: Theme.surface
                    border.color: Theme.line

                    ColumnLayout {
                        id: entry
                        x: 10
                        y: 10
                        width: card.width - 20
                        spacing: 4
                        Label {
                            Layout.fillWidth: true
                            text: Hub.language.shown(card.modelData.type, Hub.language.revision) + " · " + Hub.language.shown(card.modelData.date, Hub.language.revision)
                            font.weight: Font.DemiBold
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: card.modelData.details
                            wrapMode: Text.Wrap
                            color: Theme.muted
                            textFormat: Text.PlainText
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            text: card.modelData.answer.length > 0 ? qsTr("Tovira's answer: %1").arg(card.modelData.answer)
                                  : qsTr("We are looking into it; the answer will appear here.")
                            wrapMode: Text.Wrap
                            color: card.modelData.answer.length > 0 ? Theme.text : Theme.muted
                            font.italic: card.modelData.answer.length === 0
                            textFormat: Text.PlainText
                        }
                        Label {
                            visible: card.modelData.status === "CLOSED"
                            text: qsTr("Closed")
                            font.pixelSize: 12
                            color: Theme.muted
                        }
                    }
                }
            }
        }
    }
}
