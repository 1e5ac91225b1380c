import QtQuick
import QtQuick.Layouts

// Takes up the room that is left in a column.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
    // With no room left, not even a gap remains.
    Layout.topMargin: -parent.spacing
}
