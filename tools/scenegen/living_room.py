"""The living room. Heading 0: the four-lock cabinet (Kotatsu, DuckAndPigeon, Clock, Mugcups)
with a shogi knight on top; 90: the bookshelf (books, hand figure, big box); 135: the wall TV
and the table with the chess board and five mugs; 180: the clock and the sofa (iron pipe under
it); 225: the desk with the computer (power button, graph, five-digit drawer) and the side table
(grid lock, dresser); 270: the red door and the candle; 315: the wine bottles, the drawer
furniture under them (Books) and the refrigerator (PCMonitor, cans inside).
"""

import math

import answers as A
from common import (BOTTLE, C, CAN, CARPET, CONTACT_SHADOW, FLAME, GLOW, LIVING, MUG, PAWN, POT, RED_DOOR, SE_SUCCESS, WOOD, WOOD_DARK, box,
                    collider, color_face, cylinder, dial, dial_judge, door_manager, gimmick_manager,
                    group, hinged_door, item_get, item_use, lathe, obj, quad, shade, sphere,
                    tap_camera_move, text3d, text_face)

FLAT = 90  # pitch that lays a quad/text flat, facing up


def colour_plate_faces(names, size=(0.08, 0.08)):
    out = []
    for n in names:
        if n == "empty":
            out.append(color_face(C["empty"], size, "なし", C["ink"]))
        else:
            out.append(color_face(C[n], size))
    return out


def drawer(name, pos, size, color, pull, front_children=None, inside=None, components=None,
           axis="z", note=None, handle=True, lining=None, lining_texture=None):
    """An open-topped drawer box centred at `pos` (closed). `pull` is the offset of the open pose.
    Its front is on the -z side (axis "z") or the +x side (axis "x"). DoorManager on it.
    Inside, a paler lining sheet lies on the bottom a little in from the walls, so that the dark
    bottom shows as a shadowed rim round it."""
    w, h, d = size
    t = 0.015
    lining = lining or shade(color, 0.92)
    ly = -h / 2 + t + 0.002
    if axis == "z":
        parts = [box("Front", (0, 0, -d / 2 + t / 2), (w, h, t), color, static=False),
                 box("Back", (0, 0, d / 2 - t / 2), (w, h, t), shade(color, 0.7), static=False),
                 box("SideL", (-w / 2 + t / 2, 0, 0), (t, h, d), shade(color, 0.75), static=False),
                 box("SideR", (w / 2 - t / 2, 0, 0), (t, h, d), shade(color, 0.75), static=False),
                 box("Bottom", (0, -h / 2 + t / 2, 0), (w, t, d), shade(color, 0.45), static=False),
                 box("Lining", (0, ly, 0), (w - 2 * t - 0.03, 0.004, d - 2 * t - 0.03), lining,
                     texture=lining_texture, static=False)]
        if handle:
            parts.append(box("Handle", (0, h * 0.3, -d / 2 - 0.01), (w * 0.3, 0.02, 0.02), C["brass"], static=False))
    else:
        parts = [box("Front", (d / 2 - t / 2, 0, 0), (t, h, w), color, static=False),
                 box("Back", (-d / 2 + t / 2, 0, 0), (t, h, w), shade(color, 0.7), static=False),
                 box("SideL", (0, 0, -w / 2 + t / 2), (d, h, t), shade(color, 0.75), static=False),
                 box("SideR", (0, 0, w / 2 - t / 2), (d, h, t), shade(color, 0.75), static=False),
                 box("Bottom", (0, -h / 2 + t / 2, 0), (d, t, w), shade(color, 0.45), static=False),
                 box("Lining", (0, ly, 0), (d - 2 * t - 0.03, 0.004, w - 2 * t - 0.03), lining,
                     texture=lining_texture, static=False)]
        if handle:
            parts.append(box("Handle", (d / 2 + 0.01, h * 0.3, 0), (0.02, 0.02, w * 0.3), C["brass"], static=False))
    after = (pos[0] + pull[0], pos[1] + pull[1], pos[2] + pull[2])
    comps = [door_manager(pos, (0, 0, 0), after, (0, 0, 0))] + list(components or [])
    return obj(name, pos, (0, 0, 0), (1, 1, 1), comps, parts + list(front_children or []) + list(inside or []),
               note=note)


# ---------------------------------------------------------------------------------------------
# Heading 0: the four-lock cabinet between the refrigerator and the green door.

CAB_Z0, CAB_Z1, CAB_H = 2.8, 3.4, 0.8
UPRIGHT_H = CAB_H - 0.045
SECTIONS = {"L": -4.85, "C": -4.0, "R": -3.14}


def compartment(name, x0, x1, col):
    """The inside of one of the cabinet's side compartments, between x0 and x1: a paler panelled
    back, a floor board with a lit front edge, and shade gathered in the corners (soft dark
    patches centred on each inner edge, so that only their half inside the compartment shows)."""
    z0, z1, y0, y1 = CAB_Z0, CAB_Z1 - 0.02, 0.055, UPRIGHT_H
    xc, w, zc = (x0 + x1) / 2, x1 - x0, (CAB_Z0 + CAB_Z1 - 0.02) / 2
    inner = shade(col, 1.08)
    parts = [box("Back", (xc, (y0 + y1) / 2, z1 - 0.003), (w, y1 - y0, 0.006), inner),
             box("FloorEdge", (xc, y0 - 0.004, z0 + 0.008), (w, 0.018, 0.016), shade(col, 1.15))]
    for k in (1, 2, 3):
        parts.append(box("Groove%d" % k, (x0 + w * k / 4, (y0 + y1) / 2, z1 - 0.0065), (0.006, y1 - y0, 0.001),
                         shade(col, 0.8)))
    dark = "#3a2818"
    for key, pos, size, rot in [
            ("Floor", (xc, y0 + 0.001, z1), (w, 0.14), (90, 0, 0)),           # along the back, on the floor
            ("Back", (xc, y0, z1 - 0.009), (w, 0.22), (0, 0, 0)),            # along the floor, on the back
            ("Top", (xc, y1, z1 - 0.009), (w, 0.24), (0, 0, 0)),             # under the cabinet's top
            ("SideL", (x0 + 0.001, y0, zc), (0.6, 0.3), (0, 270, 0)),          # along the floor, on the sides
            ("SideR", (x1 - 0.001, y0, zc), (0.6, 0.3), (0, 90, 0))]:
        parts.append(quad("%sShade%s" % (name, key), pos, size, dark, sprite=CONTACT_SHADOW, rot=rot))
    return [dict(p, name=name + p["name"]) if not p["name"].startswith(name) else p for p in parts]


