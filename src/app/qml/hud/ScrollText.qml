import QtQuick
import "../theme"

// A label that scrolls when it is too long, and returns to its top with every new text.
ScrollArea {
    id: area

    property alias label: label

    contentHeight: label.y + label.height

    Caption {
        id: label

        width: area.width - 12
        onContentChanged: area.contentY = 0
    }
}
