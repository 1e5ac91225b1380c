"""Takes one scene through Blender 3.4 the way docs/authoring.md tells an owner to: imports it with
factory settings, and exports it with the settings that keep what the program reads.

    blender --background --factory-startup --python art/roundtrip.py -- IN.glb OUT.glb
"""

import json
import re
import struct
import sys
import time

import bpy
import numpy

EXPORT = {
    "export_format": "GLB",
    "export_extras": True,
    "export_cameras": True,
    "export_lights": True,
    "export_force_sampling": False,
}


def before_import():
    """Lets Blender 3.4's glTF importer run on Debian, and keep every part where the file puts it.

    The importer asks for numpy.bool, which NumPy 1.24 removed. It also makes the first clip of the
    file current, which moves the parts of that clip to its first frame, and so the exporter writes
    that frame in place of their rest pose.
    """
    if not hasattr(numpy, "bool"):
        numpy.bool = bool
    from io_scene_gltf2.blender.imp.gltf2_blender_animation import BlenderAnimation

    BlenderAnimation.restore_animation = staticmethod(lambda gltf, name: None)


def before_export():
    """Moves each mesh's colours from the face corners to the vertices.

    Blender 3.4's exporter reads colours on face corners by vertex number, so it writes those of
    other corners. Its importer gives every vertex of a glTF file a vertex of its own, whose corners
    share one colour, so the move loses nothing.
    """
    for mesh in bpy.data.meshes:
        colours = mesh.color_attributes
        if colours.render_color_index < 0:
            continue
        corners = colours[colours.render_color_index]
        if corners.domain != "CORNER":
            continue
        values = numpy.empty(len(mesh.loops) * 4, numpy.float32)
        corners.data.foreach_get("color", values)
        vertices = numpy.empty(len(mesh.loops), numpy.int32)
        mesh.loops.foreach_get("vertex_index", vertices)
        sums = numpy.zeros((len(mesh.vertices), 4), numpy.float32)
        numpy.add.at(sums, vertices, values.reshape(-1, 4))
        counts = numpy.bincount(vertices, minlength=len(mesh.vertices))[:, None]
        points = numpy.where(counts > 0, sums / numpy.maximum(counts, 1), 1).astype(numpy.float32)
        name = corners.name
        colours.remove(corners)
        colours.new(name, "FLOAT_COLOR", "POINT").data.foreach_set("color", points.ravel())
        colours.render_color_index = colours.active_color_index = colours.find(name)


def _read(path):
    with open(path, "rb") as file:
        data = file.read()
    (length,) = struct.unpack_from("<I", data, 12)
    return json.loads(data[20 : 20 + length]), data[28 + length :]


def _values(document, binary, index):
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    dtype = {5121: numpy.uint8, 5123: numpy.uint16, 5125: numpy.uint32, 5126: numpy.float32}
    dtype = numpy.dtype(dtype[accessor["componentType"]])
    width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}[accessor["type"]]
    stride = view.get("byteStride", width * dtype.itemsize)
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    rows = numpy.ndarray((accessor["count"], width), dtype, binary, start, (stride, dtype.itemsize))
    scale = {"f": 1}.get(dtype.kind, numpy.iinfo(dtype).max if accessor.get("normalized") else 1)
    return rows.astype(numpy.float64) / scale


def _corner_colours(path):
    """Each node's triangles, by their corners' positions to the millimetre, with their colours."""
    document, binary = _read(path)
    found = {}
    for node in document["nodes"]:
        for primitive in document["meshes"][node["mesh"]]["primitives"] if "mesh" in node else []:
            if "COLOR_0" not in primitive["attributes"]:
                continue
            points = _values(document, binary, primitive["attributes"]["POSITION"]).round(3)
            colours = _values(document, binary, primitive["attributes"]["COLOR_0"])[:, :3]
            triangles = _values(document, binary, primitive["indices"]).astype(int).reshape(-1, 3)
            for triangle in triangles:
                corners = sorted(triangle, key=lambda corner: tuple(points[corner]))
                key = (node["name"], *(tuple(points[corner]) for corner in corners))
                if len(set(key)) == 4:  # Blender drops triangles whose corners meet.
                    found[key] = colours[corners]
    return found


def _wraps(path):
    """The wrap mode of each player's clips, as the animation or else the player gives it."""
    document, _ = _read(path)
    nodes = document["nodes"]
    parents = {
        child: number for number, node in enumerate(nodes) for child in node.get("children", [])
    }

    def player(number):
        while not nodes[number].get("extras", {}).get("animated"):
            number = parents[number]
        return nodes[number]

    wraps = {}
    for animation in document.get("animations", []):
        name = re.sub(r"\.\d{3,}$", "", animation["name"])
        for channel in animation["channels"]:
            node = player(channel["target"]["node"])
            given = node.get("extras", {}).get("wrap", {}).get(name, "hold")
            wraps[node["name"], name] = animation.get("extras", {}).get("wrap", given)
    return wraps


