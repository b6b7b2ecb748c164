"""The shells of the five rooms: floors, ceilings, walls with their door openings, skirting, the
doors (green, red, blue, bathroom, exit) and the camera-move taps that lead through them.
The building is laid out once here so that the rooms fit together; each room's furniture is its
own module's (hallway.py, living_room.py, bedroom.py, toilet_room.py, bathroom.py).

`shell(room)` returns the `Shell` object placed under /Apartment/<room>.
"""

import math

from common import (BATH_DOOR, BATH_TILES, BLUE_DOOR, C, CARPET, FLOOR_TILES,
                    GLOW, GREEN_DOOR, RED_DOOR, WALLPAPER, WOOD, box, group, hinged_door, obj, quad,
                    shade, tap_camera_move)

T = 0.12          # wall thickness (centred on the room boundary)
DOOR_H = 2.2      # door opening height
WALLPAPER_REPEAT = 1.5   # metres of wall one wallpaper picture covers

# Room rectangles: x0, x1, z0, z1, ceiling height.
ROOMS = {
    "Hallway": (-3.0, 1.5, 3.5, 13.6, 3.4),
    "LivingRoom": (-9.0, 0.0, -9.0, 3.5, 3.4),
    "BedRoom": (-18.0, -9.0, -8.0, 3.5, 4.4),
    # A toilet room is small: only as deep as lets ToiletRoom2 see the whole toilet, and low.
    "ToiletRoom": (-8.0, -3.0, 3.5, 8.0, 2.5),
    "BathRoom": (-18.5, -8.0, 3.5, 13.5, 3.4),
}

FLOORS = {
    "Hallway": (WOOD, C["wood_light"], "#ffffff"),
    "LivingRoom": (WOOD, C["wood_light"], "#ffffff"),
    "BedRoom": (CARPET, "#b05a4a", "#ffffff"),
    "ToiletRoom": (FLOOR_TILES, "#c9c2b6", "#ffffff"),
    "BathRoom": (BATH_TILES, "#bfe2e6", "#ffffff"),
}
WALL_COLOR = {"Hallway": "#f1ebdf", "LivingRoom": "#f3eee4", "BedRoom": "#efe6ee",
              "ToiletRoom": "#eef2ea", "BathRoom": "#e4f3f5"}

# Door openings: (room owning the wall, axis, line, centre along the wall, width).
GREEN = ("Hallway", "z", 3.5, -0.45, 0.9)
RED = ("LivingRoom", "x", -9.0, -2.3, 1.0)
BLUE = ("Hallway", "x", -3.0, 5.0, 1.0)
BATH = ("ToiletRoom", "x", -8.0, 5.0, 1.0)
EXIT = ("Hallway", "z", 13.6, 0.1, 1.2)

# Wall segments: (owner room, axis, line, from, to, height, openings along it).
WALLS = [
    ("Hallway", "z", 13.6, -3.0, 1.5, 3.4, [EXIT]),
    ("Hallway", "x", 1.5, 3.5, 13.6, 3.4, []),
    ("Hallway", "x", -3.0, 3.5, 13.6, 3.4, [BLUE]),
    ("Hallway", "z", 3.5, -3.0, 1.5, 3.4, [GREEN]),
    ("LivingRoom", "z", 3.5, -9.0, -3.0, 3.4, []),
    ("LivingRoom", "x", -9.0, -9.0, 3.5, 4.4, [RED]),
    ("LivingRoom", "z", -9.0, -9.0, 0.0, 3.4, []),
    ("LivingRoom", "x", 0.0, -9.0, 3.5, 3.4, []),
    ("BedRoom", "x", -18.0, -8.0, 3.5, 4.4, []),
    ("BedRoom", "z", -8.0, -18.0, -9.0, 4.4, []),
    ("BedRoom", "z", 3.5, -18.5, -9.0, 4.4, []),
    ("ToiletRoom", "x", -8.0, 3.5, 13.5, 3.4, [BATH]),
    ("ToiletRoom", "z", 8.0, -8.0, -3.0, 3.4, []),
    ("BathRoom", "x", -18.5, 3.5, 13.5, 3.4, []),
    ("BathRoom", "z", 13.5, -18.5, -8.0, 3.4, []),
]


