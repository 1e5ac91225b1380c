"""The inspection scene with the US lift."""

from kestor.inspection import build


def make(out):
    out.scene("sim_inspection_kestor", build(us=True))
