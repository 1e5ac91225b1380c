import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "EndModule"

    RowLayout {
        spacing: Theme.padding

        Symbol {
            size: 48
            sprite: "correct"
        }
        Heading {
            objectName: "headline"
        }
    }
    SubHeading {
        objectName: "subheadline"
    }
    Prose {
        Layout.topMargin: Theme.gap
        Layout.maximumHeight: implicitHeight

        Paragraph {
            objectName: "maintext"
        }
    }
    Spring {
    }
    RowLayout {
        objectName: "loadingdata"
        Layout.bottomMargin: Theme.gap / 2
        spacing: Theme.gap

        WaitingSign {
            implicitWidth: 40
            implicitHeight: 40
        }
        Caption {
            objectName: "SendingText"
            Layout.fillWidth: true
        }
    }
    ActionButton {
        objectName: "logOutButton"
        captionName: "logOutText"
        Layout.alignment: Qt.AlignRight
        Layout.minimumWidth: 220
        onClicked: host.send("EndModule", "LogOut")
    }
}
