import QtQuick
import QtQuick.Layouts
import "../theme"

// One module of the menu. It bears the module's name and stays off in a course without it.
Pressable {
    id: button

    visible: false
    implicitHeight: 72
    horizontalPadding: Theme.padding
    Accessible.name: caption.content

    background: Rectangle {
        radius: Theme.radius
        color: button.down ? Theme.accentTint : Theme.panel
        border.color: Theme.line
        border.width: 2
    }
    contentItem: RowLayout {
        spacing: Theme.padding

        Symbol {
            size: 38
            sprite: button.objectName.toLowerCase()
        }
        Column {
            Layout.fillWidth: true

            Caption {
                id: caption
                objectName: "Caption"
                font.weight: Font.DemiBold
            }
            Caption {
                objectName: "Title"
                width: parent.width
                visible: !caption.content.endsWith(content)
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                color: Theme.mutedInk
                font.pixelSize: Theme.smallSize
            }
        }
        Symbol {
            objectName: "Passed"
            sprite: "correct"
        }
        Symbol {
            objectName: "Failed"
            sprite: "wrong"
        }
        Symbol {
            visible: !button.enabled
            sprite: "lock"
        }
    }
}
