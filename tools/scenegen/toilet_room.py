"""The toilet room: the toilet paper on a shelf high on the west wall (UseIronPipe knocks it
down), the toilet with its empty paper holder (UseToiletPaper opens the bathroom door) and the
diagram on the raised lid (clue for LockerAndRestroomTips).

The room is small and low (shells.ROOMS); the camera stands at (-5, 1.6, 5): ToiletRoom0 faces
the bathroom door, ToiletRoom1 the cabinet and the high shelf in the north-west corner,
ToiletRoom2 the toilet on the north wall.
"""

import answers as A
from common import (BATH_DOOR, C, CORE, GLOW, ROLL, TOILET, WOOD, box, cylinder, group, item_get,
                    item_use, lathe, quad, shade, sphere, tap_camera_move, text3d)

# Inner faces of the walls and the ceiling.
WEST = -7.94
NORTH = 7.94
CEIL = 2.5
TX = -5.1          # the toilet's centre line, a little left of ToiletRoom2's so the holder fits
PORCELAIN = "#fbfbf8"
CHROME = "#d3d8dd"
ROLL_D, ROLL_L = 0.13, 0.115
# The seat: a flat ring round the bowl.
SEAT = [(1, 0), (1, 1), (0.64, 1), (0.64, 0), (1, 0)]
BOWL = [(0.5, 0), (0.62, 0.35), (0.86, 0.75), (1, 1), (0, 1)]


def _roll(axis, sheet=None):
    """A paper roll with its cardboard core, `axis` "x", "y" or "z"; `sheet` (position, size)
    adds the loose end hanging from it."""
    kids = [lathe("Roll", (0, 0, 0), ROLL_D, ROLL_L, ROLL, "#fdfdfb", axis=axis, static=False),
            lathe("Core", (0, 0, 0), ROLL_D, ROLL_L + 0.001, CORE, "#a88a62", axis=axis, static=False)]
    if sheet:
        kids.append(box("Sheet", sheet[0], sheet[1], "#f7f7f4", static=False))
    return kids


# ---------------------------------------------------------------------------------------------
# The north-west corner (ToiletRoom1): a low cabinet along the west wall and a high shelf above
# it. The roll lies on the shelf's near end, its core towards the room; knocked down it lands
# on the cabinet top.

CAB_Z0, CAB_Z1, CAB_D, CAB_H = 6.3, 7.9, 0.42, 0.8
SHELF_Y = 1.72
HIGH_ROLL = (WEST + 0.15, SHELF_Y + 0.015 + ROLL_D / 2, 7.42)
FALLEN_ROLL = (WEST + 0.24, CAB_H + 0.04 + ROLL_L / 2, 7.4)


def _bracket(name, z):
    iron = "#4f555c"
    return [
        box(name + "Plate", (WEST + 0.01, SHELF_Y - 0.08, z), (0.02, 0.15, 0.025), iron),
        box(name + "Arm", (WEST + 0.11, SHELF_Y - 0.025, z), (0.2, 0.02, 0.025), iron),
        box(name + "Strut", (WEST + 0.07, SHELF_Y - 0.08, z), (0.15, 0.016, 0.02), iron, rot=(0, 0, 40)),
    ]


