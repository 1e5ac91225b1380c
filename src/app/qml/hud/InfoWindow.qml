import QtQuick
import "../theme"

Dialog {
    objectName: "InfoWindow"

    PushButton {
        objectName: "Button"
        anchors.centerIn: parent
        width: 220
        onClicked: host.send("InfoWindow", "Clicked")
    }
}
