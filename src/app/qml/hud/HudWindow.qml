import QtQuick
import "../theme"

// A light card that starts hidden. Its script fades it, places it and may set its height.
PanelGroup {
    id: window

    property color color: Theme.panel

    width: 560
    opacity: 0
    blocksPointer: false

    Card {
        anchors.fill: parent
        color: window.color
    }
}
