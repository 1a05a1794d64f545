import QtQuick
import Quellix

// The common page background behind every page shown with backgrounds on.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#EAF4FB" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    // The splash page's picture of the art (drawn at the window's width), stretched to this
    // height as the art is: one picture for both, drawn once.
    ArtImage {
        objectName: "pageBackgroundArt"
        anchors.bottom: parent.bottom
        width: parent.width
        height: width * 0.3
        name: "splash-bottom.svg"
        opacity: 0.12
        Accessible.ignored: true
    }
}
