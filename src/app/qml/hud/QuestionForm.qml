import QtQuick
import "../theme"

// A question above its answers; it scrolls only when they are unusually long.
ScrollArea {
    id: form

    required property string receiver
    // Kept free to the right of the answers.
    property real gutter: 0

    objectName: "Questions"
    contentHeight: answers.y + answers.height

    Caption {
        id: question

        objectName: "QuestionText"
        width: form.width - 12
        height: Math.max(implicitHeight, 52)
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.leadSize
        font.weight: Font.DemiBold
        onContentChanged: form.contentY = 0
    }
    Item {
        id: answers

        y: question.height + 12
        width: question.width - form.gutter
        height: fourth.end - 6

        Answer {
            id: first

            number: 1
            receiver: form.receiver
        }
        Answer {
            id: second

            y: first.end
            number: 2
            receiver: form.receiver
        }
        Answer {
            id: third

            y: second.end
            number: 3
            receiver: form.receiver
        }
        Answer {
            id: fourth

            y: third.end
            number: 4
            receiver: form.receiver
        }
    }
}
