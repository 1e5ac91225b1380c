"""What the inspection scenes of all lifts share: the place, its views and what can be touched."""

from kit import site
from kit.installation import Installation
from toolkit import M, Matrix, Scene, Vector, View, rotation

# The car is parked a step above the gallery, so that its bottom obstruction stop can be seen.
PARKED = 0.3
ZOOM_DISTANCE = 0.5
FLOOR = site.BASEMENT
OUT = 0.01  # the scale of a light that is out
OUT_OF_SIGHT = Vector((10, 0, 0))  # where the scenario puts a figure that is not wanted

GALLERY_VIEW = View((0.5, 1.5, 1.85), (0.55, 0.72, -0.45), at=(50, -50))
# At the top, from high over the well's corner between the open hatch and the lift's gate, which
# then both stand edge on, so that the well shows open below the climber's feet; in the basement,
# from low down, so that the ladder is seen to run up through the well to the lit gallery above.
_LADDER_VIEWS = {
    "CameraSliderTop": View((-0.4, 3.45, 0.75), (-1.1, 0.2, -0.3), at=(0, -70)),
    "CameraSliderBasement": View((-0.7, FLOOR + 1.0, 1.3), (-1.1, FLOOR + 2.0, -0.45), at=(0, -60)),
    "CameraMainBasement": View(
        (-0.35, FLOOR + 1.15, 1.05), (-0.3, FLOOR + 0.75, -0.9), at=(0, -40)
    ),
}
OVERLOOK = View((-1.4, 1.7, 1.4), (-0.75, 1.3, -0.5), at=(0, -30))

# Zoom marker, what it looks at, and the camera's offset from that.
_LEFT, _RIGHT = site.GUIDE_WIRE_LEFT, site.GUIDE_WIRE_RIGHT
_BASEMENT_ZOOMS = (
    ("ZoomTensionSystem", (_LEFT[0], site.TENSIONER_Y, _LEFT[1]), (0.15, 0.1, 0.75)),
    ("ZoomCoil", (_RIGHT[0] + 0.12, site.COIL_Y, _RIGHT[1]), (-0.1, 0.08, 0.55)),
    ("ZoomSuspension", site.SAFETY_SPRING, (-0.1, 0.15, 0.7)),
    ("ZoomContraWeight", site.DRIVE_WEIGHT, (-0.2, 0.1, 0.8)),
    ("ZoomBucket", site.CABLE_BUCKET, (-0.2, 0.7, 0.42)),
)


def parked(lift, height=PARKED, fov=60, stick=True):
    """A scene of the tower's foot with the lift in it, and its installation."""
    scene = Scene(fov)
    installation = Installation(scene, highest=site.BOTTOM, stick=stick)
    scene.add(lift.root).position = Vector((site.CAR_X, height, site.CAR_Z))
    installation.hang_cable(lift)
    return scene, installation


def glow(lens, name, scale=OUT):
    """A green light over a lamp's lens, which clips switch by its scale."""
    lit = lens.mesh.scaled(1.05).painted(M.lamp_green)
    socket = lens.parent.node(f"{name}Socket", at=lens.position)
    return socket.node(name, lit, scale=scale)


class Stage:
    """The parked lift, with the basement, the ladder and the main switch ready for inspection.

    The node `trial` lies between the lift's root and its car. Short test runs move it, and the
    camera and the markers inside the car ride on it; the car alone moves when it is sent away.
    `wires_at` is where on the screen the drive and safety wires show; `options` are those of
    `parked`.
    """

    def __init__(self, lift, opening_view=GALLERY_VIEW, wires_at=(-150, -60), **options):
        self.lift = lift
        self.scene, self.installation = parked(lift, **options)
        self.trial = lift.root.node("Trial", keep=True)
        self.trial.add(lift.car)
        rig = self.scene.camera(opening_view)
        pose = rig.world
        self.trial.add(rig).world = pose
        self.markers(_LADDER_VIEWS)
        self.markers(
            {"CameraSafetyWire": self.on_car((-0.1, 0.9, 0.36), (0, 0.15, -0.22), wires_at)}
        )
        self._basement()
        self.installation.hover("ladder", "main_switch")
        self.installation.click("ladder", "main_switch")
        self.wire("drive_safety_wire", 0.05, 1.0)

    def on_car(self, eye, target, at=(0, -40)):
        """A view given in the car's space."""
        return View(self.lift.car.point(*eye), self.lift.car.point(*target), at)

    def markers(self, views, riding=False):
        for name, view in views.items():
            self.scene.marker(name, view, self.trial if riding else None)

    def zoom(self, name, view):
        """A zoom marker whose zoom ends on that view."""
        pose = view.matrix(self.scene.fov) @ Matrix.Translation((0, 0, -ZOOM_DISTANCE))
        self.scene.node(name).world = pose @ rotation((0, -90, 0)).to_matrix().to_4x4()

    def gallery_clip(self, name):
        """A clip of the gallery's player, which is the node "Installation"."""
        return self.installation.root.clip(name, additive=True)

    def test_run(self, clip, button, start, end):
        """Holds a button while the car travels between two heights."""
        self.lift.move(clip, button, {0: 0, 0.2: 1, 2.3: 1, 2.5: 0})
        keys = {0.2: (0, start, 0), 2.4: (0, end, 0)}
        self.lift.root.clip(clip).move(self.trial, keys)

    def wire(self, part, low, high):
        """Makes a wire touchable between two heights of the car."""
        floor = self.lift.root.position.y
        self.installation.click_as(part, f"click_{part}", span=(floor + low, floor + high))
        self.installation.hover(part)

    def _basement(self):
        installation, basement = self.installation, self.scene["Basement"]
        installation.click("tension_system", "coil", "cable_bucket")
        # These are too slim for a finger, so their colliders are wider than they are.
        basement.click("click_spring_in_suspension", size=(0.25, 0.75, 0.14), at=site.SAFETY_SPRING)
        basement.click("click_contra_weight", size=(0.25, 0.55, 0.18), at=site.DRIVE_WEIGHT)
        installation.hover(
            "tension_system", "coil", "cable_bucket", "spring_in_suspension", "contra_weight"
        )
        for name, target, offset in _BASEMENT_ZOOMS:
            self.zoom(name, View(Vector(target) + Vector(offset), target))
