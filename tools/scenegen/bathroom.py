"""The bathroom: a photo stand on the counter, the bathtub behind a frosted glass door with the
six-dot figure and three digit dials (ThreeCardsTips; Pai_3 in the drain), and the dark showcase
with its can lock below (RefrigeratorCans; hint card 3 inside once it lights up).
"""

import answers as A
from common import (BATH_TILES, BATHROOM, C, SE_SUCCESS, WOOD, box, cylinder, dial, dial_judge,
                    gimmick_manager, group, hint_card, item_get, lathe, obj, quad, shade, tap_camera_move, text3d)

# Inner wall faces: west x -18.44, north z 13.44.
FROSTED = "#b9d7e6"


# A wash basin on the counter, a tumbler with toothbrushes and a soap dish beside the photo.
BASIN = [(0.5, 0), (0.78, 0.3), (1, 1), (0.9, 1), (0.7, 0.4), (0, 0.32)]
TUMBLER = [(0, 0), (0.8, 0), (1, 1), (0.9, 1), (0.72, 0.08), (0, 0.08)]


def _snapshot():
    """A holiday snapshot in a standing frame: a beach, the sea, two people under a sun. Faces -z."""
    return [
        box("Frame", (0, 0, 0.008), (0.3, 0.24, 0.016), C["wood_dark"], texture=WOOD, shape="Rounded",
            bevel=0.006),
        quad("Mount", (0, 0, -0.0005), (0.27, 0.21), "#f4efe2"),
        quad("Sky", (0, 0.035, -0.001), (0.24, 0.11), "#8fc8ef"),
        quad("Sea", (0, -0.03, -0.001), (0.24, 0.04), "#3c7fc0"),
        quad("Sand", (0, -0.07, -0.001), (0.24, 0.04), "#ecd49a"),
        quad("Sun", (0.08, 0.06, -0.0015), (0.04, 0.04), "#f7cf3a"),
        quad("Cloud", (-0.05, 0.07, -0.0015), (0.06, 0.018), "#ffffff"),
        quad("Sail", (-0.085, -0.015, -0.0015), (0.014, 0.03), "#ffffff"),
        quad("BodyA", (-0.02, -0.055, -0.002), (0.03, 0.05), "#d8312b"),
        quad("HeadA", (-0.02, -0.018, -0.002), (0.022, 0.024), "#f0c8a0"),
        quad("BodyB", (0.025, -0.06, -0.002), (0.026, 0.04), "#2f5fd0"),
        quad("HeadB", (0.025, -0.03, -0.002), (0.02, 0.022), "#f0c8a0"),
    ]


