"""The pictures of the Vorn course's introduction."""

from kit.introduction import make_introduction
from kit.tour import stage
from vorn.components import SITE
from vorn.lift import build, equip


def make(out):
    lift = build()
    scene, installation = stage(lift, **SITE)
    equip(lift, installation)
    make_introduction(out, lift, scene, installation)