def four_lock_cabinet():
    P = LIVING + "/FourLockCabinet"
    zc = (CAB_Z0 + CAB_Z1) / 2
    col = "#c9a27a"
    body = [box("Top", (-4.0, CAB_H - 0.02, zc), (2.64, 0.04, 0.62), C["wood_dark"], texture=WOOD_DARK,
                shape="Rounded", bevel=0.01),
            box("Base", (-4.0, 0.025, zc), (2.6, 0.05, 0.6), shade(col, 0.6)),
            # The uprights stop under the top, so that no two faces share its upper surface.
            box("Back", (-4.0, UPRIGHT_H / 2, CAB_Z1 - 0.01), (2.6, UPRIGHT_H, 0.02), shade(col, 0.7)),
            box("SideL", (-5.3, UPRIGHT_H / 2, zc), (0.03, UPRIGHT_H, 0.6), col),
            box("SideR", (-2.7, UPRIGHT_H / 2, zc), (0.03, UPRIGHT_H, 0.6), col),
            box("Div1", (-4.43, UPRIGHT_H / 2, zc), (0.03, UPRIGHT_H, 0.6), col),
            box("Div2", (-3.57, UPRIGHT_H / 2, zc), (0.03, UPRIGHT_H, 0.6), col),
            box("ShelfL", (-4.86, 0.05, zc), (0.84, 0.01, 0.58), shade(col, 0.5)),
            box("ShelfR", (-3.14, 0.05, zc), (0.84, 0.01, 0.58), shade(col, 0.5))]
    body += compartment("LeftInside", -5.285, -4.445, col) + compartment("RightInside", -3.555, -2.715, col)

    # Left door: Kotatsu, four colour dials round a square (top, right, bottom, left).
    kdials = []
    offs = {"top": (0, 0.11), "right": (0.11, 0), "bottom": (0, -0.11), "left": (-0.11, 0)}
    for i, where in enumerate(A.KOTATSU_ORDER):
        dx, dy = offs[where]
        faces = colour_plate_faces(A.COLOR_FACES, (0.08, 0.08))
        kdials.append(dial("Dial%d" % i, (0.42 + dx, 0.37 + dy, -0.05), "LR0LGimmick", faces, (0.08, 0.08, 0.02)))
    kdeco = [box("LockPlate", (0.42, 0.37, -0.035), (0.36, 0.36, 0.01), "#fbf3e6", static=False),
             box("Table", (0.42, 0.37, -0.042), (0.11, 0.11, 0.01), "#8a5a3a", static=False),
             text3d("TableLabel", (0.42, 0.37, -0.05), "こたつ", 0.022, C["white"], static=False),
             tap_camera_move("ToLock", (0.42, 0.37, -0.07), (0.4, 0.4, 0.04), "LR0Left", "LR0LGimmick",
                             door=P + "/LeftDoor", door_open=False),
]
    kjudge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(4)], A.KOTATSU_ANSWER, "LR0Left")
    left = hinged_door("LeftDoor", (-5.28, 0.05, CAB_Z0 - 0.01), 0.84, 0.72, col, heading=0, swing=90,
                       thickness=0.02, extra_children=kdials + kdeco, knob_y=0.2,
                       components=[kjudge, gimmick_manager("Kotatsu", "OpenJudge")],
                       note="answer: %s (the four floor chairs round the bedroom kotatsu: top, right, bottom, left)"
                       % ", ".join(A.KOTATSU[k] for k in A.KOTATSU_ORDER))

    # Right door: Mugcups, five colour dials in a row.
    mdials = []
    for i in range(5):
        faces = colour_plate_faces(A.COLOR_FACES, (0.085, 0.11))
        mdials.append(dial("Dial%d" % i, (-0.7 + 0.14 * i, 0.4, -0.05), "LR0RGimmick", faces, (0.085, 0.11, 0.02)))
    mdeco = [box("LockPlate", (-0.42, 0.4, -0.035), (0.78, 0.2, 0.01), "#fbf3e6", static=False),
             text3d("Cups", (-0.42, 0.55, -0.045), "マグカップ", 0.04, C["ink"], static=False),
             tap_camera_move("ToLock", (-0.42, 0.4, -0.07), (0.8, 0.4, 0.04), "LR0Right", "LR0RGimmick",
                             door=P + "/MugLock", door_open=False),
]
    mjudge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(5)], A.MUGS_ANSWER, "LR0Right")
    right = hinged_door("MugLock", (-2.72, 0.05, CAB_Z0 - 0.01), 0.84, 0.72, col, heading=0, swing=-90,
                        thickness=0.02, knob_side=-1, extra_children=mdials + mdeco, knob_y=0.2,
                        components=[mjudge, gimmick_manager("Mugcups", "OpenJudge")],
                        note="answer: %s (the five mugs on the table, left to right)" % ", ".join(A.MUGS))

    # Centre: two drawers. Upper: DuckAndPigeon (two digit dials); lower: Clock (hour, minutes).
    dz = zc
    ddials = []
    for i, (label, colour) in enumerate([("アヒル", C["yellow"]), ("ハト", C["grey"])]):
        faces = [text_face(d, size=(0.07, 0.09), height=0.06) for d in A.DIGITS]
        ddials.append(dial("Dial%d" % i, (-0.065 + 0.13 * i, -0.05, -0.33), "LR0CTopGimmick", faces,
                           (0.07, 0.09, 0.02)))
        ddials.append(quad("Sign%d" % i, (-0.065 + 0.13 * i, 0.05, -0.315), (0.11, 0.045), colour, static=False))
        ddials.append(text3d("SignText%d" % i, (-0.065 + 0.13 * i, 0.05, -0.318), label, 0.026,
                             C["ink"], static=False))
    hisha = item_get("Hisha", (0, -0.1, 0), (0.09, 0.04, 0.1), "Koma_Hisha", "LR0CTopInside",
                     look=[quad("Piece", (0, 0.021, 0), (0.08, 0.09), sprite="items/Koma_Hisha.svg", rot=(FLAT, 0, 0),
                                static=False),
                           box("Body", (0, 0, 0), (0.07, 0.02, 0.08), "#e0b974", static=False)])
    top_taps = [tap_camera_move("ToLock", (0, 0, -0.34), (0.8, 0.3, 0.04), "LR0Center", "LR0CTopGimmick",
                                door=P + "/DuckPigeonLock", door_open=False),
                tap_camera_move("ToInside", (0, 0, -0.1), (0.8, 0.3, 0.5), "LR0Center", "LR0CTopInside",
                                door=P + "/DuckPigeonLock", door_open=True)]
    djudge = dial_judge("OpenJudge", ["@self/Dial0", "@self/Dial1"], A.DUCK_PIGEON_ANSWER, "LR0Center")
    top = drawer("DuckPigeonLock", (-4.0, 0.59, dz), (0.8, 0.3, 0.6), col, (0, 0, -0.35),
                 front_children=ddials + top_taps, inside=[hisha], handle=False, lining_texture=WOOD,
                 components=[djudge, gimmick_manager("DuckAndPigeon", "OpenJudge")],
                 note="answer: %d ducks, %d pigeons (the toy ducks and pigeon figures in the bedroom locker)"
                 % (A.DUCKS, A.PIGEONS))

    cdials = [dial("Dial0", (-0.045, 0.0, -0.33), "LR0CBottomGimmick",
                   [text_face(h, size=(0.075, 0.075), height=0.045) for h in A.HOUR_FACES], (0.075, 0.075, 0.02)),
              dial("Dial1", (0.045, 0.0, -0.33), "LR0CBottomGimmick",
                   [text_face(m, size=(0.075, 0.075), height=0.045) for m in A.MINUTE_FACES], (0.075, 0.075, 0.02)),
              text3d("Colon", (0, 0.0, -0.325), ":", 0.05, C["ink"], static=False),
              text3d("ClockSign", (0, 0.09, -0.318), "時刻", 0.03, C["ink"], static=False)]
    # Near the front, and the drawer pulled out past the open upper drawer: from above, the match
    # is then not hidden under the upper drawer when both are open.
    match = item_get("MatchBou", (0, -0.11, -0.2), (0.14, 0.03, 0.06), "MatchBou", "LR0CBottomInside",
                     look=[box("Stick", (0, 0, 0), (0.12, 0.01, 0.01), "#e6c48a", static=False),
                           box("Head", (0.065, 0, 0), (0.02, 0.016, 0.016), C["red"], static=False)])
    bottom_taps = [tap_camera_move("ToLock", (0.21, 0, -0.34), (0.36, 0.3, 0.04), "LR0Center", "LR0CBottomGimmick",
                                   door=P + "/ClockLock", door_open=False),
                   tap_camera_move("ToLockLeft", (-0.21, 0, -0.34), (0.36, 0.3, 0.04), "LR0Center",
                                   "LR0CBottomGimmick", door=P + "/ClockLock", door_open=False),
                   # Open, the drawer sits low in the LR0Center view: its two halves take the tap.
                   tap_camera_move("ToInside", (0.2, 0.16, -0.1), (0.36, 0.08, 0.5), "LR0Center", "LR0CBottomInside",
                                   door=P + "/ClockLock", door_open=True),
                   tap_camera_move("ToInsideLeft", (-0.2, 0.16, -0.1), (0.36, 0.08, 0.5), "LR0Center",
                                   "LR0CBottomInside", door=P + "/ClockLock", door_open=True)]
    cjudge = dial_judge("OpenJudge", ["@self/Dial0", "@self/Dial1"], A.CLOCK_ANSWER, "LR0Center")
    bottom = drawer("ClockLock", (-4.0, 0.24, dz), (0.8, 0.32, 0.6), col, (0, 0, -0.55),
                    front_children=cdials + bottom_taps, inside=[match], handle=False, lining_texture=WOOD,
                    components=[cjudge, gimmick_manager("Clock", "OpenJudge")],
                    note="answer: %d:%02d (the clock on the wall behind the sofa)" % (A.CLOCK_HOUR, A.CLOCK_MINUTE))

    glue = item_get("Glue", (-4.8, 0.1, 3.28), (0.16, 0.06, 0.08), "Glue", "LR0LInside",
                    look=[cylinder("Tube", (0.005, 0, 0), 0.045, 0.11, C["yellow"], axis="x", static=False),
                          box("Crimp", (-0.058, 0, 0), (0.012, 0.01, 0.055), shade(C["yellow"], 0.85),
                              shape="Rounded", bevel=0.004, static=False),
                          lathe("Shoulder", (0.066, 0, 0), 0.045, 0.012, [(1, 0), (0.5, 1)], C["yellow"],
                                axis="x", rot=(0, 0, -90), static=False),
                          cylinder("Cap", (0.083, 0, 0), 0.024, 0.026, C["blue"], axis="x", static=False)])
    remote = item_get("Remote", (-3.1, 0.08, 3.26), (0.22, 0.04, 0.08), "TvRemoteController", "LR0RInside",
                      look=[box("Body", (0, 0, 0), (0.2, 0.025, 0.06), "#2a2a30", static=False),
                            box("Power", (0.07, 0.014, 0), (0.02, 0.005, 0.02), C["red"], static=False),
                            box("Keys", (-0.02, 0.014, 0), (0.08, 0.005, 0.04), "#8a8a96", static=False)])
    kei = item_get("Kei", (-4.0, CAB_H + 0.02, 3.05), (0.1, 0.05, 0.11), "Koma_Kei", "LR0Center",
                   look=[box("Body", (0, 0, 0), (0.08, 0.02, 0.09), "#e0b974", static=False),
                         quad("Piece", (0, 0.011, 0), (0.08, 0.09), sprite="items/Koma_Kei.svg", rot=(FLAT, 0, 0),
                              static=False)],
                   note="shogi knight (桂) for the bedroom board")

    # The open side compartments (fixed, not on the swinging doors).
    taps = [tap_camera_move("ToLeftInside", (SECTIONS["L"], 0.4, 3.0), (0.8, 0.7, 0.5), "LR0Left", "LR0LInside",
                            door=P + "/LeftDoor", door_open=True),
            tap_camera_move("ToRightInside", (SECTIONS["R"], 0.4, 3.0), (0.8, 0.7, 0.5), "LR0Right", "LR0RInside",
                            door=P + "/MugLock", door_open=True)]
    taps += [tap_camera_move("To" + k, (x, 0.4, CAB_Z0 - 0.05), (0.86, 0.8, 0.06), "LivingRoom0", "LR0" + w)
            for k, x, w in [("Left", SECTIONS["L"], "Left"), ("Center", SECTIONS["C"], "Center"),
                            ("Right", SECTIONS["R"], "Right")]]
    return group("FourLockCabinet", children=body + [left, right, top, bottom, glue, remote, kei] + taps)


# ---------------------------------------------------------------------------------------------
# Heading 90: the bookshelf on the +x wall, the hand figure and the big box below it.

# The hand figure's fingers, thumb side first: (offset along z from the palm's middle, length,
# tilt about x in degrees; positive leans towards +z).
PALM_TOP = 0.034   # where the fingers start, above the palm's centre
FINGERS = [(0.025, 0.062, 9), (0.0085, 0.071, 3), (-0.0085, 0.067, -3), (-0.025, 0.054, -10)]


def ring_place():
    """Where the ring sits on the ring finger, from the palm's centre: (y, z)."""
    dz, _, tilt = FINGERS[2]
    a, t = math.radians(tilt), 0.017   # from the palm's top edge, a little way up the finger
    return PALM_TOP + t * math.cos(a), dz + t * math.sin(a)


