"""The technician's way down the ladder to the basement, and up again."""

from kit import gallery, ladder, site
from kit.inspection.stage import OUT_OF_SIGHT
from kit.people import LEFT, RIGHT, rigging
from kit.people.climber import HAND_RUNGS
from toolkit import Vector, rotation

_BESIDE_WELL, _FACING_RAIL = (-1.66, 0, -0.2), 110
_WINGS = (-1.5, 0, 1.45)
_HINGE = Vector((site.LADDER_X, 0, site.LADDER_WELL.z1))
_HANDLE = Vector((-0.25, 0.03, -0.67))
_OPEN, _GONE = Vector((88, 0, 0)), 0.001
# Where the slider goes on, above the floor; how far the hint reaches along a climb from it, down
# (-1) and up (1). Down, it runs on past the floor into the well, so that the way down shows.
_SLIDER_PLACE, _CLIMB = (1.05, 1.55), {-1: 2.9, 1: 1.3}


def _hand_over_hatch(stage, worker):
    """Only the technician's clips know when the hatch opens, so it hangs under the figure's root.

    The scenario moves that root. A shut twin lies where the move out of sight brings it on to the
    well, and in the basement the clips make the hatch vanish.
    """
    stage.scene["Hatch"].remove()
    lid = gallery.hatch().rot(y=90).flipped("x")
    worker.root.node("ShutHatch", lid, _HINGE - OUT_OF_SIGHT, keep=True)
    return worker.root.node("Hatch", lid, _HINGE)


def _hand_over_hint(stage, worker, hidden):
    """The ladder's hint hangs under the figure's root too, for the clips to take it to what the
    next step asks for: the rail where the slider goes on, or the ladder down or up.

    While the figure is out of sight, the hint is where that move brings it on to the rail.
    `hidden` says whether the figure is out of sight when the first step on the ladder is due.
    """
    stage.scene["hover_ladder"].remove()
    hint = ladder.eye_hint(worker.root, "hover_ladder")
    hint.position, hint.scale = _slider_place(hint, 0, hidden)
    return hint


def _slider_place(hint, floor, hidden=True):
    """The rail where the slider goes on above the floor at `floor`, seen from out of sight."""
    place, scale = ladder.over_rail(hint, *(floor + height for height in _SLIDER_PLACE))
    return place - OUT_OF_SIGHT if hidden else place, scale


def _climb_hint(worker, hint, clip, way):
    """Lays the hint over the whole width of the ladder, from just below (-1) or above (1) the
    slider, which it leaves plain."""
    height = rigging.slider_on_rail(worker.frames()).translation.y
    reach = sorted((height + way * ladder.CLIMB_CLEAR, height + way * _CLIMB[way]))
    ladder.hold(
        worker.root.clip(clip), hint, *ladder.over_rail(hint, *reach, width=ladder.CLIMB_WIDTH)
    )


def _swing(worker, hatch, clip, start, opening):
    """The technician takes the hatch by its handle and swings it, from `start` on, for 1.2 s."""

    def turn(amount):
        return _OPEN * (amount if opening else 1 - amount)

    def handle(amount):
        return _HINGE + rotation(turn(amount)) @ _HANDLE

    worker.grip(RIGHT, handle(0), roll=70)
    worker.by(start)
    worker.follow(RIGHT, handle, 1.2)
    worker.root.clip(clip).turn(hatch, {start: turn(0), start + 1.2: turn(1)})


def _attach(worker, way):
    for point in way:
        worker.walk_to(point)
    worker.walk_to(_BESIDE_WELL, _FACING_RAIL)
    worker.by(1.3 + 0.6 * len(way))
    worker.attach_slider(LEFT)
    worker.by(3.2 + 0.6 * len(way))


def use_ladder(stage, worker, attach, detach, approach=(_WINGS,), hidden=True):
    """The clips of the way up end in 2. The hatch is open only while the slider is on the rail.

    `approach` are the points by which the technician first comes to the ladder. `hidden` says
    whether the technician is out of sight when the module first asks for the ladder.
    """
    hatch = _hand_over_hatch(stage, worker)
    hint = _hand_over_hint(stage, worker, hidden)
    # The basement's camera stands at the climber's right: that hand rests low, under the slider.
    worker.resting_rungs = {LEFT: HAND_RUNGS, RIGHT: HAND_RUNGS - 2}
    start, *way = approach
    worker.stand(start, facing=(*way, _BESIDE_WELL)[0])
    with worker.clip(attach, seconds=6.6 + 0.6 * len(way)):
        _attach(worker, way)
        _swing(worker, hatch, attach, 3.9 + 0.6 * len(way), opening=True)
        worker.by(5.1 + 0.6 * len(way))
        worker.release()
        worker.step_onto_ladder(site.RUNG_PITCH)
        worker.look_along_ladder(-1)  # the way the next step climbs
    _climb_hint(worker, hint, attach, -1)
    with worker.clip(detach, seconds=5.5):
        worker.step_off_ladder(_BESIDE_WELL, _FACING_RAIL)
        worker.detach_slider(LEFT)
        worker.walk_to(_WINGS)
    worker.root.clip(detach).resize(hatch, {0: _GONE, 1: _GONE})
    ladder.hold(worker.root.clip(detach), hint, *_slider_place(hint, site.BASEMENT))

    worker.stand(_WINGS, facing=_BESIDE_WELL)
    with worker.clip(attach + "2", seconds=4.8):
        _attach(worker, ())
        worker.step_onto_ladder(site.RUNG_PITCH)
        worker.look_along_ladder(1)
    # It comes back below the picture's edge, to stand open when the technician is up again.
    worker.root.clip(attach + "2").resize(hatch, {4.7: _GONE, 4.8: 1})
    _climb_hint(worker, hint, attach + "2", 1)
    with worker.clip(detach + "2", seconds=4.8):
        worker.step_off_ladder(_BESIDE_WELL, _FACING_RAIL)
        _swing(worker, hatch, detach + "2", 1.6, opening=False)
        worker.by(2.8)
        worker.release()
        worker.detach_slider(LEFT)
    ladder.hold(worker.root.clip(detach + "2"), hint, hint.position, hint.scale)
