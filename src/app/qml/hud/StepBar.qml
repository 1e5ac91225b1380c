import QtQuick
import "../theme"

// The caption, the scenario's "3 of 20", and a line that fills in that proportion.
CardButton {
    id: bar

    readonly property var figures: steps.content.match(/\d+/g) ?? []

    objectName: "StepBar"
    width: 200
    onClicked: host.send(objectName, "Clicked")

    Caption {
        id: caption

        objectName: "CompletedText"
        x: 14
        y: steps.content ? 6 : 19
        width: parent.width - 2 * x
        color: Theme.mutedInk
        font.pixelSize: Theme.smallSize
    }
    Caption {
        id: steps

        objectName: "completedSteps"
        x: 14
        y: 31
        width: 96
        font.pixelSize: Theme.smallSize
        font.bold: true
    }
    Rectangle {
        anchors.left: steps.right
        anchors.right: caption.right
        y: 40
        height: 6
        radius: 3
        visible: bar.figures.length === 2
        color: Theme.line

        Rectangle {
            width: parent.width * (bar.figures[0] / bar.figures[1] || 0)
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
}
