import QtQuick
import "../theme"

HudWindow {
    objectName: "RevisionBox"
    width: Math.min(parent.width - 16, 900)
    height: 392

    Caption {
        objectName: "HeadLineText"
        x: 20
        y: 4
        width: step.x - x - 12
        height: 56
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.titleSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallSize
    }
    Caption {
        id: step

        objectName: "StepText"
        anchors.right: page.right
        y: 20
        color: Theme.mutedInk
    }
    Item {
        id: page

        anchors.fill: parent
        anchors.margins: 18
        anchors.topMargin: 62

        Picture {
            id: picture

            objectName: "RevisionImage"
            x: 0
            y: 0
            width: parent.width - Math.max(290, 0.38 * parent.width)
            height: width * 480 / 848
        }
        ScrollText {
            anchors.fill: parent
            anchors.leftMargin: picture.width + 16
            anchors.rightMargin: -12
            anchors.bottomMargin: forth.height + 8
            visible: picture.visible
            label.objectName: "RevisionText"
            label.font.pixelSize: Theme.smallSize
        }
        VideoPane {
            width: Math.min(back.x - 12, parent.height * 848 / 480)
            height: width * 480 / 848
            x: (back.x - 12 - width) / 2
            opacity: picture.visible ? 0 : 1
        }
        ArrowButton {
            id: back

            objectName: "LeftButton"
            x: forth.x - width - 8
            y: forth.y
            forward: false
            onClicked: host.send("RevisionBox", "PreviousPage")
        }
        ArrowButton {
            id: forth

            objectName: "RightButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onClicked: host.send("RevisionBox", "NextPage")
        }
    }
}
