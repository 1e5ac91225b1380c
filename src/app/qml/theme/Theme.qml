pragma Singleton
import QtQuick

// Every colour, size and font of the interface. Sizes are canvas units: on the smallest phone,
// 61 of them make the 44 pixels that a finger needs and 18 make 13 pixels of text.
QtObject {
    readonly property color ink: "#2a384f"
    readonly property color mutedInk: "#56637a"
    readonly property color paper: "#ffffff"
    readonly property color accent: "#0b63b6"
    readonly property color accentPressed: "#084a89"
    readonly property color accentTint: "#dfecf9"
    readonly property color background: "#e9edf3"
    readonly property color panel: "#fbfcfe"
    readonly property color line: "#c3ccd9"
    readonly property color shadow: "#302a384f"
    readonly property color hint: "#f59f00"

    readonly property string fontFamily: "Inter"
    readonly property int bodySize: 19
    readonly property int smallSize: 18
    readonly property int leadSize: 20
    readonly property int titleSize: 24
    readonly property int headlineSize: 32

    readonly property int touchSize: 62
    readonly property int radius: 12
    readonly property int gap: 12
    readonly property int padding: 20
    readonly property int margin: 28
    readonly property real disabledOpacity: 0.45
}
