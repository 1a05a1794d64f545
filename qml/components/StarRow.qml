import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// A captioned row of stars bound to a RatingButtonLogic (`rating`): each star shows its
// view-model colour and a tap chooses it.
ColumnLayout {
    id: root
    property var rating
    property alias label: caption.text
    spacing: 2
    Label {
        id: caption
        color: "white"
        font.pixelSize: Theme.label
        opacity: 0.9
    }
    Row {
        spacing: 6
        Repeater {
            model: root.rating.StarPanel
            delegate: Text {
                required property var item
                required property int index
                objectName: parent && parent.parent ? parent.parent.objectName + "Star" + index : ""
                text: "★"
                font.pixelSize: Theme.symbol
                color: item.image.color
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.item.button.click()
                }
            }
        }
    }
}
