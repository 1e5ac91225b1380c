import QtQuick
import "../theme"

// Small print in the lower right corner of a screen.
Caption {
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.gap
    color: Theme.mutedInk
    font.pixelSize: Theme.smallSize
}