def _wall_boxes(prefix, axis, line, a0, a1, height, openings, color, thickness=T, y0=0.0,
                texture=WALLPAPER):
    """Boxes covering [a0, a1] along the wall except the door openings (with a lintel)."""
    cuts = sorted((c - w / 2, c + w / 2) for (_, _, _, c, w) in openings)
    pieces, cur = [], a0
    for lo, hi in cuts:
        if lo > cur:
            pieces.append((cur, lo, y0, height))
        pieces.append((lo, hi, DOOR_H, height))   # lintel
        cur = hi
    if cur < a1:
        pieces.append((cur, a1, y0, height))
    out = []
    for i, (lo, hi, b, t) in enumerate(pieces):
        if t - b <= 0.001 or hi - lo <= 0.001:
            continue
        mid, length = (lo + hi) / 2, hi - lo
        if axis == "x":
            pos, size = (line, (b + t) / 2, mid), (thickness, t - b, length)
        else:
            pos, size = (mid, (b + t) / 2, line), (length, t - b, thickness)
        # One repeat per 1.5 m on every piece, however long: a lintel or a narrow piece beside a
        # door then shows the same stripe width as the wall next to it.
        tiling = (round(length / WALLPAPER_REPEAT, 4), round((t - b) / WALLPAPER_REPEAT, 4))
        out.append(box("%s_%d" % (prefix, i), pos, size, color, texture=texture, tiling=tiling))
    return out


def _skirting(room):
    """Skirting boards just inside the room's four walls, broken at the door openings."""
    x0, x1, z0, z1, _ = ROOMS[room]
    ops = [GREEN, RED, BLUE, BATH, EXIT]
    out = []
    sides = [("S", "z", z0 + T / 2 + 0.01, x0, x1), ("N", "z", z1 - T / 2 - 0.01, x0, x1),
             ("W", "x", x0 + T / 2 + 0.01, z0, z1), ("E", "x", x1 - T / 2 - 0.01, z0, z1)]
    for tag, axis, line, a0, a1 in sides:
        raw_line = {"S": z0, "N": z1, "W": x0, "E": x1}[tag]
        here = [o for o in ops if o[1] == axis and abs(o[2] - raw_line) < 0.01]
        for b in _wall_boxes("Skirting" + tag, axis, line, a0, a1, 0.12, here, C["skirting"],
                             thickness=0.03, texture=None):
            if b["position"][1] > 1:   # no lintel for a skirting board
                continue
            out.append(b)
    return out


def _door_frame(name, axis, line, centre, width, color):
    """Three trim boxes round an opening, proud of both wall faces."""
    d = T + 0.04
    if axis == "x":
        parts = [box("Left", (line, DOOR_H / 2, centre - width / 2 - 0.04), (d, DOOR_H, 0.08), color),
                 box("Right", (line, DOOR_H / 2, centre + width / 2 + 0.04), (d, DOOR_H, 0.08), color),
                 box("Top", (line, DOOR_H + 0.04, centre), (d, 0.08, width + 0.16), color)]
    else:
        parts = [box("Left", (centre - width / 2 - 0.04, DOOR_H / 2, line), (0.08, DOOR_H, d), color),
                 box("Right", (centre + width / 2 + 0.04, DOOR_H / 2, line), (0.08, DOOR_H, d), color),
                 box("Top", (centre, DOOR_H + 0.04, line), (width + 0.16, 0.08, d), color)]
    return group(name, children=parts, static=True)


def _door(name, opening, color, heading, swing, hinge_at_low=True, note=None, extra=None, knob_y=None):
    """A hinged door filling `opening`; the hinge is at the low end of the opening (along the
    wall's axis) unless `hinge_at_low` is False."""
    _, axis, line, centre, width = opening
    lo = centre - width / 2
    hi = centre + width / 2
    a = lo if hinge_at_low else hi
    pos = (line, 0.0, a) if axis == "x" else (a, 0.0, line)
    return hinged_door(name, pos, width - 0.02, DOOR_H - 0.02, color, heading=heading, swing=swing,
                       thickness=0.06, extra_children=extra, note=note, knob_y=knob_y)