def bookshelf():
    P = LIVING + "/Bookshelf"
    x_face = -0.3
    col = C["wood_dark"]
    kids = [box("Side1", (-0.18, 2.33, -1.4), (0.24, 1.15, 0.03), col, texture=WOOD_DARK),
            box("Side2", (-0.18, 2.33, -3.3), (0.24, 1.15, 0.03), col, texture=WOOD_DARK),
            box("Board2", (-0.18, 1.75, -2.35), (0.24, 0.03, 1.93), col, texture=WOOD_DARK),
            box("Board3", (-0.18, 2.3, -2.35), (0.24, 0.03, 1.93), col, texture=WOOD_DARK),
            box("Board4", (-0.18, 2.9, -2.35), (0.24, 0.03, 1.93), col, texture=WOOD_DARK),
            box("BackBoard", (-0.065, 2.33, -2.35), (0.01, 1.15, 1.9), "#d9c6a8")]
    # The five places of the book clue (seen along +x: screen-right is -z). The books stand side
    # by side between two bookends; the missing one leaves a gap a book wide and a clean outline
    # in the dust where it stood.
    z0, pitch, thick, deep = -1.87, 0.042, 0.039, 0.12
    shelf_top = 2.315
    for i, b in enumerate(A.BOOKS):
        z = z0 + (2 - i) * pitch
        if b != "empty":
            hgt = (0.2, 0.21, 0.195, 0.205, 0.2)[i]
            kids.append(box("Book%d_%s" % (i, b), (-0.13, shelf_top + hgt / 2, z), (deep, hgt, thick), C[b],
                            shape="Rounded", bevel=0.003))
            kids.append(box("BookBand%d" % i, (-0.191, shelf_top + hgt - 0.035, z), (0.004, 0.015, thick + 0.001),
                            "#f3e7c0"))
            kids.append(box("BookFoot%d" % i, (-0.191, shelf_top + 0.025, z), (0.004, 0.008, thick + 0.001),
                            "#f3e7c0"))
        else:
            # Pale dust round a clean, darker footprint.
            kids.append(quad("Dust", (-0.125, shelf_top + 0.0008, z), (deep + 0.05, pitch + 0.03), "#a8998a",
                             rot=(FLAT, 0, 0)))
            kids.append(quad("Footprint", (-0.13, shelf_top + 0.0016, z), (deep, thick), "#3a2616",
                             rot=(FLAT, 0, 0)))
    for k, z in enumerate((z0 + 2.5 * pitch + 0.006, z0 - 2.5 * pitch - 0.006)):
        kids += [box("StopUpright%d" % k, (-0.13, shelf_top + 0.075, z), (0.1, 0.15, 0.006), "#4a4f55"),
                 box("StopFoot%d" % k, (-0.13, shelf_top + 0.002, z + (0.02 if k else -0.02)), (0.1, 0.004, 0.04),
                     "#4a4f55")]
    # Other books on the shelves, away from the clue.
    import random
    rnd = random.Random(7)
    zz = -2.15
    while zz > -3.2:
        w = rnd.choice([0.05, 0.06, 0.07])
        hgt = rnd.choice([0.22, 0.26, 0.3])
        kids.append(box("Filler%d" % int(-zz * 100), (-0.17, 2.315 + hgt / 2, zz - w / 2), (0.2, hgt, w - 0.005),
                        rnd.choice(["#6b4f3a", "#38525e", "#7d6a4a", "#4f3b52", "#55683e"])))
        zz -= w
    kids.append(tap_camera_move("ToBooks", (-0.25, 2.42, -1.87), (0.12, 0.3, 0.32), "LivingRoom2", "LR2Books"))

    # The hand figure on the middle shelf, palm towards the room (thumb on the screen's left, +z):
    # a turned wooden foot, a tapering wrist, a soft palm, four capsule fingers fanning out a
    # little and a two-part thumb.
    hand_z, hand_y = -2.78, 1.765
    skin, crease = "#f0c9a8", "#d9a888"
    px, py = -0.13, hand_y + 0.1          # palm centre; the ring's place is given from here
    hand = [lathe("Stand", (px, hand_y + 0.012, hand_z), 0.085, 0.024, [(1, 0), (1, 0.6), (0.7, 1)],
                  C["wood_dark"]),
            lathe("Wrist", (px, hand_y + 0.045, hand_z), 0.042, 0.05, [(1, 0), (0.85, 0.5), (0.95, 1)], skin),
            box("Palm", (px, py, hand_z), (0.022, 0.078, 0.07), skin, shape="Rounded", bevel=0.01),
            box("Crease", (px - 0.0115, py - 0.004, hand_z - 0.002), (0.001, 0.003, 0.04), crease, rot=(-15, 0, 0))]
    for i, (dz, ln, tilt) in enumerate(FINGERS):
        a = math.radians(tilt)
        base_y = py + PALM_TOP
        centre = (px, base_y + ln / 2 * math.cos(a), hand_z + dz + ln / 2 * math.sin(a))
        hand.append(box("Finger%d" % i, centre, (0.016, ln, 0.0155), skin, rot=(tilt, 0, 0), shape="Rounded",
                        bevel=0.0075))
        knuckle = (px - 0.0081, base_y + ln * 0.55 * math.cos(a), hand_z + dz + ln * 0.55 * math.sin(a))
        hand.append(box("Knuckle%d" % i, knuckle, (0.001, 0.002, 0.011), crease, rot=(tilt, 0, 0)))
    # The thumb: two joints, the first from the palm's lower side, the second on from its end.
    at = (py - 0.03, hand_z + 0.026)
    for k, (ln, tilt) in enumerate([(0.038, 52), (0.032, 24)]):
        a = math.radians(tilt)
        d = (math.cos(a), math.sin(a))
        hand.append(box("Thumb%d" % k, (px - 0.001, at[0] + d[0] * ln / 2, at[1] + d[1] * ln / 2), (0.018, ln, 0.018),
                        skin, rot=(tilt, 0, 0), shape="Rounded", bevel=0.0085))
        at = (at[0] + d[0] * (ln - 0.008), at[1] + d[1] * (ln - 0.008))
    ring_y, ring_z = ring_place()
    ring = group("Ring", active=False, children=[
        # In the space of UseRing (centred on the palm): round the ring finger, its stone towards the room.
        cylinder("Band", (0, ring_y, ring_z), 0.021, 0.008, "#f0c030", rot=(FINGERS[2][2], 0, 0), static=False),
        sphere("Stone", (-0.012, ring_y + 0.002, ring_z), (0.009, 0.011, 0.011), "#dff6ff", unlit=True, static=False),
    ])
    use_ring = item_use("UseRing", (px, py, hand_z), (0.1, 0.16, 0.12), "UseRing", "Ring", "LR2Hand",
                        "LR2TreasureChest", before=["@self/Ring"], doors=[P + "/Chest/Lid"],
                        active=[P + "/Chest/Axe"],
                        children=[ring], note="the ring goes on the hand; the big box below opens")
    # The middle shelf's other things, well clear of the hand's close-up: a potted fern, a
    # photo frame, a lidded jar.
    shelf = 1.765
    kids += [lathe("ShelfPot", (-0.17, shelf + 0.06, -1.72), 0.12, 0.12, POT, "#b8663e"),
             sphere("ShelfFern", (-0.17, shelf + 0.17, -1.72), (0.2, 0.13, 0.2), "#4f8a4a"),
             sphere("ShelfFernTop", (-0.18, shelf + 0.24, -1.7), (0.12, 0.09, 0.12), "#3b6e3a"),
             box("PhotoFrame", (-0.16, shelf + 0.09, -2.2), (0.02, 0.18, 0.14), C["wood_dark"], rot=(0, 0, -8)),
             quad("Photo", (-0.173, shelf + 0.091, -2.2), (0.11, 0.14), "#cfe6f2", rot=(8, 90, 0)),
             quad("PhotoHill", (-0.1745, shelf + 0.05, -2.2), (0.11, 0.05), "#7fb069", rot=(8, 90, 0)),
             lathe("Jar", (-0.17, shelf + 0.07, -3.08), 0.11, 0.14, [(0, 0), (0.8, 0), (1, 0.2), (1, 0.85), (0.7, 1),
                                                                   (0, 1)], "#8fb3b8"),
             cylinder("JarLid", (-0.17, shelf + 0.15, -3.08), 0.085, 0.02, C["wood_dark"])]
    kids += [group("Hand", children=hand + [use_ring]),
             tap_camera_move("ToHand", (-0.15, hand_y + 0.1, hand_z), (0.12, 0.22, 0.2), "LivingRoom2", "LR2Hand")]

    # The big box on the floor below (opened by UseRing), the axe inside.
    cx, cz = -0.33, -2.78
    cw, ch, cd = 0.52, 0.5, 0.75
    y0 = 0.45   # the chest stands on a low plinth
    chest_col = "#8a4b2a"
    chest = [box("Plinth", (cx, y0 / 2, cz), (cw + 0.06, y0, cd + 0.06), "#4a3324"),
             box("Bottom", (cx, y0 + 0.03, cz), (cw, 0.06, cd), shade(chest_col, 0.6)),
             box("Front", (cx - cw / 2 + 0.02, y0 + ch / 2, cz), (0.04, ch, cd), chest_col),
             box("Rear", (cx + cw / 2 - 0.02, y0 + ch / 2, cz), (0.04, ch, cd), chest_col),
             box("SideA", (cx, y0 + ch / 2, cz - cd / 2 + 0.02), (cw, ch, 0.04), chest_col),
             box("SideB", (cx, y0 + ch / 2, cz + cd / 2 - 0.02), (cw, ch, 0.04), chest_col),
             box("BandF", (cx - cw / 2 - 0.001, y0 + ch * 0.7, cz), (0.01, 0.05, cd + 0.01), C["brass"]),
             box("Lock", (cx - cw / 2 - 0.008, y0 + ch * 0.8, cz), (0.02, 0.07, 0.06), C["brass"])]
    # Lid hinged along its back edge (+x): it stands up against the wall when open.
    lid_parts = [box("Board", (-cw / 2, 0.025, 0), (cw + 0.02, 0.05, cd + 0.02), shade(chest_col, 0.85),
                     static=False),
                 box("Band", (-cw / 2, 0.052, 0), (0.05, 0.005, cd + 0.02), C["brass"], static=False)]
    hinge = (cx + cw / 2, y0 + ch, cz)
    lid = obj("Lid", hinge, components=[door_manager(hinge, (0, 0, 0), (hinge[0] - 0.02, hinge[1], hinge[2]),
                                                     (0, 0, -100))], children=lid_parts)
    # Hidden until UseRing opens the lid: the lid has no collider, so a lying axe could be taken
    # through it.
    axe = item_get("Axe", (cx + 0.05, y0 + 0.09, cz), (0.3, 0.06, 0.55), "Axe", "LR2TreasureChest", active=False,
                   look=[box("Handle", (0, 0, 0.05), (0.04, 0.03, 0.45), "#b07a48", static=False),
                         box("Head", (0, 0, -0.2), (0.16, 0.035, 0.09), C["red"], static=False),
                         box("Edge", (-0.085, 0, -0.2), (0.02, 0.036, 0.09), "#e6eef2", static=False)])
    chest_taps = [tap_camera_move("ToChest", (cx, y0 + ch / 2, cz), (cw, ch + 0.05, cd), "LivingRoom2",
                                  "LR2TreasureChest")]
    kids.append(group("Chest", children=chest + [lid, axe] + chest_taps))
    _ = x_face
    return group("Bookshelf", children=kids)


# ---------------------------------------------------------------------------------------------
# Heading 135: the TV on the +x wall and the table between it and the sofa.

TV_Z = -6.78


