"""The components tour with the US lift: its scene and its own revision picture."""

from kestor.components import build
from kestor.components_pictures import top_stop
from kestor.lift import build as build_lift
from kit.studio import Studio


def make(out):
    out.scene("sim_components_kestor", build(us=True))
    out.picture("65_3", top_stop(Studio(build_lift(us=True))))
