import QtQuick
import "../theme"

// A square button at the edge of the screen, with an icon and perhaps a word under it.
CardButton {
    id: button

    property alias sprite: icon.sprite
    property alias caption: label.content

    width: Theme.touchSize + 2
    color: down ? Theme.accentTint : Theme.panel

    Icon {
        id: icon

        anchors.centerIn: parent
        anchors.verticalCenterOffset: label.content ? -10 : 0
        width: label.content ? 28 : 34
    }
    Caption {
        id: label

        y: 34
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallSize
    }
}
