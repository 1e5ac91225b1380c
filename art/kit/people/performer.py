"""A technician in a harness, and how the fall protection is handled.

    worker = Performer(scene, "Worker")
    worker.stand((0, 0, 0.3), facing=180)
    with worker.clip("hook_on", seconds=4):
        worker.clip_hook(RIGHT, anchor)
        worker.walk_to(inside)
"""

from mathutils import Vector

from .. import site
from . import body, gear, rigging
from .actor import FIST, RELAXED
from .climber import Climber
from .rigging import CHEST_RING, HOOK_GRIP
from .skeleton import RIGHT, SIDES, UP, resolve, solve

SLIDER_EYE = Vector((0, -0.02, 0.05))


def _grip_of(slider):
    return lambda frames: slider(frames) @ Vector((0, 0, 0.04))


class Performer(Climber):
    """Adds the figure under `parent`, standing on the origin with hooks and slider stowed."""

    def __init__(self, parent, name="Worker", outfit=body.WORKER):
        super().__init__()
        self.pose["slider"] = rigging.stowed_slider
        meshes = {part.__name__: part(outfit) for part in body.TRUNK}
        meshes.update(slider=gear.slider(), tether=gear.link(body.WEBBING))
        for side in SIDES:
            self.pose["hook", side] = rigging.stowed_hook(side)
            for part in body.LIMBS:
                meshes[part.__name__, side] = body.sided(part, outfit, side)
            meshes["hook", side] = gear.hook(gear.LANYARD_COLOUR[side])
            for link in range(rigging.LANYARD_LINKS):
                meshes["lanyard", side, link] = gear.link(gear.LANYARD_COLOUR[side])
        self._build(parent, name, meshes)

    def take_hook(self, side, hand=None):
        """Takes the hook of `side` from wherever it is, with that side's hand or with `hand`."""
        hand, hook = hand or side, self.pose["hook", side]
        if getattr(hook, "hand", None) == hand:
            return  # held ready since the last step
        self._fetch(hand, lambda frames: hook(frames) @ (-UP * HOOK_GRIP))
        self.move(0.3, {("hook", side): rigging.held_hook(hand)})

    def clip_hook(self, side, anchor, hand=None):
        """Takes a hook and clips it to the point `anchor`, where it stays. Lasts 3 s."""
        self.take_hook(side, hand)
        self.hang_hook(side, anchor, hand)

    def hang_hook(self, side, anchor, hand=None):
        """The second half of `clip_hook`, for a hook that is already in the hand."""
        hand, hook = hand or side, rigging.anchored_hook(Vector(anchor))
        self.reach(hand, anchor, FIST, 0.9, tip=HOOK_GRIP)
        tug = hook(self.frames()) @ (-UP * HOOK_GRIP)
        self.act(0.5, {("hook", side): hook, ("hand", hand): tug, ("tip", hand): 0})
        self.release(hand)

    def stow_hook(self, side, hand=None):
        """Unclips a hook and parks it on the harness. Lasts 2.7 s."""
        self.take_hook(side, hand)
        hand, hook = hand or side, rigging.stowed_hook(side)
        self.reach(hand, lambda frames: hook(frames) @ (-UP * 0.05), FIST, 0.8)
        self.move(0.3, {("hook", side): hook})
        self.release(hand)

    def hold_hook_ready(self, side, anchor, hand=RIGHT):
        """Takes the hook of `side` and holds it out short of the point `anchor`, ready to clip it
        on. Lasts 1.6 s."""
        self.take_hook(side, hand)
        short = (self.frames()["chest"] @ CHEST_RING - Vector(anchor)).normalized() * 0.1
        self.reach(hand, Vector(anchor) + short, FIST, 0.6, tip=HOOK_GRIP)

    def look_along_ladder(self, way):
        """Looks up (1) or down (-1) the ladder, as before a climb."""
        chest = self.frames()["chest"].translation
        self.look_at((site.LADDER_X, chest.y + way * 2, site.RAIL_Z + 0.3))

    def attach_slider(self, hand=RIGHT):
        """Sets the slider on the ladder's rail, from the ladder or from within 0.5 m of it."""
        self._move_slider(hand, rigging.slider_on_rail)

    def detach_slider(self, hand=RIGHT):
        self._move_slider(hand, rigging.stowed_slider)

    def _move_slider(self, hand, destination):
        self._fetch(hand, _grip_of(self.pose["slider"]))
        self.move(0.2, {"slider": rigging.held_slider(hand)})
        self._fetch(hand, _grip_of(destination), FIST)
        self.move(0.3, {"slider": destination})
        self.release(hand)

    def _fetch(self, hand, place, shape=RELAXED):
        """Closes a hand on a place, leaning over if it is out of reach."""
        frames = self.frames()
        point = place(frames)
        far = (point - frames["chest"] @ CHEST_RING).length > 0.4
        self.reach(hand, point if far else place, {**shape, "fingers": 0.8, "index": 0.8})

    def _solve(self):
        frames = solve(self.pose)
        frames["slider"] = resolve(self.pose["slider"], frames)
        ends = frames["chest"] @ CHEST_RING, frames["slider"] @ SLIDER_EYE
        frames["tether"] = rigging.stretched(*ends, frames["chest"].to_3x3() @ Vector((1, 1, 0)))
        # While the camera stands in for the figure, the lanyard that stays in the picture is
        # held taut, so that it runs straight out of the view instead of sagging across it.
        slack = rigging.LANYARD_SLACK if "body" in self.pose["shown"] else 1
        for side in SIDES:
            frames["hook", side] = resolve(self.pose["hook", side], frames)
            for link, frame in enumerate(rigging.lanyard(frames, side, slack)):
                frames["lanyard", side, link] = frame
        return frames
