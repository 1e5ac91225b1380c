"""The tour of the kit. One kit is fitted to the ladder, and another lies open beside it."""

from anchor import parts
from anchor.workplace import Workplace, fitted_kit, near
from kit.tour import BESIDE_WINDOW, Tour

SECONDS = 1 / 0.15


def build():
    place = Workplace(trolley=(0.85, -0.35))
    place.lay_out()
    place.scene.node("FittedKit", fitted_kit(), keep=True)

    tour = Tour(place.scene, near((1.3, 0.4, 2.4), (0.2, 0.1, 0)))
    tour.fly("ladder", SECONDS, near((0.7, 0.3, 1.45), (-0.19, 0.13, 0), BESIDE_WINDOW))
    tour.fly(
        "runge",
        SECONDS,
        place.at_board((-0.05, 0.1, 1.3), (0, 0, 0)),
        place.at_board((-0.42, 0.2, 1.2), (-0.105, 0.12, 0.03), BESIDE_WINDOW),
    )
    tour.fly(
        "anchor",
        SECONDS,
        near((1.15, 0.25, 0.8), (0.2, 0.12, -0.1), (80, 0)),
        near((0.74, 0.15, 0.42), (0.01, 0.055, 0), BESIDE_WINDOW),
    )
    # From above, so that the top plug is large and the bottom one is in the picture too.
    tour.fly("plugs", SECONDS, near((0.52, 0.3, 0.25), (parts.THICKNESS, 0.11, 0), BESIDE_WINDOW))
    return place.scene


def make(out):
    out.scene("sim_components_anchor", build())
