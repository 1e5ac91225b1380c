import QtQuick

// The light, rounded ground of a window. No touch passes through it.
Rectangle {
    id: card

    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.line

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.margins: -1
        anchors.topMargin: 1
        anchors.bottomMargin: -4
        radius: card.radius + 1
        color: Theme.shadow
    }
    MouseArea {
        anchors.fill: parent
    }
}
