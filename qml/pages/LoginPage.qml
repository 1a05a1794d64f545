import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Sign in with the mobile number and password, or continue as a guest.
FormPage {
    id: root
    logo: "../images/logo.svg"
    logoSize: 110
    title: qsTr("Welcome back")
    subtitle: qsTr("Sign in with your mobile number")
    primaryName: "loginSignIn"
    primaryText: qsTr("Sign In")
    onPrimaryClicked: Hub.loginPageController.SignIn()

    TextField {
        id: phoneField
        objectName: "loginPhoneNumber"
        placeholderTextColor: Theme.muted
        Accessible.name: qsTr("Mobile number")
        Accessible.description: placeholderText
        Layout.fillWidth: true
        placeholderText: qsTr("Mobile number (11 digits)")
        font.pixelSize: Theme.body
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        text: Hub.loginPageController.login_phoneNumber.text
        // A refused edit (a number too long to be one) is undone, never cut and kept.
        onTextEdited: {
            const field = Hub.loginPageController.login_phoneNumber
            field.setText(text)
            if (field.text !== text)
                text = Qt.binding(() => Hub.loginPageController.login_phoneNumber.text)
        }
        Keys.onReturnPressed: passwordField.forceActiveFocus()
    }
    KeyboardField { input: phoneField; field: Hub.loginPageController.login_phoneNumber }
    TextField {
        id: passwordField
        objectName: "loginPassword"
        placeholderTextColor: Theme.muted
        Accessible.name: qsTr("Password")
        Accessible.description: qsTr("Password")
        Layout.fillWidth: true
        placeholderText: qsTr("Password")
        font.pixelSize: Theme.body
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        text: Hub.loginPageController.login_password.text
        onTextEdited: Hub.loginPageController.login_password.setText(text)
        Keys.onReturnPressed: Hub.loginPageController.SignIn()
    }
    KeyboardField { input: passwordField; field: Hub.loginPageController.login_password }
    AppCheckBox {
        objectName: "loginRememberMe"
        text: qsTr("Remember me")
        font.pixelSize: Theme.body
        checked: Hub.loginPageController.rememberMe.isOn
        onToggled: Hub.loginPageController.rememberMe.setIsOn(checked)
    }

    after: [
        AppButton {
            objectName: "loginGuest"
            Layout.fillWidth: true
            text: qsTr("Continue as Guest")
            onClicked: {
                Hub.loginPageController.GuestLogin()
                Hub.PageManager.Open("Landing")
            }
        },
        // Side by side while both captions fit, else one above the other (Bengali, larger text).
        GridLayout {
            Layout.fillWidth: true
            columnSpacing: 8
            rowSpacing: 0
            columns: forgotPassword.implicitWidth + register.implicitWidth + columnSpacing <= parent.width ? 2 : 1
            AppButton {
                id: forgotPassword
                objectName: "loginForgotPassword"
                Layout.fillWidth: true
                flat: true
                text: qsTr("Forgot password?")
                onClicked: Hub.PageManager.Open("ForgotPassword")
            }
            AppButton {
                id: register
                objectName: "loginRegister"
                Layout.fillWidth: true
                flat: true
                text: qsTr("Create an account")
                onClicked: Hub.PageManager.Open("Registration")
            }
        }
    ]
}
