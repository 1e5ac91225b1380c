import QtQuick
import QtMultimedia
import "../theme"

// A revision page's video, its waiting sign or its error.
Rectangle {
    color: Theme.accentTint
    radius: 4

    VideoOutput {
        objectName: "videoImage"
        anchors.fill: parent
        visible: false
    }
    Caption {
        objectName: "LoadingText"
        y: parent.height / 2 + 20
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        content: "#video_loading"

        WaitingSign {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: 14
        }
    }
    Item {
        objectName: "VideoErrorWindow"
        anchors.fill: parent
        anchors.margins: 18

        Icon {
            width: 44
            sprite: "warning"
        }
        ScrollText {
            anchors.fill: parent
            anchors.leftMargin: 60
            anchors.topMargin: 10
            anchors.bottomMargin: retry.height + 10
            label.objectName: "VideoErrorText"
        }
        PushButton {
            id: retry

            objectName: "RetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 220
            caption: "#video_retry"
            onClicked: host.send("RevisionBox", "VideoErrorClicked")
        }
    }
}
