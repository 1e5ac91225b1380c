"""The site plan: where everything in the tower stands, so that parts, people and cameras agree.

Metres, y up, origin on the tower's axis at the bottom gallery's floor. Points are (x, y, z); the
y of anything that repeats on a gallery is counted from that gallery's floor. Seen from above:

                       -z
              . - ~ ~ ~ ~ ~ ~ ~ - .
           /       +---------+       \\
          /        |o  CAR  o|        \\       o  guide wire
    -x   |   +=L=L=+--GATE---+S  [M]   |  +x   L  ladder, climbed facing -z
         |   | well|    .              |       S  stick for automatic operation
          \\  +swing+                  /        M  main switch, facing +z
           \\       open floor        /         .  the tower's axis
              ' - _ _ _ _ _ _ _ - '
                       +z
"""

from collections import namedtuple

Area = namedtuple("Area", "x0 x1 z0 z1")

TOWER_RADIUS = 2.25

# Levels: the upper face of each floor.
BASEMENT = -2.2378
BOTTOM = 0.0
INTERMEDIATE = 8.0
TOP = 14.0
BEAM = 17.3  # underside of the suspension beam, which runs along x above the car
ROOF = 18.2
FLOOR_DEPTH = 0.14  # plate and joists

# The car's origin is the centre of its floor, and its door faces +z.
CAR_X, CAR_Z = 0.0, -0.9
CAR_DEPTH = 0.8
CAR_ABOVE = 2.65
CAR_FRONT = CAR_Z + CAR_DEPTH / 2
CAR_STUCK = TOP - 2.75  # floor of a car that has broken down, just under the top gallery

# Wires as (x, z). Left and right are as seen from the open floor.
GUIDE_WIRE_LEFT = (CAR_X - 0.56, CAR_Z)
GUIDE_WIRE_RIGHT = (CAR_X + 0.56, CAR_Z)
DRIVE_WIRE = (CAR_X - 0.12, CAR_Z - 0.22)
SAFETY_WIRE = (CAR_X + 0.12, CAR_Z - 0.22)
TRAILING_CABLE = (CAR_X + 0.3, CAR_Z + 0.15)  # hangs from under the car into its bucket
WIRE_RADIUS = 0.008

# Every gallery has the lift opening, with a fence on its edge. The bottom and top galleries have
# a gate in front of the car; the intermediate one has a fixed fence there, which is climbed.
LIFT_OPENING = Area(-0.7, 0.7, -1.48, -0.4)
FENCE_HEIGHT = 1.1
FENCE_RAILS = (0.38, 0.74, FENCE_HEIGHT)  # rail centres; the lower two serve as steps
GATE_HINGE = (-0.5, 0.0, LIFT_OPENING.z1)
GATE_OPEN = (0, -95, 0)  # degrees; it opens outwards
GATE_WIDTH = 1.0
STICK = (0.6, 0.95, -0.34)  # grip of the stick, in its holder on the fence

# The main switch box stands on a post on the bottom gallery; this is the centre of its knob.
MAIN_SWITCH = (1.15, 1.3, -0.42)

# The ladder runs from the basement to above the top gallery. Rung centres lie in the plane
# z = LADDER_Z, at every whole multiple of RUNG_PITCH, so one is level with each gallery.
LADDER_X, LADDER_Z = -1.1, -0.5
LADDER_WIDTH = 0.46  # between the stiles' centres
RUNG_PITCH = 0.25
RUNG_RADIUS = 0.015
RAIL_Z = LADDER_Z + 0.045  # front face of the fall-arrest rail, which runs up x = LADDER_X

# The ladder well is closed by a hatch on the bottom gallery (one can stand on it). Higher up it
# is open and fenced, with a swing gate on its +z side.
LADDER_WELL = Area(-1.5, -0.7, -0.62, 0.35)
SWING_GATE_HINGE = (LADDER_WELL.x0, 0.0, LADDER_WELL.z1)  # opens outwards: -85 degrees about y

# Yellow anchor eyes, by the centre of the ring. Those on the ladder stand before the stile that
# is nearer the car; each gallery has one before the far stile, at GALLERY_ANCHOR.
LADDER_ANCHOR_X, LADDER_ANCHOR_Z = LADDER_X + LADDER_WIDTH / 2, LADDER_Z + 0.09
LADDER_ANCHOR_HEIGHTS = (CAR_STUCK + 1.5, CAR_STUCK + 1.8, INTERMEDIATE + 1.6, TOP + 1.6)
GALLERY_ANCHOR = (LADDER_X - LADDER_WIDTH / 2, 1.6, LADDER_ANCHOR_Z)

# Centres of the basement equipment. Tensioners and spare coils are on both guide wires.
TENSIONER_Y = BASEMENT + 0.55
COIL_Y = BASEMENT + 1.25
DRIVE_WEIGHT = (DRIVE_WIRE[0], BASEMENT + 0.55, DRIVE_WIRE[1])
SAFETY_SPRING = (SAFETY_WIRE[0], BASEMENT + 0.95, SAFETY_WIRE[1])
CABLE_BUCKET = (TRAILING_CABLE[0], BASEMENT + 0.25, TRAILING_CABLE[1])
