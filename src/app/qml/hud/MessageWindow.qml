import QtQuick
import "../theme"

Dialog {
    objectName: "MessageWindow"
    width: 520
    icon: "warning"

    PushButton {
        objectName: "Button"
        anchors.centerIn: parent
        width: 220
        caption: "#message_ok"
        onClicked: host.send("MessageWindow", "Clicked")
    }
}
