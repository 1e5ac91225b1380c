import QtQuick
import "../theme"

// A window with a text above a centred row of buttons, which are its children.
HudWindow {
    default property alias buttons: row.data
    property alias icon: icon.sprite

    Icon {
        id: icon

        x: 24
        y: 18
        width: sprite ? 44 : 0
    }
    ScrollText {
        anchors.fill: parent
        anchors.leftMargin: icon.sprite ? 84 : 28
        anchors.rightMargin: 16
        anchors.topMargin: 17
        anchors.bottomMargin: 87
        label.objectName: "ComponentsText"
        label.font.pixelSize: Theme.leadSize
    }
    Item {
        id: row

        anchors.fill: parent
        anchors.margins: 14
        anchors.topMargin: parent.height - Theme.touchSize - 14
    }
}
