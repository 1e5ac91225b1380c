import QtQuick

// A push button that shows an icon in place of a caption.
PushButton {
    id: button

    property alias sprite: icon.sprite

    implicitWidth: Theme.touchSize
    primary: false

    Icon {
        id: icon

        anchors.centerIn: parent
        opacity: button.enabled ? 1 : 0.5
    }
}