def photo_stand():
    """F0PhotoStand looks along -x and down 40 degrees from (-17.15, 1.55, 5)."""
    rot = (0, 270, 0)
    front = -17.9
    kids = [
        box("Counter", (-18.17, 0.44, 5.0), (0.54, 0.8, 1.4), "#f1ede4"),
        box("Plinth", (-18.19, 0.03, 5.0), (0.5, 0.06, 1.36), "#b9b2a4"),
        box("CounterTop", (-18.16, 0.855, 5.0), (0.56, 0.03, 1.42), C["wood_light"], texture=WOOD, tiling=(1, 2),
            shape="Rounded", bevel=0.008),
    ]
    # Two doors on the front, their handles by the middle.
    for i, s in enumerate((-1, 1)):
        kids.append(box("Door%d" % i, (front + 0.006, 0.46, 5.0 + s * 0.345), (0.012, 0.66, 0.67), "#fdfbf6"))
        kids.append(box("Handle%d" % i, (front + 0.022, 0.62, 5.0 + s * 0.05), (0.02, 0.16, 0.025), C["metal"],
                        shape="Rounded", bevel=0.008))
    kids += [
        lathe("Basin", (-18.14, 0.93, 5.46), 0.34, 0.12, BASIN, "#fbfbf8"),
        cylinder("BasinDrain", (-18.14, 0.9115, 5.46), 0.04, 0.003, "#9aa5ad"),
        cylinder("Tap", (-18.37, 0.97, 5.46), 0.035, 0.2, C["metal"]),
        box("Spout", (-18.3, 1.06, 5.46), (0.14, 0.025, 0.03), C["metal"], shape="Rounded", bevel=0.01),
        box("TapLever", (-18.4, 1.085, 5.46), (0.09, 0.015, 0.025), C["metal"], shape="Rounded", bevel=0.006),
        box("SoapDish", (-18.12, 0.877, 4.72), (0.12, 0.014, 0.09), "#dfeaf0", shape="Rounded", bevel=0.006),
        box("Soap", (-18.12, 0.897, 4.72), (0.09, 0.03, 0.06), "#f2a7c3", shape="Rounded", bevel=0.012),
        lathe("Cup", (-18.22, 0.93, 4.5), 0.08, 0.12, TUMBLER, "#7fc1d8"),
        box("BrushA", (-18.23, 1.0, 4.49), (0.012, 0.2, 0.012), "#f2f2ee", rot=(8, 0, 0)),
        box("BrushB", (-18.21, 1.0, 4.52), (0.012, 0.2, 0.012), "#f0a03c", rot=(-6, 0, 6)),
        group("Photo", (-18.05, 0.99, 5.0), (-25, 270, 0), children=_snapshot()),
        box("Stand", (-18.11, 0.93, 5.0), (0.02, 0.12, 0.04), C["wood_dark"], rot=(0, 0, -25)),
        tap_camera_move("ToPhoto", (-18.05, 0.99, 5.0), (0.1, 0.25, 0.3), "BathRoom0", "F0PhotoStand", rot=rot),
    ]
    return group("PhotoStand", children=kids)


# ---------------------------------------------------------------------------------------------
# The bathtub in the north-west corner behind a frosted glass door (plane x -17.2). The door's
# hinge is at z 10.05; turned to heading -90 its local +x runs along +z (screen right from
# F1BathUnitFront) and its local -z faces the room.

BATH = BATHROOM + "/BathUnit"
HINGE = (-17.2, 0.0, 10.05)
LOCK_U = 11.24 - HINGE[2]          # the lock's place along the door (F1BathUnitFront looks at z 11.24)


def _digit_face(d, bg, fg):
    return group("F", children=[quad("Plate", (0, 0, 0), (0.12, 0.16), bg),
                                text3d("Digit", (0, 0, -0.002), str(d), 0.11, fg, bold=True)])


def _glass_door():
    leaf = [
        box("Leaf", (0.78, 1.1, 0), (1.56, 2.2, 0.04), FROSTED, static=False),
        box("FrameTop", (0.78, 2.21, 0), (1.58, 0.04, 0.05), C["metal"], static=False),
        box("FrameFree", (1.56, 1.1, 0), (0.04, 2.2, 0.05), C["metal"], static=False),
        box("Handle", (1.48, 1.05, -0.04), (0.03, 0.3, 0.03), C["metal"], static=False),
        quad("FigurePlate", (LOCK_U, 2.51, -0.025), (0.32, 0.38), "#ffffff", static=False),
        quad("LockPlate", (LOCK_U, 2.08, -0.025), (0.58, 0.22), "#3d4650", static=False),
    ]
    # The six-dot figure, two columns by three rows, above the dials.
    for r, row in enumerate(A.THREE_CARDS_DOTS):
        for c, colour in enumerate(row):
            leaf.append(quad("Dot%d%d" % (r, c), (LOCK_U + (c - 0.5) * 0.13, 2.62 - r * 0.11, -0.027), (0.07, 0.07),
                             C[colour], static=False))
    dials = []
    for i in range(3):
        faces = [_digit_face(d, "#f7f3e8", C["ink"]) for d in range(10)]
        dials.append(dial("Dial%d" % i, (LOCK_U + (i - 1) * 0.17, 2.08, -0.035), "F1BathUnitFront", faces,
                          size=(0.12, 0.16, 0.02)))
    return group("GlassDoor", HINGE, (0, -90, 0), children=leaf + dials,
                 note="ThreeCardsTips — answer %s: joining the dots in each card's colour order draws "
                      "2, 5 and 7" % "".join(str(d) for d in A.THREE_CARDS_ANSWER))


