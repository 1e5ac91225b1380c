import QtQuick
import QtQuick.Layouts
import "../theme"

// A card of running text that takes the room left to it, and scrolls when that is not enough.
Card {
    default property alias paragraphs: column.data
    // In a card that is higher than its text, whether the text sits in the middle.
    property bool centred: false

    function scrollToTop() {
        area.contentY = 0;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.height + 2 * Theme.padding

    ScrollArea {
        id: area
        anchors.fill: parent
        anchors.margins: Theme.padding
        anchors.rightMargin: Theme.gap
        contentHeight: column.height

        Column {
            id: column
            y: centred ? Math.max(0, (area.height - height) / 2) : 0
            width: area.width - Theme.gap
            spacing: Theme.padding
        }
    }
}
