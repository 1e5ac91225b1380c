import QtQuick
import "../theme"

// Pales the screen behind its children and takes the touches meant for it.
Parked {
    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.background, 0.8)
    }

    MouseArea {
        anchors.fill: parent
    }
}