def bath_unit():
    tub = [
        box("TubBase", (-17.88, 0.075, 12.24), (1.12, 0.15, 2.4), "#f7f7f4"),
        box("RimW", (-18.39, 0.35, 12.24), (0.1, 0.4, 2.4), "#f7f7f4"),
        box("RimE", (-17.37, 0.35, 12.24), (0.1, 0.4, 2.4), "#f7f7f4"),
        box("RimS", (-17.88, 0.35, 11.08), (1.12, 0.4, 0.08), "#f7f7f4"),
        box("RimN", (-17.88, 0.35, 13.4), (1.12, 0.4, 0.08), "#f7f7f4"),
        # Enamel inside, a rounded lip on the rim and a shadowed band along the inner walls, so
        # that from above it reads as a tub and not a flat blue floor.
        box("Inner", (-17.88, 0.151, 12.24), (0.92, 0.002, 2.24), "#c9e3e8"),
        box("InnerShade", (-17.88, 0.152, 12.24), (0.82, 0.002, 2.12), "#dcedf0"),
        box("LipW", (-18.39, 0.56, 12.24), (0.14, 0.03, 2.44), "#ffffff", shape="Rounded", bevel=0.012),
        box("LipE", (-17.37, 0.56, 12.24), (0.14, 0.03, 2.44), "#ffffff", shape="Rounded", bevel=0.012),
        box("LipS", (-17.88, 0.56, 11.08), (1.16, 0.03, 0.12), "#ffffff", shape="Rounded", bevel=0.012),
        box("LipN", (-17.88, 0.56, 13.4), (1.16, 0.03, 0.12), "#ffffff", shape="Rounded", bevel=0.012),
        # A dark round dish under the drain so that the chrome ring and the tile on it stand out,
        # and the rubber plug lying beside it on its chain.
        cylinder("DrainDish", (-17.86, 0.1535, 12.9), 0.26, 0.003, "#5b6770"),
        cylinder("Drain", (-17.86, 0.157, 12.9), 0.17, 0.006, "#c9d2d8"),
        lathe("Plug", (-18.07, 0.172, 13.1), 0.08, 0.035, [(0, 0), (0.8, 0), (1, 1), (0, 1)], "#2b2b30"),
        cylinder("PlugRing", (-18.07, 0.195, 13.1), 0.03, 0.012, C["metal"], axis="x"),
        box("Chain", (-18.07, 0.158, 13.25), (0.005, 0.005, 0.21), C["metal"]),
        box("ChainUp", (-18.07, 0.285, 13.354), (0.005, 0.25, 0.005), C["metal"]),
        cylinder("Overflow", (-18.07, 0.42, 13.357), 0.07, 0.006, C["metal"], axis="z"),
        cylinder("DrainHole", (-17.86, 0.161, 12.9), 0.12, 0.004, "#2b3138"),
        box("DrainCross", (-17.86, 0.164, 12.9), (0.11, 0.003, 0.016), "#9aa5ad"),
        box("DrainCrossB", (-17.86, 0.164, 12.9), (0.016, 0.003, 0.11), "#9aa5ad"),
        box("Tap", (-18.4, 0.75, 12.3), (0.06, 0.06, 0.2), C["metal"]),
        box("Shower", (-18.41, 1.9, 12.0), (0.04, 0.5, 0.04), C["metal"]),
        box("Partition", (-17.85, 1.2, 10.0), (1.3, 2.4, 0.06), "#f1f1ec"),
        box("FixedGlass", (-17.2, 1.1, 12.55), (0.04, 2.2, 1.9), FROSTED),
        box("Header", (-17.2, 2.3, 11.75), (0.06, 0.1, 3.5), C["metal"]),
    ]
    pai3 = item_get("Pai_3", (-17.86, 0.19, 12.88), (0.08, 0.06, 0.1), "Pai_3", "F1BUIDrain", active=False,
                    look=[quad("Tile", (0, 0, 0), (0.075, 0.1), sprite="items/Pai_3.svg", rot=(45, 315, 0),
                               static=False)])
    opened = group("GlassDoorOpen", HINGE, (0, 10, 0), active=False, children=[
        box("Leaf", (0.78, 1.1, 0), (1.56, 2.2, 0.04), FROSTED, static=False),
        box("FrameTop", (0.78, 2.21, 0), (1.58, 0.04, 0.05), C["metal"], static=False),
        box("FrameFree", (1.56, 1.1, 0), (0.04, 2.2, 0.05), C["metal"], static=False),
    ])
    judge = obj("BathLock", components=[
        dial_judge("ChangeObjectJugde", [BATH + "/GlassDoor/Dial%d" % i for i in range(3)], A.THREE_CARDS_ANSWER,
                   "F1BathUnitInside", se=SE_SUCCESS,
                   active=[BATH + "/GlassDoorOpen", BATH + "/Pai_3"], delete=[BATH + "/GlassDoor"]),
        gimmick_manager("ThreeCardsTips", "ChangeObjectJugde")],
        note="ThreeCardsTips: cards 1, 2, 3 give the dials left to right; the glass door opens, Pai_3 in the drain")
    taps = [
        tap_camera_move("ToFront", (-17.15, 1.5, 11.0), (0.1, 1.2, 1.4), "BathRoom1", "F1BathUnitFront",
                        gimmick=BATH + "/BathLock", gimmick_clear=False),
        tap_camera_move("ToInside", (-17.15, 1.5, 11.0), (0.1, 1.2, 1.4), "BathRoom1", "F1BathUnitInside",
                        gimmick=BATH + "/BathLock", gimmick_clear=True),
        tap_camera_move("ToDrain", (-17.8, 0.2, 12.6), (0.5, 0.1, 0.8), "F1BathUnitInside", "F1BUIDrain"),
    ]
    return group("BathUnit", children=tub + [_glass_door(), opened, pai3, judge] + taps)


