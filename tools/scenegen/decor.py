"""Static decoration that makes the barer views read as lived-in rooms: a console with a plant
and a landscape in the hallway, a window with curtains and a plant in the bedroom, a mirror in
the bathroom.

Nothing here has a collider (a decoration must never catch a tap), nothing stands between a
close-up's camera and what it looks at, and nothing repeats a thing a clue counts or names
(books, mugs, chairs, cans, bottles, ducks, pigeons, cards, tiles, pictures with titles).

`decor(room)` returns the `Decoration` group placed under /Apartment/<room> (or None).
"""

from common import C, WOOD, box, cylinder, group, lathe, quad, sphere

LEAF = "#4f8a4a"
LEAF_DARK = "#3b6e3a"
POT = "#b8663e"
SKY = "#a9d4f0"


def _plant(name, x, z, pot_h=0.35, leaves=0.7, base_y=0.0, w=0.3):
    """A terracotta pot of width `w` with a bush of leaves."""
    return group(name, (x, base_y, z), static=True, children=[
        lathe("Pot", (0, pot_h / 2, 0), w, pot_h, [(0, 0), (0.78, 0), (1, 1), (0, 1)], POT),
        cylinder("Rim", (0, pot_h, 0), w * 1.12, 0.04, "#9c5432"),
        # A bush of leaves: a round crown over the pot and two smaller clumps.
        sphere("Leaves", (0, pot_h + leaves / 2, 0), (w * 1.4, leaves, w * 1.4), LEAF),
        sphere("LeavesTop", (w * 0.13, pot_h + leaves * 0.85, -w * 0.1), (w * 0.9, w * 0.7, w * 0.9), LEAF_DARK),
        sphere("LeavesSide", (-w * 0.3, pot_h + leaves * 0.45, w * 0.2), (w * 0.8, leaves * 0.55, w * 0.8),
               LEAF_DARK),
    ])


def _hallway():
    # Under the rock-scissors-paper picture (x = -3 wall, z = 9): a slim console with a small
    # plant, well below the picture's close-up.
    console = group("Console", static=True, children=[
        box("Top", (-2.77, 0.8, 9.0), (0.34, 0.04, 1.1), C["wood_dark"], texture=WOOD, tiling=(1, 1)),
        box("LegA", (-2.66, 0.39, 8.5), (0.04, 0.78, 0.04), C["wood_dark"]),
        box("LegB", (-2.66, 0.39, 9.5), (0.04, 0.78, 0.04), C["wood_dark"]),
        box("Shelf", (-2.8, 0.22, 9.0), (0.28, 0.03, 1.02), C["wood_dark"]),
        box("Back", (-2.92, 0.5, 9.0), (0.03, 0.6, 1.06), "#4a2f1c"),
    ])
    plant = _plant("ConsolePlant", -2.8, 9.38, pot_h=0.12, leaves=0.16, base_y=0.82, w=0.13)
    bowl = box("KeyBowl", (-2.78, 0.86, 8.7), (0.2, 0.07, 0.2), "#d7c9a8")
    # A landscape on the same wall near the crate (Hallway7): sky, hills, a sun. No title.
    landscape = group("Landscape", static=True, children=[
        box("Frame", (-2.925, 2.25, 12.0), (0.03, 0.56, 0.76), C["wood_dark"]),
        quad("Sky", (-2.905, 2.3, 12.0), (0.68, 0.4), SKY, rot=(0, 270, 0)),
        quad("Hill", (-2.9, 2.12, 12.0), (0.68, 0.14), "#7fb069", rot=(0, 270, 0)),
        quad("Sun", (-2.9, 2.38, 11.85), (0.08, 0.08), "#f6d36b", rot=(0, 270, 0)),
    ])
    return [console, plant, bowl, landscape]


def _bedroom():
    # A window with curtains above the small cabinet at the bed's foot (x = -18 wall, BedRoom6).
    # Its sill is above the cabinet's close-up, which looks down at the cabinet; low enough that
    # the room's view shows its panes.
    wx, wz, wy = -17.93, -2.5, 2.62
    window = group("Window", static=True, children=[
        box("Frame", (wx, wy, wz), (0.03, 1.3, 1.3), "#f4f1ea"),
        quad("Sky", (wx + 0.02, wy, wz), (1.16, 1.16), SKY, rot=(0, 270, 0)),
        quad("Cloud", (wx + 0.025, wy + 0.25, wz - 0.2), (0.36, 0.12), "#f7fbff", rot=(0, 270, 0)),
        box("BarV", (wx + 0.03, wy, wz), (0.03, 1.16, 0.05), "#f4f1ea"),
        box("BarH", (wx + 0.03, wy, wz), (0.03, 0.05, 1.16), "#f4f1ea"),
        box("Sill", (wx + 0.06, wy - 0.68, wz), (0.14, 0.05, 1.4), "#e4ddd0"),
        box("Rod", (wx + 0.14, wy + 0.78, wz), (0.03, 0.03, 2.0), C["brass"]),
        box("CurtainL", (wx + 0.14, wy + 0.02, wz - 0.82), (0.05, 1.55, 0.36), "#c96f6a"),
        box("CurtainR", (wx + 0.14, wy + 0.02, wz + 0.82), (0.05, 1.55, 0.36), "#c96f6a"),
    ])
    # A tall plant beside the titled picture (BedRoom4), clear of the locker and the dresser.
    plant = _plant("Plant", -12.55, -7.55, pot_h=0.4, leaves=0.85)
    # A wall shelf with two small plants above the shogi board and the furniture beside it
    # (BedRoom0); both close-ups there look down and stay below it.
    shelf = group("WallShelf", static=True, children=[
        box("Board", (-13.5, 2.45, 3.3), (1.7, 0.04, 0.3), C["wood"], texture=WOOD, tiling=(2, 1)),
        box("BracketL", (-14.2, 2.36, 3.38), (0.04, 0.16, 0.14), C["wood_dark"]),
        box("BracketR", (-12.8, 2.36, 3.38), (0.04, 0.16, 0.14), C["wood_dark"]),
    ])
    shelf_plants = [_plant("ShelfPlantL", -14.0, 3.3, pot_h=0.14, leaves=0.2, base_y=2.47, w=0.14),
                    _plant("ShelfPlantR", -13.0, 3.3, pot_h=0.1, leaves=0.14, base_y=2.47, w=0.11)]
    # A plant on the far side of the red door (BedRoom2), clear of the mirror and the locker.
    door_plant = _plant("DoorPlant", -9.4, -3.45, pot_h=0.35, leaves=0.65, w=0.26)
    return [window, plant, shelf, door_plant] + shelf_plants


