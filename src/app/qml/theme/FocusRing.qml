import QtQuick

// Marks the control that has the keyboard focus, just outside its edge.
Rectangle {
    anchors.fill: parent
    anchors.margins: -6
    radius: Theme.radius + 6
    color: "transparent"
    border.color: Theme.accent
    border.width: 4
}
