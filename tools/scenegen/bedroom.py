"""The bedroom: the shogi board with three missing pieces and the cabinet to its left (UseHisha,
UseKin, UseKei, ShogiBan), the kotatsu with its four floor chairs (clue for Kotatsu), the locker
right of the mirror (Wine; ducks, pigeons and diagram A inside), the picture with its title (clue
for PictureName), the white six-drawer cabinet with the ring case (TVMonitor), the small cabinet
at the foot of the bed (UseKey; BrokenKeyA in its open lower drawer) and the bed with hint
card 1 under the pillow (UnderThePillow).

Everything is placed in world coordinates where its close-up looks (see the pose comments).
"""

import answers as A
from common import (BEDROOM, C, GLOW, WOOD, WOOD_DARK, box, collider, cylinder, dial, dial_judge, door_manager,
                    gimmick_manager, group, hint_card, item_get, item_use, lathe, obj, quad, shade, sphere,
                    tap_camera_move, text3d)

# ---------------------------------------------------------------------------------------------
# The shogi board (BR0ShogiBan looks straight down at x -12.6, z 3.18) and the cabinet to its
# left (BR0TableEnd / BR0TInside at x -14.4, against the north wall).

SHOGI = BEDROOM + "/Shogi"
CELL = 0.045
BOARD_TOP = 0.52
# Rows from the far side (top of the screen).
BACK_ROW = ["香", "桂", "銀", "金", "王", "金", "銀", "桂", "香"]
# The far side's three missing pieces (the far side is the top of the screen): (gimmick, item, row, column, character).
MISSING = [
    ("UseHisha", "Koma_Hisha", 1, 1, "飛"),
    ("UseKin", "Koma_Kin", 0, 5, "金"),
    ("UseKei", "Koma_Kei", 0, 7, "桂"),
]


def _start_position():
    """Every piece of the opening position: (row, column, character, far side?)."""
    out = []
    for c, ch in enumerate(BACK_ROW):
        out.append((0, c, ch, True))
        out.append((8, c, "玉" if ch == "王" else ch, False))
    out += [(1, 1, "飛", True), (1, 7, "角", True), (7, 1, "角", False), (7, 7, "飛", False)]
    for c in range(9):
        out += [(2, c, "歩", True), (6, c, "歩", False)]
    return out


def _cell(r, c):
    return ((c - 4) * CELL, (4 - r) * CELL)


def _piece(name, r, c, ch, far, active=True):
    x, z = _cell(r, c)
    # Flat pieces read from above with the board's far side at the top of the screen; the far
    # player's pieces are turned round, as on a real board.
    return group(name, (x, BOARD_TOP, z), active=active, children=[
        box("Wood", (0, 0.006, 0), (0.037, 0.012, 0.041), "#e6c27a", static=False),
        text3d("Char", (0, 0.0125, 0), ch, 0.028, C["ink"], rot=(90, 180 if far else 0, 0), bold=True,
               static=False),
    ])


def shogi():
    missing = {(r, c) for _, _, r, c, _ in MISSING}
    kids = [
        box("Board", (0, 0.42, 0), (0.45, 0.2, 0.45), "#d9a95b", texture=WOOD, tiling=(1, 1)),
    ]
    for i, (lx, lz) in enumerate([(-0.17, -0.17), (0.17, -0.17), (-0.17, 0.17), (0.17, 0.17)]):
        kids.append(box("Leg%d" % i, (lx, 0.16, lz), (0.09, 0.32, 0.09), C["wood_dark"]))
    for i in range(10):
        off = (i - 4.5) * CELL
        kids.append(box("LineX%d" % i, (0, BOARD_TOP + 0.001, off), (9 * CELL, 0.002, 0.003), C["ink"]))
        kids.append(box("LineZ%d" % i, (off, BOARD_TOP + 0.001, 0), (0.003, 0.002, 9 * CELL), C["ink"]))
    for r, c, ch, far in _start_position():
        if (r, c) in missing:
            continue
        kids.append(_piece("P%d%d" % (r, c), r, c, ch, far))
    sites = []
    for gimmick, item, r, c, ch in MISSING:
        kids.append(_piece("Placed%s" % gimmick, r, c, ch, True, active=False))
        x, z = _cell(r, c)
        sites.append(item_use(gimmick, (x, BOARD_TOP + 0.01, z), (CELL * 0.95, 0.03, CELL * 0.95), gimmick,
                              item, "BR0ShogiBan", "BR0ShogiBan",
                              before=[SHOGI + "/Placed%s" % gimmick],
                              note="the empty square of the far side's %s (row %d, column %d from the "
                                   "left); the near side has its %s at the same place" % (ch, r + 1, c + 1, ch)))
    judge = obj("ShogiJudge", components=[
        {"type": "GimmickClearJudge", "se": "/Audio/SE/Success",
         "gimmicks": [SHOGI + "/" + g for g, _, _, _, _ in MISSING],
         "MovePositionName": "BR0TInside",
         "beforeActiveObjectCondition": False, "BeforeActiveObjects": [],
         "activeObjectCondition": True, "ActiveObjects": [TABLE_END + "/Drawer/Pai_2"],
         "deleteObjectCondition": False, "DeleteObjects": [],
         "openDoor": True, "Doors": [TABLE_END + "/Drawer"]},
        gimmick_manager("ShogiBan", "GimmickClearJudge")],
        note="all three pieces placed: the drawer of the cabinet to the left opens, Pai_2 inside")
    tap = tap_camera_move("ToBoard", (0, 0.42, 0), (0.47, 0.26, 0.47), "BedRoom0", "BR0ShogiBan")
    return group("Shogi", (-12.6, 0, 3.2), children=kids + sites + [judge, tap])


TABLE_END = BEDROOM + "/TableEnd"


