"""The pictures of the Kestor course's introduction."""

from kestor import lift
from kit.introduction import make_introduction


def make(out):
    make_introduction(out, lift.build())
