"""The toilet room: the toilet paper on a shelf high on the west wall (UseIronPipe knocks it
down), the toilet with its empty paper holder (UseToiletPaper opens the bathroom door) and the
diagram on the raised lid (clue for LockerAndRestroomTips).
"""

import answers as A
from common import (BATH_DOOR, C, CORE, ROLL, TOILET, box, group, item_get, item_use, lathe, quad,
                    tap_camera_move, text3d)

# The west wall's inner face is at x -7.94, the north wall's at z 12.94.


def high_place():
    """T1HighPlace looks north-west and a little up from (-7.7, 1.5, 10.4): the roll sits on a
    wall shelf just in front of it. Once knocked down it lands on the low cabinet
    below, where ToiletRoom1 sees it."""
    kids = [
        box("Shelf", (-7.83, 1.49, 9.35), (0.22, 0.03, 3.1), "#f2efe8"),
        box("BracketA", (-7.9, 1.43, 8.0), (0.08, 0.1, 0.03), C["metal"]),
        box("BracketB", (-7.9, 1.43, 9.35), (0.08, 0.1, 0.03), C["metal"]),
        box("BracketC", (-7.9, 1.43, 10.7), (0.08, 0.1, 0.03), C["metal"]),
        box("Towels", (-7.84, 1.56, 8.3), (0.16, 0.1, 0.3), "#9cc9e0"),
        box("Cabinet", (-7.77, 0.45, 9.3), (0.34, 0.9, 3.2), "#e8e2d4"),
        box("CabinetTop", (-7.76, 0.915, 9.3), (0.36, 0.03, 3.22), "#cfc6b3"),
        box("Pot", (-7.84, 1.55, 9.85), (0.1, 0.09, 0.1), "#c8734a"),
        box("Plant", (-7.84, 1.64, 9.85), (0.14, 0.1, 0.14), "#4d9a4a"),
        # A roll lying on its side with its end towards the close-up: the core hole shows.
        group("HighRoll", (-7.895, 1.5425, 10.565), (0, 310, 0), children=[
            lathe("Roll", (0, 0, 0), 0.08, 0.07, ROLL, "#fbfbfb", axis="z", static=False),
            lathe("Core", (0, 0, 0), 0.08, 0.071, CORE, "#a88a62", axis="z", static=False),
            box("Sheet", (0, -0.047, -0.02), (0.06, 0.016, 0.002), "#f6f6f6", static=False),
        ]),
        item_use("UseIronPipe", (-7.895, 1.54, 10.565), (0.1, 0.1, 0.1), "UseIronPipe", "IronPipe", "T1HighPlace",
                 "ToiletRoom1", delete=[TOILET + "/HighPlace/HighRoll"], active=[TOILET + "/HighPlace/ToiletPaper"],
                 note="UseIronPipe: the pipe knocks the roll off the shelf; it lands on the low cabinet below"),
        item_get("ToiletPaper", (-7.72, 0.99, 8.3), (0.16, 0.12, 0.16), "ToiletPaper", "ToiletRoom1", active=False,
                 look=[lathe("Roll", (0, 0, 0), 0.115, 0.11, ROLL, "#fbfbfb", static=False),
                       lathe("Core", (0, 0, 0), 0.115, 0.111, CORE, "#a88a62", static=False)]),
        tap_camera_move("ToHighPlace", (-7.82, 1.58, 8.2), (0.26, 0.3, 0.6), "ToiletRoom1", "T1HighPlace"),
    ]
    return group("HighPlace", children=kids)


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


def toilet():
    """T2ToiletFront looks north at the toilet; the holder is right of it on the wall panel
    (T2TFToiletPaperHolder), the diagram on the raised lid (T2TFToiletHintPanel, from 0.2 away)."""
    kids = [
        box("Panel", (-4.35, 0.75, 12.93), (1.3, 1.5, 0.02), "#d8d2c4"),
        box("PanelTop", (-4.35, 1.51, 12.9), (1.32, 0.03, 0.08), "#bdb6a6"),
        # The toilet stands on a raised step, as in many Japanese toilets; on the floor its bowl
        # would sit behind the item box.
        box("Step", (-4.45, 0.125, 12.42), (1.1, 0.25, 1.0), "#d6cfc2"),
        box("Bowl", (-4.6, 0.45, 12.55), (0.38, 0.4, 0.66), "#fafafa"),
        box("Seat", (-4.6, 0.665, 12.53), (0.42, 0.03, 0.6), "#f0f0ea"),
        box("Hole", (-4.6, 0.682, 12.5), (0.26, 0.005, 0.36), "#cfd8dc"),
        box("Lid", (-4.6, 1.12, 12.91), (0.42, 0.84, 0.02), "#f4f4ef"),
        box("Flush", (-4.05, 1.32, 12.915), (0.12, 0.06, 0.01), C["metal"]),
        _diagram("Diagram", (-4.6, 1.25, 12.898), A.TOILET_DIGITS, 0.019, 0.004),
        box("HolderPlate", (-3.95, 1.27, 12.915), (0.17, 0.08, 0.01), C["metal"]),
        box("HolderRod", (-3.95, 1.2, 12.86), (0.15, 0.012, 0.012), C["metal"]),
        group("HolderRoll", active=False, children=[
            lathe("Roll", (-3.95, 1.2, 12.86), 0.115, 0.1, ROLL, "#fbfbfb", axis="x", static=False),
            lathe("Core", (-3.95, 1.2, 12.86), 0.115, 0.101, CORE, "#a88a62", axis="x", static=False),
            box("Sheet", (-3.95, 1.12, 12.806), (0.1, 0.12, 0.004), "#fbfbfb", static=False),
        ]),
        item_use("UseToiletPaper", (-3.95, 1.2, 12.86), (0.2, 0.18, 0.1), "UseToiletPaper", "ToiletPaper",
                 "T2TFToiletPaperHolder", "ToiletRoom0", before=[TOILET + "/Toilet/HolderRoll"], doors=[BATH_DOOR],
                 note="UseToiletPaper: the roll goes on the holder; the door to the bathroom opens"),
        tap_camera_move("ToToilet", (-4.4, 0.9, 12.6), (1.3, 0.8, 0.5), "ToiletRoom2", "T2ToiletFront"),
        tap_camera_move("ToHolder", (-3.95, 1.22, 12.84), (0.22, 0.2, 0.08), "T2ToiletFront", "T2TFToiletPaperHolder"),
        tap_camera_move("ToLid", (-4.6, 1.2, 12.87), (0.42, 0.4, 0.04), "T2ToiletFront", "T2TFToiletHintPanel"),
    ]
    return group("Toilet", children=kids,
                 note="clue for LockerAndRestroomTips: the lid's diagram %s" % A.TOILET_DIGITS)


def build():
    return [high_place(), toilet()]