# ---------------------------------------------------------------------------------------------
# The showcase against the north wall (F2Showcase looks north from x -12.1): a lower cabinet with
# the can lock on its front (F2SGimmick) and a glass case above, dark until the lock is solved.

CASE = BATHROOM + "/Showcase"


def _dark_case():
    """The case before it lights: a dim interior with its shelf faintly showing and a sheen on the
    glass. Unlit colours, so it stays dark whatever the room light; removed when the lock opens.
    Nothing of what the lit case shows is in here."""
    dim = dict(unlit=True, static=False)
    return group("Dark", children=[
        box("Back", (-12.1, 1.79, 13.39), (1.22, 1.04, 0.02), "#161a20", **dim),
        box("Ceil", (-12.1, 2.295, 13.15), (1.22, 0.02, 0.5), "#101317", **dim),
        box("Floor", (-12.1, 1.265, 13.15), (1.22, 0.01, 0.5), "#262b33", **dim),
        box("WallL", (-12.7, 1.79, 13.15), (0.02, 1.04, 0.5), "#1c2027", **dim),
        box("WallR", (-11.5, 1.79, 13.15), (0.02, 1.04, 0.5), "#1c2027", **dim),
        box("Shelf", (-12.1, 1.8, 13.17), (1.18, 0.015, 0.42), "#2e353f", **dim),
        box("ShelfEdge", (-12.1, 1.8, 12.955), (1.18, 0.018, 0.008), "#4b5561", **dim),
        # Sheen on the glass front: two pale diagonal streaks and a thin line along the top.
        quad("Sheen", (-12.38, 1.95, 12.875), (0.05, 0.6), "#3a4450", rot=(0, 0, -28), static=False),
        quad("SheenThin", (-12.27, 1.9, 12.875), (0.02, 0.5), "#303843", rot=(0, 0, -28), static=False),
        quad("SheenTop", (-12.1, 2.28, 12.875), (1.18, 0.012), "#485462", static=False),
    ])


