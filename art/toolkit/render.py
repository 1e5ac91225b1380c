"""Draws a scene with off-screen OpenGL in a bright, even light like the program's."""

from functools import cache
from math import radians, tan
from weakref import WeakKeyDictionary

import moderngl
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image, ImageChops, ImageFilter

from .batches import batches
from .scene import View

_VERTEX = """#version 330
uniform mat4 model, camera;
in vec3 point, normal, colour; in vec2 uv;
out vec3 P, N, C; out vec2 T;
void main() {
    P = (model * vec4(point, 1)).xyz;
    N = transpose(inverse(mat3(model))) * normal;
    C = colour; T = uv;
    gl_Position = camera * vec4(P, 1);
}"""
_FRAGMENT = """#version 330
uniform vec4 tint; uniform vec3 eye, key; uniform float glow; uniform sampler2D picture;
in vec3 P, N, C; in vec2 T;
out vec4 pixel;
void main() {
    vec4 base = tint * vec4(C, 1);
#ifdef TEXTURED
    vec4 texel = texture(picture, T);
    base *= vec4(texel.rgb * texel.rgb, texel.a);
#endif
    vec3 n = normalize(gl_FrontFacing ? N : -N), v = normalize(eye - P);
    float light = 0.47 + 0.12 * n.y + 0.42 * max(dot(n, key), 0) + 0.2 * max(dot(n, v), 0);
    float gloss = 0.06 * pow(max(dot(n, normalize(key + v)), 0), 24);
    pixel = vec4(pow(mix(base.rgb * light + gloss, base.rgb, glow), vec3(1 / 2.2)), base.a);
}"""
_COVER = """#version 330
out vec2 T;
void main() {
    T = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2;
    gl_Position = vec4(T * 2 - 1, 0, 1);
}"""
# Inverse distance is linear across a plane, so two opposite samples that average nearer than the
# pixel between them reveal a crease. Unlike baked occlusion, this follows any pose.
_CREASES = """#version 330
uniform sampler2D depth; uniform vec2 metre;
in vec2 T;
out vec4 pixel;
float nearness(vec2 at) { return (1 - textureLod(depth, at, 0).r) / 0.03 + 1e-4; }
void main() {
    float here = nearness(T), shade = 0;
    float jitter = (mod(gl_FragCoord.x - 0.5, 3) + 3 * mod(gl_FragCoord.y - 0.5, 3) + 0.5) / 9;
    vec2 reach = metre * min(0.22 * here, 0.12 / metre.y);
    for (int k = 0; k < 8; ++k) {
        float turn = (k + jitter * 8) * 2.39996, far = (k + jitter + 0.2) / 8;
        vec2 offset = vec2(cos(turn), sin(turn)) * reach * far;
        if (any(greaterThan(abs(T - 0.5) + abs(offset), vec2(0.5)))) continue;
        float a = nearness(T + offset), b = nearness(T - offset);
        float rise = 1 / here - 2 / (a + b), span = length(offset / metre) / here;
        shade += clamp(rise / span * 1.5 - 0.1, 0, 1) * clamp(1.6 - rise * 6, 0, 1);
    }
    pixel = vec4(vec3(1 - 0.4 * shade / 8), 1);
}"""
_uploaded = WeakKeyDictionary()


@cache
def _context():
    context = moderngl.create_standalone_context(backend="egl")
    context.gc_mode = "auto"
    context.blend_func = (moderngl.SRC_ALPHA, moderngl.ONE_MINUS_SRC_ALPHA) + (
        moderngl.ONE,
        moderngl.ONE_MINUS_SRC_ALPHA,
    )
    return context


@cache
def _program(textured):
    source = _FRAGMENT.replace("\n", "\n#define TEXTURED\n", 1) if textured else _FRAGMENT
    return _context().program(vertex_shader=_VERTEX, fragment_shader=source)


@cache
def _texture(texture):
    image = texture().convert("RGBA")
    result = _context().texture(image.size, 4, image.tobytes())
    result.build_mipmaps()
    return result


