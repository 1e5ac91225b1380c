import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    objectName: "ChooseLanguage"

    Spring {}
    Repeater {
        model: [["us", "English"], ["de", "Deutsch"], ["es", "Español"], ["pt", "Português"], ["ch", "简体中文"]]

        PushButton {
            required property var modelData

            objectName: "Language_" + modelData[0]
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            Layout.preferredHeight: 70
            primary: false
            caption: modelData[1]
            onClicked: host.send("ChooseLanguage", "SetLanguage", modelData[0])
        }
    }
    Spring {}
    overlays: Footnote {
        objectName: "Version"
    }
}
