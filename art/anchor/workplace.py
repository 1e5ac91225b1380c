"""Where the kit is fitted: the foot of the tower's ladder in close-up, and the kit's trolley."""

from math import ceil, floor

from anchor import parts
from anchor.handling import FIST, Hand, pinch
from kit import gallery, ladder, site, tower
from kit.people import RIGHT
from toolkit import M, Material, Matrix, Mesh, Scene, Vector, View, block, box, circle, cylinder
from toolkit import extrude, lathe, polygon, rect, rotation, torus, tube

HEIGHT = 5
STILE_DEPTH = 0.084
RUNG_RADIUS = 0.0195
BORE = 0.0152
FOAM, RECESS = Material(0x3C4F6C), Material(0x232E41)

# The middle of the lower rung's open end, in the outer face of the right stile.
MOUNT = Vector((site.LADDER_X + parts.LADDER_SPAN / 2, 1.25, site.LADDER_Z))
# The height of the trolley's board, whose middle is its parts' origin.
BOARD_HEIGHT = 1.33
# The height of the bench's cloth, on which the kit is laid out to be inspected.
BENCH_HEIGHT = 0.92
CLOTH = Material(0xE9E6DD)


def pose(at, rot=(0, 0, 0)):
    return Matrix.LocRotScale(Vector(at), rotation(rot), None)


def turned(x=0, y=0, z=0):
    return pose((0, 0, 0), (x, y, z))


def shifted(matrix, *offset):
    return Matrix.Translation(offset) @ matrix


def near(eye, target, at=(0, 0), fov=None):
    """A view whose points are counted from MOUNT."""
    return View(MOUNT + Vector(eye), MOUNT + Vector(target), at, fov)


_SEATED = pose(MOUNT, (0, 90, 0))
# By the name of the part's clip player: its mesh, its place on the board, its place when fitted.
KIT = {
    "Runge2": (
        parts.rung_part,
        pose((0.138, 0.185, 0.03)),
        shifted(pose(MOUNT), 0, parts.PITCH, 0),
    ),
    "Runge1": (parts.rung_part, pose((0.138, 0.055, 0.03)), pose(MOUNT)),
    "AnchorPoint": (parts.anchor_point, pose((0.235, -0.07, 0.004)), _SEATED),
    "Plug1": (
        parts.plug,
        pose((-0.33, -0.028, 0.03), (0, 40, 0)),
        _SEATED @ pose(parts.HOLES["top"]),
    ),
    "Plug2": (
        parts.plug,
        pose((-0.2, -0.028, 0.03), (0, 40, 0)),
        _SEATED @ pose(parts.HOLES["bottom"]),
    ),
    "Hammer": (parts.hammer, pose((0.0, -0.135, 0.025), (0, 0, 90)), None),
}


# Where the parts lie on the bench's cloth, out of their case: the bars with their heads to the
# right, the anchor point face up, and the plugs on their sides at the front, nearest the trainee,
# to show their caps and ribs. The hammer, which nothing here checks, stays in the case.
ON_BENCH = {
    "Runge2": pose((0.1, 0.2, 0.027)),
    "Runge1": pose((0.1, 0.07, 0.027)),
    "AnchorPoint": pose((0.235, -0.07, 0.001)),
    "Plug1": pose((-0.02, -0.17, 0.02), (0, 90, -50)),
    "Plug2": pose((0.1, -0.17, 0.02), (0, 90, -40)),
    "Hammer": pose((0.15, 0, 0.225 - BENCH_HEIGHT), (0, 0, 90)),
}
# The hand lens stands over the lower bar's neck, just clear of it, on its folding legs and the end
# of its handle: bars are looked over closely, above all behind the head.
_LENS_TILT, _LENS_AT = 14.5, Vector((0.112, 0.07, 0.042))
# A steel rule lies along the upper bar, just behind it, to show that the bar is straight; behind
# it, clear of the hand that takes the bar up.
_RULE_AT = (-0.07, 0.2 + parts.BAR_RADIUS + 0.04, 0.00075)


def hand_for(part, side=RIGHT):
    """A hand for a laid-out part, and the glove's pose in the part's space."""
    overhand = FIST, pose((-0.26, 0, 0), (0, 0, -90 * side)) @ turned(y=35 * side - 90)
    by_the_edges = pinch(0.08), pose((0, 0.085, 0.012), (0, -90, 0)) @ turned(z=-20)
    by_the_cap = pinch(0.04), pose((0, 0, 0.009), (0, -90, 0)) @ turned(x=75)
    grip, hold = {
        parts.rung_part: overhand,
        parts.anchor_point: by_the_edges,
        parts.plug: by_the_cap,
        parts.hammer: (FIST, Matrix()),
    }[KIT[part.parent.name][0]]
    return Hand(part, grip, side), hold