def _floor_ceiling(room):
    x0, x1, z0, z1, h = ROOMS[room]
    tex, col, _ = FLOORS[room]
    w, d = x1 - x0, z1 - z0
    return [
        box("Floor", ((x0 + x1) / 2, -0.05, (z0 + z1) / 2), (w, 0.1, d), col, texture=tex,
            tiling=(max(1, round(w / 2)), max(1, round(d / 2)))),
        box("Ceiling", ((x0 + x1) / 2, h + 0.05, (z0 + z1) / 2), (w, 0.1, d), "#d9d5cc", unlit=True),
        box("Lamp", ((x0 + x1) / 2, h - 0.02, (z0 + z1) / 2), (0.8, 0.04, 0.8), "#fff8e0", unlit=True,
            shape="Rounded", bevel=0.015),
        # The light's glow on the ceiling round the lamp, facing down.
        quad("LampGlow", ((x0 + x1) / 2, h - 0.006, (z0 + z1) / 2), (2.2, 2.2), "#fff3d0", sprite=GLOW,
             rot=(-90, 0, 0)),
    ]


def _walls(room):
    out = []
    for i, (owner, axis, line, a0, a1, h, ops) in enumerate(WALLS):
        if owner != room:
            continue
        if ops == [EXIT]:
            out += _front_wall("Wall%d" % i, line, a0, a1, h, EXIT, WALL_COLOR[room])
        else:
            out += _wall_boxes("Wall%d" % i, axis, line, a0, a1, h, ops, WALL_COLOR[room])
    return out


# The wallpaper's pattern repeats every half picture across and every quarter picture up.
PATTERN_X = WALLPAPER_REPEAT / 2
PATTERN_Y = WALLPAPER_REPEAT / 4


def _front_wall(prefix, line, a0, a1, height, opening, color):
    """The entrance's wall (along x, seen from -z) as three pieces whose paper runs on unbroken
    across both joins above the door. A box's picture starts at one end of each face, so the
    pieces reach past the wall's ends into the empty space outside until their starting ends
    fall on the pattern; the right-hand piece is turned upside down (and its picture with it,
    by negative tiling) to start from its far end."""
    _, _, _, centre, width = opening
    lo, hi = centre - width / 2, centre + width / 2
    start = lo - PATTERN_X * math.ceil((lo - a0 + T / 2) / PATTERN_X)
    end = lo + PATTERN_X * math.ceil((a1 + T / 2 - lo) / PATTERN_X)
    bottom = height - PATTERN_Y * math.ceil((height + 0.1) / PATTERN_Y)   # below the floor slab

    def piece(name, x0, x1, y0, rot=(0, 0, 0), sign=1):
        length, tall = x1 - x0, height - y0
        return box(name, ((x0 + x1) / 2, (y0 + height) / 2, line), (length, tall, T), color, texture=WALLPAPER,
                   tiling=(sign * round(length / WALLPAPER_REPEAT, 4), sign * round(tall / WALLPAPER_REPEAT, 4)),
                   rot=rot)

    return [piece("%s_0" % prefix, start, lo, 0.0), piece("%s_1" % prefix, lo, hi, DOOR_H),
            piece("%s_2" % prefix, hi, end, bottom, rot=(0, 0, 180), sign=-1)]


def _hallway_doors():
    green = _door("GreenDoor", GREEN, C["door_green"], 0, 90,
                  note="hallway <-> living room; opened by RockPaperScissors")
    blue = _door("BlueDoor", BLUE, C["door_blue"], 270, -90,
                 note="hallway -> toilet room; opened by PictureName")
    exit_ = _door("ExitDoor", EXIT, C["door_exit"], 0, -95, note="the way out; opened by FinalDoor",
                  knob_y=1.35)
    frames = [_door_frame("GreenFrame", "z", 3.5, GREEN[3], GREEN[4], shade(C["door_green"], 0.6)),
              _door_frame("BlueFrame", "x", -3.0, BLUE[3], BLUE[4], shade(C["door_blue"], 0.6)),
              _door_frame("ExitFrame", "z", 13.6, EXIT[3], EXIT[4], C["wood_dark"])]
    # Daylight behind the exit, seen once the door swings out.
    outside = box("Outside", (EXIT[3], 1.3, 14.4), (3.0, 2.8, 0.1), "#fff4d0", unlit=True)
    # Stops on the hallway side of the exit's opening cover the leaf's clearance at the top and
    # the latch side, where the daylight behind would shine through; the door swings away from them.
    lo, hi = EXIT[3] - EXIT[4] / 2, EXIT[3] + EXIT[4] / 2
    zs = EXIT[2] - 0.03 - 0.008
    stops = group("ExitStops", static=True, children=[
        box("Top", (EXIT[3], DOOR_H - 0.025, zs), (EXIT[4], 0.05, 0.016), C["wood_dark"]),
        box("Latch", (hi - 0.02, DOOR_H / 2, zs), (0.04, DOOR_H, 0.016), C["wood_dark"]),
        box("Hinge", (lo + 0.008, DOOR_H / 2, zs), (0.016, DOOR_H, 0.016), C["wood_dark"]),
    ])
    return [green, blue, exit_, outside, stops] + frames


