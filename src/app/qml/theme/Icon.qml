import QtQuick

// One of the drawings in icons/, by name.
Image {
    property string sprite

    width: 32
    height: width
    source: sprite ? Qt.resolvedUrl("icons/" + sprite + ".svg") : ""
    // Enough pixels for the canvas scale of a large screen.
    sourceSize: Qt.size(3 * width, 3 * height)
    mipmap: true
}
