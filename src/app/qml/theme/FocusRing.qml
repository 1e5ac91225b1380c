import QtQuick

// Marks the control that has the keyboard focus; put it inside the control's background.
Rectangle {
    anchors.fill: parent
    anchors.margins: -5
    radius: Theme.radius + 4
    color: "transparent"
    border.color: Theme.ink
    border.width: 3
}
