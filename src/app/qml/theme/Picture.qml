import QtQuick

// A picture asset by its name, on a ground of plain colour.
Placed {
    id: picture

    property string sprite
    property alias color: ground.color
    property alias fillMode: image.fillMode

    Rectangle {
        id: ground
        anchors.fill: parent
        color: "transparent"
    }
    Image {
        id: image
        anchors.fill: parent
        source: host.pictureUrl(picture.sprite)
        fillMode: Image.PreserveAspectFit
        mipmap: true
        cache: false
    }
}
