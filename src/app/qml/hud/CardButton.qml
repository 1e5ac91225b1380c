import QtQuick
import "../theme"

// A card that can be pressed, and that its script fades and blocks like a window.
Pressable {
    property alias color: card.color
    property bool blocksPointer: true

    height: Theme.touchSize
    enabled: blocksPointer

    Card {
        id: card

        enabled: false  // or it would take the button's touches
        anchors.fill: parent
    }
}
