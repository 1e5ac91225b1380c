"""People: jointed figures and the verbs from which their clips are written."""

from .body import COLLEAGUE, WORKER
from .hands import Hands
from .performer import Performer
from .skeleton import LEFT, RIGHT

__all__ = ["COLLEAGUE", "LEFT", "RIGHT", "WORKER", "Hands", "Performer"]