def fitted(name):
    return KIT[name][2]


def fitted_kit(*names):
    """The named parts, by default all, as they sit on the ladder."""
    names = names or [name for name in KIT if fitted(name)]
    return Mesh(KIT[name][0]().transformed(fitted(name)) for name in names)


def _levels(low, high):
    """The heights of the rungs."""
    return [k * parts.PITCH for k in range(floor(low / parts.PITCH) + 1, ceil(high / parts.PITCH))]


def rung():
    """A hollow rung with a grooved tread, about the ladder's middle."""
    half = site.LADDER_WIDTH / 2
    ribs = [circle(RUNG_RADIUS - k % 2 * 0.0016, sides=24)[k] for k in range(24)]
    piece = extrude(ribs, half / 4, M.galvanised).rot(y=90).at(-half * 7 / 8, 0, 0)
    return piece.row(8, (half / 4, 0, 0))


def stile(low, high):
    """About its own middle, with the open and swaged end of each rung."""
    outline = rect(STILE_DEPTH, high - low, (0, (low + high) / 2))
    holes = [circle(BORE + 0.001, (0, y)) for y in _levels(low, high)]
    web = extrude(outline, parts.STILE_THICKNESS, ladder.BRIGHT, holes).rot(y=90)
    edge = block((-0.0145, low, 0.041), (0.0145, high, 0.047), ladder.BRIGHT, 0.002).mirrored("z")
    face = parts.STILE_THICKNESS / 2
    lip = lathe([(0.021, face), (0.019, face + 0.001), (BORE, face + 0.001)], M.galvanised, 16)
    bore = lathe([(BORE, face + 0.001), (BORE, -face), (0, -face)], M.black, 16)
    return web + edge + Mesh((lip + bore).along("x").at(0, y, 0) for y in _levels(low, high))


def ladder_section(low, high, rungs=None):
    """Stiles, rungs and fall-arrest rail. `rungs` replaces some rungs: {height: mesh}."""
    plain, front = rung(), site.RAIL_Z - site.LADDER_Z
    rail = block((0.006, max(low, 0.3), 0.018), (0.024, high, front), M.steel, 0.003).mirrored()
    rail += block((-0.007, max(low, 0.3), 0.018), (0.007, high, front - 0.012), M.black, 0)
    return Mesh(
        stile(low, high).at(site.LADDER_WIDTH / 2, 0, 0).mirrored(),
        ((rungs or {}).get(y, plain).at(0, y, 0) for y in _levels(low, high)),
        rail,
    ).at(site.LADDER_X, 0, site.LADDER_Z)


def _trolley():
    """A workshop trolley with the kit's open case: a tray, and the lid as an upright board."""
    top = -0.36
    frame = [(0.39, y - BOARD_HEIGHT, z) for y, z in ((0.1, 0), (0.95, 0), (0.95, 0.4), (0.1, 0.4))]
    wheel = cylinder(0.05, 0.03, M.rubber).along("x").at(0.39, 0.05 - BOARD_HEIGHT, 0)
    shelf = block((-0.42, top - 0.03, -0.05), (0.42, top, 0.45), M.blue)

    def shell(width, height, depth):
        outline = rect(width, height, radius=0.04)
        inside = rect(width - 0.03, height - 0.03, radius=0.03)
        lining = box((width - 0.02, height - 0.02, 0.02), FOAM, 0).at(0, 0, -0.01)
        return extrude(outline, depth, M.dark_steel, [inside]) + lining

    def recess(name):
        low, high = KIT[name][0]().transformed(KIT[name][1]).bounds()
        outline = rect(*(high - low + Vector((0.012, 0.012, 0))).xy, ((low + high) / 2).xy, 0.012)
        return polygon(outline, RECESS).at(0, 0, 0.002)

    latch = box((0.05, 0.035, 0.012), M.aluminium).at(0.25, top + 0.03, 0.445)
    return Mesh(
        (tube(frame, 0.014, M.galvanised, bend=0.03) + wheel.row(2, (0, 0, 0.4))).mirrored(),
        shelf.row(2, (0, -0.65, 0)),
        shell(0.81, 0.6, 0.05).at(0, -0.005, 0),
        shell(0.81, 0.42, 0.06).rot(x=-90).at(0, top + 0.03, 0.23),
        latch.mirrored(),
        map(recess, KIT),
    )


