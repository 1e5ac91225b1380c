import QtQuick
import QtQuick.Layouts

SidePage {
    objectName: "MainMenu"
    onLogoTapped: host.send("MainMenu", "Clicked")

    Heading {
        objectName: "HeadLineText"
    }
    Repeater {
        id: buttons

        // GoToScene counts the modules of the course from 1001.
        function numberOf(index: int): int {
            let number = 1001;
            for (let before = 0; before < index; ++before)
                number += itemAt(before).visible ? 1 : 0;
            return number;
        }

        model: "Introduction Components Inspection Operation Emergency Installation".split(" ")

        ModuleButton {
            required property int index
            required property string modelData

            objectName: modelData
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 84
            onClicked: host.send("GoToScene", "StartScene", buttons.numberOf(index))
        }
    }
    Spring {
    }
}
