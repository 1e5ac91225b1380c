"""The pictures of the Pelvor course's introduction."""

from pelvor import lift
from kit.introduction import make_introduction


def make(out):
    make_introduction(out, lift.build())
