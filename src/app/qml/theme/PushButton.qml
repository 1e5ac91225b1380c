import QtQuick

// A button with a caption: filled with the accent when it is the way on, outlined otherwise.
Pressable {
    id: button

    property alias caption: label.content
    property bool primary: true

    implicitWidth: Math.max(150, Math.ceil(label.implicitWidth) + leftPadding + rightPadding)
    implicitHeight: Theme.touchSize
    horizontalPadding: Theme.padding
    Accessible.name: caption

    background: Rectangle {
        radius: Theme.radius
        opacity: button.enabled ? 1 : Theme.disabledOpacity
        color: {
            if (button.primary)
                return button.down ? Theme.accentPressed : Theme.accent;
            return button.down ? Theme.accentTint : Theme.panel;
        }
        border.color: button.primary ? color : Theme.line
        border.width: 2
    }
    contentItem: Caption {
        id: label
        objectName: "Caption"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.primary ? Theme.paper : Theme.ink
        opacity: button.enabled || button.primary ? 1 : Theme.disabledOpacity
        font.weight: Font.DemiBold
    }
}
