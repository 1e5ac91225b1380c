import QtQuick
import QtQuick.Layouts

SidePage {
    objectName: "MainMenu"
    onLogoTapped: host.send("MainMenu", "Clicked")

    Heading {
        objectName: "HeadLineText"
    }
    Repeater {
        model: "Introduction Components Inspection Operation Emergency Installation".split(" ")

        ModuleButton {
            required property string modelData

            objectName: modelData
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 84
            onClicked: host.send("MainMenu", "OpenModule", modelData)
        }
    }
    Spring {
    }
}
