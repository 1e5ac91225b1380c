"""Turns a scene graph into few, large primitives: what both the exporter and the renderer draw."""

from dataclasses import dataclass

import numpy as np
from mathutils import Matrix

from .materials import Material
from .mesh import Mesh


@dataclass
class Batch:
    """One primitive. Colours are linear and multiply the material's."""

    material: Material
    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    colours: np.ndarray
    triangles: np.ndarray


def batches(mesh, plain=False):
    """Joins parts by material. Unless plain, materials that differ only in colour become one."""
    groups = {}
    for part in mesh.parts:
        folds = not (plain or part.material.glow)
        material = part.material.but(colour=0xFFFFFF) if folds else part.material
        colours = np.tile(part.material.linear if folds else np.ones(3), (len(part.points), 1))
        if part.tints is not None:
            colours = np.minimum(colours * part.tints, 1)
        groups.setdefault(material, []).append((part, colours))
    result = []
    for material, members in groups.items():
        starts = np.cumsum([0] + [len(part.points) for part, _ in members])
        columns = [
            (part.points, part.normals, part.uvs, colours, part.triangles + start)
            for (part, colours), start in zip(members, starts)
        ]
        result.append(Batch(material, *map(np.concatenate, zip(*columns))))
    return result


def merged(scene):
    """{node that stands alone: its mesh with those of the descendants that never leave it}."""
    moved = {node for n in scene.walk() for clip in n.clips.values() for node, _ in clip.channels}
    meshes = {}

    def visit(node, owner, matrix):
        if owner is None or node in moved or node.keep or node.plain or node.extras or node.clips:
            owner, matrix = node, Matrix()
        else:
            matrix = matrix @ node.local
        if node.mesh:
            meshes.setdefault(owner, []).append(node.mesh.transformed(matrix))
        for child in node.children:
            if (owner.plain or not owner.visible) and owner is node:
                visit(child, None, None)
            else:
                visit(child, owner, matrix)

    visit(scene, None, None)
    return {node: Mesh(pieces) for node, pieces in meshes.items()}
