import QtQuick
import "../theme"

// Covers its parent once a script has moved it to (0, 0). Anywhere else it is switched off, since
// no distance is off every screen.
Placed {
    width: parent.width
    height: parent.height
    anchoredPosition: Qt.point(-1000, 0)
    visible: anchoredPosition.x === 0
}