def high_place():
    """T1HighPlace looks up at the roll on the shelf from the room's middle."""
    cz, cx = (CAB_Z0 + CAB_Z1) / 2, WEST + CAB_D / 2
    n_doors = 2
    door_w = (CAB_Z1 - CAB_Z0 - 0.04) / n_doors
    cab = [
        box("Cabinet", (cx, CAB_H / 2 + 0.02, cz), (CAB_D, CAB_H - 0.04, CAB_Z1 - CAB_Z0), "#efe9dc"),
        box("Plinth", (cx - 0.02, 0.03, cz), (CAB_D - 0.04, 0.06, CAB_Z1 - CAB_Z0 - 0.04), "#bfb6a4"),
        box("CabinetTop", (cx + 0.01, CAB_H + 0.02, cz), (CAB_D + 0.03, 0.04, CAB_Z1 - CAB_Z0 + 0.03), C["wood"],
            texture=WOOD, shape="Rounded", bevel=0.01),
    ]
    for i in range(n_doors):
        z = CAB_Z0 + 0.02 + door_w * (i + 0.5)
        cab.append(box("Door%d" % i, (WEST + CAB_D + 0.006, CAB_H / 2 + 0.04, z), (0.012, CAB_H - 0.12, door_w - 0.02),
                       "#f6f2e8", shape="Rounded", bevel=0.004))
        kz = z + (door_w / 2 - 0.06) * (1 if i == 0 else -1)
        cab.append(sphere("Knob%d" % i, (WEST + CAB_D + 0.022, CAB_H - 0.12, kz), 0.03, C["brass"]))
    # What stands on the cabinet: a basket with a folded towel and a small plant in the corner.
    cab += [
        box("Basket", (WEST + 0.2, CAB_H + 0.1, 6.55), (0.3, 0.16, 0.36), "#b88a55", shape="Rounded", bevel=0.02),
        box("BasketTowel", (WEST + 0.2, CAB_H + 0.19, 6.55), (0.26, 0.06, 0.3), "#f2c9b8", shape="Rounded",
            bevel=0.025),
        lathe("Pot", (WEST + 0.16, CAB_H + 0.1, 6.97), 0.14, 0.16, [(0, 0), (0.75, 0), (1, 1), (0, 1)], "#c8734a"),
        sphere("Plant", (WEST + 0.16, CAB_H + 0.27, 6.97), (0.22, 0.22, 0.22), "#4d9a4a"),
        sphere("PlantTop", (WEST + 0.18, CAB_H + 0.36, 6.95), (0.13, 0.13, 0.13), "#3b7e3a"),
    ]
    shelf = [
        box("Shelf", (WEST + 0.15, SHELF_Y, 7.15), (0.3, 0.03, 1.5), C["wood"], texture=WOOD,
            shape="Rounded", bevel=0.008),
        # Iron brackets: a plate on the wall, an arm under the shelf and a strut between them.
        *_bracket("BracketA", 6.55), *_bracket("BracketB", 7.75),
        # Folded towels stacked at the far end, well away from the roll.
        box("TowelA", (WEST + 0.15, SHELF_Y + 0.05, 6.75), (0.24, 0.07, 0.3), "#8fc1d8", shape="Rounded", bevel=0.03),
        box("TowelB", (WEST + 0.15, SHELF_Y + 0.12, 6.75), (0.23, 0.07, 0.29), "#f3f0e6", shape="Rounded", bevel=0.03),
        lathe("Vase", (WEST + 0.13, SHELF_Y + 0.1, 7.8), 0.09, 0.17, [(0, 0), (0.7, 0), (1, 0.5), (0.45, 1), (0, 1)],
              "#6f8fb8"),
    ]
    # The roll lies with its axis a little off the line to ToiletRoom1, so that both its round
    # end with the core and its side show.
    high = group("HighRoll", HIGH_ROLL, (0, 330, 0), children=_roll(
        "z", sheet=((0, -ROLL_D / 2 + 0.004, -0.03), (0.07, 0.008, 0.05))))
    fallen = _roll("y")
    kids = cab + shelf + [
        high,
        item_use("UseIronPipe", HIGH_ROLL, (0.17, 0.16, 0.17), "UseIronPipe", "IronPipe", "T1HighPlace",
                 "ToiletRoom1", delete=[TOILET + "/HighPlace/HighRoll"], active=[TOILET + "/HighPlace/ToiletPaper"],
                 note="UseIronPipe: the pipe knocks the roll off the shelf; it lands on the cabinet below"),
        item_get("ToiletPaper", FALLEN_ROLL, (0.18, 0.16, 0.18), "ToiletPaper", "ToiletRoom1", active=False,
                 look=fallen),
        tap_camera_move("ToHighPlace", (WEST + 0.16, SHELF_Y + 0.1, 7.3), (0.3, 0.3, 0.6), "ToiletRoom1",
                        "T1HighPlace"),
    ]
    return group("HighPlace", children=kids)


# ---------------------------------------------------------------------------------------------
# The toilet on the north wall (ToiletRoom2, T2ToiletFront): a tank toilet with its lid up,
# the lid's diagram facing the room, the empty holder on the wall to its right.

