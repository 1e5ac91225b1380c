"""The pictures of the Kestor course's introduction."""

from kestor.lift import build
from kit.introduction import make_introduction
from kit.tour import stage


def make(out):
    lift = build()
    lift.light_lamp()
    make_introduction(out, lift, *stage(lift))
