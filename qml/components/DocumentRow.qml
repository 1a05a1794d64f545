import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// One document of a work (a ServiceDocument view-model): its name, "Open" once it is saved
// (read in the app), and "Browser" when `showBrowser`.
RowLayout {
    id: root
    property var document
    property bool showBrowser: false
    spacing: 8
    Image {
        source: "../images/document.svg"
        sourceSize.width: 24; sourceSize.height: 24
        Accessible.ignored: true
    }
    Label {
        Layout.fillWidth: true
        text: root.document?.NameText.text ?? ""
        color: Theme.text
        font.pixelSize: Theme.label
        elide: Text.ElideRight
    }
    AppButton {
        objectName: root.objectName + "Open"
        visible: root.document?.OpenButton.visible ?? false
        implicitHeight: Theme.minimumTarget
        highlighted: true
        text: root.document?.OpenButton.text ?? ""
        onClicked: root.document?.OpenButton.click()
    }
    AppButton {
        objectName: root.objectName + "Browser"
        visible: root.showBrowser
        implicitHeight: Theme.minimumTarget
        flat: true
        text: root.document?.BrowserButton.text ?? ""
        onClicked: root.document?.BrowserButton.click()
    }
}