def table_end():
    """Cabinet left of the board; its top drawer opens when the board is complete (ShogiBan)."""
    w, d = 0.7, 0.5
    wood = C["wood"]
    body = [
        box("Lower", (0, 0.3, 0), (w, 0.6, d), wood, texture=WOOD),
        box("Top", (0, 0.88, 0), (w + 0.02, 0.04, d + 0.02), C["wood_dark"], texture=WOOD_DARK),
        box("SideL", (-w / 2 + 0.015, 0.73, 0), (0.03, 0.26, d), wood),
        box("SideR", (w / 2 - 0.015, 0.73, 0), (0.03, 0.26, d), wood),
        box("Back", (0, 0.73, d / 2 - 0.015), (w, 0.26, 0.03), wood),
    ]
    # Two doors on the lower part: it reads as a cabinet, not a block of wood.
    body.append(box("LowerSeam", (0, 0.31, -d / 2 - 0.003), (0.036, 0.5, 0.006), shade(wood, 0.45)))
    for i, s in enumerate((-1, 1)):
        body.append(box("LowerDoor%d" % i, (s * (w / 4 - 0.005), 0.31, -d / 2 - 0.006), (w / 2 - 0.05, 0.5, 0.012),
                        shade(wood, 0.92), texture=WOOD))
        body.append(cylinder("LowerKnob%d" % i, (s * 0.05, 0.42, -d / 2 - 0.018), 0.03, 0.022, C["brass"], axis="z"))
    tile = item_get("Pai_2", (0, 0.66, 0.02), (0.09, 0.05, 0.11), "Pai_2", "BR0TInside", active=False,
                    look=[quad("Tile", (0, 0.003, 0), (0.07, 0.09), sprite="items/Pai_2.svg", rot=(60, 0, 0),
                               static=False)])
    drawer = obj("Drawer", components=[door_manager((0, 0, 0), (0, 0, 0), (0, 0, -0.4), (0, 0, 0))], children=[ 
        box("Front", (0, 0.73, -d / 2 + 0.015), (w - 0.06, 0.24, 0.03), shade(wood, 0.9), static=False),
        box("Knob", (0, 0.73, -d / 2 - 0.01), (0.1, 0.03, 0.03), C["brass"], static=False),
        box("Bottom", (0, 0.62, 0), (w - 0.08, 0.02, d - 0.06), C["wood_dark"], static=False),
        # A green felt lining: the white tile shows on it at a glance.
        box("Felt", (0, 0.6315, 0), (w - 0.12, 0.003, d - 0.1), "#2f5a3c", static=False),
        box("InSideL", (-w / 2 + 0.05, 0.68, 0), (0.02, 0.1, d - 0.06), C["wood_dark"], static=False),
        box("InSideR", (w / 2 - 0.05, 0.68, 0), (0.02, 0.1, d - 0.06), C["wood_dark"], static=False),
        tile,
    ], note="opened by ShogiBan")
    taps = [
        tap_camera_move("ToTableEnd", (0, 0.45, 0), (w + 0.02, 0.9, d + 0.02), "BedRoom0", "BR0TableEnd"),
        tap_camera_move("ToInside", (0, 0.92, -0.15), (w, 0.08, 0.2), "BR0TableEnd", "BR0TInside",
                        door=TABLE_END + "/Drawer", door_open=True),
    ]
    return group("TableEnd", (-14.4, 0, 3.18), children=body + [drawer] + taps)


# ---------------------------------------------------------------------------------------------
# The kotatsu (BR1Kotatsu looks almost straight down at x -10.53, z 0.47 with heading 45, so
# the group is turned by 45: its local +z is the top of the screen, local +x the right). It sits
# half a unit up the screen from the centre so that the near chair stays clear of the item box.

def kotatsu():
    kids = [
        box("Rug", (0, 0.005, 0), (1.6, 0.01, 1.6), "#c9b48a"),
        box("Quilt", (0, 0.19, 0), (1.12, 0.34, 1.12), "#c0573e"),
        box("QuiltBand", (0, 0.3, 0), (1.14, 0.04, 1.14), "#8c3a2a"),
        box("Top", (0, 0.385, 0), (1.0, 0.04, 1.0), C["wood"], texture=WOOD),
        lathe("Bowl", (0, 0.43, 0), 0.24, 0.05, [(0.5, 0), (1, 1), (0.9, 1), (0.45, 0.2), (0, 0.2)], "#e8e0d0"),
    ]
    for i, (ox, oz) in enumerate([(-0.04, -0.03), (0.05, 0.02), (-0.01, 0.06)]):
        kids.append(lathe("Mandarin%d" % i, (ox, 0.465, oz), 0.07, 0.055, BALL, C["orange"]))
    # Chair at each side: its back stands on the side away from the table.
    for side, heading, (ox, oz) in [("top", 0, (0, 0.84)), ("right", 90, (0.84, 0)),
                                    ("bottom", 180, (0, -0.84)), ("left", 270, (-0.84, 0))]:
        col = C[A.KOTATSU[side]]
        kids.append(group("Chair_" + side, (ox, 0, oz), (0, heading, 0), children=[
            box("Seat", (0, 0.06, 0), (0.48, 0.1, 0.42), col),
            box("Back", (0, 0.32, 0.19), (0.48, 0.46, 0.07), shade(col, 0.88)),
        ]))
    kids.append(tap_camera_move("ToKotatsu", (0, 0.3, 0), (1.1, 0.2, 1.1), "BedRoom1", "BR1Kotatsu"))
    return group("Kotatsu", (-10.18, 0, 0.82), (0, 45, 0), children=kids,
                 note="clue for Kotatsu: chairs top %s, right %s, bottom %s, left %s (as seen from BR1Kotatsu)"
                      % tuple(A.KOTATSU[k] for k in A.KOTATSU_ORDER))


# ---------------------------------------------------------------------------------------------
# The locker in the south-east corner (BR3Locker looks along -z from x -10.2): seen from the
# room, screen right is -x. Its door carries the Wine lock (BR3LockerGimmick at x -10.695).

LOCKER = BEDROOM + "/Locker"
LOCKER_X, LOCKER_Z = -10.25, -7.59      # centre of the carcass (front z -7.24, back -7.94)
LOCKER_W, LOCKER_D, LOCKER_H = 1.6, 0.7, 2.7
METAL = "#9eabb3"
INSIDE = "#5f8088"                # the painted inside: the cream liner and the diagram stand out on it


def _bottle_face(kind):
    """A wine-lock dial face in the dial's space (+x is screen right): an empty holder, or a bottle
    lying with its neck to the left or right."""
    kids = [quad("Plate", (0, 0, 0), (0.1, 0.14), "#f1e8d6"),
            quad("HolderL", (-0.028, -0.03, -0.001), (0.012, 0.03), C["grey"]),
            quad("HolderR", (0.028, -0.03, -0.001), (0.012, 0.03), C["grey"])]
    if kind != "empty":
        s = -1 if kind == "left" else 1
        kids += [quad("Body", (-s * 0.008, -0.012, -0.002), (0.058, 0.03), "#1f5b33"),
                 quad("Label", (-s * 0.012, -0.012, -0.003), (0.022, 0.022), "#efe3c4"),
                 quad("Neck", (s * 0.032, -0.012, -0.002), (0.022, 0.012), "#1f5b33"),
                 quad("Cap", (s * 0.045, -0.012, -0.002), (0.006, 0.014), "#8a1c2b")]
    return group("F", children=kids)


