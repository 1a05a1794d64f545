import QtQuick
import QtQuick.Controls
import QtMultimedia
import Quellix

// The in-app camera page: a live preview that fits the screen, the shutter and a close control.
// Bound to a RuntimeCamera view-model; shown while its `root` is.
Rectangle {
    id: view
    objectName: "CameraView"
    property RuntimeCamera camera: null

    readonly property CameraPreviewFit fit: camera ? camera.fit : null
    visible: camera ? camera.root.visible : false
    color: "black"

    // Swallows touches so nothing under the camera page reacts.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: stage
        anchors.fill: parent
        clip: true
        visible: view.camera ? view.camera.background.visible : false

        // Made once the camera runs: a VideoOutput brings up the multimedia backend, which a
        // device without one must never touch.
        Loader {
            id: previewLoader
            anchors.fill: parent
            active: (view.camera && view.camera.camAvailable && view.camera.background.visible) || item !== null
            // The preview reads the page's fit and stage (Qt 6.4 can't declare that bound access).
            // qmllint disable unqualified
            sourceComponent: VideoOutput {
                id: preview
                objectName: "CameraPreview"
                // The preview keeps the frame's ratio; after its scale and turn it must fit the stage.
                readonly property real ratio: view.fit && view.fit.aspectRatio > 0 ? view.fit.aspectRatio : 1
                readonly property real sx: view.fit ? Math.max(Math.abs(view.fit.scale.x), 0.0001) : 1
                readonly property real sy: view.fit ? Math.max(Math.abs(view.fit.scale.y), 0.0001) : 1
                readonly property bool sideways: view.fit ? Math.round(Math.abs(view.fit.rotation)) % 180 === 90 : false
                width: sideways ? Math.min(stage.width * ratio / sy, stage.height / sx)
                                : Math.min(stage.width / sx, stage.height * ratio / sy)
                height: width / ratio
                anchors.centerIn: parent
                fillMode: VideoOutput.Stretch
                transform: [
                    Scale {
                        origin.x: preview.width / 2
                        origin.y: preview.height / 2
                        xScale: view.fit ? view.fit.scale.x : 1
                        yScale: view.fit ? view.fit.scale.y : 1
                    },
                    Rotation {
                        origin.x: preview.width / 2
                        origin.y: preview.height / 2
                        angle: view.fit ? view.fit.rotation : 0
                    }
                ]
                Component.onCompleted: if (view.camera) view.camera.setPreviewSink(videoSink)
            }
            // qmllint enable unqualified
        }
    }

    onCameraChanged: if (camera && previewLoader.item) camera.setPreviewSink(previewLoader.item.videoSink) // qmllint disable

    Label {
        objectName: "CameraMessage"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
        font.pixelSize: Theme.subtitle
        visible: view.camera ? view.camera.noCameraMessage.visible : false
        text: view.camera ? view.camera.noCameraMessage.text : ""
    }

    RoundButton {
        objectName: "CameraClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        width: 48
        height: 48
        text: "\u2715"
        font.pixelSize: Theme.title
        visible: view.camera ? view.camera.closeButton.visible : false
        // Light on the black page, whatever the style's button colours.
        contentItem: Text {
            text: "\u2715"
            color: "white"
            font.pixelSize: Math.round(20 * Theme.textScale)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: view.camera.closeButton.click()
    }

    RoundButton {
        objectName: "CameraShutter"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: 76
        height: 76
        palette.button: "white"
        visible: view.camera ? view.camera.shutterButton.visible : false
        onClicked: view.camera.shutterButton.click()
        background: Rectangle {
            radius: width / 2
            color: "white"
            border.color: Theme.brand
            border.width: 5
        }
    }
}
