import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Create an account: contact details, the address from lists that follow each other,
// date of birth, gender and, while a campaign runs, the ambassador agreement.
FormPage {
    id: root
    flickName: "registrationFlick"
    spacing: 10
    title: "Create your account"
    subtitle: "We will text a one-time password to your mobile number."
    primaryName: "signUpSubmit"
    primaryText: "Register"
    primaryEnabled: Hub.registrationPageController.SubmitButton.interactable
    onPrimaryClicked: Hub.registrationPageController.SubmitButton.click()

    BoundTextField {
        objectName: "signUpFullName"
        Layout.fillWidth: true
        label: "Full name"
        field: Hub.registrationPageController.signUp_fullName
    }
    BoundTextField {
        objectName: "signUpPhoneNumber"
        Layout.fillWidth: true
        label: "Mobile number"
        placeholderText: "11 digits, e.g. 01712345678"
        inputMethodHints: Qt.ImhDigitsOnly
        field: Hub.registrationPageController.signUp_phoneNumber
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    BoundTextField {
        objectName: "signUpPassword"
        // Qt 6.4 reads a password field's hint only, so the hint names it.
        placeholderText: qsTr("Password")
        Layout.fillWidth: true
        label: "Password"
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        field: Hub.registrationPageController.signUp_password
    }
    BoundTextField {
        objectName: "signUpAddress"
        Layout.fillWidth: true
        label: "Address"
        field: Hub.registrationPageController.signUp_address
    }
    BoundComboBox {
        objectName: "signUpDivision"
        Layout.fillWidth: true
        label: "Division"
        dropdown: Hub.registrationPageController.signUp_division
    }
    BoundComboBox {
        objectName: "signUpDistrict"
        searchable: true
        Layout.fillWidth: true
        label: "District"
        dropdown: Hub.registrationPageController.dlDistrictDropdown
    }
    BoundComboBox {
        objectName: "signUpThana"
        searchable: true
        Layout.fillWidth: true
        label: "Thana"
        dropdown: Hub.registrationPageController.dlThanaDropdown
    }
    BoundTextField {
        objectName: "signUpEmail"
        Layout.fillWidth: true
        label: "E-mail (optional)"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        field: Hub.registrationPageController.signUp_email
    }

    Label {
        text: "Date of birth"
        color: Theme.muted
        font.pixelSize: Theme.caption
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        BoundTextField {
            objectName: "signUpDobDay"
            accessibleName: qsTr("Day of birth")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: "DD"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 99 }
            field: Hub.registrationPageController.signUp_dobDay
        }
        BoundTextField {
            objectName: "signUpDobMonth"
            accessibleName: qsTr("Month of birth")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: "MM"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 99 }
            field: Hub.registrationPageController.signUp_dobMonth
        }
        BoundTextField {
            objectName: "signUpDobYear"
            accessibleName: qsTr("Year of birth")
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            placeholderText: "YYYY"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 9999 }
            field: Hub.registrationPageController.signUp_dobYear
        }
    }
    BoundComboBox {
        objectName: "signUpGender"
        Layout.fillWidth: true
        label: "Gender"
        dropdown: Hub.registrationPageController.signUp_gender
    }
    AppCheckBox {
        objectName: "signUpAgreement"
        Layout.fillWidth: true
        visible: Hub.registrationPageController.isUnderAgreement.visible
        text: "I want to join the ambassador campaign"
        checked: Hub.registrationPageController.isUnderAgreement.isOn
        onToggled: Hub.registrationPageController.isUnderAgreement.setIsOn(checked)
    }

    after: AppButton {
        objectName: "signUpToLogin"
        Layout.fillWidth: true
        flat: true
        text: "Already registered? Sign in"
        onClicked: Hub.PageManager.Open("Login")
    }
}
