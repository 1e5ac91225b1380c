import QtQuick
import "../theme"

HudWindow {
    objectName: "ComponentsWindow"
    width: 344

    ScrollText {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 6
        anchors.topMargin: 20
        anchors.bottomMargin: 85
        label.objectName: "ComponentsText"
        label.font.pixelSize: Theme.smallSize
    }
    ArrowButton {
        objectName: "previous"
        x: 14
        y: next.y
        visible: false
        forward: false
    }
    PushButton {
        id: next

        objectName: "NextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 14
        width: 160
        caption: "#next_button"
        onClicked: host.send("ComponentsWindow", "NextButton")
    }
}
