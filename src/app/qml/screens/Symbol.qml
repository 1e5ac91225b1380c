import QtQuick
import "../theme"

// An icon that keeps its size in a row or column.
Item {
    property alias size: icon.width
    property alias sprite: icon.sprite

    implicitWidth: size
    implicitHeight: size

    Icon {
        id: icon
    }
}