def tv_cabinet():
    """A low walnut cabinet under the TV, on four short legs: a door at each end with a drawer
    pair between, facing the room (-x). Its top stays at 0.5, where the speaker stands."""
    x0, x1, w = -0.55, -0.05, 2.0      # back against the wall, front face at x0
    wood, face = "#7a4b2c", "#8c5a36"
    fx = x0 - 0.006                     # fronts stand just proud of the carcass
    kids = [box("CabinetBody", ((x0 + x1) / 2, 0.295, TV_Z), (x1 - x0, 0.37, w), wood, texture=WOOD_DARK,
                tiling=(1, 2)),
            box("CabinetTop", ((x0 + x1) / 2 - 0.01, 0.49, TV_Z), (x1 - x0 + 0.04, 0.02, w + 0.04), wood,
                texture=WOOD_DARK, tiling=(1, 2), shape="Rounded", bevel=0.006),
            box("CabinetPlinth", (x0 + 0.02, 0.118, TV_Z), (0.02, 0.016, w - 0.04), shade(wood, 0.7))]
    for k, (dx, dz) in enumerate([(0.05, 0.93), (0.05, -0.93), (0.45, 0.93), (0.45, -0.93)]):
        kids.append(lathe("CabinetLeg%d" % k, (x0 + dx, 0.055, TV_Z + dz), 0.045, 0.11,
                          [(0, 0), (0.6, 0), (1, 1), (0, 1)], "#3a2616"))
    # Fronts along z: door, two drawers stacked, door. Gaps between them read as the joins.
    doors = [("CabinetDoorL", TV_Z + 0.66, 0.64, 1), ("CabinetDoorR", TV_Z - 0.66, 0.64, -1)]
    for name, z, dw, side in doors:
        kids.append(box(name, (fx, 0.295, z), (0.012, 0.33, dw), face, texture=WOOD_DARK, shape="Rounded",
                        bevel=0.003))
        # An upright bar handle near the middle edge of each door.
        kids.append(box(name + "Handle", (fx - 0.014, 0.31, z - side * (dw / 2 - 0.06)), (0.014, 0.12, 0.014),
                        C["brass"], shape="Rounded", bevel=0.005))
    for k, y in enumerate((0.375, 0.215)):
        kids.append(box("CabinetDrawer%d" % k, (fx, y, TV_Z), (0.012, 0.15, 0.62), face, texture=WOOD_DARK,
                        shape="Rounded", bevel=0.003))
        kids.append(box("CabinetDrawer%dHandle" % k, (fx - 0.012, y, TV_Z), (0.012, 0.014, 0.16), C["brass"],
                        shape="Rounded", bevel=0.005))
    return kids


def tv():
    P = LIVING + "/TV"
    kids = [box("Frame", (-0.06, 2.2, TV_Z), (0.06, 1.0, 1.7), "#161618"),
            quad("Off", (-0.095, 2.2, TV_Z), (1.6, 0.9), C["screen_off"], rot=(0, 90, 0)),
            # A slim sound bar on the cabinet, its cloth grille facing the room.
            box("Speaker", (-0.36, 0.55, TV_Z), (0.14, 0.1, 0.9), "#26262a", shape="Rounded", bevel=0.02),
            box("SpeakerGrille", (-0.432, 0.55, TV_Z), (0.006, 0.07, 0.84), "#3d3f45", shape="Rounded",
                bevel=0.002)] + tv_cabinet()
    # The picture: the white cabinet with 3 x 2 drawers (TV_DRAWERS, row by row, left first).
    # Screen axes: local +x of a quad turned to heading 90 is world -z (screen right).
    pic = [quad("Screen", (0, 0, 0), (1.6, 0.9), "#b9d3e8"),
           # The lit screen's glow on the wall round the set (behind the screen, only while on).
           quad("Halo", (0, 0, 0.02), (2.5, 1.7), "#d6e8ff", sprite=GLOW)]
    pic.append(quad("Floor", (0, -0.34, -0.001), (1.6, 0.22), "#c8a67e"))
    pic.append(quad("Cabinet", (0, 0.0, -0.002), (0.62, 0.66), "#fbfbf8"))
    pic.append(quad("CabinetEdge", (0, 0.0, -0.0015), (0.66, 0.7), "#9aa3ab"))
    pic.append(quad("Box", (0, 0.39, -0.002), (0.16, 0.09), "#e7b7c8"))
    for i, is_open in enumerate(A.TV_DRAWERS):
        r, c = divmod(i, 2)
        x = (c - 0.5) * 0.29
        y = 0.21 - r * 0.21
        if is_open:
            pic.append(quad("Hole%d" % i, (x, y + 0.02, -0.003), (0.26, 0.15), "#26282b"))
            pic.append(quad("Pulled%d" % i, (x, y - 0.05, -0.004), (0.3, 0.09), "#ffffff"))
            pic.append(quad("PulledEdge%d" % i, (x, y - 0.05, -0.0035), (0.31, 0.1), "#7c848c"))
            pic.append(quad("Knob%d" % i, (x, y - 0.05, -0.005), (0.05, 0.02), "#9aa3ab"))
        else:
            pic.append(quad("Front%d" % i, (x, y, -0.003), (0.26, 0.18), "#eef0f0"))
            pic.append(quad("FrontEdge%d" % i, (x, y, -0.0025), (0.27, 0.19), "#b6bcc2"))
            pic.append(quad("Knob%d" % i, (x, y, -0.004), (0.05, 0.02), "#9aa3ab"))
    picture = group("Picture", (-0.1, 2.2, TV_Z), (0, 90, 0), children=pic, active=False)
    use = item_use("UseRemote", (-0.1, 2.2, TV_Z), (0.1, 0.95, 1.65), "UseTvRemoteController", "TvRemoteController",
                   "LR3Monitor", "LR3Monitor", before=[P + "/Picture"],
                   note="the remote turns the TV on: it shows the white six-drawer cabinet, drawers %s" %
                   ", ".join("open" if o else "shut" for o in A.TV_DRAWERS))
    tap = tap_camera_move("ToTV", (-0.12, 2.2, TV_Z), (0.1, 1.0, 1.7), "LivingRoom3", "LR3Monitor")
    return group("TV", children=kids + [picture, use, tap])


# The table, its chess board and mugs and the three close-ups of them stand this far from where
# they were first laid out (closer to the TV and to the room's middle), so that LivingRoom3 shows
# the whole table: camera_positions.json moves LR3Table, LR3TChess and LR3TMugcups by as much.
TABLE_SHIFT = (0.52, 1.22)


def table():
    tx, tz, top = -1.72, -6.62, 0.7
    half = 0.575   # half the width across the room (x): clear of the TV cabinet
    # A walnut top, darker and redder than the light floor boards it stands on.
    leg = half - 0.07
    kids = [box("Top", (tx, top - 0.02, tz), (2 * half, 0.04, 1.9), "#b8714a", texture=WOOD_DARK, tiling=(1, 2),
                shape="Rounded", bevel=0.012),
            box("Leg1", (tx - leg, (top - 0.04) / 2, tz - 0.88), (0.06, top - 0.04, 0.06), C["wood_dark"]),
            box("Leg2", (tx + leg, (top - 0.04) / 2, tz - 0.88), (0.06, top - 0.04, 0.06), C["wood_dark"]),
            box("Leg3", (tx - leg, (top - 0.04) / 2, tz + 0.88), (0.06, top - 0.04, 0.06), C["wood_dark"]),
            box("Leg4", (tx + leg, (top - 0.04) / 2, tz + 0.88), (0.06, top - 0.04, 0.06), C["wood_dark"])]
    # Chess board (clue for Chess): rows as seen from LR3TChess (heading 135).
    cell = 0.11
    # The board stands on the table (its underside on the tabletop, never in it) and the squares
    # on the board, each a few millimetres above what is below it.
    bh = 0.014
    board = [box("Base", (0, bh / 2, 0), (cell * 4 + 0.06, bh, cell * 4 + 0.06), "#4a2e1c", static=False,
                 shape="Rounded", bevel=0.005)]
    for r, row in enumerate(A.CHESS):
        for c, ch in enumerate(row):
            lx, lz = (c - 1.5) * cell, (1.5 - r) * cell
            light = (r + c) % 2 == 0
            board.append(box("Sq%d%d" % (r, c), (lx, bh + 0.0015, lz), (cell, 0.003, cell),
                             "#d8b98a" if light else "#9a6a44", static=False))
            if ch != ".":
                colour = C["white"] if ch == "W" else C["black"]
                board.append(lathe("Piece%d%d" % (r, c), (lx, bh + 0.028, lz), cell * 0.62, 0.05, PAWN, colour,
                                   static=False))
                board.append(sphere("PieceTop%d%d" % (r, c), (lx, bh + 0.062, lz), cell * 0.36, colour,
                                    static=False))
    kids.append(group("ChessBoard", (-1.9, top, -6.23), (0, 135, 0), children=board,
                      note="clue for Chess: %s" % " / ".join(A.CHESS)))
    # Five mugs in a row (seen from LR3TMugcups, heading 180: screen-right is -x).
    for i, m in enumerate(A.MUGS):
        x = -1.705 + (2 - i) * 0.13
        kids += [lathe("Mug%d_%s" % (i, m), (x, top + 0.05, -7.2), 0.085, 0.1, MUG, C[m]),
                 cylinder("Coffee%d" % i, (x, top + 0.092, -7.2), 0.07, 0.003, "#3b2414"),
                 box("MugHandle%d" % i, (x, top + 0.05, -7.2 + 0.055), (0.014, 0.062, 0.03), C[m],
                     shape="Rounded", bevel=0.006)]
    kids += [tap_camera_move("ToTable", (tx + 0.3, top + 0.1, tz + 0.55), (0.7, 0.25, 0.8), "LivingRoom3", "LR3Table"),
             tap_camera_move("ToChess", (-1.69, top + 0.05, -6.44), (0.8, 0.12, 0.8), "LR3Table", "LR3TChess"),
             tap_camera_move("ToMugs", (-1.705, top + 0.06, -7.2), (0.7, 0.14, 0.14), "LR3Table", "LR3TMugcups")]
    return group("Table", (TABLE_SHIFT[0], 0, TABLE_SHIFT[1]), children=kids)


# ---------------------------------------------------------------------------------------------
# Heading 180: the clock high on the -z wall, the sofa with the iron pipe under it.

def clock():
    import math
    cz = -8.93
    face = [box("Rim", (0, 0, 0.02), (0.66, 0.66, 0.04), "#5a3b26", static=True),
            quad("Face", (0, 0, -0.001), (0.6, 0.6), "#fffdf5")]
    for h in range(1, 13):
        a = math.radians(h * 30)
        face.append(text3d("N%d" % h, (0.235 * math.sin(a), 0.235 * math.cos(a), -0.004), str(h), 0.07, C["ink"],
                           bold=True))
    # Hands: thin boxes from the centre, turned clockwise on the face by their angle.
    hour_a = (A.CLOCK_HOUR % 12 + A.CLOCK_MINUTE / 60) * 30
    min_a = A.CLOCK_MINUTE * 6
    for name, ang, ln, wd, col in [("HourHand", hour_a, 0.15, 0.03, C["ink"]),
                                   ("MinuteHand", min_a, 0.23, 0.018, "#30303a")]:
        a = math.radians(ang)
        face.append(box(name, (ln / 2 * math.sin(a), ln / 2 * math.cos(a), -0.008 if name == "HourHand" else -0.01),
                        (wd, ln, 0.004), col, rot=(0, 0, -ang)))
    face.append(box("Pin", (0, 0, -0.012), (0.03, 0.03, 0.005), C["red"]))
    return group("Clock", (-3.75, 2.8, cz), (0, 180, 0),
                 children=face + [tap_camera_move("ToClock", (0, 0, -0.05), (0.7, 0.7, 0.1), "LivingRoom4",
                                                  "LR4Clock")],
                 note="clue for Clock: %d:%02d" % (A.CLOCK_HOUR, A.CLOCK_MINUTE))


SOFA = dict(x0=-4.7, x1=-2.5, z_back=-8.92, z_front=-8.02, leg=0.28)


