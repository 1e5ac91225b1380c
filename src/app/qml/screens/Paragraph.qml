import QtQuick
import "../theme"

// Running text, as wide as the column that holds it.
Caption {
    width: parent.width
    lineHeight: 1.2
    font.pixelSize: Theme.leadSize
}
