import QtQuick
import "../theme"

HudWindow {
    objectName: "HelpImage"
    width: 340
    height: 192

    Picture {
        objectName: "helpImage"
        anchors.fill: parent
        anchors.margins: 5
    }
}
