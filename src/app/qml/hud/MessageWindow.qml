import QtQuick
import "../theme"

Dialog {
    objectName: "MessageWindow"
    width: 520
    pivot: Qt.point(0.5, 0.65)  // low enough to leave the help text readable
    icon: "warning"

    PushButton {
        objectName: "Button"
        anchors.centerIn: parent
        width: 220
        caption: "#message_ok"
        closesWindow: true
        onClicked: host.send("MessageWindow", "Clicked")
    }
}
