import QtQuick
import QtQuick.Layouts
import "../theme"

Rectangle {
    id: page
    objectName: "Introduction"
    color: Theme.background

    Rectangle {
        id: bar
        width: parent.width
        height: 72
        color: Theme.ink

        Heading {
            objectName: "Headline"
            anchors.centerIn: parent
            width: column.width
            height: Theme.touchSize
            color: Theme.paper
        }
    }
    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height + Theme.padding
        width: Math.min(page.width - 2 * Theme.margin, 1120)
        height: page.height - y - Theme.padding
        spacing: Theme.padding

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture {
                id: picture
                objectName: "introImage"
                anchors.left: parent.left
                width: parent.width * (page.width < 900 ? 0.48 : 0.57)
                height: parent.height
            }
            Prose {
                id: prose
                anchors.fill: parent
                anchors.leftMargin: picture.visible ? picture.width + Theme.padding : 0
                centred: true

                Paragraph {
                    objectName: "introText"
                    font.pixelSize: picture.visible ? Theme.leadSize : Theme.titleSize
                    onContentChanged: prose.scrollToTop()
                }
            }
        }
        RowLayout {
            Layout.fillHeight: false

            PushButton {
                objectName: "leftButton"
                primary: false
                caption: "←"
                onClicked: host.send("Introduction", "Click_Left")
            }
            Caption {
                objectName: "PageNumber"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.mutedInk
            }
            PushButton {
                objectName: "rightButton"
                caption: "→"
                onClicked: host.send("Introduction", "Click_Right")
            }
        }
    }
}
