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
        Accessible.ignored: true
    }
    Row {
        spacing: 6
        // A group of five choices read as "Painter, 3 of 5 stars".
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("%1, %2").arg(caption.text).arg(Hub.accessibility.starsText(root.rating.Rating, starRepeater.count))
        Repeater {
            id: starRepeater
            model: root.rating.StarPanel
            delegate: Text {
                id: star
                required property var item
                required property int index
                objectName: parent && parent.parent ? parent.parent.objectName + "Star" + index : ""
                text: star.index < root.rating.Rating ? "★" : "☆" // qmllint disable unqualified
                font.pixelSize: Theme.symbol
                // Lightened towards white so an unchosen star still stands 3:1 on the card.
                color: Qt.tint(item.image.color, "#B3FFFFFF")
                // Wide enough for a finger however small the glyph.
                width: Math.max(implicitWidth, Theme.minimumTarget)
                height: Math.max(implicitHeight, Theme.minimumTarget)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                activeFocusOnTab: true
                Accessible.role: Accessible.RadioButton
                // The row's caption from inside its delegate (Qt 6.4 can't declare that access).
                Accessible.name: star.index === 0 ? qsTr("%1, 1 star").arg(caption.text) : qsTr("%1, %2 stars").arg(caption.text).arg(Hub.language.number(star.index + 1)) // qmllint disable unqualified
                Accessible.checkable: true
                Accessible.checked: root.rating.Rating === star.index + 1 // qmllint disable unqualified
                Accessible.focusable: true
                Accessible.onPressAction: star.item.button.click()
                Keys.onSpacePressed: star.item.button.click()
                Keys.onReturnPressed: star.item.button.click()
                // Colour is not the only sign of the choice: the chosen stars are filled.
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.focusRing
                    visible: parent.activeFocus
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: parent.item.button.click()
                }
            }
        }
    }
}
