import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "Loading"

    Spring {
    }
    WaitingSign {
        Layout.alignment: Qt.AlignHCenter
    }
    Caption {
        objectName: "GettingDataText"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.titleSize
    }
    Spring {
    }
}
