import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// Sign in with the mobile number and password, or continue as a guest.
Item {
    id: root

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
                sourceSize.width: 110; sourceSize.height: 110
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
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: Hub.loginPageController.login_phoneNumber.text
                maximumLength: Hub.loginPageController.login_phoneNumber.characterLimit > 0
                               ? Hub.loginPageController.login_phoneNumber.characterLimit : 32767
                onTextEdited: Hub.loginPageController.login_phoneNumber.setText(text)
                Keys.onReturnPressed: passwordField.forceActiveFocus()
            }
            TextField {
                id: passwordField
                objectName: "loginPassword"
                Layout.fillWidth: true
                placeholderText: "Password"
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                text: Hub.loginPageController.login_password.text
                onTextEdited: Hub.loginPageController.login_password.setText(text)
                Keys.onReturnPressed: Hub.loginPageController.SignIn()
            }
            CheckBox {
                objectName: "loginRememberMe"
                text: "Remember me"
                checked: Hub.loginPageController.rememberMe.isOn
                onToggled: Hub.loginPageController.rememberMe.setIsOn(checked)
            }
            AppButton {
                objectName: "loginSignIn"
                Layout.fillWidth: true
                text: "Sign In"
                highlighted: true
                onClicked: Hub.loginPageController.SignIn()
            }
            AppButton {
                objectName: "loginGuest"
                Layout.fillWidth: true
                text: "Continue as Guest"
                onClicked: {
                    Hub.loginPageController.GuestLogin()
                    Hub.PageManager.ShowPage(Hub.PageManager.FindPage("Landing"))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                AppButton {
                    objectName: "loginForgotPassword"
                    Layout.fillWidth: true
                    flat: true
                    text: "Forgot password?"
                    onClicked: Hub.PageManager.ShowPage(Hub.PageManager.FindPage("ForgotPassword"))
                }
                AppButton {
                    objectName: "loginRegister"
                    Layout.fillWidth: true
                    flat: true
                    text: "Create an account"
                    onClicked: Hub.PageManager.ShowPage(Hub.PageManager.FindPage("Registration"))
                }
            }
        }
    }
}
