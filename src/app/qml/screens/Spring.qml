import QtQuick
import QtQuick.Layouts

// Takes up the room that is left in a row or column.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
