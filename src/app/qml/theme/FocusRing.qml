import QtQuick

// Marks the control that has the keyboard focus, just outside its edge.
Rectangle {
    anchors.fill: parent
    anchors.margins: -5
    radius: Theme.radius + 4
    color: "transparent"
    border.color: Theme.accent
    border.width: 3
}
