import QtQuick
import "../theme"

PushButton {
    id: button

    property bool forward: true

    width: 76
    primary: forward

    Icon {
        anchors.centerIn: parent
        opacity: button.enabled ? 1 : 0.5
        sprite: button.forward ? "right" : "left"
    }
}
