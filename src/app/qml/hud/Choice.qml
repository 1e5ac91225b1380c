import QtQuick
import "../theme"

// One picture button of the choice popup.
Pressable {
    id: choice

    required property int slot
    property alias sprite: picture.sprite
    // Where the next button begins.
    readonly property real end: visible ? x + width + 16 : x

    objectName: "Selected" + (slot + 1)
    width: 152
    height: 152
    onClicked: host.send("ClickIcon", "Clicked", slot)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: choice.down ? Theme.accentTint : Theme.paper
        border.color: choice.down ? Theme.accent : Theme.mutedInk
        border.width: choice.down ? 3 : 1.5
    }
    Picture {
        id: picture

        anchors.fill: parent
        anchors.margins: 6
    }
    Rectangle {
        objectName: "HighLight" + (choice.slot + 1)
        anchors.fill: parent
        anchors.margins: -6
        radius: Theme.radius + 6
        color: "transparent"
        border.color: Theme.hint
        border.width: 9
    }
}
