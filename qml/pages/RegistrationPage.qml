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
    title: qsTr("Create your account")
    subtitle: qsTr("We will text a one-time password to your mobile number.")
    primaryName: "signUpSubmit"
    primaryText: qsTr("Register")
    primaryEnabled: Hub.registrationPageController.SubmitButton.interactable
    onPrimaryClicked: Hub.registrationPageController.SubmitButton.click()

    BoundTextField {
        objectName: "signUpFullName"
        Layout.fillWidth: true
        label: qsTr("Full name")
        field: Hub.registrationPageController.signUp_fullName
    }
    BoundTextField {
        objectName: "signUpPhoneNumber"
        Layout.fillWidth: true
        label: qsTr("Mobile number")
        placeholderText: qsTr("11 digits, e.g. 01712345678")
        inputMethodHints: Qt.ImhDigitsOnly
        field: Hub.registrationPageController.signUp_phoneNumber
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
    }
    BoundTextField {
        objectName: "signUpPassword"
        // Qt 6.4 reads a password field's hint only, so the hint names it.
        placeholderText: qsTr("Password")
        Layout.fillWidth: true
        label: qsTr("Password")
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        field: Hub.registrationPageController.signUp_password
    }
    BoundTextField {
        objectName: "signUpAddress"
        Layout.fillWidth: true
        label: qsTr("Address")
        field: Hub.registrationPageController.signUp_address
    }
    BoundComboBox {
        objectName: "signUpDivision"
        Layout.fillWidth: true
        label: qsTr("Division")
        dropdown: Hub.registrationPageController.signUp_division
    }
    BoundComboBox {
        objectName: "signUpDistrict"
        searchable: true
        Layout.fillWidth: true
        label: qsTr("District")
        dropdown: Hub.registrationPageController.dlDistrictDropdown
    }
    BoundComboBox {
        objectName: "signUpThana"
        searchable: true
        Layout.fillWidth: true
        label: qsTr("Thana")
        dropdown: Hub.registrationPageController.dlThanaDropdown
    }
    BoundTextField {
        objectName: "signUpEmail"
        Layout.fillWidth: true
        label: qsTr("E-mail (optional)")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        field: Hub.registrationPageController.signUp_email
    }

    Label {
        text: qsTr("Date of birth")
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
            //: Placeholder of the day of the date of birth (then month, then year).
            placeholderText: qsTr("DD")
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
            placeholderText: qsTr("MM")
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
            placeholderText: qsTr("YYYY")
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            validator: IntValidator { bottom: 0; top: 9999 }
            field: Hub.registrationPageController.signUp_dobYear
        }
    }
    BoundComboBox {
        objectName: "signUpGender"
        Layout.fillWidth: true
        label: qsTr("Gender")
        dropdown: Hub.registrationPageController.signUp_gender
    }
    AppCheckBox {
        objectName: "signUpAgreement"
        Layout.fillWidth: true
        visible: Hub.registrationPageController.isUnderAgreement.visible
        text: qsTr("I want to join the ambassador campaign")
        checked: Hub.registrationPageController.isUnderAgreement.isOn
        onToggled: Hub.registrationPageController.isUnderAgreement.setIsOn(checked)
    }

    after: AppButton {
        objectName: "signUpToLogin"
        Layout.fillWidth: true
        flat: true
        wrapCaption: true
        text: qsTr("Already registered? Sign in")
        onClicked: Hub.PageManager.Open("Login")
    }
}
