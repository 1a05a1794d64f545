import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Sign in with the mobile number and password, or continue as a guest.
Item {
    id: root
    property var page
    readonly property var login: hub.loginPageController

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true

        ColumnLayout {
            id: form
            x: (parent.width - width) / 2
            y: 24
            width: Math.min(root.width - 48, 360)
            spacing: 12

            Image {
                Layout.alignment: Qt.AlignHCenter
                source: "../images/logo.svg"
                sourceSize: Qt.size(110, 110)
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: "Welcome back"
                font.pixelSize: 24
                font.weight: Font.DemiBold
                color: Theme.brand
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 8
                text: "Sign in with your mobile number"
                color: Theme.muted
            }

            TextField {
                id: phoneField
                objectName: "loginPhoneNumber"
                Layout.fillWidth: true
                placeholderText: "Mobile number (11 digits)"
                inputMethodHints: Qt.ImhDigitsOnly
                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                text: root.login.login_phoneNumber.text
                maximumLength: root.login.login_phoneNumber.characterLimit > 0
                               ? root.login.login_phoneNumber.characterLimit : 32767
                onTextEdited: root.login.login_phoneNumber.setText(text)
                Keys.onReturnPressed: passwordField.forceActiveFocus()
            }
            KeyboardField { input: phoneField; field: root.login.login_phoneNumber }
            TextField {
                id: passwordField
                objectName: "loginPassword"
                Layout.fillWidth: true
                placeholderText: "Password"
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                text: root.login.login_password.text
                onTextEdited: root.login.login_password.setText(text)
                Keys.onReturnPressed: root.login.SignIn()
            }
            KeyboardField { input: passwordField; field: root.login.login_password }
            CheckBox {
                objectName: "loginRememberMe"
                text: "Remember me"
                checked: root.login.rememberMe.isOn
                onToggled: root.login.rememberMe.setIsOn(checked)
            }
            AppButton {
                objectName: "loginSignIn"
                Layout.fillWidth: true
                text: "Sign In"
                highlighted: true
                onClicked: root.login.SignIn()
            }
            AppButton {
                objectName: "loginGuest"
                Layout.fillWidth: true
                text: "Continue as Guest"
                onClicked: {
                    root.login.GuestLogin()
                    hub.PageManager.ShowPage(hub.PageManager.FindPage("Landing"))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    objectName: "loginForgotPassword"
                    Layout.fillWidth: true
                    flat: true
                    text: "Forgot password?"
                    onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage("ForgotPassword"))
                }
                AppButton {
                    objectName: "loginRegister"
                    Layout.fillWidth: true
                    flat: true
                    text: "Create an account"
                    onClicked: hub.PageManager.ShowPage(hub.PageManager.FindPage("Registration"))
                }
            }
        }
    }
}
