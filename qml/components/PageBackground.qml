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
        source: "image://assets/splash-bottom.svg"
        // Drawn at the size shown (stretched, as the art is): no larger picture is kept.
        sourceSize.width: width; sourceSize.height: height
        opacity: 0.12
    }
}
