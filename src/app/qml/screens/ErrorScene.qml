import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "ErrorGUI"

    RowLayout {
        spacing: Theme.padding

        Symbol {
            size: 48
            sprite: "warning"
        }
        Heading {
            objectName: "Headline"
        }
    }
    Prose {
        Layout.maximumHeight: implicitHeight

        Caption {
            objectName: "MainText"
            width: parent.width
            content: "#error_maintext"
        }
        Caption {
            objectName: "ErrorText"
            width: parent.width
            color: Theme.mutedInk
            font.pixelSize: Theme.smallSize
        }
    }
    Spring {
    }
    ActionButton {
        objectName: "ContinueButton"
        captionName: "ContinueText"
        Layout.alignment: Qt.AlignRight
        Layout.minimumWidth: 220
        onClicked: host.send("ErrorGUI", "GoToMain")
    }
}