def _living_doors():
    red = _door("RedDoor", RED, C["door_red"], 270, -90,
                note="living room <-> bedroom; opened by UseMatchSet")
    # The red door swings into the bedroom: stops on the living-room side of its opening hide the
    # leaf's clearance, where the lit bedroom would show as a line round the door.
    _, _, line, centre, width = RED
    lo, hi = centre - width / 2, centre + width / 2
    xs = line + 0.03 + 0.008
    col = shade(C["door_red"], 0.6)
    stops = group("RedStops", static=True, children=[
        # Each runs 1 cm into the trim so that no crack shows where they meet it.
        box("Top", (xs, DOOR_H - 0.015, centre), (0.016, 0.07, width + 0.02), col),
        box("Latch", (xs, DOOR_H / 2, hi - 0.015), (0.016, DOOR_H, 0.05), col),
        box("Hinge", (xs, DOOR_H / 2, lo + 0.003), (0.016, DOOR_H, 0.026), col),
    ])
    return [red, stops, _door_frame("RedFrame", "x", -9.0, RED[3], RED[4], col)]


def _toilet_doors():
    bath = _door("BathDoor", BATH, C["door_white"], 270, -90,
                 note="toilet room -> bathroom; opened by UseToiletPaper")
    return [bath, _door_frame("BathFrame", "x", -8.0, BATH[3], BATH[4], "#b8b2a6")]


# Taps that walk through an open door (door condition: open).
def _passages(room):
    if room == "Hallway":
        return [
            # Hallway0's Back button leads to the living room once the green door is open; from
            # the hallway's far end the green door itself can be tapped as well.
            tap_camera_move("ToLivingRoom", (GREEN[3], 1.1, 3.5), (0.9, 2.2, 0.3), "Hallway4", "LivingRoom4",
                            door=GREEN_DOOR, door_open=True),
            tap_camera_move("ToToiletDoor", (-2.95, 1.1, 5.0), (0.3, 2.2, 1.0), "Hallway5", "ToiletDoor"),
            tap_camera_move("ToToiletRoom", (-3.0, 1.25, 5.0), (0.3, 1.9, 1.0), "ToiletDoor", "ToiletRoom0",
                            door=BLUE_DOOR, door_open=True),
        ]
    if room == "LivingRoom":
        return [
            tap_camera_move("ToHallway", (GREEN[3] + 0.05, 1.85, 3.5), (0.8, 0.6, 0.3), "LivingRoom1", "Hallway0",
                            door=GREEN_DOOR, door_open=True),
            tap_camera_move("ToBedRoom", (-9.0, 1.1, RED[3]), (0.3, 2.2, 1.0), "LivingRoom6", "BedRoom6",
                            door=RED_DOOR, door_open=True),
        ]
    if room == "ToiletRoom":
        return [
            tap_camera_move("ToBathRoom", (-8.0, 1.85, BATH[3]), (0.3, 0.6, 1.0), "ToiletRoom0", "BathRoom0",
                            door=BATH_DOOR, door_open=True),
        ]
    return []


def shell(room, extras=None):
    kids = _floor_ceiling(room) + _walls(room) + _skirting(room)
    doors = []
    if room == "Hallway":
        doors = _hallway_doors()
    elif room == "LivingRoom":
        doors = _living_doors()
    elif room == "ToiletRoom":
        doors = _toilet_doors()
    for d in doors:
        if extras and d["name"] in extras:
            d.setdefault("children", []).extend(extras[d["name"]])
    kids += doors + _passages(room)
    return obj("Shell", children=kids)