# The toy ducks and the pigeon figures stand on a cream liner on the locker's shelf, in two
# staggered rows, each turned a little towards the room so that its head and beak show from
# BR3LSmallObjects. A figure's local +x is its front.
FIGURE_Y = 1.465 + 0.006          # the liner's top
FIGURE_TURN = -30                 # degrees: the front turns from +x towards the room (+z)


def _duck(name, pos):
    yellow, orange = "#f6d026", "#f08a24"
    return group(name, pos, (0, FIGURE_TURN, 0), children=[
        sphere("Body", (0, 0.05, 0), (0.15, 0.095, 0.115), yellow),
        sphere("Tail", (-0.062, 0.08, 0), (0.05, 0.05, 0.05), yellow),
        sphere("Head", (0.05, 0.125, 0), (0.075, 0.075, 0.072), yellow),
        sphere("Beak", (0.093, 0.117, 0), (0.045, 0.018, 0.04), orange),
        sphere("EyeL", (0.072, 0.138, -0.026), 0.013, C["ink"]),
        sphere("EyeR", (0.072, 0.138, 0.026), 0.013, C["ink"]),
        sphere("Wing", (-0.01, 0.06, 0.052), (0.08, 0.045, 0.02), "#e7bd16"),
    ])


def _pigeon(name, pos):
    # Slate grey with darker wing bars and tail, a green sheen on the neck, a dark beak with a
    # white cere: dark against the cream liner, so that each one stands out to be counted.
    slate, dark = "#5b6676", "#3c4450"
    return group(name, pos, (0, FIGURE_TURN, 0), children=[
        sphere("Body", (0, 0.062, 0), (0.16, 0.085, 0.09), slate, rot=(0, 0, 12)),
        box("Tail", (-0.085, 0.05, 0), (0.07, 0.012, 0.06), dark, rot=(0, 0, 20), shape="Rounded", bevel=0.005),
        sphere("Wing", (-0.01, 0.068, 0.042), (0.1, 0.05, 0.02), dark, rot=(0, 0, 12)),
        sphere("Neck", (0.05, 0.1, 0), (0.06, 0.06, 0.06), "#4f7f6a"),
        sphere("Head", (0.07, 0.132, 0), (0.052, 0.05, 0.048), "#6a7585"),
        box("Beak", (0.1, 0.128, 0), (0.025, 0.009, 0.011), "#2b2b2b", shape="Rounded", bevel=0.003),
        sphere("Cere", (0.09, 0.134, 0), 0.011, "#e8e6e0"),
        sphere("EyeL", (0.08, 0.14, -0.021), 0.011, "#e0782a"),
        sphere("EyeR", (0.08, 0.14, 0.021), 0.011, "#e0782a"),
        cylinder("LegA", (0.01, 0.012, -0.015), 0.008, 0.026, "#c85a5a"),
        cylinder("LegB", (0.01, 0.012, 0.015), 0.008, 0.026, "#c85a5a"),
    ])


def _five_box_diagram(name, pos, rot, digits, box_w, gap, label=None):
    """Diagram of five boxes in a row, some holding a digit; faces -z in its own space."""
    kids = []
    pitch = box_w + gap
    total = 5 * box_w + 4 * gap
    kids.append(quad("Plate", (0, 0, 0.001), (total + 2 * gap, box_w + 2 * gap + (box_w * 0.5 if label else 0)),
                     "#f7f3e8"))
    for i, d in enumerate(digits):
        x = (i - 2) * pitch
        kids.append(quad("Frame%d" % i, (x, 0, 0), (box_w, box_w), C["ink"]))
        kids.append(quad("Box%d" % i, (x, 0, -0.0005), (box_w * 0.86, box_w * 0.86), "#ffffff"))
        if d is not None:
            kids.append(text3d("Digit%d" % i, (x, 0, -0.001), str(d), box_w * 0.7, C["ink"], bold=True))
    if label:
        kids.append(text3d("Label", (0, box_w * 0.78, -0.001), label, box_w * 0.32, C["ink"]))
    return group(name, pos, rot, children=kids)


