import QtQuick

// Scrolls what is too long for it. Keep the 12 units at the right free for the bar.
Flickable {
    id: area

    property bool scrollsVertically: true
    property bool permanentScrollbar: false
    readonly property bool overflows: contentHeight > height + 1

    clip: true
    interactive: scrollsVertically && overflows
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        parent: area
        anchors.right: parent.right
        width: 5
        height: parent.height
        radius: width / 2
        visible: area.interactive || area.permanentScrollbar
        color: Theme.line

        Rectangle {
            y: area.visibleArea.yPosition * parent.height
            width: parent.width
            height: Math.min(area.visibleArea.heightRatio, 1) * parent.height
            radius: parent.radius
            color: Theme.mutedInk
        }
    }
}
