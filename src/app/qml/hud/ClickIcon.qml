import QtQuick
import "../theme"

HudWindow {
    objectName: "ClickIcon"
    width: 2 * 20 + Math.max(choices.width, 320)
    height: 228
    pivot: Qt.point(0.5, 0.65)  // low enough to leave the help text readable

    Caption {
        y: 16
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.leadSize
        font.weight: Font.DemiBold
        content: "#choose_action"
    }
    Item {
        id: choices

        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: third.end - 16

        Choice {
            id: first

            slot: 0
        }
        Choice {
            id: second

            x: first.end
            slot: 1
        }
        Choice {
            id: third

            x: second.end
            slot: 2
        }
    }
}
