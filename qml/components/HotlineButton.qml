import QtQuick
import Quellix
import QtQuick.Controls

// Calls the company's toll-free hotline.
AppButton {
    objectName: "hotlineButton"
    //: A button; the hotline's phone number follows.
    text: qsTr("Call Hotline  ") + Hub.hotlineNumber
    onClicked: Hub.CallHotline()
}
