import QtQuick

// Marks the control that has the keyboard focus, just outside its edge, or inside it where
// anything around would cut the ring off.
Rectangle {
    property real outset: 6

    anchors.fill: parent
    anchors.margins: -outset
    radius: Theme.radius + outset
    color: "transparent"
    border.color: Theme.accent
    border.width: 4
}
