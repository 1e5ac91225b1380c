import QtQuick
import "../theme"

// A window with a text above a centred row of buttons, which are its children.
HudWindow {
    default property alias buttons: row.data
    property alias icon: icon.sprite

    bleed: 14

    Icon {
        id: icon

        x: 24
        y: 12
        width: sprite ? 44 : 0
    }
    ScrollText {
        anchors.fill: parent
        anchors.leftMargin: icon.sprite ? 84 : 28
        anchors.rightMargin: 16
        anchors.topMargin: 11
        anchors.bottomMargin: 93
        label.objectName: "ComponentsText"
        label.font.pixelSize: Theme.leadSize
    }
    Item {
        id: row

        x: 28
        y: parent.height - height - 10
        width: parent.width - 2 * x
        height: Theme.touchSize
    }
}
