import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "ModuleSelection"

    RowLayout {
        spacing: Theme.padding

        Heading {
            objectName: "Headline"
        }
        IconButton {
            objectName: "HomeButton"
            sprite: "home"
            onClicked: host.send("ModuleSelection", "PressedHome")
        }
    }
    SubHeading {
        objectName: "SubHeadline"
    }
    Prose {
        Layout.topMargin: Theme.gap
        Layout.maximumHeight: implicitHeight

        Paragraph {
            objectName: "MainText"
        }
    }
    Spring {
    }
    RowLayout {
        Layout.minimumHeight: Theme.touchSize
        Layout.fillHeight: false

        Caption {
            objectName: "VersionNumber"
            Layout.fillWidth: true
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
        }
        Item {
            implicitWidth: sign.visible ? sign.width : 0
            implicitHeight: sign.height

            Parked {
                objectName: "Loading"

                WaitingSign {
                    id: sign
                }
            }
        }
        ActionButton {
            objectName: "ContinueButton"
            captionName: "ContinueText"
            Layout.minimumWidth: 220
            onClicked: host.send("ModuleSelection", "PressedNext")
        }
    }

    overlays: Parked {
        objectName: "FadeObject"

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }
    }
}
