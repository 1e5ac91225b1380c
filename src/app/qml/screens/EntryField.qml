import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import "../theme"

// One line of text entry that neither corrects nor remembers what is typed.
T.TextField {
    id: field

    Layout.fillWidth: true
    implicitHeight: Theme.touchSize
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.paper
    selectByMouse: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.titleSize
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData

    background: Rectangle {
        radius: Theme.radius
        color: Theme.paper
        border.color: field.activeFocus ? Theme.accent : Theme.mutedInk
        border.width: field.activeFocus ? 3 : 1
    }
}