def showcase():
    kids = [
        box("Lower", (-12.1, 0.625, 13.15), (1.3, 1.25, 0.58), C["wood"], texture=WOOD),
        box("CaseFloor", (-12.1, 1.255, 13.15), (1.3, 0.01, 0.58), "#e9e2d2"),
        box("CaseBack", (-12.1, 1.78, 13.42), (1.3, 1.06, 0.04), "#3a3a40"),
        box("CaseTop", (-12.1, 2.33, 13.15), (1.32, 0.06, 0.6), C["wood_dark"]),
        box("PostL", (-12.73, 1.78, 12.88), (0.04, 1.06, 0.04), C["wood_dark"]),
        box("PostR", (-11.47, 1.78, 12.88), (0.04, 1.06, 0.04), C["wood_dark"]),
        box("SideL", (-12.73, 1.78, 13.15), (0.04, 1.06, 0.56), "#c9dde6"),
        box("SideR", (-11.47, 1.78, 13.15), (0.04, 1.06, 0.56), "#c9dde6"),
        _dark_case(),
        group("Lit", active=False, children=[
            quad("Glow", (-12.1, 1.78, 13.395), (1.2, 1.0), "#fff7dc", static=False),
            box("Lamp", (-12.1, 2.28, 13.1), (0.9, 0.03, 0.08), "#ffffff", unlit=True, static=False),
            box("ShipHull", (-12.45, 1.32, 13.25), (0.3, 0.1, 0.08), C["brown"], static=False),
            box("ShipMast", (-12.45, 1.47, 13.25), (0.015, 0.22, 0.015), C["wood_dark"], static=False),
            box("ShipSail", (-12.43, 1.49, 13.24), (0.12, 0.14, 0.005), "#fdfcf6", static=False),
            box("Vase", (-11.72, 1.38, 13.25), (0.12, 0.24, 0.12), "#3f7bbf", static=False),
        ]),
        hint_card("HintCard3", (-12.1, 1.262, 13.24), (90, 0, 0), 3, A.THREE_CARDS[3], active=False, size=(0.17, 0.2)),
        box("LockPlate", (-12.1, 1.02, 12.855), (0.62, 0.3, 0.01), "#3d4650"),
        text3d("LockTitle", (-12.1, 1.14, 12.847), "缶", 0.045, C["white"]),
    ]
    dials = []
    for i, (colour, _, _) in enumerate(A.CANS):
        faces = [_digit_face(d, C[colour], C["white"]) for d in range(10)]
        dials.append(dial("Dial%d" % i, (-12.1 + (i - 1) * 0.17, 1.0, 12.845), "F2SGimmick", faces,
                          size=(0.12, 0.16, 0.02)))
    judge = obj("CansLock", components=[
        dial_judge("ChangeObjectJugde", [CASE + "/CansLock/Dial%d" % i for i in range(3)], A.CANS_ANSWER, "F2SFront",
                   se=SE_SUCCESS, active=[CASE + "/Lit", CASE + "/HintCard3"], delete=[CASE + "/Dark"]),
        gimmick_manager("RefrigeratorCans", "ChangeObjectJugde")],
        children=dials,
        note="RefrigeratorCans — answer %s: %s" % ("".join(map(str, A.CANS_ANSWER)),
                                                   ", ".join("%d %s cans in the %s" % (n, c, w) for c, w, n in A.CANS)))
    taps = [
        tap_camera_move("ToShowcase", (-12.1, 1.3, 12.95), (1.3, 2.3, 0.1), "BathRoom2", "F2Showcase"),
        tap_camera_move("ToLock", (-12.1, 1.02, 12.83), (0.62, 0.3, 0.04), "F2Showcase", "F2SGimmick"),
        tap_camera_move("ToCase", (-12.1, 1.8, 12.86), (1.2, 0.9, 0.04), "F2Showcase", "F2SFront"),
        tap_camera_move("ToInside", (-12.1, 1.6, 12.86), (1.2, 0.6, 0.04), "F2SFront", "F2SInside",
                        gimmick=CASE + "/CansLock", gimmick_clear=True),
    ]
    return group("Showcase", children=kids + [judge] + taps)


