"""Puts the tower and everything fixed in it into a scene, and hands out its parts.

Parts (for click, hover and point) carry the names that follow click_ and hover_:

    main_switch  ladder  suspension_beam  guide_wire_left  guide_wire_right  drive_safety_wire
    tension_system  coil  contra_weight  spring_in_suspension  cable_bucket
    on each gallery:  gate (the door or the fixed fence in front of the car)  stick  swing_gate
"""

from collections import namedtuple
from math import sin, tau

from kit import gallery, ladder, landing_controls, rigging, site, tower
from kit.basement import room
from kit.people.rigging import stretched
from toolkit import M, Matrix, Mesh, Quaternion, Vector, block, cylinder, keyed, rotation
from toolkit.lines import bend_length, hanging_line

LEVELS = tower.FLOORS
_SUFFIX = dict(zip(LEVELS, ("", "Intermediate", "Top")))

# A motion's node and its turn in degrees at amount 1.
_MOTIONS = {
    "gate": ("Gate", site.GATE_OPEN),
    "swing_gate": ("SwingGate", (0, -85, 0)),
    "hatch": ("Hatch", (0, 0, 100)),
    "main_switch": ("MainSwitchKnob", (0, 0, -90)),
}

_CABLE_LINKS = 14

# Metres from a wire's surface to its hint's. Hugging a wire as closely as a handle, the glow is a
# hairline from a gallery away; a guide wire is seen close beside the car, where a wider glow reads
# as a bar or a door post.
_WIRE_HINT_GROWTH = {
    "guide_wire_left": 0.011,
    "guide_wire_right": 0.011,
    "drive_safety_wire": 0.022,
}

# A guide wire is slack between the wire guides of a car on the bottom gallery.
_SLACK = (0.35, 1.325, 2.3)

# `pieces` are meshes in the node's space. Each gets a box of its own in the collider.
Part = namedtuple("Part", "node pieces pad")


