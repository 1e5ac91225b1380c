"""Writes a scene as a compact .glb, the same bytes every time, and checks its budgets."""

import io
import json
import struct
from collections import Counter
from math import radians

import numpy as np

from .batches import batches, merged
from .mesh import unit
from .occlusion import baked

LIMITS = {"triangles": 150_000, "primitives": 250, "bytes": 4 * 2**20}
_COMPONENTS = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_LIGHTS = "KHR_lights_punctual"
_PATHS = {"position": "translation", "rotation": "rotation", "scale": "scale"}
_VERTICES, _INDICES = 34962, 34963


class _Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "scene": 0}
        self.binary = bytearray()
        self._known = {}

    def add(self, kind, item):
        self.json.setdefault(kind, []).append(item)
        return len(self.json[kind]) - 1

    def once(self, kind, key, make):
        if (kind, key) not in self._known:
            self._known[kind, key] = self.add(kind, make())
        return self._known[kind, key]

    def store(self, data):
        offset = len(self.binary)
        self.binary += data + bytes(-len(data) % 4)
        return offset

    def view(self, data, **fields):
        view = {"buffer": 0, "byteOffset": self.store(data), "byteLength": len(data), **fields}
        return self.add("bufferViews", view)

    def accessor(self, values, dtype="float32", target=None, bounds=False):
        values = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        data, width = values.tobytes(), values.shape[1]

        def make():
            accessor = {
                "bufferView": self.view(data, **({"target": target} if target else {})),
                "componentType": _COMPONENTS[dtype],
                "count": len(values),
                "type": f"VEC{width}" if width > 1 else "SCALAR",
            }
            if bounds:
                accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
            if target == _VERTICES and dtype != "float32":
                accessor["normalized"] = True
            return accessor

        return self.once("accessors", (data, dtype, width, target, bounds), make)

    def texture(self, texture):
        def make():
            png = io.BytesIO()
            texture().save(png, "PNG", optimize=True)
            image = {"bufferView": self.view(png.getvalue()), "mimeType": "image/png"}
            sampler = self.once("samplers", 0, lambda: {"magFilter": 9729, "minFilter": 9987})
            return {"source": self.add("images", image), "sampler": sampler}

        return self.once("textures", texture, make)

    def material(self, material):
        def make():
            colour = _short([*material.linear, material.alpha])
            surface = {"baseColorFactor": colour, "metallicFactor": 0, "roughnessFactor": 0.55}
            entry = {"pbrMetallicRoughness": surface}
            if material.texture:
                surface["baseColorTexture"] = {"index": self.texture(material.texture)}
            if material.see_through:
                entry["alphaMode"] = "BLEND"
            if material.glow:
                entry["emissiveFactor"] = _short(material.linear * min(material.glow, 1))
            if material.double_sided:
                entry["doubleSided"] = True
            return entry

        return self.once("materials", material, make)

    def primitive(self, batch, node):
        # Rounding lets equal vertices be shared, and the file compress well.
        columns = {
            "POSITION": (batch.points * 2**14).round() / 2**14,
            "NORMAL": (unit(batch.normals) * 2**9).round() / 2**9,
        }
        if batch.material.texture:
            columns["TEXCOORD_0"] = batch.uvs
        if not node.plain:
            columns["COLOR_0"] = (np.insert(batch.colours, 3, 1, axis=1) * 255).round()
        is_shell = node.extras.get("layer") == "hoverOver"  # Drawn flat: hard edges need no seam.
        rows = columns["POSITION"] if is_shell else np.hstack(list(columns.values()))
        _, kept, index = np.unique(rows[batch.triangles.ravel()], True, True, axis=0)
        kept = batch.triangles.ravel()[kept]
        attributes = {
            name: self.accessor(
                values[kept],
                "uint8" if name == "COLOR_0" else "float32",
                _VERTICES,
                name == "POSITION",
            )
            for name, values in columns.items()
        }
        return {
            "attributes": attributes,
            "indices": self.accessor(index, "uint16" if len(kept) < 65535 else "uint32", _INDICES),
            "material": self.material(batch.material),
        }

    def point_light(self, material, reach):
        self.json["extensionsUsed"] = [_LIGHTS]
        lights = self.json.setdefault("extensions", {_LIGHTS: {"lights": []}})[_LIGHTS]["lights"]
        # Blender takes a missing intensity for its own default, and keeps only the extras' range.
        light = {"type": "point", "color": _short(material.linear), "intensity": 1, "range": reach}
        lights.append({**light, "extras": {"range": reach}})
        return {_LIGHTS: {"light": len(lights) - 1}}

    def animation(self, clip, numbers):
        if not clip.channels:
            raise ValueError(f"clip {clip.name!r} of {clip.player} moves nothing")
        samplers, channels = [], []
        for (node, name), (times, values) in clip.channels.items():
            if node not in numbers or _player_of(node) is not clip.player:
                raise ValueError(f"clip {clip.name!r} of {clip.player} cannot reach {node}")
            values = unit(values)[:, (1, 2, 3, 0)] if name == "rotation" else values
            target = {"node": numbers[node], "path": _PATHS[name]}
            channels.append({"sampler": len(samplers), "target": target})
            samplers.append(
                {"input": self.accessor(times, bounds=True), "output": self.accessor(values)}
            )
        animation = {"name": clip.name, "samplers": samplers, "channels": channels}
        self.add("animations", {**animation, "extras": {"wrap": clip.wrap}})

    def packed(self):
        self.json["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.json, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text
        body += struct.pack("<I4s", len(self.binary), b"BIN") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def _short(values):
    return [round(float(value), 6) for value in values]


def _player_of(node):
    while node and not (node.clips or node.extras.get("animated")):
        node = node.parent
    return node


def _node_entry(node, numbers):
    w, x, y, z = node.rotation.normalized()
    extras = {**node.extras, **({"animated": True} if node.clips else {})}
    # Blender drops the extras of animations on import but keeps those of nodes.
    if wraps := {clip.name: clip.wrap for clip in node.clips.values() if clip.wrap != "hold"}:
        extras["wrap"] = wraps
    fields = (
        ("translation", _short(node.position), [0, 0, 0]),
        ("rotation", _short((x, y, z, w)), [0, 0, 0, 1]),
        ("scale", _short(node.scale), [1, 1, 1]),
        ("children", [numbers[child] for child in node.children], []),
        ("extras", extras, {}),
    )
    return {"name": node.name, **{key: value for key, value, usual in fields if value != usual}}


def export(scene, path):
    """Raises ValueError on a repeated name, a clip that cannot play or a broken budget."""
    numbers = {node: number for number, node in enumerate(scene.walk())}
    if repeated := [name for name, n in Counter(node.name for node in numbers).items() if n > 1]:
        raise ValueError(f"{path}: repeated names {repeated}")
    document, meshes, used = _Document(), merged(scene), Counter()
    for node in numbers:
        entry = _node_entry(node, numbers)
        if node in meshes:
            drawn = batches(meshes[node], plain=True) if node.plain else baked(meshes[node])
            primitives = [document.primitive(batch, node) for batch in drawn]
            entry["mesh"] = document.add("meshes", {"primitives": primitives})
            if node.visible:
                used.update(primitives=len(drawn), triangles=sum(len(b.triangles) for b in drawn))
        if node.name == "Main Camera":
            lens = {"yfov": radians(scene.fov), "znear": 0.03, "zfar": 120}
            entry["camera"] = document.add("cameras", {"type": "perspective", "perspective": lens})
        if node.light:
            entry["extensions"] = document.point_light(*node.light)
        document.add("nodes", entry)
        for clip in node.clips.values():
            document.animation(clip, numbers)
    document.add("scenes", {"nodes": [0]})
    data = document.packed()
    used["bytes"] = len(data)
    summary = ", ".join(f"{used[name]} {name}" for name in LIMITS)
    if any(used[name] > limit for name, limit in LIMITS.items()):
        raise ValueError(f"{path}: {summary}; the limits are {LIMITS}")
    with open(path, "wb") as file:
        file.write(data)
    print(f"{path}: {summary}")
