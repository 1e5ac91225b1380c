import QtQuick
import "../theme"

// A light card that starts hidden. Its script fades it, places it and may set its height.
PanelGroup {
    id: window

    // How far the card reaches above and below the height that the script sets.
    property real bleed: 0

    width: 560
    opacity: 0
    blocksPointer: false

    Card {
        anchors.fill: parent
        anchors.topMargin: -window.bleed
        anchors.bottomMargin: -window.bleed
    }
}