@cache
def _frame(size):
    context = _context()
    depth = context.depth_texture(size)
    depth.compare_func, depth.filter = "", (moderngl.NEAREST, moderngl.NEAREST)
    return context.framebuffer(context.renderbuffer(size), depth)


@cache
def _crease_pass():
    program = _context().program(vertex_shader=_COVER, fragment_shader=_CREASES)
    return _context().vertex_array(program, [])


def _read(frame):
    return Image.frombuffer("RGBa", frame.size, frame.read(components=4), "raw", "RGBa", 0, -1)


def _creases(depth, size, fov):
    """An image that darkens corners when multiplied in."""
    _frame(size).use()
    _context().enable_only(moderngl.NOTHING)
    depth.use()
    metre = 0.5 / tan(radians(fov) / 2)
    _crease_pass().program["metre"].value = (metre * size[1] / size[0], metre)
    _crease_pass().render(vertices=3)
    return _read(_frame(size)).convert("RGBA").filter(ImageFilter.BoxBlur(1))


def _upload(batch):
    context, program = _context(), _program(bool(batch.material.texture))
    columns = dict(point=batch.points, normal=batch.normals, colour=batch.colours, uv=batch.uvs)
    content = [
        (context.buffer(values.astype("f4").tobytes()), f"{values.shape[1]}f", name)
        for name, values in columns.items()
        if program.get(name, None) is not None
    ]
    indices = context.buffer(batch.triangles.astype("u4").tobytes())
    return batch.material, context.vertex_array(program, content, indices)


def _arrays(node):
    if node.mesh not in _uploaded:
        _uploaded[node.mesh] = [_upload(batch) for batch in batches(node.mesh, node.plain)]
    return _uploaded[node.mesh]


def _fov(scene, view):
    return getattr(view, "fov", None) or scene.fov


def lens(scene, view, size):
    """The camera's world matrix and the world-to-clip matrix for a View or a marker's name."""
    pose = view.matrix(scene.fov) if isinstance(view, View) else scene[view].world
    focal, near = 1 / tan(radians(_fov(scene, view)) / 2), 0.03
    rows = (focal * size[1] / size[0], 0, 0, 0), (0, focal, 0, 0), (0, 0, -1, -2 * near)
    return pose, Matrix((*rows, (0, 0, -1, 0))) @ pose.inverted()


def render(scene, view, size=(848, 480), background=(226, 233, 240, 255), only=None):
    """An RGBA image of the scene as now posed; `only` limits it to the given nodes' subtrees."""
    context = _context()
    pose, camera = lens(scene, view, size)
    frame = _frame((size[0] * 2, size[1] * 2))
    frame.use()
    frame.clear(*(channel / 255 for channel in background))
    roots = [scene[name] for name in only or [scene]]
    draws = [
        (material, array, node.world)
        for root in roots
        for node in root.walk()
        if node.mesh and (node.visible or (only and node is root))
        for material, array in _arrays(node)
    ]
    key = (pose.to_3x3() @ Vector((-0.45, 0.6, 0.66)))[:]
    for textured in (False, True):
        program = _program(textured)
        program["camera"].write(np.array(camera, "f4").T.tobytes())
        program["eye"].value, program["key"].value = pose.translation[:], key
    for material, array, world in sorted(draws, key=lambda draw: draw[0].see_through):
        flags = moderngl.DEPTH_TEST | (moderngl.BLEND if material.see_through else 0)
        context.enable_only(flags | (0 if material.double_sided else moderngl.CULL_FACE))
        context.front_face = "cw" if world.is_negative else "ccw"
        frame.depth_mask = not material.see_through
        frame.use()
        if material.texture:
            _texture(material.texture).use()
        array.program["model"].write(np.array(world, "f4").T.tobytes())
        array.program["tint"].value = (*material.linear, material.alpha)
        array.program["glow"].value = min(material.glow, 1)
        array.render()
    frame.depth_mask = True
    image = _read(frame).reduce(2).convert("RGBA")
    return ImageChops.multiply(image, _creases(frame.depth_attachment, size, _fov(scene, view)))
