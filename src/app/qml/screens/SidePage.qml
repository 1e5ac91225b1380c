import QtQuick
import QtQuick.Layouts
import "../theme"

// A screen with the program's name and a tower at its side. Its children form a column.
Rectangle {
    id: page

    default property alias contents: column.data
    // Covers and dialogs, which lie over the whole screen.
    property alias overlays: front.data
    signal logoTapped

    color: Theme.background

    Rectangle {
        id: side
        width: Math.min(page.width * 0.28, 320)
        height: page.height
        color: Theme.ink

        Row {
            id: logo
            objectName: "Logo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            height: Theme.touchSize
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                sprite: "logo"
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                content: "Lift Trainer"
                color: Theme.paper
                font.pixelSize: side.width < 240 ? Theme.bodySize : Theme.titleSize
                font.weight: Font.DemiBold
            }
        }
        MouseArea {
            anchors.fill: logo
            onPressed: page.logoTapped()
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 200
            height: 420
            sprite: "tower"
        }
    }
    ColumnLayout {
        id: column

        readonly property real room: page.width - side.width

        x: side.width + (room - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(room - 2 * Theme.margin, 620)
        height: Math.min(page.height, 640) - 2 * Theme.margin
        spacing: Theme.gap
    }
    Item {
        id: front
        anchors.fill: parent
    }
}
