import QtQuick
import QtQuick3D

// The stage on which the class SceneView puts one Surface for each primitive that it draws.
View3D {
    readonly property PerspectiveCamera eye: eye
    readonly property Node stage: stage

    anchors.fill: parent
    camera: eye
    // Its picture is shown pixel for pixel, so filtering it would only cost time.
    smooth: false

    environment: SceneEnvironment {
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
        backgroundMode: SceneEnvironment.Color
        clearColor: "#dfe5ea"
        tonemapMode: SceneEnvironment.TonemapModeNone
    }

    PerspectiveCamera {
        id: eye
    }

    Node {
        id: stage
    }
}