def _diagram(name, pos, digits, box_w, gap):
    """The same five-box frame as diagram A in the bedroom locker, this one with the other boxes
    filled; faces -z."""
    pitch = box_w + gap
    total = 5 * box_w + 4 * gap
    kids = [quad("Plate", (0, 0, 0.0005), (total + 2 * gap, box_w + 2 * gap), "#f7f3e8")]
    for i, d in enumerate(digits):
        x = (i - 2) * pitch
        kids.append(quad("Frame%d" % i, (x, 0, 0), (box_w, box_w), C["ink"]))
        kids.append(quad("Box%d" % i, (x, 0, -0.0003), (box_w * 0.86, box_w * 0.86), "#ffffff"))
        if d is not None:
            kids.append(text3d("Digit%d" % i, (x, 0, -0.0006), str(d), box_w * 0.7, C["ink"], bold=True))
    return group(name, pos, children=kids)


LID_FRONT = NORTH - 0.24          # the raised lid's face towards the room
HOLDER = (TX + 0.47, 0.74, NORTH - 0.08)   # the holder's rod


def toilet():
    """T2ToiletFront looks north at the toilet; the holder is right of it on the wall
    (T2TFToiletPaperHolder), the diagram on the raised lid (T2TFToiletHintPanel)."""
    z_bowl = NORTH - 0.47
    kids = [
        box("Tank", (TX, 0.86, NORTH - 0.11), (0.46, 0.4, 0.2), PORCELAIN, shape="Rounded", bevel=0.03),
        box("TankLid", (TX, 1.075, NORTH - 0.11), (0.48, 0.035, 0.22), "#f1f1ec", shape="Rounded", bevel=0.012),
        box("Flush", (TX - 0.17, 0.99, NORTH - 0.225), (0.07, 0.018, 0.03), C["metal"], shape="Rounded", bevel=0.006),
        box("Pedestal", (TX, 0.13, NORTH - 0.4), (0.22, 0.26, 0.34), PORCELAIN, shape="Rounded", bevel=0.05),
        lathe("Bowl", (TX, 0.3, z_bowl), 0.38, 0.2, BOWL, PORCELAIN, rot=(0, 0, 0)),
        lathe("Seat", (TX, 0.414, z_bowl), 0.4, 0.028, SEAT, "#f2f2ee"),
        cylinder("Water", (TX, 0.401, z_bowl), 0.25, 0.004, "#bcd6df"),
        box("Lid", (TX, 0.665, LID_FRONT + 0.0125), (0.4, 0.5, 0.025), "#f6f6f2", shape="Rounded", bevel=0.012),
        cylinder("HingeL", (TX - 0.13, 0.43, NORTH - 0.23), 0.03, 0.06, "#dcdcd6", axis="x"),
        cylinder("HingeR", (TX + 0.13, 0.43, NORTH - 0.23), 0.03, 0.06, "#dcdcd6", axis="x"),
        _diagram("Diagram", (TX, 0.74, LID_FRONT - 0.0015), A.TOILET_DIGITS, 0.045, 0.009),
        # A toilet mat in front of the bowl.
        box("Mat", (TX, 0.006, NORTH - 0.95), (0.6, 0.012, 0.42), "#9cc0a8", shape="Rounded", bevel=0.005),
        # The holder: a wall plate, an arm, the rod and a hood over the roll.
        # The holder: a chrome wall plate with an arm at each end of the rod and a small wooden
        # shelf over the roll, a little succulent on it.
        box("HolderPlate", (HOLDER[0], HOLDER[1] + 0.03, NORTH - 0.006), (0.2, 0.1, 0.012), CHROME,
            shape="Rounded", bevel=0.004),
        box("HolderArmL", (HOLDER[0] - 0.088, HOLDER[1] + 0.02, NORTH - 0.07), (0.012, 0.08, 0.13), CHROME,
            shape="Rounded", bevel=0.005),
        box("HolderArmR", (HOLDER[0] + 0.088, HOLDER[1] + 0.02, NORTH - 0.07), (0.012, 0.08, 0.13), CHROME,
            shape="Rounded", bevel=0.005),
        box("HolderHood", (HOLDER[0], HOLDER[1] + 0.072, NORTH - 0.08), (0.21, 0.016, 0.16), C["wood"],
            texture=WOOD, rot=(-6, 0, 0), shape="Rounded", bevel=0.004),
        cylinder("HolderRod", HOLDER, 0.014, 0.17, "#8d9298", axis="x"),
        lathe("HolderPot", (HOLDER[0] + 0.05, HOLDER[1] + 0.105, NORTH - 0.07), 0.05, 0.045,
              [(0, 0), (0.75, 0), (1, 1), (0, 1)], "#e9e4da"),
        lathe("HolderPlant", (HOLDER[0] + 0.05, HOLDER[1] + 0.135, NORTH - 0.07), 0.06, 0.04,
              [(0, 0), (0.7, 0.1), (1, 0.45), (0.6, 0.9), (0, 1)], "#6f9f57"),
        group("HolderRoll", HOLDER, active=False, children=_roll(
            "x", sheet=((0, -0.06, -0.058), (0.1, 0.12, 0.003)))),
        item_use("UseToiletPaper", HOLDER, (0.2, 0.18, 0.12), "UseToiletPaper", "ToiletPaper",
                 "T2TFToiletPaperHolder", "ToiletRoom0", before=[TOILET + "/Toilet/HolderRoll"], doors=[BATH_DOOR],
                 note="UseToiletPaper: the roll goes on the holder; the door to the bathroom opens"),
        tap_camera_move("ToToilet", (TX, 0.72, NORTH - 0.36), (0.5, 0.7, 0.7), "ToiletRoom2", "T2ToiletFront"),
        tap_camera_move("ToHolder", (HOLDER[0], HOLDER[1], HOLDER[2] - 0.01), (0.22, 0.2, 0.14), "T2ToiletFront",
                        "T2TFToiletPaperHolder"),
        tap_camera_move("ToLid", (TX, 0.74, LID_FRONT - 0.01), (0.34, 0.16, 0.02), "T2ToiletFront",
                        "T2TFToiletHintPanel"),
    ]
    return group("Toilet", children=kids,
                 note="clue for LockerAndRestroomTips: the lid's diagram %s" % A.TOILET_DIGITS)