def locker():
    hw, hd = LOCKER_W / 2, LOCKER_D / 2
    carcass = [
        box("SideL", (hw - 0.015, LOCKER_H / 2, 0), (0.03, LOCKER_H, LOCKER_D), METAL),
        box("SideR", (-hw + 0.015, LOCKER_H / 2, 0), (0.03, LOCKER_H, LOCKER_D), METAL),
        box("Back", (0, LOCKER_H / 2, -hd + 0.015), (LOCKER_W, LOCKER_H, 0.03), INSIDE),
        # Painted inside: the lining of each side, so that the inside is not the grey of the outside.
        box("LiningL", (hw - 0.033, 1.4, 0), (0.006, 2.55, LOCKER_D - 0.04), INSIDE),
        box("LiningR", (-hw + 0.033, 1.4, 0), (0.006, 2.55, LOCKER_D - 0.04), INSIDE),
        box("Top", (0, LOCKER_H - 0.015, 0), (LOCKER_W, 0.03, LOCKER_D), METAL),
        box("Bottom", (0, 0.05, 0), (LOCKER_W, 0.1, LOCKER_D), shade(METAL, 0.8)),
        box("Shelf", (0, 1.45, 0), (LOCKER_W - 0.07, 0.03, LOCKER_D - 0.04), C["wood_light"], texture=WOOD,
            tiling=(2, 1)),
        box("UpperShelf", (0, 2.12, 0), (LOCKER_W - 0.07, 0.03, LOCKER_D - 0.04), C["wood_light"], texture=WOOD,
            tiling=(2, 1)),
        # Below the shelf: a stack of folded blankets and a storage box; nothing a clue counts.
        box("BlanketA", (0.38, 0.16, 0.0), (0.6, 0.12, 0.44), "#c0573e", shape="Rounded", bevel=0.04),
        box("BlanketB", (0.36, 0.27, 0.01), (0.56, 0.1, 0.42), "#e9d9b6", shape="Rounded", bevel=0.035),
        box("StorageBox", (-0.36, 0.29, 0.0), (0.56, 0.38, 0.44), "#b8956a"),
        box("StorageLid", (-0.36, 0.49, 0.0), (0.58, 0.03, 0.46), "#a07f57"),
        box("StorageHole", (-0.36, 0.36, 0.222), (0.14, 0.05, 0.004), "#5a4630"),
    ]
    # Ducks and pigeons mixed on the shelf, screen left to right (= +x to -x).
    n = A.DUCKS + A.PIGEONS
    order, d_left = [], A.DUCKS
    for i in range(n):   # spread the ducks evenly among the pigeons
        want = round((i + 1) * A.DUCKS / n)
        if A.DUCKS - d_left < want:
            order.append("duck")
            d_left -= 1
        else:
            order.append("pigeon")
    # Neighbours along the shelf stand in different rows: no two figures touch, seen from the front
    # or from above.
    pitch, rows = 0.12, (0.14, -0.13)
    animals = [box("Liner", (0, 1.465 + 0.003, 0.0), (LOCKER_W - 0.16, 0.006, LOCKER_D - 0.1), "#f3eee0")]
    for i, kind in enumerate(order):
        pos = (((n - 1) / 2 - i) * pitch, FIGURE_Y, rows[i % 2])
        animals.append((_duck if kind == "duck" else _pigeon)("%s%d" % (kind.capitalize(), i), pos))
    diagram = _five_box_diagram("DiagramA", (0.05, 2.3, -hd + 0.046), (0, 180, 0), A.LOCKER_DIGITS, 0.1, 0.015)
    # Pinned on a cork board with a wooden edge.
    board = group("CorkBoard", (0.05, 2.3, -hd + 0.03), children=[
        box("Edge", (0, 0, -0.003), (0.76, 0.3, 0.012), C["wood_dark"], shape="Rounded", bevel=0.004),
        box("Cork", (0, 0, 0.0), (0.72, 0.26, 0.012), "#e3bb83"),
        cylinder("PinL", (0.285, 0.058, 0.02), 0.024, 0.02, C["red"], axis="z"),
        cylinder("PinR", (-0.285, 0.058, 0.02), 0.024, 0.02, C["blue"], axis="z"),
    ])

    # The door: hinge on the screen-left edge (+x); the leaf runs along local -x. It swings out
    # into the room, towards +z.
    lock_x = -10.695 - (LOCKER_X + hw)            # the lock's place in the hinge's space
    dials = []
    for i in range(5):
        faces = [_bottle_face(k) for k in A.WINE_FACES]
        dials.append(dial("Dial%d" % i, (lock_x + (2 - i) * 0.11, 1.86, 0.05), "BR3LockerGimmick", faces,
                          size=(0.1, 0.14, 0.02), rot=(0, 180, 0)))
    leaf = [
        box("Leaf", (-hw, LOCKER_H / 2, 0.015), (LOCKER_W, LOCKER_H, 0.03), METAL, static=False),
        box("Handle", (-LOCKER_W + 0.08, 1.3, 0.05), (0.03, 0.3, 0.03), "#5b636a", static=False),
        box("LockPlate", (lock_x, 1.86, 0.035), (0.62, 0.24, 0.01), "#4a3526", static=False),
        text3d("LockTitle", (lock_x, 2.01, 0.045), "ワイン", 0.035, C["white"], rot=(0, 180, 0), static=False),
    ]
    for i in range(4):
        leaf.append(box("Vent%d" % i, (-hw, 2.45 - i * 0.06, 0.032), (0.5, 0.02, 0.005), "#6f7a82",
                        static=False))
    door = obj("Door", (hw, 0, hd), components=[
        door_manager((hw, 0, hd), (0, 0, 0), (hw, 0, hd), (0, 100, 0)),
        dial_judge("OpenJudge", [LOCKER + "/Door/Dial%d" % i for i in range(5)], A.WINE_ANSWER, "BR3Locker"),
        gimmick_manager("Wine", "OpenJudge")],
        children=leaf + dials,
        note="Wine — answer: %s (the wine bottles on the living-room wall, left to right)" % ", ".join(A.WINE))
    front = hd + 0.06
    taps = [
        tap_camera_move("ToLocker", (0.5, 1.2, hd + 0.05), (0.5, 1.6, 0.1), "BedRoom3",
                        "BR3Locker"),
        tap_camera_move("ToLock", (lock_x + hw, 1.86, front), (0.64, 0.3, 0.04), "BR3Locker", "BR3LockerGimmick",
                        door=LOCKER + "/Door", door_open=False),
        tap_camera_move("ToSmallObjects", (0, 1.55, 0), (LOCKER_W - 0.1, 0.35, LOCKER_D - 0.1), "BR3Locker",
                        "BR3LSmallObjects", door=LOCKER + "/Door", door_open=True),
        tap_camera_move("ToNumberPanel", (0.05, 2.3, -hd + 0.1), (0.7, 0.3, 0.1), "BR3Locker", "BR3LNumberPanelA",
                        door=LOCKER + "/Door", door_open=True),
    ]
    return group("Locker", (LOCKER_X, 0, LOCKER_Z), children=carcass + animals + [board, diagram, door] + taps,
                 note="inside: %d yellow toy ducks and %d grey pigeons (DuckAndPigeon), diagram A %s"
                      % (A.DUCKS, A.PIGEONS, A.LOCKER_DIGITS))


def mirror():
    return group("Mirror", children=[
        box("Frame", (-9.05, 1.5, -5.6), (0.03, 1.9, 0.9), C["wood_dark"]),
        quad("Glass", (-9.07, 1.5, -5.6), (0.8, 1.8), "#cfdce4", rot=(0, 90, 0)),
        quad("Shine", (-9.075, 1.8, -5.75), (0.08, 0.6), "#eef4f8", rot=(0, 90, 15)),
    ])


# ---------------------------------------------------------------------------------------------
# The picture on the south wall (BR4Picture looks along -z, slightly up, at y 2.72): a smiling
# sun with its title on a plate.

def picture():
    kids = [
        box("Frame", (0, 2.87, 0.015), (0.8, 0.64, 0.03), C["wood_dark"]),
        quad("Canvas", (0, 2.87, -0.002), (0.7, 0.54), "#a9d8f2"),
        quad("Hill", (0, 2.66, -0.003), (0.7, 0.12), "#7cbf6a"),
        quad("Sun", (0, 2.9, -0.004), (0.26, 0.26), "#f7cf3a"),
        quad("EyeL", (-0.055, 2.95, -0.005), (0.035, 0.05), C["ink"]),
        quad("EyeR", (0.055, 2.95, -0.005), (0.035, 0.05), C["ink"]),
        quad("Mouth", (0, 2.84, -0.005), (0.12, 0.025), C["ink"]),
        quad("MouthL", (-0.07, 2.86, -0.005), (0.025, 0.04), C["ink"]),
        quad("MouthR", (0.07, 2.86, -0.005), (0.025, 0.04), C["ink"]),
        # The title plate hangs above the frame: below it the item box would hide it.
        box("TitlePlate", (0, 3.3, 0.01), (0.46, 0.13, 0.02), C["brass"]),
        text3d("Title", (0, 3.3, -0.003), A.PICTURE_TITLE, 0.08, C["ink"], bold=True),
    ]
    for i, (dx, dy) in enumerate([(0, 0.19), (0, -0.19), (0.19, 0), (-0.19, 0),
                                  (0.14, 0.14), (-0.14, 0.14), (0.14, -0.14), (-0.14, -0.14)]):
        kids.append(quad("Ray%d" % i, (dx, 2.9 + dy, -0.0035), (0.04, 0.04), C["orange"]))
    kids.append(tap_camera_move("ToPicture", (0, 2.8, -0.05), (0.82, 0.7, 0.1), "BedRoom4", "BR4Picture"))
    return group("Picture", (-13.5, 0, -7.93), (0, 180, 0), children=kids,
                 note="clue for PictureName: the title plate reads %s" % A.PICTURE_TITLE)


