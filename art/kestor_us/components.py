"""The scene of the components tour, with the US lift."""

from kestor.components import build


def make(out):
    out.scene("sim_components_kestor", build(us=True))
