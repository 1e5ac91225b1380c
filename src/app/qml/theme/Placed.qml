import QtQuick

// An item that scripts place: its pivot lies at anchoredPosition from its parent's centre, y up.
// Anchors, a layout or an x and y of its own take over from that.
Item {
    property point anchoredPosition: Qt.point(0, 0)
    property point pivot: Qt.point(0.5, 0.5)

    x: (parent ? parent.width / 2 : 0) + anchoredPosition.x - width * pivot.x
    y: (parent ? parent.height / 2 : 0) - anchoredPosition.y - height * (1 - pivot.y)
}
