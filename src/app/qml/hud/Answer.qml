import QtQuick
import "../theme"

// One answer to tick. Siblings exclude each other.
Pressable {
    id: answer

    required property int number
    // The scene object that is told of every change.
    required property string receiver
    // Where the next answer begins.
    readonly property real end: label.content ? y + height + 6 : y

    objectName: "ToggleButton" + number
    width: parent.width
    height: Math.max(Theme.touchSize, label.height + 10)
    checkable: true
    autoExclusive: true
    ringOutset: -4  // the scrolling question cuts off what is outside
    onCheckedChanged: host.send(receiver, "ToggleButton", checked)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: answer.checked || answer.down ? Theme.accentTint : Theme.paper
        border.color: answer.checked ? Theme.accent : Theme.line
        border.width: answer.checked ? 2.5 : 1.5
    }
    Rectangle {
        id: check

        objectName: "Check" + answer.number
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        border.color: answer.checked ? Theme.accent : Theme.mutedInk
        border.width: answer.checked ? 8 : 2
    }
    Icon {
        objectName: "Result" + answer.number
        anchors.centerIn: check
        visible: false
    }
    Caption {
        id: label

        objectName: "Answer" + answer.number + "Text"
        x: 54
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 10
        font.pixelSize: Theme.smallSize
    }
}
