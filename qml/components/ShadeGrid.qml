import QtQuick
import QtQuick.Controls
import Quellix

// A grid of colour buttons bound to a ColorButtonGrid (`buttons`); a press is the button's
// click. `scroll`, when given, is the ScrollRect the code moves to the top.
GridView {
    id: grid
    property var buttons
    property var scroll: null
    property int columns: 4
    clip: true
    cellWidth: Math.floor(width / columns)
    cellHeight: Math.round(cellWidth * 0.8) + 24
    model: buttons
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { }
    delegate: ColorSwatch {
        required property int index
        required swatchColor
        required shadeCode
        required picks
        objectName: grid.objectName + "Cell" + index
        width: grid.cellWidth
        height: grid.cellHeight
        onPressed: grid.buttons.click(index)
    }
    Connections {
        target: grid.scroll
        function onScrolledToTop() { grid.positionViewAtBeginning() }
    }
}
