import QtQuick
import Quellix

// The common page background behind every page shown with backgrounds on.
Rectangle {
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#EAF4FB" }
        GradientStop { position: 1.0; color: "#FFFFFF" }
    }
    Image {
        anchors.bottom: parent.bottom
        width: parent.width
        height: width * 0.3
        // The splash page's picture of the art (drawn at the window's width), stretched to this
        // height as the art is: one picture for both, drawn once. Nothing is asked for until
        // the width is known, as a request without a size draws the art's whole canvas.
        source: sourceSize.width > 0 ? "image://assets/splash-bottom.svg" : ""
        sourceSize.width: width
        opacity: 0.12
    }
}
