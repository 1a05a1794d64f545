import QtQuick

// A picture of the app's own artwork drawn at the width it is shown (and at its height too,
// with `drawnAtHeight`; otherwise in the art's own proportions). It is asked for only once that
// size is known, with the size set before the picture: a request without a size would draw the
// art's whole canvas, and one per step of the layout would draw it again each time.
Image {
    id: art
    required property string name
    property bool drawnAtHeight: false

    function request() {
        if (art.width <= 0 || (art.drawnAtHeight && art.height <= 0))
            return
        art.sourceSize = Qt.size(art.width, art.drawnAtHeight ? art.height : 0)
        art.source = "image://assets/" + art.name
    }
    onWidthChanged: request()
    onHeightChanged: if (art.drawnAtHeight) request()
    Component.onCompleted: request()
}
