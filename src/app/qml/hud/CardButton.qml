import QtQuick
import QtQuick.Templates as T
import "../theme"

// A card that can be pressed, and that its script fades and blocks like a window.
T.AbstractButton {
    property alias color: card.color
    property bool blocksPointer: true

    height: Theme.touchSize
    enabled: blocksPointer
    focusPolicy: Qt.NoFocus

    Card {
        id: card

        enabled: false  // or it would take the button's touches
        anchors.fill: parent
    }
}