# ---------------------------------------------------------------------------------------------
# Dressing for the three room views. No colliders, and clear of every tap target: the mat lies
# on the floor, the rest hangs on walls beside the counter, under the window and beside the
# showcase. The bottles are pump bottles, nothing like the wine bottles a clue counts.

BUCKET = [(0, 0), (0.88, 0), (1, 1), (0.9, 1), (0.8, 0.08), (0, 0.08)]    # open, a floor inside
PUMP = [(0, 0), (1, 0), (1, 0.8), (0.85, 0.9), (0.35, 0.93), (0.35, 1), (0, 1)]


def _pump_bottle(name, pos, h, colour):
    x, y, z = pos
    return group(name, static=True, children=[
        lathe("Body", (x, y + h / 2, z), 0.075, h, PUMP, colour),
        cylinder("Pump", (x, y + h + 0.02, z), 0.018, 0.04, "#f4f4f0"),
        box("Nozzle", (x, y + h + 0.035, z - 0.02), (0.014, 0.012, 0.04), "#f4f4f0"),
    ])


def dressing():
    mat = group("Mat", static=True, children=[
        box("Cloth", (-16.5, 0.01, 11.3), (0.6, 0.02, 0.9), "#7fb3c8", shape="Rounded", bevel=0.01),
        box("Stripe", (-16.5, 0.021, 11.05), (0.56, 0.002, 0.07), "#f3efe4"),
        box("Stripe2", (-16.5, 0.021, 11.55), (0.56, 0.002, 0.07), "#f3efe4"),
    ])
    rail = group("TowelRail", static=True, children=[
        cylinder("Bar", (-14.8, 1.36, 13.37), 0.025, 0.9, C["metal"], axis="x"),
        box("BracketL", (-15.24, 1.36, 13.41), (0.02, 0.04, 0.06), C["metal"]),
        box("BracketR", (-14.36, 1.36, 13.41), (0.02, 0.04, 0.06), C["metal"]),
        box("TowelA", (-15.0, 1.05, 13.37), (0.36, 0.62, 0.035), "#9fcfd8", shape="Rounded", bevel=0.012),
        box("TowelB", (-14.58, 1.1, 13.365), (0.34, 0.52, 0.035), "#f3e4c8", shape="Rounded", bevel=0.012),
        box("TowelBHem", (-14.58, 0.86, 13.345), (0.34, 0.03, 0.005), "#d9c29a"),
    ])
    shelf = group("BottleShelf", static=True, children=[
        box("Board", (-10.75, 1.45, 13.36), (0.6, 0.03, 0.16), "#f4f1ea"),
        box("BracketL", (-10.98, 1.4, 13.42), (0.02, 0.08, 0.04), C["metal"]),
        box("BracketR", (-10.52, 1.4, 13.42), (0.02, 0.08, 0.04), C["metal"]),
        _pump_bottle("Shampoo", (-10.95, 1.465, 13.36), 0.2, "#f2b7c9"),
        _pump_bottle("Rinse", (-10.8, 1.465, 13.36), 0.18, "#a9d8c2"),
        _pump_bottle("BodySoap", (-10.63, 1.465, 13.36), 0.16, "#f6e3a1"),
        box("Sponge", (-10.5, 1.495, 13.34), (0.09, 0.06, 0.06), "#f3d35c", shape="Rounded", bevel=0.015),
    ])
    # A white wall cabinet left of the counter (BathRoom0), its handle on the free side.
    cabinet = group("WallCabinet", static=True, children=[
        box("Body", (-18.36, 1.62, 3.95), (0.16, 0.66, 0.46), "#f4f1ea", shape="Rounded", bevel=0.01),
        box("Door", (-18.275, 1.62, 3.95), (0.01, 0.6, 0.4), "#e9e4d8"),
        box("Knob", (-18.26, 1.62, 4.1), (0.02, 0.06, 0.02), C["metal"]),
    ])
    light = group("CeilingLight", static=True, children=[
        cylinder("Rim", (-13.6, 3.385, 12.3), 0.56, 0.03, "#e6e2d8"),
        cylinder("Shade", (-13.6, 3.36, 12.3), 0.46, 0.04, "#fffbea", unlit=True),
    ])
    # A wooden stool and a wash bucket by the partition before the tub (BathRoom1).
    wood = C["wood_light"]
    stool = group("Stool", static=True, children=[
        box("Seat", (-17.5, 0.25, 9.62), (0.36, 0.04, 0.26), wood, texture=WOOD, shape="Rounded", bevel=0.012),
        box("LegL", (-17.65, 0.115, 9.62), (0.03, 0.23, 0.24), shade(wood, 0.85), texture=WOOD),
        box("LegR", (-17.35, 0.115, 9.62), (0.03, 0.23, 0.24), shade(wood, 0.85), texture=WOOD),
        lathe("Bucket", (-17.5, 0.34, 9.62), 0.26, 0.14, BUCKET, wood, texture=WOOD),
        cylinder("Hoop", (-17.5, 0.36, 9.62), 0.262, 0.02, "#8a6a45"),
    ])
    return group("Dressing", static=True, children=[mat, rail, shelf, cabinet, light, stool] + _wall_tiles())


