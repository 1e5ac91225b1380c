import QtQuick
import "../theme"

HudWindow {
    objectName: "HelpWindow"

    Rectangle {
        x: 12
        y: 16
        width: 4
        height: parent.height - 32
        radius: 2
        color: Theme.accent
    }
    ScrollText {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 6
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        label.objectName: "ComponentsText"
        label.font.pixelSize: Theme.smallSize
    }
}
