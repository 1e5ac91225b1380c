import QtQuick

// A turning ring of dots. Make it invisible while it is out of sight, or the window never rests.
Item {
    id: sign

    implicitWidth: 56
    implicitHeight: 56

    Repeater {
        model: 10

        Item {
            required property int index
            anchors.fill: parent
            rotation: index * 36

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: sign.width / 6
                height: width
                radius: width / 2
                color: Theme.accent
                opacity: (parent.index + 1) / 10
            }
        }
    }
    RotationAnimator on rotation  {
        running: sign.visible
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
