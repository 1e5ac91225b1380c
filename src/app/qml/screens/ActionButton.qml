import QtQuick
import "../theme"

// A button whose caption a script finds under a name of its own.
PushButton {
    property string captionName

    Component.onCompleted: contentItem.objectName = captionName
}
