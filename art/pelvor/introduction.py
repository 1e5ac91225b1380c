"""The pictures of the Pelvor course's introduction."""

from kit.introduction import make_introduction
from kit.tour import stage
from pelvor.lift import build, equip


def make(out):
    lift = build()
    scene, installation = stage(lift)
    equip(lift, installation)
    make_introduction(out, lift, scene, installation)
