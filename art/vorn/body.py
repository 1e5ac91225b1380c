"""The Vorn's car: white panels in a teal frame with chamfered corners, and two folding doors."""

from mathutils import Matrix

from kit.lift import shell
from kit.lift.fittings import bolt, corners, screw, window
from kit.lift.shell import DOOR_LEFT, DOOR_RIGHT, DOOR_TOP, panel, rivets
from toolkit import M, Mesh, Vector, block, box, circle, cylinder, extrude, keyed, polygon, rect
from toolkit import rounded, slab

FRAME = M.teal
ROOF = 2.46
CHAMFER = 0.04
_WAIST = 0.93


def outline(inset=0.0):
    """The car's plan as (x, z) corners."""
    x, z, cut = 0.5 - inset, 0.4 - inset, CHAMFER - inset * 0.586
    half = [(x - cut, -z), (x, cut - z), (x, z - cut), (x - cut, z)]
    return half + [(-a, -b) for a, b in half]


def _belt(bottom, top):
    return slab(outline(-0.003), top - bottom, FRAME, [outline(0.035)]).at(0, top, 0)


def _frame():
    section = [(0.455, 0.4), (0.46, 0.4), (0.5, 0.36), (0.5, 0.345), (0.47, 0.345), (0.455, 0.36)]
    posts = slab(section, ROOF, FRAME).at(0, ROOF - 0.01, 0).mirrored("x").mirrored("z")
    jamb = block((DOOR_RIGHT, 0, 0.36), (DOOR_RIGHT + 0.035, DOOR_TOP, 0.401), FRAME)
    belts = ((-0.1, -0.002), (DOOR_TOP, DOOR_TOP + 0.075), (ROOF - 0.05, ROOF))
    return Mesh(posts, jamb, (_belt(*belt) for belt in belts))


def _wall(left, right, holes=()):
    """A white sheet with a teal waistband and a kick plate; holes are (width, height, centre)."""
    middle, width = (left + right) / 2, right - left
    return Mesh(
        panel(left, right, 0, ROOF - 0.02, (), [rect(*hole) for hole in holes], M.white),
        box((width, 0.11, 0.014), FRAME, 0.003).at(middle, _WAIST, 0),
        box((width, 0.02, 0.012), FRAME, 0).at(middle, _WAIST - 0.09, 0),
        box((width, 0.15, 0.013), M.dark_steel, 0.003).at(middle, 0.075, 0),
        (rivets(left + 0.03, right - 0.03, y, 2 + int(width * 5)) for y in (0.19, 1.98)),
    )


def _sides(lift):
    panes = Mesh()
    for side, hole in ((-1, (0.54, 0.8, (0, 1.5))), (1, (0.3, 0.8, (0.12, 1.5)))):
        louvre = box((0.3, 0.014, 0.022), M.light_grey, 0.005).at(0, 0.55, 0).row(5, (0, 0.04, 0))
        wall = _wall(-0.35, 0.35, [hole]) + louvre
        lift.car.add(wall.rot(y=side * 90).at(side * 0.486, 0, 0))
        panes += window(*hole).rot(y=side * 90).at(side * 0.486, 0, 0)
    lift.part("windows", panes)
    lift.silhouette("windows", Mesh(p for p in panes.parts if not p.material.see_through))


def _front(lift):
    pane = (0.7, 0.2, (0, 2.245))
    hood = panel(-0.456, 0.456, DOOR_TOP + 0.07, ROOF - 0.04, (), [rect(*pane)], M.white)
    left = DOOR_RIGHT + 0.03
    chevron = [(-0.06, 0.05), (-0.025, 0.05), (0, -0.01), (0.025, 0.05), (0.06, 0.05), (0, -0.07)]
    badge = polygon(chevron, FRAME).at(0.34, 0.62, 0.005)
    lift.car.add((hood + _wall(left, 0.456) + badge).at(0, 0, 0.386))
    rim = extrude(rect(0.75, 0.25, radius=0.04), 0.024, FRAME, [rect(0.716, 0.216, radius=0.025)])
    lift.part("engine_window", window(*pane[:2], depth=0.028) + rim, (*pane[2], 0.388))


def _spine(lift):
    """A broad channel with lightening holes, widening under the machinery."""
    half = [(0.2, -0.1), (0.2, 0.2), (0.11, 0.42), (0.11, 1.66), (0.24, 1.82), (0.24, ROOF - 0.03)]
    holes = [circle(0.05, (0, 0.55 + 0.2 * k), 14) for k in range(6)]
    shape = rounded(half + [(-x, y) for x, y in reversed(half)], 0.03, 2)
    column = extrude(shape, 0.065, M.steel, holes).at(0, 0, -0.38)
    for y in (0.1, 1.92):
        heads = corners(screw(0.012), 0.33, 0.11).rot(y=180).at(0, 0, -0.0325)
        column += (corners(bolt(0.011), 0.33, 0.11).at(0, 0, 0.0325) + heads).at(0, y, -0.38)
    lift.part("spine", column)
    lift.mark("spine", (0, 1.2, -0.345))
    lift.part("back", _wall(-0.456, 0.456).rot(y=180), (0, 0, -0.386))


