import QtQuick
import "../theme"

// Next stands beside the answers, so that the window stays clear of the corner buttons.
HudWindow {
    objectName: "KnowledgeTest"
    width: Math.min(parent.width - 16, 800)
    height: Math.min(form.contentHeight + 34, 392)

    QuestionForm {
        id: form

        anchors.fill: parent
        anchors.margins: 16
        anchors.leftMargin: 20
        anchors.rightMargin: 8
        receiver: "KnowledgeTest"
        gutter: next.width + 12
    }
    PushButton {
        id: next

        objectName: "NextButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20
        anchors.bottomMargin: 18
        width: 130
        primary: false
        caption: "#next_button"
        onClicked: host.send("KnowledgeTest", "NextButtonClick")
    }
}