def sofa():
    """Against the clock wall, facing the room, on high legs: from LivingRoom4 the shadowed gap
    under it shows, and the end of the iron pipe sticks out of it."""
    col = "#5b7fa6"
    x0, x1, z_back, z_front, leg = (SOFA[k] for k in ("x0", "x1", "z_back", "z_front", "leg"))
    xc, zc = (x0 + x1) / 2, (z_back + z_front) / 2
    w, d = x1 - x0, z_front - z_back
    # Upholstery is soft: rounded blocks, plump cushions, turned legs with a gap under the frame.
    soft = dict(shape="Rounded", bevel=0.06)
    kids = [box("Seat", (xc, leg + 0.15, zc), (w, 0.3, d), col, **soft),
            box("Back", (xc, (leg + 1.25) / 2, z_back + 0.1), (w, 1.25 - leg, 0.2), shade(col, 0.85), **soft),
            box("ArmL", (x0 + 0.08, leg + 0.33, zc + 0.02), (0.16, 0.4, d - 0.04), shade(col, 0.8), **soft),
            box("ArmR", (x1 - 0.08, leg + 0.33, zc + 0.02), (0.16, 0.4, d - 0.04), shade(col, 0.8), **soft),
            # The frame's dark underside: the gap under the sofa reads as shadow, not as floor.
            box("Underside", (xc, leg + 0.012, zc), (w - 0.12, 0.02, d - 0.12), "#1b2330"),
            box("FrontRail", (xc, leg + 0.035, z_front + 0.004), (w - 0.2, 0.05, 0.02), C["wood_dark"])]
    for i, dx in enumerate((-0.5, 0.5)):
        kids += [box("Cushion%d" % (i + 1), (xc + dx, leg + 0.34, zc + 0.06), (0.9, 0.11, d - 0.3),
                     shade(col, 1.1), shape="Rounded", bevel=0.045),
                 box("BackCushion%d" % (i + 1), (xc + dx, leg + 0.62, z_back + 0.28), (0.88, 0.46, 0.16),
                     shade(col, 1.04), rot=(-12, 0, 0), shape="Rounded", bevel=0.06)]
    kids.append(box("Pillow", (x0 + 0.4, leg + 0.55, z_back + 0.42), (0.36, 0.34, 0.12), "#e8c872",
                    rot=(-15, 20, 0), shape="Rounded", bevel=0.05))
    for i, (lx, lz) in enumerate([(x0 + 0.1, z_back + 0.1), (x1 - 0.1, z_back + 0.1),
                                  (x0 + 0.1, z_front - 0.1), (x1 - 0.1, z_front - 0.1)]):
        kids.append(lathe("Leg%d" % i, (lx, leg / 2, lz), 0.07, leg, [(0.55, 0), (0.7, 0.1), (1, 0.9), (1, 1)],
                          C["wood_dark"]))
    # Lying askew under the front edge, its collared end out in the room (turned 50 degrees:
    # its +x end points right and towards the room).
    pipe = item_get("IronPipe", PIPE_AT, (0.84, 0.08, 0.1), "IronPipe", "LR4UnderSofa", rot=(0, -PIPE_YAW, 0),
                    look=[cylinder("Pipe", (0, 0, 0), 0.05, 0.8, "#9aa1a8", axis="x", static=False),
                          cylinder("Collar", (0.37, 0, 0), 0.068, 0.06, "#6b7177", axis="x", static=False),
                          cylinder("Bore", (0.4, 0, 0), 0.03, 0.002, "#24272a", axis="x", static=False)])
    kids += [pipe, tap_camera_move("ToUnderSofa", (xc, leg + 0.2, z_front + 0.03), (w, leg + 0.4, 0.05),
                                   "LivingRoom4", "LR4UnderSofa")]
    return group("Sofa", children=kids)


PIPE_YAW = 50
PIPE_AT = (-3.62, 0.026, -8.24)


# ---------------------------------------------------------------------------------------------
# Heading 225: the desk with the computer, the side table with the grid lock and the dresser.

DESK_FRONT = -7.9
# The desk and the side table stand this much nearer the clock wall than they were laid out,
# so that LivingRoom5 shows both whole; camera_positions.json moves their close-ups by as much.
DESK_SHIFT_Z = -0.8


def desk():
    P = LIVING + "/Desk"
    top_y = 1.0
    col = "#e8e2d6"
    kids = [box("Top", (-8.45, top_y - 0.02, -6.9), (1.1, 0.04, 2.2), col, shape="Rounded", bevel=0.01),
            box("LegA", (-8.45, (top_y - 0.04) / 2, -7.95), (1.0, top_y - 0.04, 0.04), shade(col, 0.8)),
            box("Unit", (-8.2, 0.3, -6.3), (0.6, 0.5, 0.6), shade(col, 0.9)),
            box("UnitLine", (DESK_FRONT + 0.001, 0.3, -6.3), (0.002, 0.01, 0.5), "#9a948a"),
            # Two drawers' bar pulls, and a recessed plinth that takes the unit down to the floor.
            box("UnitPullA", (DESK_FRONT + 0.01, 0.44, -6.3), (0.016, 0.02, 0.2), "#9a9ea4", shape="Rounded",
                bevel=0.007),
            box("UnitPullB", (DESK_FRONT + 0.01, 0.19, -6.3), (0.016, 0.02, 0.2), "#9a9ea4", shape="Rounded",
                bevel=0.007),
            box("UnitPlinth", (-8.21, 0.025, -6.3), (0.56, 0.05, 0.56), "#8a857c"),
            box("UnitFrame", (-8.2, 0.77, -6.3 - 0.29), (0.6, 0.42, 0.02), shade(col, 0.9)),
            box("UnitFrame2", (-8.2, 0.77, -6.3 + 0.29), (0.6, 0.42, 0.02), shade(col, 0.9))]
    # Monitor facing +x (the room); its screen shows the graph once the PC is on.
    mx, my, mz = -8.55, 1.62, -7.28
    kids += [box("MonitorStand", (mx - 0.05, top_y + 0.15, mz), (0.12, 0.3, 0.08), "#2a2a2e"),
             box("MonitorFoot", (mx - 0.05, top_y + 0.01, mz), (0.25, 0.02, 0.3), "#2a2a2e"),
             box("Monitor", (mx, my, mz), (0.05, 0.6, 0.95), "#1d1d20"),
             quad("ScreenOff", (mx + 0.03, my, mz), (0.88, 0.53), C["screen_off"], rot=(0, 270, 0))]
    graph = [quad("Bg", (0, 0, 0), (0.88, 0.53), "#f4f8fc"),
             # The switched-on monitor's glow round its frame.
             quad("Halo", (0, 0, 0.03), (1.4, 0.95), "#e4f0ff", sprite=GLOW)]
    graph.append(text3d("Title", (0, 0.21, -0.002), "グラフ", 0.05, C["ink"], bold=True))
    base_y, unit = -0.2, 0.065
    graph.append(quad("Axis", (0, base_y - 0.005, -0.002), (0.7, 0.01), C["ink"]))
    for n in range(1, 6):
        graph.append(quad("Grid%d" % n, (0, base_y + n * unit, -0.0015), (0.7, 0.006), "#9aa6b4"))
        graph.append(text3d("Tick%d" % n, (-0.39, base_y + n * unit, -0.002), str(n), 0.05, C["ink"], bold=True))
    for i, (colour, ln) in enumerate(zip(A.BAR_COLORS, A.BAR_LENGTHS)):
        x = -0.24 + i * 0.16
        graph.append(quad("Bar%d_%s_%d" % (i, colour, ln), (x, base_y + ln * unit / 2, -0.003), (0.1, ln * unit),
                          C[colour]))
    kids.append(group("Graph", (mx + 0.031, my, mz), (0, 270, 0), children=graph, active=False,
                      note="clue for PCMonitor: bars %s" % ", ".join(
                          "%s %d" % (c, n) for c, n in zip(A.BAR_COLORS, A.BAR_LENGTHS))))
    # The computer right of the monitor (towards +z), with its blue power button.
    px, py, pz = -8.45, top_y + 0.275, -6.62
    # The power LED beside the button (its place on the case, in the button's space) is lit only
    # while the computer is on.
    led = (0.07, 0, 0.006)
    faces = [group("Off", children=[quad("Button", (0, 0, 0), (0.06, 0.06), "#1d3f8a"),
                                    text3d("Mark", (0, 0, -0.002), "電源", 0.02, "#9fb4e0"),
                                    sphere("Led", led, (0.016, 0.016, 0.008), "#1c2a20", static=False)]),
             group("On", children=[quad("Glow", (0, 0, 0.001), (0.085, 0.085), "#9fd0ff"),
                                   quad("Button", (0, 0, 0), (0.06, 0.06), "#3f8cff"),
                                   text3d("Mark", (0, 0, -0.002), "電源", 0.02, C["white"]),
                                   sphere("Led", led, (0.016, 0.016, 0.008), "#5dff95", unlit=True, static=False),
                                   quad("LedGlow", (led[0], led[1], led[2] - 0.005), (0.05, 0.05),
                                        "#ffffff", sprite=GLOW, static=False)])]
    power_dial = dial("Dial0", (px + 0.26, py + 0.2, pz), "LR5DPC", faces, (0.07, 0.07, 0.02), rot=(0, 270, 0))
    pjudge = dial_judge("ChangeObjectJugde", ["@self/Dial0"], A.POWER_ANSWER, "LR5DMonitor",
                        active=[P + "/Graph"], delete=[P + "/ScreenOff"])
    # The tower: a rounded case, a darker front bezel with a drive bay, two ports, a reset
    # button and vent slots low down, a lighter trim strip up the side.
    fx = px + 0.25
    pc = group("PC", children=[
        box("Case", (px, py, pz), (0.5, 0.55, 0.2), "#35373c", shape="Rounded", bevel=0.012),
        box("Bezel", (fx + 0.002, py, pz), (0.004, 0.52, 0.176), "#26282c", shape="Rounded", bevel=0.002),
        box("Bay", (fx + 0.0055, py + 0.08, pz), (0.003, 0.055, 0.15), "#3e4147"),
        box("Slot", (fx + 0.0075, py + 0.075, pz), (0.001, 0.008, 0.11), "#0e0f11"),
        box("Eject", (fx + 0.0075, py + 0.065, pz + 0.06), (0.002, 0.01, 0.018), "#5a5e66"),
        box("PortA", (fx + 0.0045, py + 0.01, pz - 0.025), (0.002, 0.012, 0.03), "#0e0f11"),
        box("PortB", (fx + 0.0045, py + 0.01, pz + 0.025), (0.002, 0.012, 0.03), "#0e0f11"),
        cylinder("Reset", (fx + 0.005, py + 0.13, pz - 0.06), 0.014, 0.004, "#5a5e66", axis="x"),
        box("SideTrim", (px, py, pz + 0.1005), (0.46, 0.51, 0.002), "#3d4046"),
    ] + [box("Vent%d" % k, (fx + 0.0045, py - 0.1 - 0.028 * k, pz), (0.002, 0.01, 0.14), "#121315")
         for k in range(5)] + [
        obj("PowerButton", components=[pjudge, gimmick_manager("ComputerPowerSupply", "ChangeObjectJugde")],
            children=[power_dial], note="answer: press the blue button (face on)"),
    ])
    kids.append(pc)
    # The five-digit drawer at the lower right (LockerAndRestroomTips), Pai_1 inside.
    dz = -6.305
    digit_dials = [dial("Dial%d" % i, (0.305, 0.0, -0.17 + 0.085 * i), "LR5DDrawerGimmick",
                        [text_face(d, size=(0.075, 0.1), height=0.065) for d in A.DIGITS], (0.075, 0.1, 0.02),
                        rot=(0, 270, 0)) for i in range(5)]
    plate = [box("LockPlate", (0.3, 0.0, 0), (0.01, 0.15, 0.46), "#26303b", static=False),
             tap_camera_move("ToLock", (0.32, 0.0, 0), (0.04, 0.3, 0.6), "LR5Desk", "LR5DDrawerGimmick",
                             door=P + "/DrawerLock", door_open=False),
             tap_camera_move("ToInside", (0.1, 0.0, 0), (0.5, 0.3, 0.6), "LR5Desk", "LR5DDrawerInside",
                             door=P + "/DrawerLock", door_open=True)]
    pai = item_get("Pai1", (0, -0.1, 0), (0.12, 0.05, 0.14), "Pai_1", "LR5DDrawerInside",
                   look=[box("Block", (0, 0, 0), (0.09, 0.03, 0.12), "#f4efdc", static=False),
                         quad("Face", (0, 0.016, 0), (0.115, 0.085), sprite="items/Pai_1.svg", rot=(FLAT, 270, 0),
                              static=False)])
    djudge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(5)], A.FIVE_DIGITS_ANSWER, "LR5Desk")
    kids.append(drawer("DrawerLock", (-8.2, 0.77, dz), (0.56, 0.32, 0.6), shade(col, 0.95), (0.6, 0, 0),
                       front_children=digit_dials + plate, inside=[pai], axis="x", handle=False,
                       components=[djudge, gimmick_manager("LockerAndRestroomTips", "OpenJudge")],
                       note="answer: %s (bedroom locker diagram + toilet cover diagram)" %
                       "".join(map(str, A.FIVE_DIGITS_ANSWER))))
    kids += [tap_camera_move("ToDesk", (-8.3, 0.9, -6.9), (1.2, 1.8, 2.2), "LivingRoom5", "LR5Desk"),
             tap_camera_move("ToMonitor", (mx + 0.05, my, mz), (0.06, 0.62, 0.97), "LR5Desk", "LR5DMonitor"),
             tap_camera_move("ToPC", (px + 0.05, py, pz), (0.45, 0.57, 0.22), "LR5Desk", "LR5DPC")]
    return group("Desk", (0, 0, DESK_SHIFT_Z), children=kids)


