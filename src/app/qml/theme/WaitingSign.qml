import QtQuick

// A turning ring of dots. Clear `turning` while it is out of sight, or the window never rests.
Item {
    id: sign

    property bool turning: visible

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
        running: sign.turning
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
