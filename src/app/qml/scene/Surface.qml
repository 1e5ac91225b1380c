import QtQuick
import QtQuick3D

// One primitive. Its shader places it by `world`; `position` only serves to sort by distance.
Model {
    id: surface

    readonly property CustomMaterial look: look
    property TextureData pixels: null
    property bool repeats: true
    property bool blended: false
    property bool cutOut: false
    property bool doubleSided: false
    property bool mirrored: false

    castsShadows: false
    receivesShadows: false

    materials: CustomMaterial {
        id: look

        property matrix4x4 world
        property matrix4x4 normalToWorld
        // Linear colours.
        property vector4d baseColor
        property vector3d emissive
        property vector3d lampColor
        // The range is in w.
        property vector4d lampPosition
        property real gloss
        property real shell
        property real alphaCutoff
        property real twoFaced: surface.doubleSided ? 1 : 0
        property TextureInput picture: TextureInput {
            enabled: surface.pixels !== null

            texture: Texture {
                generateMipmaps: true
                mipFilter: Texture.Nearest
                textureData: surface.pixels
                tilingModeHorizontal: surface.repeats ? Texture.Repeat : Texture.ClampToEdge
                tilingModeVertical: tilingModeHorizontal
            }
        }

        cullMode: surface.doubleSided ? Material.NoCulling : surface.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
        destinationBlend: surface.blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        fragmentShader: !surface.pixels ? "plain.frag" : surface.cutOut ? "cut_out.frag" : "textured.frag"
        shadingMode: CustomMaterial.Unshaded
        sourceBlend: surface.blended ? CustomMaterial.One : CustomMaterial.NoBlend
        vertexShader: "surface.vert"
    }
}