def side_table():
    P = LIVING + "/SideTable"
    col = "#caa57e"
    z, top = -4.73, 1.0
    kids = [box("Top", (-8.45, top - 0.02, z), (1.1, 0.04, 1.15), col, texture=WOOD),
            box("Upper", (-8.45, 0.78, z), (1.0, 0.36, 1.1), shade(col, 0.85)),
            box("SideA", (-8.45, 0.3, z - 0.56), (1.0, 0.6, 0.02), shade(col, 0.8)),
            box("SideB", (-8.45, 0.3, z + 0.56), (1.0, 0.6, 0.02), shade(col, 0.8)),
            box("Back", (-8.97, 0.3, z), (0.02, 0.6, 1.1), shade(col, 0.7)),
            box("UpperFront", (DESK_FRONT - 0.005, 0.78, z), (0.01, 0.33, 1.05), col),
            box("UpperHandle", (DESK_FRONT + 0.01, 0.82, z), (0.02, 0.022, 0.3), C["brass"], shape="Rounded",
                bevel=0.008),
            # A rail across the front over the lower drawer: shut, it hides what lies inside; pulled
            # out, the drawer passes under it and its contents show from the close-up.
            box("Rail", (-7.95, 0.56, z), (0.02, 0.08, 1.08), shade(col, 0.85))]
    # The grid lock on top: 4 x 4 cells, rows top to bottom of the LR5STOthello view (screen-up
    # is -x, screen-right is +z).
    cell, gx = 0.11, -8.11
    dials = []
    board = [box("Board", (gx, top + 0.005, z), (cell * 4 + 0.05, 0.01, cell * 4 + 0.05), "#1f6b3a")]
    for r in range(4):
        for c in range(4):
            x = gx - (1.5 - r) * cell
            zz = z + (c - 1.5) * cell
            board.append(box("Line%d%d" % (r, c), (x, top + 0.011, zz), (cell - 0.008, 0.002, cell - 0.008), "#2e8a4e"))
            faces = [group("Empty", children=[quad("Dot", (0, 0, 0), (0.02, 0.02), "#2e8a4e")]),
                     group("White", children=[quad("Disc", (0, 0, 0), (0.075, 0.075), C["white"])]),
                     group("Black", children=[quad("Disc", (0, 0, 0), (0.075, 0.075), C["black"])])]
            dials.append(dial("Dial%d" % (r * 4 + c), (x, top + 0.016, zz), "LR5STOthello", faces,
                              (cell - 0.01, cell - 0.01, 0.02), rot=(FLAT, 270, 0)))
    match_box = item_get("MatchBako", (-0.2, -0.12, 0), (0.14, 0.05, 0.1), "MatchBako", "LR5STDresser",
                         look=[box("Box", (0, 0, 0), (0.12, 0.035, 0.08), C["red"], static=False, shape="Rounded",
                                   bevel=0.004),
                               quad("Label", (0, 0.0181, 0), (0.1, 0.066), sprite="items/MatchBako.svg",
                                    rot=(FLAT, 0, 0), static=False),
                               box("Striker", (0, 0, 0.0405), (0.11, 0.026, 0.002), "#5a3b26", static=False)])
    lower = drawer("LowerDrawer", (-8.45, 0.3, z), (1.0, 0.36, 0.9), col, (0.45, 0, 0), inside=[match_box],
                   axis="x", lining_texture=WOOD, note="opened by Chess: the match box lies inside")
    judge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(16)], A.CHESS_ANSWER, "LR5SideTable",
                       doors=[P + "/LowerDrawer"])
    lock = obj("ChessLock", components=[door_manager(), judge, gimmick_manager("Chess", "OpenJudge")],
               children=dials, note="answer: %s (the chess board on the table between TV and sofa)" %
               " / ".join(A.CHESS))
    kids += board + [lower, lock,
                     tap_camera_move("ToSideTable", (-8.25, 0.5, z - 0.35), (0.8, 1.1, 0.4), "LivingRoom5", "LR5SideTable"),
                     tap_camera_move("ToGrid", (gx, top + 0.03, z), (0.5, 0.06, 0.5), "LR5SideTable", "LR5STOthello"),
                     # The opened drawer itself leads inside (its pulled-out part, contents and all); no
                     # wider than the side table's close-up shows it.
                     tap_camera_move("ToDresser", (-7.76, 0.32, z), (0.46, 0.42, 0.7), "LR5SideTable", "LR5STDresser",
                                     door=P + "/LowerDrawer", door_open=True)]
    return group("SideTable", (0, 0, DESK_SHIFT_Z), children=kids)


# ---------------------------------------------------------------------------------------------
# Heading 270: the candle beside the red door.

def candle():
    P = LIVING + "/Candle"
    x, z = -8.75, -1.2
    flame = group("Flame", active=False, children=[
        lathe("Outer", (x, 1.83, z), 0.05, 0.08, FLAME, "#ffb43a", unlit=True, static=False),
        lathe("Inner", (x, 1.82, z), 0.025, 0.05, FLAME, "#fff6c0", unlit=True, static=False),
        # Seen from LR6Candle (heading 300): a warm halo just behind the flame.
        quad("Halo", (x - 0.03, 1.83, z + 0.02), (0.32, 0.32), "#ffd890", sprite=GLOW, rot=(0, 300, 0),
             static=False)])
    # A turned pedestal: a wide foot, a slim column, a round top plate for the dish.
    kids = [lathe("Stand", (x, 0.725, z), 0.36, 1.45, [(0, 0), (1, 0), (1, 0.03), (0.55, 0.07), (0.34, 0.14),
                                                       (0.28, 0.82), (0.45, 0.9), (0.9, 0.965), (1, 1), (0, 1)],
                  C["wood_dark"]),
            box("StandFoot", (x, 0.02, z), (0.38, 0.04, 0.38), shade(C["wood_dark"], 0.8), shape="Rounded",
                bevel=0.01),
            cylinder("Dish", (x, 1.47, z), 0.2, 0.03, C["brass"]),
            lathe("Stem", (x, 1.53, z), 0.05, 0.1, [(1, 0), (0.5, 0.3), (0.5, 0.8), (1, 1)], C["brass"]),
            cylinder("Wax", (x, 1.68, z), 0.07, 0.2, "#fbfaf2"),
            cylinder("Wick", (x, 1.795, z), 0.008, 0.03, C["ink"]),
            flame,
            item_use("UseMatches", (x, 1.68, z), (0.2, 0.35, 0.2), "UseMatchSet", "MatchSet", "LR6Candle",
                     "LivingRoom6", before=[P + "/Flame"], doors=[RED_DOOR],
                     note="light the white candle with the matches: the red door opens"),
            tap_camera_move("ToCandle", (x, 0.9, z), (0.3, 1.8, 0.3), "LivingRoom6", "LR6Candle")]
    return group("Candle", children=kids)


# ---------------------------------------------------------------------------------------------
# Heading 315: the wine bottles, the drawer furniture under them, the refrigerator.

WINE_Y = 2.3   # the row of bottles


