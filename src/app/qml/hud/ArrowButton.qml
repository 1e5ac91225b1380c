import QtQuick
import "../theme"

// Turns a page.
IconButton {
    property bool forward: true

    width: 76
    primary: forward
    sprite: forward ? "right" : "left"
}
