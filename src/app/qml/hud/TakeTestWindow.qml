import QtQuick
import "../theme"

Dialog {
    objectName: "TakeTestWindow"

    PushButton {
        objectName: "RedoButton"
        width: parent.width / 2 - 7
        primary: false
        caption: "#redo_module"
        onClicked: host.send("Simulation", "RestartModule")
    }
    PushButton {
        objectName: "TestButton"
        anchors.right: parent.right
        width: parent.width / 2 - 7
        caption: "#take_test"
        onClicked: host.send("Simulation", "TakeTest")
    }
}
