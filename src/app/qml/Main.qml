import QtQuick
import "theme"

// The window's layers, from the back: the 3D view, the scene's interface, the overlay.
Item {
    id: root

    // Pixels per canvas unit.
    property real canvasScale: 1

    function replaceInterface(file: url): Item {
        canvas.source = "";
        canvas.source = file;
        return canvas.item;
    }

    // Clearing the window costs far less than painting a rectangle over it.
    Window.onWindowChanged: {
        if (Window.window)
            Window.window.color = Theme.background;
    }

    Item {
        objectName: "Stage"
        anchors.fill: parent
    }
    Loader {
        id: canvas
        anchors.centerIn: parent
        width: root.width / root.canvasScale
        height: root.height / root.canvasScale
        scale: root.canvasScale
        focus: true
    }
    Overlay {
        objectName: "Overlay"
        anchors.fill: parent
        canvasScale: root.canvasScale
    }
}
