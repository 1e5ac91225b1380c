"""The pictures of the Vorn course's introduction."""

from vorn import lift
from kit.introduction import make_introduction


def make(out):
    make_introduction(out, lift.build())