# Tiles up to the height of the counter on the three walls the room's views face, with a white
# trim along their top: a bathroom's walls, not a living room's wallpaper.
TILE_H = 1.2
TILE_REPEAT = 1.6      # metres one tile picture covers (eight tiles)


def _wall_tiles():
    x0, x1, z0, z1 = -18.44, -8.06, 3.56, 13.44
    w, d = x1 - x0, z1 - z0
    t = 0.012

    def tiles(n):
        return round(n / TILE_REPEAT, 4), round(TILE_H / TILE_REPEAT, 4)

    kids = [
        box("West", (x0 + t / 2, TILE_H / 2, (z0 + z1) / 2), (t, TILE_H, d), "#ffffff", texture=BATH_TILES,
            tiling=tiles(d)),
        box("North", ((x0 + x1) / 2, TILE_H / 2, z1 - t / 2), (w, TILE_H, t), "#ffffff", texture=BATH_TILES,
            tiling=tiles(w)),
        box("South", ((x0 + x1) / 2, TILE_H / 2, z0 + t / 2), (w, TILE_H, t), "#ffffff", texture=BATH_TILES,
            tiling=tiles(w)),
        box("TrimWest", (x0 + 0.015, TILE_H + 0.015, (z0 + z1) / 2), (0.03, 0.03, d), "#fbfbf8"),
        box("TrimNorth", ((x0 + x1) / 2, TILE_H + 0.015, z1 - 0.015), (w, 0.03, 0.03), "#fbfbf8"),
        box("TrimSouth", ((x0 + x1) / 2, TILE_H + 0.015, z0 + 0.015), (w, 0.03, 0.03), "#fbfbf8"),
    ]
    return [group("WallTiles", static=True, children=kids)]


def build():
    return [photo_stand(), bath_unit(), showcase(), dressing()]