def _magnifier():
    """A hand lens with its handle towards the trainee, tilted to stand on the cloth on the end of
    the handle and two thin legs folded down from under the rim."""
    rim = torus(0.045, 0.005, M.black, 32).rot(x=90).at(0, 0, 0.006)
    lens = cylinder(0.043, 0.004, M.glass, 32).along("z").at(0, 0, 0.006)
    handle = cylinder(0.009, 0.11, M.black, 12, 0.003).along("y").at(0, -0.1, 0.006)
    tilted = (rim + lens + handle).rot(x=_LENS_TILT).at(_LENS_AT)
    legs = Mesh()
    for x in (-0.025, 0.025):
        foot = rotation((_LENS_TILT, 0, 0)) @ Vector((x, -0.037, 0.002)) + _LENS_AT
        legs += cylinder(0.0025, foot.z, M.black, 8).along("z").at(foot.x, foot.y, foot.z / 2)
    return tilted + legs


def _rule():
    """Flat along x, graduated on its upper face."""
    blade = box((0.42, 0.025, 0.0015), M.aluminium, 0.0003)
    ticks = Mesh(
        box((0.0012, 0.005 + 0.005 * (k % 5 == 0), 0.0002), M.black, 0).at(
            -0.2 + k * 0.01, -0.0095 + 0.0025 * (k % 5 == 0), 0.00085
        )
        for k in range(41)
    )
    return blade + ticks


def _bench():
    """A bench by the ladder, covered with a pale cloth; the closed case stands on its shelf."""
    top = block((-0.34, -0.3, -0.035), (0.6, 0.32, -0.006), M.blue, 0.004)
    cloth = block((-0.28, -0.26, -0.006), (0.52, 0.29, 0), CLOTH, 0.002)
    leg = block((-0.02, -0.02, -BENCH_HEIGHT), (0.02, 0.02, -0.035), M.galvanised)
    legs = Mesh(leg.at(x, y, 0) for x in (-0.3, 0.56) for y in (-0.26, 0.28))
    shelf = block((-0.32, -0.28, 0.15 - BENCH_HEIGHT), (0.58, 0.3, 0.17 - BENCH_HEIGHT), M.blue)
    case = block((-0.25, -0.2, 0.17 - BENCH_HEIGHT), (0.55, 0.2, 0.28 - BENCH_HEIGHT), M.dark_steel)
    lens = _magnifier()
    return Mesh(top, cloth, legs, shelf, case, lens, _rule().at(_RULE_AT))


class Workplace:
    """A scene with the nodes "Tower", "Ladder" and "Trolley"; `trolley` is (x, z) from MOUNT.

    With `bench` the kit lies out of its case on a bench's cloth, face up, to be inspected; the
    board is then the cloth, whose x runs to the right and y away from the trainee.
    """

    def __init__(self, trolley, bench=False):
        self.scene = scene = Scene(fov=40)
        walls = tower.shell(0, HEIGHT).rot(y=160) + tower.entrance().rot(y=70) + tower.lid(HEIGHT)
        scene.node("Tower", walls + gallery.plate(M.chequer), keep=True)
        foot = box((0.1, 0.012, 0.16), M.galvanised).at(site.LADDER_WIDTH / 2, 0.006, 0).mirrored()
        fixings = ladder.brackets(0, HEIGHT) + foot.at(site.LADDER_X, 0, site.LADDER_Z)
        self.ladder = scene.node("Ladder", ladder_section(0, HEIGHT) + fixings, keep=True)
        x, z = MOUNT.x + trolley[0], MOUNT.z + trolley[1]
        if bench:
            self.board, self._layout = pose((x, BENCH_HEIGHT, z), (-90, 0, 0)), ON_BENCH
        else:
            self.board, self._layout = pose((x, BOARD_HEIGHT, z)), {n: KIT[n][1] for n in KIT}
        stand = _bench() if bench else _trolley()
        scene.node("Trolley", stand.transformed(self.board), keep=True)

    def on_board(self, name):
        return self.board @ self._layout[name]

    def lay_out(self):
        """Puts the kit on the board. Returns the parts by the name of their parent, a player."""
        laid = {}
        for name, (mesh, _, _) in KIT.items():
            laid[name] = self.scene.node(name).node(f"{name}Part", mesh(), keep=True)
            laid[name].world = self.on_board(name)
        return laid

    def at_board(self, eye, target, at=(0, 0), fov=None):
        """A view whose points are counted from the middle of the board."""
        return View(self.board @ Vector(eye), self.board @ Vector(target), at, fov)
