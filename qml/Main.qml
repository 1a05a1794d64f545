import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 412
    height: 915
    visible: true
    title: "Tovira Quellix"
}
