"""The picture and video of the stomp test on the Pelvor."""

from kit.inspection import trials
from pelvor.lift import build


def make(out):
    trials.publish_stomp(out, build(), springs_back=True)
