import QtQuick
import QtQuick.Controls
import Quellix

// A grid of colour buttons bound to a ColorButtonGrid (`buttons`): each cell is a swatch with
// its code and name under it, and a tap on a cell is that button's click. `scroll`, when given, is the
// ScrollRect the code moves to the top. A cell is one painted item and the grid takes the taps
// itself, since a search makes a screenful of cells at every keystroke.
GridView {
    id: grid
    property var buttons
    property var scroll: null
    property int columns: 4
    // The code of the shade in use, where the grid picks one: its cell is ticked and read as checked.
    property string selectedCode: ""
    readonly property int chipHeight: Math.round((cellWidth - 8) * 0.8)
    clip: true
    cellWidth: Math.floor(width / columns)
    cellHeight: chipHeight + 36
    model: buttons
    boundsBehavior: Flickable.StopAtBounds
    // Cells scrolled out, or dropped by a rebuild, are kept and refilled instead of made anew.
    reuseItems: true
    ScrollBar.vertical: ScrollBar { }

    delegate: SwatchCell {
        required swatchColor
        required shadeCode
        required shadeName
        // The enclosing grid's cell sizes (Qt 6.4 can't declare that bound access).
        width: grid.cellWidth // qmllint disable unqualified
        height: grid.cellHeight // qmllint disable unqualified
        chipHeight: grid.chipHeight // qmllint disable unqualified
        required property int index
        selected: grid.selectedCode !== "" && shadeCode === grid.selectedCode // qmllint disable unqualified
        // Read out as its code, name and colour in words; pressing it picks the shade.
        Accessible.role: Accessible.Button
        Accessible.name: Hub.accessibility.shadeName(shadeCode, swatchColor)
        Accessible.focusable: true
        Accessible.checkable: grid.selectedCode !== "" // qmllint disable unqualified
        Accessible.checked: selected
        Accessible.onPressAction: grid.buttons.click(index) // qmllint disable unqualified
    }

    function rowAt(position) {
        const at = grid.mapToItem(grid.contentItem, position.x, position.y)
        return grid.indexAt(at.x, at.y)
    }
    // A tap picks or opens the shade; a long press does the grid's hold (remove on My Shades).
    TapHandler {
        onTapped: eventPoint => {
            const row = grid.rowAt(eventPoint.position)
            if (row >= 0)
                grid.buttons.click(row)
        }
        onLongPressed: {
            const row = grid.rowAt(point.position)
            if (row >= 0)
                grid.buttons.hold(row)
        }
    }
    Connections {
        target: grid.scroll
        function onScrolledToTop() { grid.positionViewAtBeginning() }
    }
}
