import QtQuick
import QtQuick.Layouts
import "../theme"

// The headline of a screen. A long one shrinks, and then takes a second line.
Caption {
    Layout.fillWidth: true
    Layout.preferredHeight: Theme.touchSize
    verticalAlignment: Text.AlignVCenter
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.smallSize
    font.pixelSize: Theme.headlineSize
    font.weight: Font.Bold
}
