import QtQuick
import "../theme"

HudWindow {
    id: window

    objectName: "TestWindow"
    width: Math.min(parent.width - 16, 760)
    height: 480

    // Dims the scene and takes its touches.
    MouseArea {
        z: -1
        anchors.centerIn: parent
        width: window.parent.width
        height: window.parent.height

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.8
        }
    }
    QuestionForm {
        id: form

        anchors.fill: parent
        anchors.margins: 24
        anchors.rightMargin: 12
        anchors.bottomMargin: 92
        receiver: "TestWindow"
    }
    Icon {
        id: verdict

        objectName: "Verdict"
        anchors.left: form.left
        anchors.top: form.top
        width: 88
    }
    ScrollText {
        anchors.fill: form
        anchors.leftMargin: verdict.width + Theme.padding
        visible: !form.visible
        label.objectName: "ResultView"
        label.font.pixelSize: Theme.leadSize
    }
    Caption {
        objectName: "QuestionsNumber"
        x: 24
        anchors.verticalCenter: next.verticalCenter
        visible: form.visible
        color: Theme.mutedInk
    }
    PushButton {
        id: next

        objectName: "NextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 24
        anchors.bottomMargin: 20
        width: 240
        caption: "#next_button"
        onClicked: host.send("TestWindow", "NextButtonClick")
    }
}
