import QtQuick
import "theme"

// The black-out, the notice and the frame-rate line, in window pixels. Takes no input.
Item {
    id: overlay

    property real canvasScale: 1
    property string notice
    property string coverPicture
    property real coverAlpha: 0
    property string label
    property int labelHeight: 0
    property color labelColor

    Picture {
        width: parent.width
        height: parent.height
        color: "black"
        sprite: overlay.coverPicture
        fillMode: Image.Stretch
        opacity: overlay.coverAlpha
    }
    Notice {
        objectName: "Notice"
        text: overlay.notice
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: (Theme.touchSize + 2 * Theme.margin) * overlay.canvasScale
        scale: overlay.canvasScale
        transformOrigin: Item.Bottom
    }
    Text {
        text: overlay.label
        textFormat: Text.PlainText
        color: overlay.labelColor
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(overlay.labelHeight, 1)
    }
}
