import QtQuick
import QtQuick.Layouts
import "../theme"

SidePage {
    id: page

    readonly property var languages: {
        "us": "English",
        "de": "Deutsch",
        "es": "Español",
        "pt": "Português",
        "ch": "简体中文"
    }

    objectName: "ChooseLanguage"

    Spring {
    }
    Repeater {
        model: Object.keys(page.languages)

        PushButton {
            required property string modelData

            objectName: "Language_" + modelData
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 360
            Layout.preferredHeight: 70
            primary: false
            caption: page.languages[modelData]
            onClicked: host.send("ChooseLanguage", "SetLanguage", modelData)
        }
    }
    Spring {
    }

    overlays: Caption {
        objectName: "Version"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        color: Theme.mutedInk
        font.pixelSize: Theme.smallSize
    }
}
