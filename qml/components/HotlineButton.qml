import QtQuick
import Quellix
import QtQuick.Controls

// Calls the company's toll-free hotline.
AppButton {
    objectName: "hotlineButton"
    text: "Call Hotline  " + Hub.hotlineNumber
    onClicked: Hub.CallHotline()
}