def _keys(path):
    """The key times and values of each channel, by the clip's name without a number, the moved
    node and the property."""
    document, binary = _read(path)
    keys = {}
    for animation in document.get("animations", []):
        name = re.sub(r"\.\d{3,}$", "", animation["name"])
        for channel in animation["channels"]:
            sampler = animation["samplers"][channel["sampler"]]
            node = document["nodes"][channel["target"]["node"]]["name"]
            times = _values(document, binary, sampler["input"])
            values = _values(document, binary, sampler["output"])
            if channel["target"]["path"] == "rotation":
                values *= numpy.where(values[:, 3:] < 0, -1, 1)
            keys[name, node, channel["target"]["path"]] = numpy.hstack((times, values))
    return keys


def _key_drift(before, after):
    """How far the keys of the clip that changed most changed, and the clip's name."""
    worst = (0.0, "no clip")
    for key, table in before.items():
        if key not in after or after[key].shape != table.shape:
            return float("inf"), key[0]
        worst = max(worst, (float(abs(table - after[key]).max()), key[0]))
    return worst


def _lamps(path):
    """Each lamp's colour, intensity and reach, by the name of its node."""
    document, _ = _read(path)
    lights = document.get("extensions", {}).get("KHR_lights_punctual", {}).get("lights", [])
    lamps = {}
    for node in document["nodes"]:
        if "KHR_lights_punctual" in node.get("extensions", {}):
            light = lights[node["extensions"]["KHR_lights_punctual"]["light"]]
            reach = light.get("range", light.get("extras", {}).get("range"))
            colour = tuple(round(value, 4) for value in light.get("color", (1, 1, 1)))
            lamps[node["name"]] = (colour, round(light.get("intensity", 1), 4), reach)
    return lamps


def _rest_poses(path):
    """Each node's translation, rotation and scale, by its name."""
    document, _ = _read(path)
    usual = {"translation": [0, 0, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1]}
    return {
        node["name"]: {key: numpy.array(node.get(key, value)) for key, value in usual.items()}
        for node in document["nodes"]
    }


def _drift(before, after):
    """How far the rest pose of the node that moved most moved, and its name."""
    worst = (0.0, "no node")
    for name, pose in before.items():
        if name not in after:
            return float("inf"), name
        turn = min(
            abs(pose["rotation"] - after[name]["rotation"]).max(),
            abs(pose["rotation"] + after[name]["rotation"]).max(),
        )
        moved = max(abs(pose[key] - after[name][key]).max() for key in ("translation", "scale"))
        worst = max(worst, (float(max(turn, moved)), name))
    return worst


def compare(source, target):
    """Says how far the colours and the wrap modes of the scene that came back are from the source's."""
    before, after = _corner_colours(source), _corner_colours(target)
    shared = [key for key in before if key in after]
    worst = max((float(abs(before[key] - after[key]).max()) for key in shared), default=0)
    wraps = _wraps(target)
    lost = [clip for clip, wrap in _wraps(source).items() if wraps.get(clip) != wrap]
    print(
        f"{target}: {len(shared)} of {len(before)} coloured triangles found again, their corners"
        f" at most {worst:.4f} off in colour; wrap modes changed for {lost or 'no clip'}"
    )
    drift, node = _drift(_rest_poses(source), _rest_poses(target))
    print(f"{target}: the rest pose that moved most is that of {node}, by {drift:.4f}")
    moved, clip = _key_drift(_keys(source), _keys(target))
    print(f"{target}: the keys that changed most are those of {clip}, by {moved:.5f}")
    lamps = _lamps(target)
    if changed := {
        name: (lamp, lamps.get(name))
        for name, lamp in _lamps(source).items()
        if lamps.get(name) != lamp
    }:
        print(f"{target}: lamps changed (before, after): {changed}")
    # Blender works out each part's pose from its parent's in single precision, which costs a
    # centimetre under a figure's parts that are hidden by shrinking them ten thousand times.
    kept_poses = drift < 0.02 and moved < 0.001
    return len(shared) == len(before) and worst < 0.01 and not lost and not changed and kept_poses


def main():
    source, target = sys.argv[sys.argv.index("--") + 1 :]
    bpy.ops.wm.read_factory_settings(use_empty=True)
    before_import()
    start = time.monotonic()
    bpy.ops.import_scene.gltf(filepath=source)
    imported = time.monotonic()
    before_export()
    bpy.ops.export_scene.gltf(filepath=target, **EXPORT)
    done = time.monotonic()
    print(f"{source}: imported in {imported - start:.1f} s, exported in {done - imported:.1f} s")
    if not compare(source, target):
        sys.exit(1)


if __name__ == "__main__":
    main()
