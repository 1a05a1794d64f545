import QtQuick
import Quellix
import QtQuick.Controls
import QtQuick.Layouts

// The promotional banners (a CarouselAdButton): the current picture, arrows, a swipe in either
// direction, a dot per banner and the download progress of the pictures.
Rectangle {
    id: root
    property var carousel
    property var downloads
    implicitHeight: width * 4 / 9
    radius: Theme.radius
    color: "#E1EEF7"
    clip: true

    Image {
        objectName: "carouselImage"
        anchors.fill: parent
        source: root.carousel._carouselImage.pictureUrl
        fillMode: root.carousel.PreserveAspect ? Image.PreserveAspectFit : Image.Stretch
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        visible: root.carousel.size > 0
        Accessible.role: Accessible.Graphic
        Accessible.name: Hub.accessibility.positionText(qsTr("Offer"), root.carousel.index, root.carousel.size)
    }
    Label {
        anchors.centerIn: parent
        visible: root.carousel.size === 0
        text: root.downloads && root.downloads.bannersLoading ? qsTr("Loading offers…") : qsTr("Tovira offers")
        color: Theme.muted
    }
    MouseArea {
        objectName: "carouselSwipe"
        anchors.fill: parent
        property real startX: 0
        onPressed: (mouse) => startX = mouse.x
        onReleased: (mouse) => {
            const moved = mouse.x - startX
            if (moved < -40)
                root.carousel.Right()
            else if (moved > 40)
                root.carousel.Left()
        }
    }
    Rectangle {
        objectName: "carouselLeft"
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        visible: root.carousel.size > 1
        width: Theme.minimumTarget
        height: Theme.minimumTarget
        radius: width / 2
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Previous offer")
        Accessible.focusable: true
        Accessible.onPressAction: root.carousel.Left()
        Keys.onSpacePressed: root.carousel.Left()
        Keys.onReturnPressed: root.carousel.Left()
        color: "#D9FFFFFF"
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: "\u2039"
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.carousel.Left()
        }
    }
    Rectangle {
        objectName: "carouselRight"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        visible: root.carousel.size > 1
        width: Theme.minimumTarget
        height: Theme.minimumTarget
        radius: width / 2
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Next offer")
        Accessible.focusable: true
        Accessible.onPressAction: root.carousel.Right()
        Keys.onSpacePressed: root.carousel.Right()
        Keys.onReturnPressed: root.carousel.Right()
        color: "#D9FFFFFF"
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: "\u203A"
            font.pixelSize: 24
            font.weight: Font.DemiBold
            color: Theme.brand
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.carousel.Right()
        }
    }
    Row {
        // The dots repeat what the picture's name says.
        Accessible.ignored: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 6
        Repeater {
            // One dot per banner: true for the one shown.
            model: Array.from({ length: root.carousel.size }, (_, i) => i === root.carousel.index)
            delegate: Rectangle {
                required property bool modelData
                width: 8
                height: 8
                radius: 4
                color: modelData ? Theme.brand : "#B0FFFFFF"
                border.color: "#660478B9"
            }
        }
    }
    ProgressBar {
        objectName: "bannerProgress"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.downloads ? root.downloads.bannersLoading : false
        value: root.downloads ? root.downloads.bannerProgress : 0
    }
}