def _living_room():
    # A landscape above the plant beside the green door (x = 0 wall, LivingRoom1), away from
    # the bookshelf and the cabinet's close-ups.
    x, y, z = -0.065, 2.15, 1.3
    landscape = group("Landscape", static=True, children=[
        box("Frame", (x, y, z), (0.03, 0.7, 1.0), C["wood_dark"]),
        quad("Sky", (x - 0.02, y + 0.06, z), (0.9, 0.48), SKY, rot=(0, 90, 0)),
        quad("Sea", (x - 0.025, y - 0.22, z), (0.9, 0.12), "#4f8fc0", rot=(0, 90, 0)),
        quad("Hill", (x - 0.03, y - 0.12, z + 0.2), (0.5, 0.14), "#7fb069", rot=(0, 90, 0)),
        quad("Sun", (x - 0.03, y + 0.15, z - 0.25), (0.1, 0.1), "#f6d36b", rot=(0, 90, 0)),
    ])
    # A small picture of a tree left of the red door (x = -9 wall, LivingRoom6), above what the
    # side table's close-ups frame and behind the candle's.
    x, y, z = -8.935, 1.95, -3.55
    tree = group("TreePicture", static=True, children=[
        box("Frame", (x, y, z), (0.03, 0.56, 0.6), C["wood_dark"]),
        quad("Sky", (x + 0.02, y + 0.04, z), (0.5, 0.42), "#cfe6f2", rot=(0, 270, 0)),
        quad("Grass", (x + 0.025, y - 0.19, z), (0.5, 0.08), "#7fb069", rot=(0, 270, 0)),
        quad("Trunk", (x + 0.03, y - 0.1, z), (0.05, 0.14), "#7a5230", rot=(0, 270, 0)),
        quad("Crown", (x + 0.035, y + 0.06, z), (0.24, 0.2), "#4f8a4a", rot=(0, 270, 0)),
    ])
    return [landscape, tree]


def _frosted_window(name, pos, size, rot):
    """A small frosted window with a white frame on a z wall (rot faces it into the room)."""
    x, y, z = pos
    w, h = size
    return group(name, static=True, children=[
        box("Frame", (x, y, z), (w + 0.1, h + 0.1, 0.03), "#f4f1ea"),
        quad("Glass", (x, y, z - 0.02), (w, h), "#e3eff3", rot=rot),
        box("Bar", (x, y, z - 0.03), (0.03, h, 0.02), "#f4f1ea"),
    ])


def _toilet_room():
    # A small frosted window on the wall above the toilet's tank (ToiletRoom2).
    return [_frosted_window("Window", (-5.1, 1.66, 7.93), (0.44, 0.36), (0, 0, 0))]


def _bathroom():
    # A mirror above the counter with the photo stand (x = -18.5 wall, BathRoom0); the photo's
    # close-up looks down at the counter and never sees it.
    mx, my, mz = -18.43, 2.15, 5.0
    mirror = group("Mirror", static=True, children=[
        box("Frame", (mx, my, mz), (0.03, 0.9, 1.1), "#c7bfae"),
        quad("Glass", (mx + 0.02, my, mz), (1.0, 0.8), "#cfe4ec", rot=(0, 270, 0)),
        quad("Shine", (mx + 0.025, my + 0.1, mz + 0.25), (0.06, 0.5), "#eef6fa", rot=(0, 270, 15)),
        box("Light", (mx + 0.05, my + 0.52, mz), (0.08, 0.06, 0.7), "#fff8e0", unlit=True),
    ])
    towel = group("Towel", static=True, children=[
        box("Bar", (-18.4, 1.45, 6.15), (0.04, 0.03, 0.5), C["metal"]),
        box("Cloth", (-18.39, 1.2, 6.15), (0.03, 0.5, 0.42), "#f6d2c2"),
    ])
    # A frosted window and a bath mat in front of the showcase's wall (BathRoom2), left of the
    # showcase's close-up.
    window = _frosted_window("Window", (-14.8, 2.6, 13.43), (0.8, 0.5), (0, 0, 0))
    mat = box("BathMat", (-13.0, 0.01, 7.8), (0.9, 0.02, 0.6), "#e89a7a")
    return [mirror, towel, window, mat]


ROOM_DECOR = {"Hallway": _hallway, "LivingRoom": _living_room, "BedRoom": _bedroom,
              "ToiletRoom": _toilet_room, "BathRoom": _bathroom}


def decor(room):
    make = ROOM_DECOR.get(room)
    if make is None:
        return None
    return group("Decoration", static=True, children=make())


# The title scene's backdrop dresses its room with the same plant.
plant = _plant
