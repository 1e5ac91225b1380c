import QtQuick
import "../theme"

PushButton {
    property alias sprite: icon.sprite

    implicitWidth: Theme.touchSize
    primary: false

    Icon {
        id: icon
        anchors.centerIn: parent
    }
}
