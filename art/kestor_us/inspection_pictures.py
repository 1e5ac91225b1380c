"""The picture and videos that only the US inspection shows."""

from kestor.lift import build
from kit.inspection import trials
from toolkit import side_by_side
from toolkit import HALF


def make(out):
    change = trials.change_spring(build(us=True))
    before, after = change(0, HALF, ["Spring"]), change(10, HALF, ["Weight"])
    out.picture("spring_to_counterweight", side_by_side(before, after))
    out.video("TorvelChangingSpring", change, 10)
    out.video("TorvelQZVTest", trials.load(build(us=True)), 9)
