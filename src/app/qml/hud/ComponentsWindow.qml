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
    }
    ArrowButton {
        objectName: "previous"
        x: 14
        y: next.y
        visible: false
        forward: false
    }
    ActionButton {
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
