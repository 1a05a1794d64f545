import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Create an account: contact details, the address from lists that follow each other,
// date of birth, gender and, while a campaign runs, the ambassador agreement.
Item {
    id: root
    property var page
    readonly property var reg: hub.registrationPageController

    Flickable {
        id: flick
        objectName: "registrationFlick"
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
                text: "Create your account"
                font.pixelSize: 22
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: 4
                wrapMode: Text.Wrap
                text: "We will text a one-time password to your mobile number."
                color: Theme.muted
            }

            BoundTextField {
                objectName: "signUpFullName"
                Layout.fillWidth: true
                label: "Full name"
                field: root.reg.signUp_fullName
            }
            BoundTextField {
                objectName: "signUpPhoneNumber"
                Layout.fillWidth: true
                label: "Mobile number"
                placeholderText: "11 digits, e.g. 01712345678"
                inputMethodHints: Qt.ImhDigitsOnly
                field: root.reg.signUp_phoneNumber
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            }
            BoundTextField {
                objectName: "signUpPassword"
                Layout.fillWidth: true
                label: "Password"
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                field: root.reg.signUp_password
            }
            BoundTextField {
                objectName: "signUpAddress"
                Layout.fillWidth: true
                label: "Address"
                field: root.reg.signUp_address
            }
            BoundComboBox {
                objectName: "signUpDivision"
                Layout.fillWidth: true
                label: "Division"
                dropdown: root.reg.signUp_division
            }
            BoundComboBox {
                objectName: "signUpDistrict"
                searchable: true
                Layout.fillWidth: true
                label: "District"
                dropdown: root.reg.dlDistrictDropdown
            }
            BoundComboBox {
                objectName: "signUpThana"
                searchable: true
                Layout.fillWidth: true
                label: "Thana"
                dropdown: root.reg.dlThanaDropdown
            }
            BoundTextField {
                objectName: "signUpEmail"
                Layout.fillWidth: true
                label: "E-mail (optional)"
                inputMethodHints: Qt.ImhEmailCharactersOnly
                field: root.reg.signUp_email
            }

            Label {
                text: "Date of birth"
                color: Theme.muted
                font.pixelSize: 13
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                BoundTextField {
                    objectName: "signUpDobDay"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: "DD"
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 0; top: 99 }
                    field: root.reg.signUp_dobDay
                }
                BoundTextField {
                    objectName: "signUpDobMonth"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    placeholderText: "MM"
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 0; top: 99 }
                    field: root.reg.signUp_dobMonth
                }
                BoundTextField {
                    objectName: "signUpDobYear"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    placeholderText: "YYYY"
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: IntValidator { bottom: 0; top: 9999 }
                    field: root.reg.signUp_dobYear
                }
            }
            BoundComboBox {
                objectName: "signUpGender"
                Layout.fillWidth: true
                label: "Gender"
                dropdown: root.reg.signUp_gender
            }
            CheckBox {
                objectName: "signUpAgreement"
                Layout.fillWidth: true
                visible: root.reg.isUnderAgreement.visible
                text: "I want to join the ambassador campaign"
                checked: root.reg.isUnderAgreement.isOn
                onToggled: root.reg.isUnderAgreement.setIsOn(checked)
            }
            AppButton {
                objectName: "signUpSubmit"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: "Register"
                highlighted: true
                enabled: root.reg.SubmitButton.interactable
                onClicked: root.reg.SubmitButton.click()
            }
            AppButton {
                objectName: "signUpToLogin"
                Layout.fillWidth: true
                flat: true
                text: "Already registered? Sign in"
                onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage("Login"))
            }
        }
    }
}
