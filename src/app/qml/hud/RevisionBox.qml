import QtQuick
import "../theme"

HudWindow {
    objectName: "RevisionBox"
    width: Math.min(parent.width - 16, 900)
    height: 392

    Label {
        objectName: "HeadLineText"
        x: 20
        y: 4
        width: step.x - x - 12
        height: 56
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 22
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 18
    }
    Label {
        id: step

        objectName: "StepText"
        anchors.right: page.right
        y: 20
        color: Theme.muted
    }
    Item {
        id: page

        anchors.fill: parent
        anchors.margins: 18
        anchors.topMargin: 62

        Picture {
            id: picture

            objectName: "RevisionImage"
            width: parent.width - Math.max(290, 0.38 * parent.width)
            height: width * 480 / 848
        }
        ScrollText {
            anchors.fill: parent
            anchors.leftMargin: picture.width + 16
            anchors.rightMargin: -12
            anchors.bottomMargin: right.height + 8
            visible: picture.visible
            label.objectName: "RevisionText"
            // A body begins with the line break that ended its headline.
            label.y: label.content.startsWith("\n") ? -firstLine.height : 0
        }
        Label {
            id: firstLine

            visible: false
            content: "X"
        }
        VideoPane {
            width: Math.min(left.x - 12, parent.height * 848 / 480)
            height: width * 480 / 848
            x: (left.x - 12 - width) / 2
            visible: !picture.visible
        }
        ArrowButton {
            id: left

            objectName: "LeftButton"
            x: right.x - width - 8
            y: right.y
            forward: false
            onClicked: host.send("RevisionBox", "PreviousPage")
        }
        ArrowButton {
            id: right

            objectName: "RightButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onClicked: host.send("RevisionBox", "NextPage")
        }
    }
}