# ---------------------------------------------------------------------------------------------
# Dressing: a towel ring left of the toilet, a small flower picture right of the window, a wall
# light above it, a light on the ceiling. No collider, nothing a clue counts.

def dressing():
    ring_x, ring_y = TX - 0.52, 1.12
    picture = group("Picture", (TX + 0.55, 1.62, NORTH - 0.012), children=[
        box("Frame", (0, 0, 0), (0.26, 0.32, 0.02), C["wood_dark"]),
        quad("Mount", (0, 0, -0.011), (0.22, 0.28), "#f4efe2"),
        quad("Canvas", (0, 0, -0.012), (0.17, 0.23), "#d8ecd6"),
        quad("Stem", (0, -0.04, -0.013), (0.008, 0.12), "#4f8a4a"),
        quad("LeafA", (0.025, -0.05, -0.013), (0.04, 0.02), "#4f8a4a", rot=(0, 0, 30)),
        quad("Flower", (0, 0.035, -0.014), (0.07, 0.07), "#e86f8e", rot=(0, 0, 45)),
        quad("Heart", (0, 0.035, -0.015), (0.025, 0.025), "#f7cf3a"),
    ])
    towel = group("TowelRing", children=[
        box("Mount", (ring_x, ring_y + 0.06, NORTH - 0.01), (0.05, 0.05, 0.02), C["metal"], shape="Rounded",
            bevel=0.006),
        lathe("Ring", (ring_x, ring_y, NORTH - 0.035), 0.15, 0.012, ROLL, C["metal"], axis="z"),
        box("Towel", (ring_x, ring_y - 0.17, NORTH - 0.04), (0.22, 0.3, 0.025), "#8fc1d8", shape="Rounded",
            bevel=0.01),
        box("TowelFold", (ring_x, ring_y - 0.04, NORTH - 0.045), (0.23, 0.06, 0.03), shade("#8fc1d8", 0.9),
            shape="Rounded", bevel=0.012),
    ])
    lamp = group("WallLight", (TX, 2.05, NORTH), children=[
        box("Base", (0, 0, -0.015), (0.12, 0.06, 0.03), C["brass"], shape="Rounded", bevel=0.008),
        sphere("Globe", (0, -0.01, -0.09), (0.16, 0.13, 0.13), "#fff6dc", unlit=True),
        quad("Halo", (0, 0, -0.002), (0.7, 0.5), "#fff0c8", sprite=GLOW),
    ])
    ceiling = group("CeilingLight", (-5.2, CEIL, 6.7), children=[
        cylinder("Shade", (0, -0.025, 0), 0.34, 0.05, "#fff8e6", unlit=True),
        quad("Glow", (0, -0.004, 0), (1.2, 1.2), "#fff3d0", sprite=GLOW, rot=(-90, 0, 0)),
    ])
    # The north wall beside the corner cabinet (ToiletRoom1): a landscape and a pedal bin.
    landscape = group("Landscape", (-6.95, 1.4, NORTH - 0.012), children=[
        box("Frame", (0, 0, 0), (0.5, 0.38, 0.02), C["wood_dark"]),
        quad("Sky", (0, 0.04, -0.011), (0.44, 0.26), "#a9d4f0"),
        quad("Sea", (0, -0.11, -0.011), (0.44, 0.1), "#4f8fc0"),
        quad("Hill", (-0.1, -0.06, -0.012), (0.2, 0.06), "#7fb069"),
        quad("Sun", (0.12, 0.1, -0.012), (0.06, 0.06), "#f6d36b"),
    ])
    bin_ = group("Bin", (-7.25, 0, 7.72), children=[
        lathe("Body", (0, 0.16, 0), 0.24, 0.32, [(0, 0), (0.88, 0), (1, 1), (0, 1)], "#e6e2d8"),
        cylinder("Lid", (0, 0.33, 0), 0.25, 0.025, "#c9c3b6"),
    ])
    # Either side of the bathroom door (ToiletRoom0): a small shelf with an air freshener and a
    # pot on the right, the toilet brush in its stand on the left.
    shelf = group("DoorShelf", (WEST, 1.42, 5.8), children=[
        box("Board", (0.07, 0, 0), (0.14, 0.025, 0.34), C["wood"], texture=WOOD),
        box("Bracket", (0.02, -0.05, 0), (0.04, 0.08, 0.02), C["metal"]),
        lathe("Freshener", (0.07, 0.09, -0.08), 0.07, 0.15, [(0, 0), (1, 0), (1, 0.8), (0.55, 1), (0, 1)], "#9fd3c7"),
        cylinder("Cap", (0.07, 0.175, -0.08), 0.04, 0.02, "#f4f4f0"),
        lathe("Pot", (0.07, 0.05, 0.08), 0.08, 0.07, [(0, 0), (0.75, 0), (1, 1), (0, 1)], "#c8734a"),
        lathe("Plant", (0.07, 0.115, 0.08), 0.1, 0.07, [(0, 0), (0.7, 0.1), (1, 0.45), (0.6, 0.9), (0, 1)], "#4d9a4a"),
    ])
    brush = group("Brush", (WEST + 0.12, 0, 4.22), children=[
        lathe("Stand", (0, 0.1, 0), 0.11, 0.2, [(0, 0), (0.8, 0), (1, 0.9), (0.95, 1), (0, 1)], "#e6e2d8"),
        cylinder("Handle", (0, 0.3, 0), 0.018, 0.22, "#f4f4f0"),
        cylinder("Knob", (0, 0.42, 0), 0.03, 0.025, "#9cc0a8"),
    ])
    return group("Dressing", static=True, children=[picture, towel, lamp, ceiling, landscape, bin_, shelf, brush])


def door_extras():
    """On the bathroom door's toilet-room face (the leaf runs along the hinge's +x, its -z face
    towards this room): a frosted pane in the panel, and a name plate above it."""
    return {"BathDoor": [
        quad("Pane", (0.49, 1.35, -0.0415), (0.56, 0.54), "#cfe0e6", static=False),
        quad("PaneSheen", (0.36, 1.42, -0.043), (0.05, 0.4), "#e6f1f4", rot=(0, 0, -25), static=False),
        group("Sign", (0.49, 1.84, -0.044), children=[
            box("Plate", (0, 0, 0.004), (0.26, 0.14, 0.008), C["wood"], shape="Rounded", bevel=0.004, static=False),
            text3d("Text", (0, 0, -0.001), "浴室", 0.08, "#fbf6ea", bold=True, static=False),
        ]),
    ]}


def build():
    return [high_place(), toilet(), dressing()]
