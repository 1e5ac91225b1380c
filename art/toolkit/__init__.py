"""The art toolkit: see art/README.md."""

from mathutils import Matrix, Quaternion, Vector

from .clips import keyed
from .gltf import export
from .materials import M, Material, sticker
from .mesh import Mesh, sheet, surface
from .nodes import Node
from .pictures import FULL, HALF, icon, picture, side_by_side, verdict, wrong_correct
from .previews import COMPONENT_WINDOW, contact_sheet, preview
from .render import render
from .scene import Scene, View
from .shapes import arrow, beam, block, box, capsule, circle, cylinder, extrude, helix, lathe
from .shapes import path_arrow, polygon, quad, rect, rod, rounded, sector, slab, sphere, spline
from .shapes import torus, tube
from .space import direction, ease, looking, polar, rotation
from .textures import drawn