def wine_rack():
    """A wall rack over the drawer furniture: a dark frame round a pale, softly lit back panel,
    five numbered cubbies in a row, a bottle lying in four of them; glasses on the shelf below."""
    y, zc, x_wall = WINE_Y, 1.0, -8.935
    frame = C["wood_dark"]
    pitch = 0.32
    kids = [box("BackBoard", (x_wall, y - 0.02, zc), (0.01, 0.84, 1.72), "#f6ead0", unlit=True),
            box("Crown", (-8.89, y + 0.42, zc), (0.11, 0.05, 1.84), frame, texture=WOOD_DARK),
            box("Base", (-8.88, y - 0.45, zc), (0.13, 0.05, 1.84), frame, texture=WOOD_DARK),
            box("SideL", (-8.89, y - 0.02, zc - 0.89), (0.11, 0.9, 0.06), frame, texture=WOOD_DARK),
            box("SideR", (-8.89, y - 0.02, zc + 0.89), (0.11, 0.9, 0.06), frame, texture=WOOD_DARK),
            box("Board", (-8.88, y - 0.075, zc), (0.12, 0.03, 1.72), frame, texture=WOOD_DARK)]
    for k in range(4):
        kids.append(box("Divider%d" % k, (-8.89, y + 0.17, zc + (k - 1.5) * pitch), (0.1, 0.47, 0.025), frame,
                        texture=WOOD_DARK))
    for i, w in enumerate(A.WINE):
        z = zc + (i - 2) * pitch          # screen-right is +z when looking along -x
        kids.append(box("Cradle%d" % i, (-8.87, y - 0.05, z), (0.11, 0.03, 0.2), "#6b4428", shape="Rounded",
                        bevel=0.008))
        kids.append(box("Plate%d" % i, (x_wall + 0.01, y + 0.3, z), (0.006, 0.1, 0.1), "#3a2616",
                        shape="Rounded", bevel=0.004))
        kids.append(text3d("No%d" % i, (x_wall + 0.015, y + 0.3, z), str(i + 1), 0.075, "#f3e7c0", rot=(0, 270, 0),
                           bold=True))
        if w != "empty":
            s = -1 if w == "left" else 1
            # One turned bottle lying along z, its neck towards `s`; a red capsule on the neck and
            # a pale glint along its top.
            kids += [lathe("Bottle%d_%s" % (i, w), (-8.855, y + 0.005, z + s * 0.0145), 0.11, 0.285, BOTTLE,
                           "#2f8a44", rot=(90 * s, 0, 0)),
                     cylinder("Cap%d" % i, (-8.855, y + 0.005, z + s * 0.143), 0.044, 0.028, "#c0202e", axis="z"),
                     box("Label%d" % i, (-8.797, y + 0.005, z - s * 0.048), (0.005, 0.07, 0.085), "#f3e7c0"),
                     box("Glint%d" % i, (-8.835, y + 0.056, z - s * 0.03), (0.012, 0.004, 0.13), "#b8f0c4",
                         unlit=True)]
    # Three glasses upside down on the shelf below the bottles.
    for k, z in enumerate((zc - 0.5, zc - 0.36, zc + 0.55)):
        kids.append(lathe("Glass%d" % k, (-8.87, y - 0.29, z), 0.08, 0.26, WINE_GLASS, "#dce9ec"))
    kids.append(tap_camera_move("ToWine", (-8.85, y - 0.02, zc), (0.2, 0.95, 1.8), "LivingRoom7", "LR7WineBottles"))
    return group("WineBottles", children=kids,
                 note="clue for Wine: %s (left to right; neck direction)" % ", ".join(A.WINE))


# A wine glass standing on its rim (radius fraction, height fraction, from the bottom up): the
# bowl, then the stem, then the foot on top.
WINE_GLASS = [(0, 0.02), (0.95, 0), (1, 0.15), (0.8, 0.42), (0.12, 0.52), (0.1, 0.9), (0.7, 0.95), (0.7, 1), (0, 1)]


def wine_cabinet():
    P = LIVING + "/WineCabinet"
    col = "#a8744a"
    z, top = 0.87, 1.0
    front = -8.4
    kids = [box("Top", (-8.69, top - 0.02, z), (0.62, 0.04, 1.38), C["wood_dark"], texture=WOOD_DARK, shape="Rounded",
                bevel=0.008),
            box("Upper", (-8.7, 0.73, z), (0.6, 0.5, 1.35), col),
            # Two doors meeting in the middle, a round knob near each one's free edge.
            box("UpperSeam", (front + 0.001, 0.73, z), (0.002, 0.46, 0.006), shade(col, 0.6)),
            cylinder("Knob1", (front + 0.015, 0.85, z - 0.1), 0.04, 0.03, C["brass"], axis="x"),
            cylinder("Knob2", (front + 0.015, 0.85, z + 0.1), 0.04, 0.03, C["brass"], axis="x"),
            box("Back", (-8.98, 0.25, z), (0.02, 0.5, 1.35), shade(col, 0.6)),
            box("Foot", (-8.7, 0.04, z), (0.6, 0.08, 1.35), shade(col, 0.5))]
    # Books lock on the top: five colour dials (screen-right is +z when looking down along -x).
    dials = []
    for i in range(5):
        faces = colour_plate_faces(A.BOOK_FACES, (0.09, 0.11))
        dials.append(dial("Dial%d" % i, (-8.28, top + 0.012, z - 0.24 + 0.12 * i), "LR7CGimmick", faces,
                          (0.09, 0.11, 0.02), rot=(FLAT, 270, 0)))
    deco = [box("ShelfPlate", (-8.28, top + 0.003, z), (0.2, 0.006, 0.66), "#3a2616"),
            text3d("Label", (-8.42, top + 0.008, z), "本棚の本", 0.035, "#f3e7c0", rot=(FLAT, 270, 0))]
    key = item_get("BrokenKeyB", (-0.1, -0.13, 0), (0.08, 0.04, 0.18), "BrokenKeyB", "LR7CInside",
                   look=[box("Shaft", (0, 0, 0), (0.03, 0.014, 0.14), C["brass"], static=False),
                         box("Bit", (0.025, 0, 0.05), (0.03, 0.014, 0.04), C["brass"], static=False)])
    lower = drawer("LowerDrawer", (-8.7, 0.28, z), (1.3, 0.34, 0.58), col, (0.4, 0, 0), inside=[key], axis="x",
                   lining="#35513f", note="opened by Books: the broken key half B lies inside")
    judge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(5)], A.BOOKS_ANSWER, "LR7Cabinet",
                       doors=[P + "/LowerDrawer"])
    lock = obj("BooksLock", components=[door_manager(), judge, gimmick_manager("Books", "OpenJudge")],
               children=dials, note="answer: %s (the books on the shelf, left to right)" % ", ".join(A.BOOKS))
    kids += deco + [lower, lock,
                    tap_camera_move("ToCabinet", (-8.7, 0.5, z), (0.62, 1.0, 1.38), "LivingRoom7", "LR7Cabinet"),
                    tap_camera_move("ToLock", (-8.28, top + 0.02, z), (0.25, 0.05, 0.7), "LR7Cabinet", "LR7CGimmick"),
                    # The opened drawer itself leads inside (its pulled-out part, contents and all).
                    tap_camera_move("ToInside", (-8.21, 0.3, z), (0.42, 0.4, 1.34), "LR7Cabinet", "LR7CInside",
                                    door=P + "/LowerDrawer", door_open=True)]
    return group("WineCabinet", children=kids)


FRIDGE_HANDLE = "#c3c9cf"


def fridge_door_trim(width, height, side):
    """A fridge door's own fittings in the door's space (see common.hinged_door): a long bar
    handle up its free edge, a dark seam where it meets the other door, a grey gasket round its
    inner face. Takes the place of the room doors' panels and knobs."""
    s = side
    edge = s * (width - 0.004)
    return [box("Handle", (s * (width - 0.05), height * 0.42, -0.062), (0.03, 0.5, 0.026), FRIDGE_HANDLE,
                static=False, shape="Rounded", bevel=0.012)] + [
        box("HandlePost%d" % k, (s * (width - 0.05), height * 0.42 + dy, -0.035), (0.022, 0.022, 0.03),
            shade(FRIDGE_HANDLE, 0.85), static=False) for k, dy in enumerate((-0.22, 0.22))] + [
        box("Seam", (edge, height / 2, -0.0205), (0.008, height, 0.001), "#9aa3aa", static=False),
        box("Gasket", (s * width / 2, height / 2, 0.021), (width - 0.02, height - 0.02, 0.002), "#aeb7bf",
            static=False),
        box("InnerPanel", (s * width / 2, height / 2, 0.0225), (width - 0.07, height - 0.07, 0.001), "#f2f6f8",
            static=False),
    ]


def without_fittings(door):
    """A hinged door without the room doors' panels and knobs (a fridge has its own)."""
    door["children"] = [c for c in door["children"] if c["name"] not in ("Panel", "PanelBack", "Knob", "KnobBack")]
    return door


def can_top(name, can, diameter, height):
    """The silver lid of a standing can, as a sibling of the can's lathe."""
    x, y, z = can["position"]
    return cylinder(name, (x, y + height / 2 + 0.001, z), diameter * 0.8, 0.003, "#c9cdd2", static=False)


def fridge_inside(x0, x1, z0, z1, y0, y1):
    """The cool white cavity behind the doors: a liner, a lamp at the top, two glass shelves with
    white front trims, a crisper drawer, a milk carton and a jar."""
    xc, zc, w = (x0 + x1) / 2, (z0 + z1) / 2, z1 - z0
    liner = "#e4eef3"
    parts = [box("Liner", (x0 + 0.005, (y0 + y1) / 2, zc), (0.01, y1 - y0, w), liner),
             box("LinerTop", (xc, y1 - 0.005, zc), (x1 - x0 - 0.06, 0.01, w), liner),
             box("Lamp", (x0 + 0.25, y1 - 0.015, zc), (0.16, 0.012, 0.3), "#fffbe8", unlit=True, shape="Rounded",
                 bevel=0.005),
             quad("LampGlow", (x0 + 0.3, y1 - 0.022, zc), (0.9, 0.9), "#f2fbff", sprite=GLOW, rot=(-90, 0, 0)),
             box("Crisper", (xc - 0.05, y0 + 0.11, zc), (x1 - x0 - 0.2, 0.2, w - 0.04), "#d2e4ec", shape="Rounded",
                 bevel=0.01),
             box("CrisperFront", (x1 - 0.15, y0 + 0.13, zc), (0.006, 0.12, w - 0.2), "#eef6fa")]
    # The shelves stop short of the doors' pockets.
    for k, y in enumerate((y0 + 0.55, y0 + 1.05)):
        parts += [box("Shelf%d" % k, ((x0 + x1 - 0.2) / 2, y, zc), (x1 - x0 - 0.2, 0.012, w), "#cfe3ea"),
                  box("ShelfTrim%d" % k, (x1 - 0.21, y, zc), (0.02, 0.03, w), "#f6f9fb", shape="Rounded",
                      bevel=0.006)]
    shelf = y0 + 0.556
    parts += [box("Milk", (x0 + 0.3, shelf + 0.12, zc - 0.25), (0.1, 0.24, 0.1), "#ffffff"),
              box("MilkTop", (x0 + 0.3, shelf + 0.265, zc - 0.25), (0.1, 0.05, 0.05), "#ffffff", rot=(45, 0, 0)),
              box("MilkBand", (x0 + 0.3505, shelf + 0.14, zc - 0.25), (0.001, 0.06, 0.1), "#4f8fc0"),
              lathe("Jar", (x0 + 0.35, shelf + 0.06, zc + 0.2), 0.1, 0.12, [(0, 0), (0.9, 0), (1, 0.15), (1, 0.8),
                                                                           (0.8, 1), (0, 1)], "#c8503c"),
              cylinder("JarLid", (x0 + 0.35, shelf + 0.125, zc + 0.2), 0.085, 0.02, "#e8d070")]
    return parts