# ---------------------------------------------------------------------------------------------
# The white six-drawer cabinet in the south-west corner (BR5Dresser looks along -x at z -7.32).
# The group is turned to heading 270: local +x is screen right (+z), local -z faces the room.

DRESSER = BEDROOM + "/Dresser"
RING = [(1, 0), (1, 1), (0.78, 1), (0.78, 0), (1, 0)]            # a band: a short tube
GEM = [(0, 0), (1, 0.45), (0.7, 1), (0, 1)]                       # a cut stone, point down
DRAWER_ROWS = [1.1, 0.8, 0.5]     # on a tall plinth: lower rows would hide behind the item box
DRAWER_COLS = [-0.28, 0.28]


def dresser():
    white, inner = "#f4f3ee", "#6b5a4a"
    kids = [
        box("Top", (0, 1.285, 0), (1.14, 0.03, 0.52), white),
        box("SideL", (-0.555, 0.64, 0), (0.03, 1.28, 0.5), white),
        box("SideR", (0.555, 0.64, 0), (0.03, 1.28, 0.5), white),
        box("Back", (0, 0.64, 0.235), (1.1, 1.28, 0.03), "#e2e0d8"),
        box("Plinth", (0, 0.175, -0.01), (1.1, 0.35, 0.48), "#d9d6cc"),
        box("Divider", (0, 0.8, -0.05), (0.02, 0.9, 0.4), "#e2e0d8"),
    ]
    drawers = []
    for r, y in enumerate(DRAWER_ROWS):
        for c, x in enumerate(DRAWER_COLS):
            drawers.append(obj("Drawer%d%d" % (r, c), (x, y, 0), components=[
                door_manager((x, y, 0), (0, 0, 0), (x, y, -0.3), (0, 0, 0)),
                collider((0.52, 0.28, 0.05), (0, 0, -0.24)),
                {"type": "TapDoorOpen", "EnableCameraPositionName": "BR5Dresser", "isNeedGimmickClear": False}],
                children=[
                    box("Front", (0, 0, -0.235), (0.52, 0.28, 0.03), white, static=False),
                    box("Knob", (0, 0, -0.262), (0.1, 0.03, 0.025), "#9a9a9a", static=False),
                    box("Bottom", (0, -0.12, 0), (0.48, 0.02, 0.44), inner, static=False),
                    box("InBack", (0, -0.06, 0.21), (0.48, 0.1, 0.02), inner, static=False),
                    box("InL", (-0.235, -0.06, 0), (0.02, 0.1, 0.44), inner, static=False),
                    box("InR", (0.235, -0.06, 0), (0.02, 0.1, 0.44), inner, static=False),
                ]))
    # A gold band standing in the cushion's slit, its stone at the top.
    ring = item_get("Ring", (0, 0.1, 0), (0.12, 0.08, 0.12), "Ring", "BR5DRingCase", active=False,
                    look=[lathe("Band", (0, 0.0, 0), 0.075, 0.016, RING, C["brass"], axis="z", static=False),
                          lathe("Gem", (0, 0.045, 0), 0.03, 0.026, GEM, "#bfe8ff", static=False)])
    case = group("RingCase", (0, 1.3, 0.1), children=[
        box("Base", (0, 0.04, 0), (0.2, 0.08, 0.2), "#8b1e3f", shape="Rounded", bevel=0.012),
        box("Cushion", (0, 0.082, 0), (0.17, 0.012, 0.17), "#5e1029", shape="Rounded", bevel=0.005),
        box("Slit", (0, 0.0885, 0), (0.1, 0.002, 0.008), "#2e0614"),
        box("ClosedLid", (0, 0.1, 0), (0.21, 0.04, 0.21), "#a12a4d", static=False, shape="Rounded", bevel=0.012),
        box("OpenLid", (0, 0.19, 0.115), (0.21, 0.2, 0.03), "#a12a4d", active=False, static=False, shape="Rounded",
            bevel=0.01),
        ring,
        tap_camera_move("ToRingCase", (0, 0.08, 0), (0.26, 0.2, 0.26), "BR5Dresser", "BR5DRingCase"),
    ])
    pattern = ", ".join("%s %s" % ("top middle bottom".split()[i // 2] + (" left" if i % 2 == 0 else " right"),
                                   "open" if o else "shut") for i, o in enumerate(A.TV_DRAWERS))
    judge = obj("TVMonitorJudge", components=[
        {"type": "DoorsOpenJugde", "se": "/Audio/SE/Success",
         "DoorManagers": [DRESSER + "/Drawer%d%d" % (r, c) for r in range(3) for c in range(2)],
         "AnserIndexes": list(A.TV_DRAWERS), "OpenPositionName": "BR5DRingCase",
         "activeObjectCondition": True,
         "ActiveObjects": [DRESSER + "/RingCase/OpenLid", DRESSER + "/RingCase/Ring"],
         "deleteObjectCondition": True, "DeleteObjects": [DRESSER + "/RingCase/ClosedLid"]},
        gimmick_manager("TVMonitor", "DoorOpenJugde")],
        note="TVMonitor — answer: %s (the cabinet on the living-room TV)" % pattern)
    tap = tap_camera_move("ToDresser", (0, 0.65, -0.1), (1.14, 1.3, 0.3), "BedRoom5", "BR5Dresser")
    return group("Dresser", (-17.69, 0, -7.32), (0, 270, 0), children=kids + drawers + [case, judge, tap])


# ---------------------------------------------------------------------------------------------
# The small wooden cabinet at the foot of the bed (BR6SideTable looks along -x at z -2.5):
# heading 270 again, local -z faces the room. Upper drawer locked (UseKey), lower drawer open.

SIDE = BEDROOM + "/SideTable"


def side_table():
    wood = C["wood"]
    w, d, h = 0.7, 0.36, 0.95
    body = [
        box("Top", (0, h - 0.015, 0), (w + 0.02, 0.03, d + 0.02), C["wood_dark"], texture=WOOD_DARK),
        box("SideL", (-w / 2 + 0.015, h / 2, 0), (0.03, h, d), wood, texture=WOOD),
        box("SideR", (w / 2 - 0.015, h / 2, 0), (0.03, h, d), wood, texture=WOOD),
        box("Back", (0, h / 2, d / 2 - 0.015), (w, h, 0.03), wood),
        box("Rail", (0, 0.5, 0), (w - 0.04, 0.03, d), wood),
        box("Base", (0, 0.04, 0), (w - 0.04, 0.08, d), C["wood_dark"]),
    ]

    def drawer_parts(fh, depth=None):
        """A drawer behind a front `fh` high; its tray is `depth` deep below the front's top edge
        (the whole front when None)."""
        inner = C["wood_dark"]
        floor = -fh / 2 + 0.03 if depth is None else fh / 2 - depth
        side_h = 0.1 if depth is None else depth
        return [
            box("Front", (0, 0, -d / 2 + 0.015), (w - 0.06, fh, 0.03), shade(wood, 0.92), texture=WOOD, static=False),
            box("Bottom", (0, floor, 0), (w - 0.1, 0.02, d - 0.06), inner, static=False),
            box("InL", (-w / 2 + 0.06, floor + side_h / 2, 0), (0.02, side_h, d - 0.06), inner, static=False),
            box("InR", (w / 2 - 0.06, floor + side_h / 2, 0), (0.02, side_h, d - 0.06), inner, static=False),
        ]

    kin = item_get("Koma_Kin", (0, -0.09, 0.07), (0.07, 0.04, 0.08), "Koma_Kin", "BR6STopInside", active=False,
                   look=[quad("Piece", (0, 0.005, 0), (0.07, 0.08), sprite="items/Koma_Kin.svg", rot=(90, 0, 0),
                              static=False)])
    top = obj("TopDrawer", (0, 0.71, 0), components=[door_manager((0, 0.71, 0), (0, 0, 0), (0, 0.71, -0.28),
                                                                    (0, 0, 0))],
              children=drawer_parts(0.3) + [
                  # A wine-red felt lining: the pale gold piece shows on it.
                  box("Felt", (0, -0.1085, 0), (w - 0.14, 0.003, d - 0.07), "#7a2a35", static=False),
                  quad("KeyPlate", (0, 0.03, -d / 2 - 0.002), (0.06, 0.09), C["brass"], static=False),
                  quad("KeyHole", (0, 0.035, -d / 2 - 0.004), (0.014, 0.035), C["ink"], static=False),
                  quad("KeyHoleRound", (0, 0.052, -d / 2 - 0.004), (0.024, 0.02), C["ink"], static=False),
                  kin],
              note="locked; opened by UseKey")
    # The lower drawer is a shallow tray pulled well out: the key half lies in the part that
    # stands out of the cabinet, near the top of the front, where BR6SideTable and BedRoom6 look
    # over the front into it.
    tray = 0.05
    key_a = item_get("BrokenKeyA", (0, 0.18 - tray + 0.016, 0.05), (0.14, 0.04, 0.1), "BrokenKeyA",
                     "BR6SBottomInside",
                     look=[quad("Half", (0, 0.0, 0), (0.13, 0.087), sprite="items/BrokenKeyA.svg",
                                rot=(90, 0, 0), static=False)])
    bottom = group("BottomDrawer", (0, 0.28, -0.3), children=drawer_parts(0.36, tray) + [
        # A navy felt lining: the brass key half shows against it even from across the room.
        box("Felt", (0, 0.18 - tray + 0.0115, 0), (w - 0.14, 0.003, d - 0.07), "#2a3a66", static=False),
        box("Knob", (0, 0, -d / 2 - 0.01), (0.1, 0.03, 0.025), C["brass"], static=False), key_a])
    use_key = item_use("UseKey", (0, 0.74, -d / 2 - 0.01), (0.14, 0.14, 0.04), "UseKey", "Key", "BR6STopLock",
                       "BR6STopInside", active=[SIDE + "/TopDrawer/Koma_Kin"], doors=[SIDE + "/TopDrawer"],
                       note="UseKey: the glued key opens the upper drawer; Koma_Kin inside")
    taps = [
        tap_camera_move("ToSideTable", (0, h - 0.1, 0), (w + 0.02, 0.3, d + 0.02), "BedRoom6", "BR6SideTable"),
        tap_camera_move("ToTopLock", (0, 0.71, -d / 2 - 0.03), (w - 0.06, 0.3, 0.04), "BR6SideTable", "BR6STopLock",
                        door=SIDE + "/TopDrawer", door_open=False),
        tap_camera_move("ToTopInside", (0, 0.71, -d / 2 - 0.31), (w - 0.06, 0.3, 0.04), "BR6SideTable",
                        "BR6STopInside", door=SIDE + "/TopDrawer", door_open=True),
        tap_camera_move("ToBottomInside", (0, 0.4, -0.3), (w - 0.1, 0.12, 0.28), "BR6SideTable",
                        "BR6SBottomInside"),
    ]
    return group("SideTable", (-17.76, 0, -2.5), (0, 270, 0), children=body + [top, bottom, use_key] + taps)


# ---------------------------------------------------------------------------------------------
# The bed against the north wall in the north-west corner (BR7Bed looks north-west); the pillow
# at x -17.55, z 2.9 (BR7BUnderPillow), hint card 1 sticking out from under it (BR7BUHintCard).

BED = BEDROOM + "/Bed"


# The plump middle of a pillow: an outline turned into a soft dome (radius fraction, height fraction).
PILLOW = [(0, 0), (0.86, 0), (0.97, 0.18), (1, 0.42), (0.94, 0.7), (0.74, 0.9), (0.42, 1), (0, 1)]


def _pillow():
    """A pillow 0.58 by 0.42 lying flat about its centre: a slab with fully rounded edges and a
    plumper middle rising out of it."""
    return [
        box("Pillow", (0, -0.025, 0), (0.58, 0.1, 0.42), "#f2c6d8", static=False, shape="Rounded", bevel=0.048),
        box("Puff", (0, -0.003, 0), (0.54, 0.08, 0.39), "#f2c6d8", static=False, shape="Lathe", profile=PILLOW),
    ]


def bed():
    kids = [
        box("Frame", (-17.39, 0.2, 2.17), (1.1, 0.4, 2.54), C["wood"], texture=WOOD),
        # A pale blue fitted sheet: the white card under the pillow shows against it.
        box("Mattress", (-17.39, 0.5, 2.17), (1.04, 0.2, 2.46), "#b8d4f4", shape="Rounded", bevel=0.03),
        box("Blanket", (-17.39, 0.62, 1.5), (1.08, 0.05, 1.36), "#5f7fb8"),
        box("BlanketFold", (-17.39, 0.655, 2.14), (1.08, 0.03, 0.16), "#7f9bd0"),
        box("Headboard", (-17.39, 0.65, 3.41), (1.1, 1.3, 0.06), C["wood_dark"], texture=WOOD_DARK),
        hint_card("HintCard1", (-17.34, 0.606, 2.6), (90, 0, 0), 1, A.THREE_CARDS[1], size=(0.17, 0.2)),
    ]
    # Card 1 lies under the pillow: the pillow covers it until the player looks under it
    # (UnderThePillow cleared), then it stays pushed aside against the headboard.
    flat = group("PillowFlat", (-17.37, 0.685, 2.64), children=_pillow())
    aside = group("PillowAside", (-17.45, 0.84, 3.24), (-75, 0, 0), active=False, children=_pillow())
    view = obj("PillowView", components=[{
        "type": "GimmickStateView", "gimmick": BED + "/UnderThePillow",
        "unclearedObjects": [BED + "/PillowFlat"], "clearedObjects": [BED + "/PillowAside"]}])
    kids += [flat, aside, view]
    under = obj("UnderThePillow", (-17.37, 0.685, 2.64), components=[
        collider((0.6, 0.18, 0.44)),
        {"type": "TapGimmickClear", "EnableCameraPositionName": "BR7BUnderPillow",
         "MovePositionName": "BR7BUHintCard", "doorConditions": False, "gimmickConditions": False,
         "myDoorOpen": False, "myGimmickIsClear": False, "clearGimmick": BED + "/UnderThePillow"},
        gimmick_manager("UnderThePillow", "TapGimmickClear")],
        note="UnderThePillow: looking under the pillow clears it; hint card 1 lies there")
    taps = [
        tap_camera_move("ToBed", (-17.45, 0.5, 2.0), (1.1, 0.5, 2.4), "BedRoom7", "BR7Bed"),
        tap_camera_move("ToPillow", (-17.37, 0.685, 2.64), (0.6, 0.18, 0.44), "BR7Bed", "BR7BUnderPillow"),
    ]
    return group("Bed", children=kids + [under] + taps)


# ---------------------------------------------------------------------------------------------
# Dressing for the south-west corner (BedRoom5): a landscape above the white cabinet and a floor
# lamp beside it, out of the cabinet's close-ups. No collider, no title, nothing a clue counts.

LAMP_SHADE = [(1, 0), (0.62, 1), (0.58, 1), (0.96, 0), (1, 0)]   # an open cone, wide at the bottom


def dressing():
    wx = -17.94 + 0.012
    landscape = group("Landscape", (wx, 1.98, -7.32), (0, 270, 0), children=[
        box("Frame", (0, 0, 0), (0.66, 0.44, 0.02), C["wood_dark"]),
        quad("Sky", (0, 0.05, -0.011), (0.58, 0.26), "#bfe0f4"),
        quad("Field", (0, -0.13, -0.011), (0.58, 0.1), "#8cbf6a"),
        quad("Hill", (-0.12, -0.06, -0.012), (0.3, 0.08), "#6f9f57"),
        quad("Sun", (0.18, 0.11, -0.012), (0.07, 0.07), "#f6d36b"),
    ])
    lx, lz = -17.65, -5.95
    lamp = group("FloorLamp", (lx, 0, lz), children=[
        cylinder("Base", (0, 0.015, 0), 0.3, 0.03, C["wood_dark"]),
        cylinder("Pole", (0, 0.75, 0), 0.028, 1.45, C["brass"]),
        box("Shade", (0, 1.55, 0), (0.42, 0.32, 0.42), "#fbeccb", shape="Lathe", profile=LAMP_SHADE, unlit=True),
        sphere("Bulb", (0, 1.5, 0), 0.09, "#fff6d8", unlit=True),
        quad("Halo", (wx - lx - 0.002, 1.6, 0), (1.1, 1.0), "#ffe6b0", sprite=GLOW, rot=(0, 270, 0)),
    ])
    return group("Dressing", static=True, children=[landscape, lamp, _sideboard(), _scroll(), _zabuton(),
                                                    _coat_hooks()])


# A low sideboard under the titled picture (BedRoom4), with a table lamp and a vase of flowers on
# it, a wall light either side of the picture and a round rug in front. All of it stays below the
# picture and outside BR4Picture's frame; nothing on it has a title or is counted.
SOUTH = -7.94
VASE = [(0, 0), (0.6, 0), (0.95, 0.3), (1, 0.5), (0.55, 0.85), (0.5, 1), (0, 1)]
LAMP_BASE = [(0, 0), (0.7, 0), (1, 0.35), (0.8, 0.8), (0.25, 0.9), (0.25, 1), (0, 1)]
TABLE_SHADE = [(1, 0), (0.7, 1), (0.66, 1), (0.96, 0), (1, 0)]
BALL = [(0, 0), (0.6, 0.08), (0.95, 0.3), (0.95, 0.7), (0.6, 0.92), (0, 1)]   # a small ball, few faces
SCONCE = [(0.35, 0), (1, 0.75), (1, 1), (0.94, 1), (0.3, 0.05), (0.35, 0)]


def _sideboard():
    x, z, w, d, h = -13.5, SOUTH + 0.22, 1.3, 0.42, 0.74
    front = z - d / 2
    kids = [
        box("Body", (x, 0.1 + (h - 0.12) / 2, z), (w, h - 0.12, d), C["wood"], texture=WOOD, tiling=(2, 1)),
        box("Top", (x, h - 0.01, z), (w + 0.04, 0.04, d + 0.03), C["wood_dark"], texture=WOOD_DARK,
            shape="Rounded", bevel=0.012),
        box("Plinth", (x, 0.06, z + 0.01), (w - 0.08, 0.08, d - 0.04), C["wood_dark"]),
    ]
    for i, s in enumerate((-1, 1)):
        kids.append(box("Door%d" % i, (x + s * w / 4, 0.41, front - 0.006), (w / 2 - 0.05, h - 0.26, 0.014),
                        shade(C["wood"], 0.9), texture=WOOD))
        kids.append(cylinder("Knob%d" % i, (x + s * 0.07, 0.47, front - 0.02), 0.035, 0.025, C["brass"], axis="z"))
    lx, ly = x + 0.42, h + 0.01
    kids += [
        lathe("LampBase", (lx, ly + 0.12, z), 0.16, 0.24, LAMP_BASE, "#6f9fb8"),
        box("LampShade", (lx, ly + 0.33, z), (0.3, 0.2, 0.3), "#fbeccb", shape="Lathe", profile=TABLE_SHADE,
            unlit=True),
        quad("LampHalo", (lx, ly + 0.38, SOUTH - 0.002 + 0.004), (0.9, 0.7), "#ffe6b0", sprite=GLOW, rot=(0, 180, 0)),
        lathe("Vase", (x - 0.4, ly + 0.11, z), 0.14, 0.22, VASE, "#e9e3f2"),
        lathe("Leaves", (x - 0.4, ly + 0.27, z), 0.2, 0.12, BALL, "#4f8a4a"),
        lathe("FlowerA", (x - 0.45, ly + 0.33, z - 0.02), 0.075, 0.075, BALL, "#e86f8e"),
        lathe("FlowerB", (x - 0.34, ly + 0.31, z - 0.03), 0.065, 0.065, BALL, "#f7cf3a"),
    ]
    for i, sx in enumerate((x - 0.78, x + 0.78)):
        kids += [
            box("SconcePlate%d" % i, (sx, 2.3, SOUTH + 0.008), (0.08, 0.14, 0.016), C["brass"], shape="Rounded",
                bevel=0.006),
            box("Sconce%d" % i, (sx, 2.33, SOUTH + 0.08), (0.16, 0.14, 0.16), "#fff3d6", shape="Lathe",
                profile=SCONCE, unlit=True),
            quad("SconceHalo%d" % i, (sx, 2.4, SOUTH + 0.004), (0.6, 0.7), "#ffe6b0", sprite=GLOW, rot=(0, 180, 0)),
        ]
    kids += [
        cylinder("Rug", (x, 0.004, -6.75), 1.4, 0.008, "#d9c6a0"),
        cylinder("RugBand", (x, 0.0085, -6.75), 1.2, 0.002, "#b8654f"),
        cylinder("RugMiddle", (x, 0.0095, -6.75), 1.08, 0.002, "#e6d7b6"),
    ]
    return group("Sideboard", static=True, children=kids)


# A hanging scroll of ink mountains on the north wall between the cabinet and the shogi board
# (BedRoom0), and a floor cushion before the board on the player's side.
NORTH_WALL = 3.44


def _scroll():
    x, top, bottom = -13.5, 2.2, 1.15
    h, z = top - bottom, NORTH_WALL - 0.008
    mid = (top + bottom) / 2
    f = z - 0.004       # the silk's face towards the room
    kids = [
        box("Silk", (x, mid, z), (0.42, h, 0.008), "#56704f"),
        quad("Paper", (x, mid + 0.04, f - 0.002), (0.32, h - 0.3), "#f3ecd8"),
        quad("PeakA", (x + 0.05, mid + 0.02, f - 0.003), (0.16, 0.16), "#8b8f8c", rot=(0, 0, 45)),
        quad("PeakB", (x - 0.06, mid - 0.04, f - 0.004), (0.13, 0.13), "#5f6563", rot=(0, 0, 45)),
        quad("Mist", (x, mid - 0.11, f - 0.005), (0.3, 0.05), "#f3ecd8"),
        quad("Moon", (x - 0.07, mid + 0.22, f - 0.003), (0.05, 0.05), "#c8553d"),
        cylinder("RodTop", (x, top, z - 0.01), 0.025, 0.46, C["wood_dark"], axis="x"),
        cylinder("RodBottom", (x, bottom, z - 0.012), 0.035, 0.5, C["wood_dark"], axis="x"),
        box("Cord", (x, top + 0.09, z), (0.006, 0.18, 0.004), "#3a2a1a"),
    ]
    return group("Scroll", static=True, children=kids)


def _zabuton():
    return group("Zabuton", static=True, children=[
        box("Cushion", (-12.6, 0.035, 2.5), (0.52, 0.07, 0.5), "#6b3f7a", shape="Rounded", bevel=0.03),
        box("Tuft", (-12.6, 0.071, 2.5), (0.04, 0.006, 0.04), "#e8c36a"),
    ])


# Hooks with a hat and a bag on the west wall right of the small cabinet, a wicker basket below
# them (BedRoom6), all clear of the cabinet's close-ups.
HAT_CROWN = [(0, 0), (1, 0), (0.95, 0.7), (0.75, 1), (0, 1)]
BASKET = [(0, 0), (0.85, 0), (1, 1), (0.93, 1), (0.8, 0.06), (0, 0.06)]


def _coat_hooks():
    wx, z = -17.94, -1.82
    kids = [
        box("Rail", (wx + 0.012, 1.72, z), (0.024, 0.08, 0.5), C["wood"], texture=WOOD),
    ]
    for i, dz in enumerate((-0.12, 0.12)):
        kids.append(cylinder("Hook%d" % i, (wx + 0.05, 1.72, z + dz), 0.025, 0.06, C["brass"], axis="x"))
    kids += [
        # A straw hat on the left hook, a canvas bag on the right one.
        cylinder("HatBrim", (wx + 0.08, 1.66, z - 0.12), 0.36, 0.012, "#e3c98a", rot=(0, 0, 80)),
        lathe("HatCrown", (wx + 0.12, 1.66, z - 0.12), 0.24, 0.1, HAT_CROWN, "#d8b86e", rot=(0, 0, -80)),
        cylinder("HatBand", (wx + 0.1, 1.66, z - 0.12), 0.232, 0.022, "#8c3a2a", axis="x"),
        box("BagStrap", (wx + 0.06, 1.6, z + 0.12), (0.01, 0.24, 0.12), "#6f8fb8"),
        box("Bag", (wx + 0.07, 1.36, z + 0.12), (0.06, 0.3, 0.24), "#8fb0d0", shape="Rounded", bevel=0.02),
        lathe("Basket", (wx + 0.3, 0.17, z), 0.46, 0.34, BASKET, "#c79a5b"),
        box("Blanket", (wx + 0.3, 0.33, z), (0.34, 0.06, 0.3), "#e9a98f", shape="Rounded", bevel=0.025),
    ]
    return group("CoatHooks", static=True, children=kids)


def build():
    return [shogi(), table_end(), kotatsu(), locker(), mirror(), picture(), dresser(), side_table(), bed(),
            dressing()]
