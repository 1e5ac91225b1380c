"""What the technician and the colleague do during an inspection.

The scenario makes the technician appear and vanish by moving the figure's root. A clip that
follows an appearance therefore starts outside the picture, and one before a vanishing ends there.
"""

from kit import site
from kit.inspection.stage import PARKED
from kit.people import COLLEAGUE, LEFT, RIGHT, Performer
from toolkit import M, Matrix, Mesh, Vector, box, path_arrow, tube

# The colleague waits beyond the shell, and comes in behind the camera while the clip fades in.
OUTSIDE = (-0.9, 0, 3)
_STICK_STARTS = 2  # seconds by which the stick's clip starts after the technician's


def follow(figure, side, path, start, end, step=0.125):
    """Keeps a hand on path(time) from `start`, which must be now, until `end`."""
    count = round((end - start) / step)
    for number in range(1, count + 1):
        point = Vector(path(start + (end - start) * number / count))
        figure.act((end - start) / count, {("hand", side): point}, steady=[("hand", side)])


# The size of a way arrow once it has gone.
_GONE = 0.001


def _sway_arrow(length=0.26, radius=0.013):
    """Two round arrows back to back along x, from a ball in the middle: shake it to and fro."""
    half = [(0, 0, 0), (length / 2 - radius * 6, 0, 0)]
    return path_arrow(half, radius, M.black) + path_arrow(half, radius, M.black).rot(y=180)


def shake_guide_wire(stage, worker, side, clip):
    """Makes the technician's "idle", and `clip` for both the technician and the node "Wires".

    Until the wire is shaken, an arrow with a head at either end stands across it, just in front,
    from by the car's side outwards: the views look at the wire from in front, where an arrow the
    way it sways would be seen end on. It stands a little over where the hand takes hold, so that
    those views hold it, and the clip takes it away as it starts."""
    sign, hand = (1, RIGHT) if side == "right" else (-1, LEFT)
    wires = stage.scene["Wires"]
    wire = stage.installation.shake(wires.clip(clip, additive=True), side, 1.9, 4.3)
    way = wires.node(f"GuideWire{side.title()}Way", _sway_arrow(), keep=True)
    way.world = Matrix.Translation(wire(0) + Vector((sign * 0.1, 0.4, 0.035)))
    wires.clip(clip).resize(way, {0: 1, 0.3: _GONE}, ease=False)
    worker.stand((sign * 1.45, 0, -1.25), facing=-sign * 90)
    with worker.clip("idle", wrap="loop"):
        pass
    with worker.clip(clip):
        worker.walk_to((sign * 1.02, 0, -1.05), facing=-sign * 80)
        worker.grip(-hand, wire(0))
        worker.look_at(wire(0) + Vector((0, 1.2, 0)))
        worker.by(1.9)
        follow(worker, -hand, wire, 1.9, 4.3, 1 / 16)
        worker.release()


def send_with_stick(stage, worker, button, stick_clip, clip, press):
    """The technician presses a button of the car with the operating stick, `press` seconds in."""
    take, back = press - 2.2, press + 2.2
    times = (time - _STICK_STARTS for time in (take, press, back))
    grip = stage.installation.press_with_stick(stage.gallery_clip(stick_clip), button, *times)
    worker.stand((0.9, 0, 1.5), facing=190)
    with worker.clip(clip):
        worker.walk_to((0.66, 0, 0.2), facing=195)
        worker.grip(RIGHT, site.STICK)
        worker.look_at(button)
        worker.by(take)
        follow(worker, RIGHT, lambda time: grip(time - _STICK_STARTS), take, back)
        worker.release()
        worker.look_at(Vector(button) + Vector((0, 1.2, 0)))


def _tool_bag():
    """Hangs from its handle, which lies on the origin."""
    handle = [(0, -0.1, -0.07), (0, 0, -0.05), (0, 0, 0.05), (0, -0.1, 0.07)]
    return Mesh(
        box((0.16, 0.2, 0.34), M.red, 0.03).at(0, -0.19, 0),
        box((0.166, 0.06, 0.346), M.black, 0.015).at(0, -0.265, 0),
        tube(handle, 0.008, M.black, bend=0.03),
    )


def load_tool_bag(stage, clip):
    """The node "Helper": a colleague steps into the doorway, leaves a bag and is clear of the
    gallery door 4 s later. The car is thus sent away with tools only."""
    helper = Performer(stage.scene, "Helper", COLLEAGUE)
    helper.stand(OUTSIDE, facing=170)
    helper.rest()
    bag = helper.root.node("ToolBag", _tool_bag(), helper.frames()["grip", RIGHT].translation)
    place = Vector((-0.02, PARKED + 0.3, site.CAR_FRONT - 0.25))
    helper.stand((-0.4, 0, 1.55), facing=170)
    with helper.clip(clip) as samples:
        helper.walk_to((-0.12, 0, -0.18), facing=180)
        helper.step(LEFT, (-0.25, PARKED, site.CAR_FRONT - 0.12), lift=0.2)
        helper.by(1.9)
        helper.reach(RIGHT, place)
        helper.by(2.4)
        helper.release()
        helper.step(LEFT, (-0.24, 0, -0.18), lift=0.15)
        helper.by(2.9)
        helper.walk_to((0.8, 0, 0.2))
        helper.by(4.1)
        helper.walk_to((1.45, 0, 1.35))
        helper.turn(240)
    carried = [(t, frames["grip", RIGHT].translation) for t, frames in samples if t < 2.401]
    helper.root.clip(clip).channel(bag, "position", *zip(*carried))
    # The bag cannot ride with the car, so it vanishes once the door has shut on it.
    helper.root.clip(clip).resize(bag, {0: 1, 6.5: 1, 6.6: 0.001})