def fridge_plinth(fx1, fz0, fz1):
    """A dark vent grille low on the front and two levelling feet."""
    zc = (fz0 + fz1) / 2
    parts = [box("Grille", (fx1 - 0.015, 0.038, zc), (0.008, 0.05, fz1 - fz0 - 0.16), "#4a5056")]
    for k in range(3):
        parts.append(box("GrilleSlot%d" % k, (fx1 - 0.0105, 0.024 + 0.014 * k, zc), (0.001, 0.006, fz1 - fz0 - 0.2),
                         "#23272b"))
    for k, z in enumerate((fz0 + 0.06, fz1 - 0.06)):
        parts.append(cylinder("Foot%d" % k, (fx1, 0.012, z), 0.05, 0.024, "#3a3e42"))
    return parts


def fridge():
    P = LIVING + "/Fridge"
    col = "#eef1f3"
    fx0, fx1, fz0, fz1, fh = -9.0, -7.8, 2.2, 3.4, 2.2
    xc, zc = (fx0 + fx1) / 2, (fz0 + fz1) / 2
    kids = [box("BodyBack", (fx0 + 0.03, fh / 2, zc), (0.06, fh, fz1 - fz0), col),
            box("BodyTop", (xc, fh - 0.03, zc), (fx1 - fx0, 0.06, fz1 - fz0), col),
            box("BodySide1", (xc, fh / 2, fz0 + 0.02), (fx1 - fx0, fh, 0.04), col),
            box("BodySide2", (xc, fh / 2, fz1 - 0.02), (fx1 - fx0, fh, 0.04), col),
            # The rail between the drawer and the doors, and a plinth down to the floor: no gaps.
            box("Divider", (xc, 0.51, zc), (fx1 - fx0, 0.08, fz1 - fz0), shade(col, 0.9)),
            box("Plinth", (xc - 0.02, 0.035, zc), (fx1 - fx0 - 0.04, 0.07, fz1 - fz0), shade(col, 0.7))]
    kids += fridge_inside(fx0 + 0.06, fx1, fz0 + 0.04, fz1 - 0.04, 0.55, fh - 0.06) + fridge_plinth(fx1, fz0, fz1)
    door_h = fh - 0.55
    # Left door: the bar-length lock on its front, two red cans in its pocket (inner side, +z).
    bars = []
    for i, colour in enumerate(A.BAR_COLORS):
        faces = []
        for n in A.BAR_FACES:
            faces.append(group("F", children=[
                quad("Bar", (0, -0.125 + n * 0.025, 0), (0.045, n * 0.05), C[colour])]))
        bars.append(dial("Dial%d" % i, (0.21 + 0.07 * i, 1.35, -0.05), "LR7RGimmick", faces, (0.055, 0.27, 0.02)))
    bar_deco = [box("LockPlate", (0.315, 1.35, -0.035), (0.36, 0.34, 0.01), "#26303b", static=False),
                text3d("LockTitle", (0.315, 1.55, -0.036), "グラフ", 0.035, C["ink"], static=False)]
    for n in range(1, 6):
        bar_deco.append(text3d("Scale%d" % n, (0.155, 1.225 + n * 0.05 - 0.025, -0.045), str(n), 0.025, C["white"],
                               static=False))
    left_inner = [box("Pocket", (0.3, 1.15, 0.08), (0.5, 0.03, 0.12), "#c8d6e0", static=False),
                  box("PocketLip", (0.3, 1.2, 0.14), (0.5, 0.09, 0.01), "#b7c9d6", static=False)]
    for i in range(A.CANS[0][2]):
        left_inner.append(lathe("RedCan%d" % i, (0.2 + 0.15 * i, 1.23, 0.08), 0.07, 0.13, CAN, C[A.CANS[0][0]],
                                static=False))
        left_inner.append(can_top("RedLid%d" % i, left_inner[-1], 0.07, 0.13))
    left_taps = [tap_camera_move("ToLock", (0.315, 1.35, -0.06), (0.4, 0.4, 0.04), "LR7Refrigerator", "LR7RGimmick",
                                 door=P + "/Door", door_open=False),
                 tap_camera_move("ToPocket", (0.3, 1.2, 0.1), (0.55, 0.3, 0.15), "LR7Refrigerator", "LR7RLeft",
                                 door=P + "/Door", door_open=True)]
    pjudge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(4)], A.PCMONITOR_ANSWER, "LR7Refrigerator",
                        doors=[P + "/RightDoor", P + "/Bottom"])
    left = hinged_door("Door", (fx1, 0.55, fz0 + 0.01), 0.59, door_h, col, heading=270, swing=90, thickness=0.04,
                       extra_children=bars + bar_deco + left_inner + left_taps + fridge_door_trim(0.59, door_h, 1),
                       components=[pjudge, gimmick_manager("PCMonitor", "OpenJudge")],
                       note="answer: bars %s (the graph on the computer)" % ", ".join(
                           "%s %d" % (c, n) for c, n in zip(A.BAR_COLORS, A.BAR_LENGTHS)))
    without_fittings(left)
    right_inner = [box("Pocket", (-0.3, 1.15, 0.08), (0.5, 0.03, 0.12), "#c8d6e0", static=False),
                   box("PocketLip", (-0.3, 1.2, 0.14), (0.5, 0.09, 0.01), "#b7c9d6", static=False)]
    for i in range(A.CANS[2][2]):
        right_inner.append(lathe("BlueCan%d" % i, (-0.3 + 0.15 * i, 1.23, 0.08), 0.07, 0.13, CAN,
                                 C[A.CANS[2][0]], static=False))
        right_inner.append(can_top("BlueLid%d" % i, right_inner[-1], 0.07, 0.13))
    # A water dispenser on the right door's front: a dark recess, a tray and a lever.
    right_inner += [box("Dispenser", (-0.3, 0.85, -0.021), (0.22, 0.3, 0.004), "#3a4046", static=False,
                        shape="Rounded", bevel=0.002),
                    box("DispenserLever", (-0.3, 0.9, -0.03), (0.06, 0.1, 0.014), "#8d959c", static=False,
                        shape="Rounded", bevel=0.005),
                    box("DispenserTray", (-0.3, 0.72, -0.032), (0.18, 0.02, 0.022), "#8d959c", static=False,
                        shape="Rounded", bevel=0.006)]
    right_taps = [tap_camera_move("ToPocket", (-0.3, 1.2, 0.1), (0.55, 0.3, 0.15), "LR7Refrigerator", "LR7RRight",
                                  door=P + "/RightDoor", door_open=True)]
    right = hinged_door("RightDoor", (fx1, 0.55, fz1 - 0.01), 0.59, door_h, col, heading=270, swing=-90,
                        thickness=0.04, knob_side=-1, extra_children=right_inner + right_taps + fridge_door_trim(0.59, door_h, -1))
    without_fittings(right)
    cans = []
    for i in range(A.CANS[1][2]):
        r, c = divmod(i, 2)
        cans.append(lathe("GreenCan%d" % i, (0.3 - r * 0.16, -0.08, -0.1 + c * 0.2), 0.09, 0.14, CAN,
                          C[A.CANS[1][0]], static=False))
    cans += [can_top("GreenLid%d" % i, c, 0.09, 0.14) for i, c in enumerate(cans)]
    grip = [box("Grip", (0.55 + 0.03, 0.13, 0), (0.025, 0.03, 0.7), FRIDGE_HANDLE, static=False, shape="Rounded",
                bevel=0.012)] + [
        box("GripPost%d" % k, (0.55 + 0.012, 0.13, z), (0.024, 0.02, 0.02), shade(FRIDGE_HANDLE, 0.85), static=False)
        for k, z in enumerate((-0.32, 0.32))]
    bottom = drawer("Bottom", (xc, 0.27, zc), (1.1, 0.4, 1.1), col, (0.6, 0, 0), inside=cans, axis="x",
                    front_children=grip, handle=False, lining="#dfeef4")
    # The pulled-out drawer sits low in the LR7Refrigerator view; the tap is the fridge's lower part.
    to_bottom = tap_camera_move("ToBottom", (-7.75, 0.7, 3.05), (0.1, 0.4, 0.6), "LR7Refrigerator", "LR7RBottom",
                                door=P + "/Bottom", door_open=True)
    kids += [left, right, bottom, to_bottom,
             tap_camera_move("ToFridge", (fx1 + 0.05, 1.1, zc), (0.1, 2.2, 1.2), "LivingRoom7", "LR7Refrigerator")]
    return group("Fridge", children=kids,
                 note="clue for RefrigeratorCans: %s" % ", ".join("%d %s cans (%s)" % (n, c, w) for c, w, n in A.CANS))


# ---------------------------------------------------------------------------------------------

def decor():
    return group("Decor", static=True, children=[
        # A wide mirror over the four-lock cabinet: pale glass with a glint, a dark frame.
        box("MirrorFrame", (-4.0, 1.78, 3.425), (1.7, 0.74, 0.03), C["wood_dark"], texture=WOOD_DARK),
        quad("Mirror", (-4.0, 1.78, 3.405), (1.6, 0.64), "#d5e2e8", unlit=False),
        quad("MirrorGlint", (-4.35, 1.86, 3.403), (0.06, 0.5), "#f4fafc", rot=(0, 0, -30)),
        quad("MirrorGlint2", (-4.22, 1.84, 3.403), (0.025, 0.4), "#f4fafc", rot=(0, 0, -30)),
        # In front of the sofa, where LivingRoom4 looks down at the floor.
        box("Rug", (-3.55, 0.005, -6.95), (2.7, 0.01, 1.9), "#d8c7a0", texture=CARPET, tiling=(3, 2)),
        box("RugEdge", (-3.55, 0.004, -6.95), (2.8, 0.008, 2.0), "#8a6a46"),
        lathe("Plant", (-0.4, 0.25, 1.0), 0.35, 0.5, [(0, 0), (0.75, 0), (1, 1), (0, 1)], "#a0583a"),
        sphere("PlantLeaves", (-0.4, 0.8, 1.0), (0.6, 0.7, 0.6), "#3f8a3a"),
        sphere("PlantLeavesTop", (-0.36, 1.1, 0.95), (0.38, 0.36, 0.38), "#347a33"),
        box("Window", (-5.5, 1.9, -8.93), (1.6, 1.1, 0.02), "#bfe0f5", unlit=True),
        box("WindowFrame", (-5.5, 1.9, -8.94), (1.7, 1.2, 0.02), "#f4f4f0"),
        cylinder("FloorLamp", (-0.5, 0.8, -8.5), 0.04, 1.6, C["ink"]),
        cylinder("FloorLampFoot", (-0.5, 0.015, -8.5), 0.3, 0.03, C["ink"]),
        lathe("FloorLampShade", (-0.5, 1.7, -8.5), 0.4, 0.3, [(1, 0), (0.62, 1), (0, 1)], "#f8eccc", unlit=True),
    ])


def build():
    return [four_lock_cabinet(), bookshelf(), tv(), table(), clock(), sofa(), desk(), side_table(), candle(),
            wine_rack(), wine_cabinet(), fridge(), decor()]
