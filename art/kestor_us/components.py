"""The components tour with the US lift: its scene and its own revision picture."""

from kestor.components import build
from kestor.components_pictures import Studio


def make(out):
    out.scene("sim_components_kestor", build(us=True))
    out.picture("65_3", Studio(us=True).top_stop())
