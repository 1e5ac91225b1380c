import QtQuick
import QtQuick.Templates as T

// The base of every control that can be pressed. A finger presses it; so do Space and Return once
// Tab has brought the focus to it, which the ring then shows. A control that closes its window
// is pressed by Escape as well, while it can be pressed at all.
T.AbstractButton {
    id: control

    property bool closesWindow: false
    property alias ringOutset: ring.outset

    // As a tap does it.
    function press() {
        if (checkable && !(checked && autoExclusive))
            toggle();
        clicked();
    }

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: press()
    Keys.onEnterPressed: press()

    FocusRing {
        id: ring

        z: 1
        visible: control.visualFocus
    }
    Shortcut {
        sequence: StandardKey.Cancel
        enabled: control.closesWindow && control.enabled && control.visible
        onActivated: control.press()
    }
}
