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
        source: "../images/splash-bottom.svg"
        sourceSize.width: 540
        opacity: 0.12
    }
}