def _leaf(width):
    """One of a door's two leaves, with its hinge on the origin."""
    top = DOOR_TOP - 0.012
    leaf = panel(0.01, width - 0.01, 0.02, top, [(0.088, 0.8, (width / 2, 1.5))], (), M.white)
    border = rect(width - 0.004, top - 0.01, (width / 2, top / 2 + 0.005))
    inside = rect(width - 0.028, top - 0.06, (width / 2, top / 2 + 0.005))
    return Mesh(
        leaf,
        extrude(border, 0.018, M.galvanised, [inside]),
        box((width - 0.026, 0.11, 0.014), FRAME, 0).at(width / 2, _WAIST, 0),
        box((width - 0.026, 0.13, 0.013), M.dark_steel, 0).at(width / 2, 0.085, 0),
        cylinder(0.011, 0.07, M.black).at(0, 0.3, 0).row(3, (0, 0.76, 0)),
    )


def _door(lift, name, hinge, side):
    """Folds inwards against its jamb; `side` is 1 for a door that closes towards +x."""
    width = (DOOR_RIGHT - DOOR_LEFT - 0.024) / 4
    leaf = _leaf(width).scaled(side, 1, 1)
    handle = shell.pull_handle(0.12).at(side * (width - 0.012), 1.12, 0).mirrored("z")
    # The free edge's rubber seal, which meets the other door's: a dark line down the middle of
    # the doorway shows that the doors are shut.
    top = DOOR_TOP - 0.012
    seal = box((0.008, top - 0.04, 0.03), M.rubber, 0.003).at(side * (width - 0.005), top / 2, 0)
    first = lift.car.node(f"lift_{name}_hinged", leaf, (hinge, 0, 0.38))
    second = first.node(f"lift_{name}_folding", leaf + handle + seal, (side * width, 0, 0))
    for motion in ("door", "left_door" if side > 0 else "right_door"):
        lift.motion(motion, first, turn=(0, side * 76, 0))
        lift.motion(motion, second, turn=(0, -side * 152, 0))

    # The part is the space that both leaves take up, so that one collider fits; the collider
    # narrows as the leaves fold. The hint hugs the handle and the free edge that it is on, and
    # rides with the folding leaf, so that a closed door still looks closed.
    space = lift.part(name, at=(hinge, 0, 0.394))
    size, middle = (width * 2, DOOR_TOP - 0.02, 0.03), Vector((side * width, DOOR_TOP / 2, -0.015))
    lift.collider(name, size, middle)
    lift.mark(name, (side * (width - 0.012), 1.12, -0.035), second)
    free_edge = Vector((side * (2 * width - 0.012), 1.12, first.position.z - space.position.z))
    grip = shell.pull_handle(0.12, M.white).mirrored("z") + box((0.035, 0.8, 0.026), M.white, 0)
    hint = grip.at(free_edge)
    lift.silhouette(name, hint)
    hint_rest = Matrix.Translation(Vector.lerp(*hint.bounds(), 0.5))
    leaf_rest = space.local.inverted() @ first.local @ second.local
    from_leaf = leaf_rest.inverted() @ hint_rest

    def follow_leaf(_):
        # The aids are added when a module makes the door touchable, and may not be there yet.
        if any(node.name == f"hover_{name}" for node in space.children):
            leaf_now = space.local.inverted() @ first.local @ second.local
            space[f"hover_{name}"].local = leaf_now @ from_leaf

    scales = {0: (1, 1, 1), 0.35: (0.9, 1, 3.3), 0.7: (0.63, 1, 5.2), 1: (0.32, 1, 6.2)}

    def narrow(amount):
        if any(node.name == f"click_{name}" for node in space.children):
            scale = Vector(keyed(scales, amount, False))
            collider = space[f"click_{name}"]
            collider.position = middle * scale
            collider.scale = scale

    lift.custom_motion("door", narrow)
    for motion in ("door", "left_door" if side > 0 else "right_door"):
        lift.custom_motion(motion, follow_leaf)


def build_body(lift):
    lift.car.add(_frame(), shell.floor_and_roof(ROOF, FRAME, M.white))
    for add in (_sides, _front, _spine, shell.wire_guides):
        add(lift)
    shell.bolted_joints(lift, ROOF + 0.03, CHAMFER)
    _door(lift, "door", DOOR_LEFT + 0.01, 1)
    _door(lift, "door2", DOOR_RIGHT - 0.01, -1)
