import QtQuick
import QtQuick.Layouts
import "../theme"

// The line below a headline.
Caption {
    Layout.fillWidth: true
    color: Theme.accent
    font.weight: Font.DemiBold
    font.letterSpacing: 0.5
}
