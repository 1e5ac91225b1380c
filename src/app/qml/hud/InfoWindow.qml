import QtQuick
import "../theme"

Dialog {
    objectName: "InfoWindow"

    ActionButton {
        objectName: "Button"
        anchors.centerIn: parent
        width: 220
        onClicked: host.send("InfoWindow", "Clicked")
    }
}