class Installation:
    """The node "Installation" with the children "Tower", "Ladder", "Wires", "Basement",
    "SuspensionBeam", "Gallery", "GalleryIntermediate" and "GalleryTop".

    The tower ends under the first gallery above `highest`. Galleries in `gates` have a door in
    front of the car; the others a fixed fence. With `stick` each holds an operating stick.
    """

    def __init__(
        self, scene, highest=site.TOP, basement=True, gates=(site.BOTTOM, site.TOP), stick=True
    ):
        self.root = scene.node("Installation")
        self.galleries, self._parts = {}, {}
        # The node and pieces that a part's hint hugs, where they are less than its collider holds.
        self._hints = {}
        above = [level for level in LEVELS if level > highest]
        low, high = site.BASEMENT, above[0] if above else site.ROOF
        walls = tower.shell(low, high) + tower.lid(high) + tower.entrance()
        self.root.node("Tower", walls + gallery.plate(M.concrete).at(0, low, 0), keep=True)
        for level in LEVELS[: len(LEVELS) - len(above)]:
            self._gallery(level, level in gates, stick)
        if above:
            self.root["Tower"].add(gallery.floor().at(0, high - 0.02, 0))
        else:
            self._fixed(
                "suspension_beam",
                self.root.node("SuspensionBeam", keep=True),
                rigging.suspension_beam(),
            )
        self._ladder(low, min(high, site.TOP + 2.1))
        self._wires(min(high, rigging.WIRE_TOP))
        if basement:
            self._basement()
        self.lamp = self.root["MainSwitchLamp"]

    def click_as(self, part, name, level=site.BOTTOM, span=None):
        """Adds a part's collider. `span` (low, high) limits a ladder or wire to those heights."""
        node, pieces, pad = self._parts[part, level]
        boxes = Mesh()
        for low, high in (piece.bounds() for piece in pieces):
            low.y, high.y = span or (low.y, high.y)
            boxes += block(low - Vector([pad] * 3), high + Vector([pad] * 3), M.invisible, 0)
        middle = Vector.lerp(*boxes.bounds(), 0.5)
        collider = node.click(name, boxes)
        collider.mesh, collider.extras["collider"] = boxes.at(-middle), "mesh"
        return collider

    def hover_as(self, part, name, level=site.BOTTOM):
        node, pieces, _ = self._parts[part, level]
        node, pieces = self._hints.get((part, level), (node, pieces))
        return node.hover(name, *pieces, grow=_WIRE_HINT_GROWTH.get(part, 0.006))

    def click(self, *parts):
        for part in parts:
            self.click_as(part, f"click_{part}")

    def hover(self, *parts):
        for part in parts:
            self.hover_as(part, f"hover_{part}")

    def point(self, part, level=site.BOTTOM):
        """The middle of a part (of its last piece, the right one of a pair) in the world."""
        node, pieces, _ = self._parts[part, level]
        return node.world @ Vector.lerp(*pieces[-1].bounds(), 0.5)

    def move(self, clip, motion, keys, level=site.BOTTOM):
        """Keys "gate", "swing_gate", "hatch" or "main_switch" with (seconds, amount) pairs."""
        name, turn = _MOTIONS[motion]
        return clip.turn(
            name + _SUFFIX[level], {time: Vector(turn) * amount for time, amount in keys}
        )

    def switch_on(self):
        """Makes it the rest pose that the main switch is on and its lamp lit."""
        name, turn = _MOTIONS["main_switch"]
        self.root[name].rotation = rotation(turn)
        self.lamp.mesh = self.lamp.mesh.painted(M.lamp_green)

    def shake(self, clip, side, start, end):
        """Shakes the "left" or "right" guide wire. Returns time -> its middle in the world."""
        lower, upper = (self.root[f"GuideWire{side.title()}{half}"] for half in ("Lower", "Upper"))
        reach = _SLACK[1] - _SLACK[0]

        def sway(time):
            fraction = min(1, max(0, (time - start) / (end - start)))
            return 0.04 * sin(fraction * tau / 2) * sin((time - start) * tau * 2)

        def pose(time):
            lower.rotation = Quaternion((1, 0, 0), sway(time) / reach)
            upper.rotation = lower.rotation.inverted()

        clip.record(end, pose)
        return lambda time: lower.point(0, reach, sway(time))

    def press_with_stick(self, clip, button, take, press, back, level=site.BOTTOM):
        """The stick leaves its holder at `take`, touches the world point `button` from the front
        at `press` and is home again at `back`. Returns time -> its grip in the world."""
        stick = self._parts["stick", level].node
        home, aim = stick.point(), Vector((-0.2, 0.25, -1)).normalized()
        pressing = Vector(button) - aim * landing_controls.STICK_LENGTH
        ready, lifted = pressing - aim * 0.07, home + Vector((0, 0.08, 0.12))
        upright, aimed = Quaternion(), Vector((0, 1, 0)).rotation_difference(aim)
        out, away = take + (press - take) * 0.3, back - (back - press) * 0.25
        grips = {0: home, take: home, out: lifted, press - 0.4: ready, press: pressing}
        grips.update({press + 0.3: pressing, press + 0.6: ready, away: lifted, back: home})
        turns = {out: upright, press - 0.4: aimed, press + 0.6: aimed, away: upright}

        def pose(time):
            stick.world = Matrix.LocRotScale(keyed(grips, time), keyed(turns, time), None)

        clip.record(back, pose)
        return lambda time: keyed(grips, time)

    def hang_cable(self, lift):
        """Hangs the trailing cable from under the car down onto the coil in its bucket.

        It hangs straight from the car and bends over to lie down on the coil, and the lift's
        travel draws it again for every height of the car, so that it always ends there.
        """
        car = lift.car
        inlet = Vector(
            (site.TRAILING_CABLE[0] - site.CAR_X, -0.05, site.TRAILING_CABLE[1] - site.CAR_Z)
        )
        cable = car.node("TrailingCable", keep=True)
        piece = cylinder(0.012, 1.02, M.rubber, 6).at(0, -0.5, 0)
        links = [cable.node(f"TrailingCable {n}", piece, keep=True) for n in range(_CABLE_LINKS)]
        leave, lay = Vector((0, -0.6, 0)), rigging.CABLE_LAY * 0.08 + Vector((0, 0.15, 0))

        def pose(_amount):
            start, end = car.world @ inlet, rigging.CABLE_END
            # As long as the bend that it makes with those handles: no longer, or it would sag
            # below its end, and no shorter, or it would run straight like a rod.
            bend = bend_length(start, end, leave, lay)
            points = hanging_line(start, end, bend * 0.999, leave, lay, _CABLE_LINKS)
            into_car = car.world.inverted()
            for link, a, b in zip(links, points, points[1:]):
                link.local = into_car @ stretched(a, b, Vector((0, 0, 1)))

        lift.custom_motion("travel", pose)
        pose(0)
        return cable

    def _fixed(self, part, node, *pieces, pad=0.05, level=site.BOTTOM):
        node.add(*pieces)
        self._parts[part, level] = Part(node, pieces, pad)

    def _gallery(self, level, has_gate, has_stick):
        suffix, well = _SUFFIX[level], site.LADDER_WELL
        fixed = gallery.floor() + gallery.lift_fence()
        fixed += ladder.anchor_point().at(site.GALLERY_ANCHOR)
        node = self.root.node("Gallery" + suffix, fixed, at=(0, level, 0), keep=True)
        self.galleries[level] = node

        def child(part, name, mesh, at, pad=0.03):
            self._fixed(part, node.node(name + suffix, at=at), mesh, pad=pad, level=level)

        if has_gate:
            child("gate", "Gate", gallery.gate(), site.GATE_HINGE)
        else:
            child("gate", "Fence", gallery.climbing_fence(), (0, 0, 0))
            # The treads and the top rail, the way over, not the whole panel, which would read as
            # a door; the rail alone reads as a bar that is lifted.
            way_over = [gallery.climbing_treads(), gallery.climbing_rail()]
            self._hints["gate", level] = self._parts["gate", level].node, way_over
        if has_stick:
            node.add(landing_controls.stick_holder(up=level == site.BOTTOM))
            child("stick", "Stick", landing_controls.stick(), site.STICK, pad=0.08)
        if level == site.BOTTOM:
            node.node("Hatch", gallery.hatch(), at=(well.x0, 0, (gallery.HATCH_EDGE + well.z1) / 2))
            switch, post = landing_controls.main_switch()
            node.add(post, switch)
            self._parts["main_switch", level] = Part(switch, [switch.gathered(switch)], 0.05)
            # The knob that is turned, which the hint follows; the lamp stays plain to read.
            knob = switch["MainSwitchKnob"]
            self._hints["main_switch", level] = knob, [knob, landing_controls.knob_halo()]
        else:
            node.add(gallery.well_fence())
            child("swing_gate", "SwingGate", gallery.swing_gate(), site.SWING_GATE_HINGE)

    def _ladder(self, low, high):
        node = self.root.node("Ladder", ladder.brackets(low, high), keep=True)
        self._fixed("ladder", node, ladder.ladder(low, high), pad=0.04)
        eyes = Mesh(
            ladder.anchor_point().at(site.LADDER_ANCHOR_X, y, site.LADDER_ANCHOR_Z)
            for y in site.LADDER_ANCHOR_HEIGHTS
            if y < high
        )
        node.add(eyes)
        # What a climber attaches to, not the stiles and rungs.
        self._hints["ladder", site.BOTTOM] = node, [ladder.rail(low, high), eyes]

    def _wires(self, top):
        node = self.root.node("Wires", keep=True)
        drive = rigging.wire(site.DRIVE_WIRE, rigging.DRIVE_WIRE_END, top)
        safety = rigging.wire(site.SAFETY_WIRE, rigging.SAFETY_WIRE_END, top)
        self._fixed("drive_safety_wire", node, drive + safety, pad=0.08)
        low, middle, high = _SLACK
        for side, place in (("left", site.GUIDE_WIRE_LEFT), ("right", site.GUIDE_WIRE_RIGHT)):
            node.add(
                rigging.wire(place, rigging.GUIDE_WIRE_END, low), rigging.wire(place, high, top)
            )
            for half, y in (("Lower", low), ("Upper", high)):
                piece = rigging.wire((0, 0), *sorted((0, middle - y)))
                node.node(f"GuideWire{side.title()}{half}", piece, at=(place[0], y, place[1]))
            whole = rigging.wire(place, rigging.GUIDE_WIRE_END, top)
            self._parts[f"guide_wire_{side}", site.BOTTOM] = Part(node, [whole], 0.07)

    def _basement(self):
        node = self.root.node("Basement", room(), keep=True)
        guides = (site.GUIDE_WIRE_LEFT, site.GUIDE_WIRE_RIGHT)
        self._fixed("tension_system", node, *map(rigging.tensioner, guides), pad=0.03)
        self._fixed("coil", node, *map(rigging.coil, guides), pad=0.03)
        self._fixed("contra_weight", node, rigging.counterweight(), pad=0.04)
        self._fixed("spring_in_suspension", node, rigging.safety_spring(), pad=0.025)
        self._fixed("cable_bucket", node, rigging.cable_bucket(), pad=0.01)
