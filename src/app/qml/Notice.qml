import QtQuick
import "theme"

// A message at the foot of the screen, in canvas units. Touches pass through it.
Rectangle {
    id: notice

    property alias text: label.text

    width: Math.min(label.implicitWidth, 600) + 2 * Theme.padding
    height: label.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.ink

    Text {
        id: label
        objectName: "NoticeText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 600)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: Theme.paper
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
    }
}
