"""Helpers shared by the room modules of the Game scene: objects as scene-file dicts, the
apartment's paths and palette, and the gimmick building blocks (dials, locks, pickups, taps).

World space: y up, left-handed, heading 0 looks along +z, heading 90 along +x.
A quad or a text faces -z in its own space, so rotation (0, h, 0) turns it towards a camera
whose heading is h. A flat thing seen from a close-up that looks straight down gets rotation
(90, h, 0): its local +y then points to the top of the screen.

References inside component fields:
- absolute paths ("/Apartment/LivingRoom/RedDoor") are left as they are;
- "@self" is the path of the object carrying the component; "@self/A/B" a descendant of it;
- "@parent" the path of its parent, "@parent/Sibling" a sibling (or its descendants).
`resolve_refs` (called by game_scene.py) turns them into absolute paths.
"""

import math

# ---------------------------------------------------------------------------------------------
# Paths everybody may rely on.
APARTMENT = "/Apartment"
HALLWAY = APARTMENT + "/Hallway"
LIVING = APARTMENT + "/LivingRoom"
BEDROOM = APARTMENT + "/BedRoom"
TOILET = APARTMENT + "/ToiletRoom"
BATHROOM = APARTMENT + "/BathRoom"
ROOM_PATHS = {"Hallway": HALLWAY, "LivingRoom": LIVING, "BedRoom": BEDROOM,
              "ToiletRoom": TOILET, "BathRoom": BATHROOM}

# The doors of the shells (all built by hallway.py / living_room.py in the shell code).
# Each is a DoorManager on a hinge object; the leaf is its child.
GREEN_DOOR = HALLWAY + "/Shell/GreenDoor"        # hallway <-> living room (livingRoomDoor)
RED_DOOR = LIVING + "/Shell/RedDoor"             # living room <-> bedroom (bedRoomDoor)
BLUE_DOOR = HALLWAY + "/Shell/BlueDoor"          # hallway -> toilet room
BATH_DOOR = TOILET + "/Shell/BathDoor"           # toilet room -> bathroom
EXIT_DOOR = HALLWAY + "/Shell/ExitDoor"          # the way out

CAMERA = "/Main Camera"
SE_BUTTON = "/Audio/SE/Button"
SE_PICKUP = "/Audio/SE/Pickup"
SE_SUCCESS = "/Audio/SE/Success"
SE_DOOR = "/Audio/SE/Door"
SE_REVEAL = "/Audio/SE/Reveal"

# ---------------------------------------------------------------------------------------------
# Palette. Dial colours are shared by locks and clues so that "the same colour" is exact.
C = {
    "red": "#d8312b",
    "blue": "#2f5fd0",
    "green": "#2e9e44",
    "yellow": "#f2c82e",
    "white": "#f4f4f0",
    "black": "#1b1b1b",
    "orange": "#f08a24",
    "purple": "#8a3fc0",
    "pink": "#f07fb0",
    "brown": "#7a5230",
    "grey": "#8a8a8a",
    "empty": "#b9b4aa",     # a dial face meaning "nothing here"
    "wall": "#ece6da",
    "wall_bath": "#dff0f2",
    "ceiling": "#f7f5f0",
    "skirting": "#6b4a2f",
    "wood": "#b07a48",
    "wood_dark": "#5b3a22",
    "wood_light": "#d9b27c",
    "metal": "#a9adb3",
    "dark": "#2a2a2e",
    "screen_off": "#101214",
    "screen_on": "#dfe9f5",
    "cream": "#f3ead2",
    "door_green": "#3f9a55",
    "door_red": "#c23a32",
    "door_blue": "#3a6fc8",
    "door_white": "#e9e5dc",
    "door_exit": "#5a3b26",
    "brass": "#c9a24a",
    "ink": "#222222",
    "label": "#ffffff",
}

WOOD = "materials/wood.svg"
WOOD_DARK = "materials/wood_dark.svg"
FLOOR_TILES = "materials/floor_tiles.svg"
WALLPAPER = "materials/wallpaper.svg"
TATAMI = "materials/tatami.svg"
BATH_TILES = "materials/bath_tiles.svg"
CARPET = "materials/carpet.svg"
# Soft round pictures laid over the scene: the halo of a light, the shadow under furniture.
GLOW = "scene/glow.svg"
CONTACT_SHADOW = "scene/contact_shadow.svg"


def v3(p):
    return [round(float(p[0]), 4), round(float(p[1]), 4), round(float(p[2]), 4)]


# ---------------------------------------------------------------------------------------------
# Objects.

def obj(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), components=None, children=None,
        active=True, static=False, note=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if static:
        o["static"] = True
    if tuple(pos) != (0, 0, 0):
        o["position"] = v3(pos)
    if tuple(rot) != (0, 0, 0):
        o["rotation"] = v3(rot)
    if tuple(scale) != (1, 1, 1):
        o["scale"] = v3(scale)
    if note:
        o["note"] = note
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def group(name, pos=(0, 0, 0), rot=(0, 0, 0), children=None, active=True, static=False,
          components=None, note=None):
    """An unscaled parent; children are placed in its space."""
    return obj(name, pos, rot, (1, 1, 1), components, children, active, static, note)


def collider(size=(1, 1, 1), center=(0, 0, 0), enabled=True):
    c = {"type": "BoxCollider", "size": v3(size)}
    if tuple(center) != (0, 0, 0):
        c["center"] = v3(center)
    if not enabled:
        c["enabled"] = False
    return c


def box_renderer(color, texture=None, tiling=None, unlit=False, shape=None, bevel=None, profile=None):
    r = {"type": "BoxRenderer", "color": color}
    if texture:
        r["texture"] = texture
    if tiling:
        r["tiling"] = [float(tiling[0]), float(tiling[1])]
    if unlit:
        r["unlit"] = True
    if shape and shape != "Box":
        r["shape"] = shape
    if bevel is not None:
        r["bevel"] = round(float(bevel), 4)
    if profile:
        r["profile"] = [[round(float(x), 4), round(float(y), 4)] for x, y in profile]
    return r


def box(name, pos, size, color, texture=None, tiling=None, collider_=False, static=True,
        rot=(0, 0, 0), unlit=False, active=True, components=None, note=None, shape=None, bevel=None,
        profile=None):
    """A coloured box of `size` (its scale) centred at `pos`. Give it no children: they would
    inherit its scale. `collider_` adds a box collider exactly its size. `shape` draws a
    "Rounded" box (edge radius `bevel` in metres), a "Cylinder" or "Sphere" filling the same
    cube (round about the local y axis), or a "Lathe" of `profile` (radius fraction, height
    fraction) points from the bottom up."""
    comps = [box_renderer(color, texture, tiling, unlit, shape, bevel, profile)]
    if collider_:
        comps.append(collider())
    comps += list(components or [])
    return obj(name, pos, rot, size, comps, None, active, static, note)


# Turns that point a round solid's axis (its local y) along another axis.
AXIS_ROT = {"y": (0, 0, 0), "x": (0, 0, 90), "z": (90, 0, 0)}


def cylinder(name, pos, diameter, length, color, axis="y", **kw):
    """A cylinder `length` long about `axis` ("x", "y" or "z")."""
    size = (diameter, length, diameter)
    return box(name, pos, size, color, rot=kw.pop("rot", AXIS_ROT[axis]), shape="Cylinder", **kw)


def sphere(name, pos, size, color, **kw):
    """A ball (or an egg, for an uneven `size`)."""
    if not isinstance(size, (tuple, list)):
        size = (size, size, size)
    return box(name, pos, size, color, shape="Sphere", **kw)


def lathe(name, pos, diameter, height, profile, color, axis="y", **kw):
    """A turned solid: `profile` is (radius fraction, height fraction) from the bottom up."""
    return box(name, pos, (diameter, height, diameter), color, rot=kw.pop("rot", AXIS_ROT[axis]),
               shape="Lathe", profile=profile, **kw)


# Outlines for `lathe` (radius fraction, height fraction), bottom to top.
MUG = [(0.9, 0), (1, 0.06), (1, 1), (0.86, 1), (0.86, 0.85)]  # open at the top, a floor inside
PAWN = [(0, 0), (1, 0), (1, 0.18), (0.7, 0.3), (0.45, 0.55), (0.4, 0.85), (0.65, 1), (0, 1)]
BOTTLE = [(0, 0), (0.92, 0), (1, 0.05), (1, 0.55), (0.9, 0.64), (0.45, 0.76), (0.34, 0.82), (0.34, 0.97),
          (0.4, 1), (0, 1)]
CAN = [(0, 0), (0.86, 0), (1, 0.06), (1, 0.93), (0.88, 1), (0, 1)]
ROLL = [(1, 0), (1, 1), (0.38, 1), (0.38, 0), (1, 0)]  # a paper roll with its hole
CORE = [(0.38, 0), (0.38, 1), (0.32, 1), (0.32, 0), (0.38, 0)]  # the cardboard tube in that hole
FLAME = [(0, 0), (0.8, 0.12), (1, 0.3), (0.75, 0.6), (0, 1)]  # a teardrop, point up
POT = [(0, 0), (0.75, 0), (1, 0.9), (1.0, 1), (0.85, 1), (0.7, 0.15)]  # a flower pot, open


def quad(name, pos, size, color="#ffffff", sprite=None, rot=(0, 0, 0), static=True, unlit=True,
         active=True, components=None, note=None):
    """A flat picture of size (w, h) facing -z in its own space."""
    r = {"type": "QuadRenderer", "color": color}
    if sprite:
        r["sprite"] = sprite
    if not unlit:
        r["unlit"] = False
    comps = [r] + list(components or [])
    return obj(name, pos, rot, (size[0], size[1], 1), comps, None, active, static, note)


def text3d(name, pos, text, height=0.2, color=None, rot=(0, 0, 0), bold=False, active=True,
           static=True):
    t = {"type": "TextMesh", "text": text, "height": float(height), "color": color or C["ink"]}
    if bold:
        t["bold"] = True
    return obj(name, pos, rot, (1, 1, 1), [t], None, active, static)


def facing(heading):
    """Rotation that turns a quad/text towards a camera looking along `heading`."""
    return (0, heading, 0)


def look_dir(pitch, heading):
    p, h = math.radians(pitch), math.radians(heading)
    return (math.sin(h) * math.cos(p), -math.sin(p), math.cos(h) * math.cos(p))


def ahead(cam_pos, pitch, heading, dist):
    """The point `dist` units in front of a camera pose: where its close-up's subject goes."""
    d = look_dir(pitch, heading)
    return (cam_pos[0] + d[0] * dist, cam_pos[1] + d[1] * dist, cam_pos[2] + d[2] * dist)


# ---------------------------------------------------------------------------------------------
# Doors and taps.

def door_manager(before_pos=(0, 0, 0), before_rot=(0, 0, 0), after_pos=None, after_rot=None,
                 open_=False):
    return {"type": "DoorManager", "BeforePosition": v3(before_pos), "BeforeRotation": v3(before_rot),
            "AfterPosition": v3(after_pos if after_pos is not None else before_pos),
            "AfterRotation": v3(after_rot if after_rot is not None else before_rot),
            "doorOpen": bool(open_)}


def hinged_door(name, hinge_pos, width, height, color, heading=0, swing=-95, thickness=0.08,
                knob_side=1, extra_children=None, components=None, note=None, knob_y=None):
    """A door leaf hinged at `hinge_pos` (its bottom hinge corner). The leaf extends along the
    hinge object's local +x by `width` (`knob_side` -1: along -x). Closed pose: heading `heading`;
    open pose: heading + swing. The DoorManager sits on the hinge object."""
    s = knob_side
    leaf = box("Leaf", (s * width / 2, height / 2, 0), (width, height, thickness), color, static=False)
    panel = box("Panel", (s * width / 2, height * 0.62, -thickness / 2 - 0.005),
                (width * 0.7, height * 0.3, 0.01), _shade(color), static=False)
    panel2 = box("PanelBack", (s * width / 2, height * 0.62, thickness / 2 + 0.005),
                 (width * 0.7, height * 0.3, 0.01), _shade(color), static=False)
    ky = knob_y if knob_y is not None else height * 0.47
    # Room doors get a knob on each face; a cabinet's thin door a small one in front only.
    small = thickness < 0.04
    kx = s * (width - (0.06 if small else 0.1))
    knobs = [door_knob("Knob", (kx, ky, -thickness / 2), -1, 0.55 if small else 1.0)]
    if not small:
        knobs.append(door_knob("KnobBack", (kx, ky, thickness / 2), 1))
    comps = [door_manager(hinge_pos, (0, heading, 0), hinge_pos, (0, heading + swing, 0))]
    comps += list(components or [])
    return obj(name, hinge_pos, (0, heading, 0), (1, 1, 1), comps,
               [leaf, panel, panel2] + knobs + list(extra_children or []), note=note)


def door_knob(name, face_pos, side, scale=1.0, color=None):
    """A round knob standing out from a door face at `face_pos` towards z `side` (-1 or 1):
    a rose against the leaf, a short neck and a ball."""
    col = color or C["brass"]
    x, y, z = face_pos
    k = scale
    return group(name, (x, y, z), children=[
        cylinder("Rose", (0, 0, side * 0.006 * k), 0.075 * k, 0.012 * k, shade(col, 0.85), axis="z", static=False),
        cylinder("Neck", (0, 0, side * 0.03 * k), 0.026 * k, 0.04 * k, col, axis="z", static=False),
        sphere("Ball", (0, 0, side * 0.062 * k), (0.062 * k, 0.062 * k, 0.05 * k), col, static=False),
    ])


def _shade(hex_color, f=0.82):
    h = hex_color.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    # Lightened colours stop at white.
    return "#%02x%02x%02x" % (min(255, int(r * f)), min(255, int(g * f)), min(255, int(b * f)))


def shade(hex_color, f=0.82):
    return _shade(hex_color, f)


def tap_camera_move(name, pos, size, at, to, rot=(0, 0, 0), door=None, door_open=True,
                    gimmick=None, gimmick_clear=True, children=None, note=None):
    """An invisible tap box at `at` that jumps the camera to `to`; optional door / gimmick gate
    (door = path of a DoorManager object, gimmick = path of a GimmickClearManager object)."""
    c = {"type": "TapCameraMove", "EnableCameraPositionName": at, "MovePositionName": to,
         "doorConditions": door is not None, "myDoorOpen": bool(door_open),
         "gimmickConditions": gimmick is not None, "myGimmickIsClear": bool(gimmick_clear)}
    if door is not None:
        c["myDoorManager"] = door
    if gimmick is not None:
        c["myGimmickClearManager"] = gimmick
    return obj(name, pos, rot, (1, 1, 1), [collider(size), c], children, note=note)


def gimmick_manager(gimmick, kind, path="@self"):
    return {"type": "GimmickClearManager", "gimmickName": gimmick, "gimmickType": kind,
            "gimmickObject": path}


def dial(name, pos, at, faces, size=(0.2, 0.2, 0.05), rot=(0, 0, 0)):
    """A TapObjectChange dial: `faces` are child dicts (one per face); only face 0 starts
    active. Each face is renamed Face<i>. The collider is `size` around the dial's origin."""
    kids = []
    for i, f in enumerate(faces):
        f = dict(f)
        f["name"] = "Face%d" % i
        if i == 0:
            f.pop("active", None)
        else:
            f["active"] = False
        kids.append(f)
    comp = {"type": "TapObjectChange", "EnableCameraPositionName": at,
            "Objects": ["@self/Face%d" % i for i in range(len(faces))]}
    return obj(name, pos, rot, (1, 1, 1), [collider(size), comp], kids)


def color_face(color, size=(0.16, 0.16), label=None, label_color=None):
    """A dial face: a coloured square plate (optionally with a label) facing -z."""
    kids = [quad("Plate", (0, 0, 0), size, color)]
    if label:
        kids.append(text3d("Label", (0, 0, -0.003), label, size[1] * 0.45, label_color or C["ink"]))
    return group("F", children=kids)


def text_face(label, size=(0.16, 0.2), bg=None, fg=None, height=None):
    """A dial face showing a digit/letter/word on a plate."""
    return group("F", children=[
        quad("Plate", (0, 0, 0), size, bg or C["cream"]),
        text3d("Label", (0, 0, -0.003), label, height or size[1] * 0.6, fg or C["ink"], bold=True),
    ])


def dial_judge(kind, dial_paths, answer, open_position, se=SE_SUCCESS, **effect):
    """The judge component: kind "ChangeObjectJugde" (effect: ActiveObjects / DeleteObjects
    lists) or "OpenJudge" (effect: doors list; the judge's own object carries the DoorManager)."""
    j = {"type": kind, "se": se, "TapChanges": list(dial_paths), "AnserIndexes": list(answer),
         "OpenPositionName": open_position}
    if kind == "ChangeObjectJugde":
        act = effect.get("active", [])
        dele = effect.get("delete", [])
        j.update({"activeObjectCondition": bool(act), "ActiveObjects": act,
                  "deleteObjectCondition": bool(dele), "DeleteObjects": dele})
    elif kind == "OpenJudge":
        doors = effect.get("doors", [])
        j.update({"isSynchronizationDoor": bool(doors), "doors": doors})
    else:
        raise ValueError(kind)
    return j


def item_get(name, pos, size, item, at, active=True, look=None, rot=(0, 0, 0), children=None,
             note=None):
    """A pickup. `look` is a list of child dicts that draw it (defaults to a small box)."""
    comps = [collider(size), {"type": "TapItemGet", "EnableCameraPositionName": at, "itemType": item,
                              "se": SE_PICKUP}]
    kids = list(look or [box("Look", (0, 0, 0), size, C["grey"], static=False)]) + list(children or [])
    return obj(name, pos, rot, (1, 1, 1), comps, kids, active=active, note=note)


def item_use(name, pos, size, gimmick, item, at, move_to, before=None, active=None, delete=None,
             doors=None, rot=(0, 0, 0), children=None, note=None):
    """A TapItemUse target with its GimmickClearManager on the same object."""
    u = {"type": "TapItemUse", "EnableCameraPositionName": at, "MovePositionName": move_to,
         "se": SE_SUCCESS, "correctItemType": item,
         "beforeActiveObjectCondition": bool(before), "BeforeActiveObjects": list(before or []),
         "activeObjectCondition": bool(active), "ActiveObjects": list(active or []),
         "deleteObjectCondition": bool(delete), "DeleteObjects": list(delete or []),
         "openDoor": bool(doors), "Doors": list(doors or [])}
    return obj(name, pos, rot, (1, 1, 1), [collider(size), u, gimmick_manager(gimmick, "TapItemUse")],
               children, note=note)


# ---------------------------------------------------------------------------------------------
# Reference resolution and checks (game_scene.py runs these over the whole tree).

def _resolve_value(v, self_path, parent_path):
    if isinstance(v, str):
        if v == "@self" or v.startswith("@self/"):
            return self_path + v[len("@self"):]
        if v == "@parent" or v.startswith("@parent/"):
            return parent_path + v[len("@parent"):]
        return v
    if isinstance(v, list):
        return [_resolve_value(x, self_path, parent_path) for x in v]
    if isinstance(v, dict):
        return {k: _resolve_value(x, self_path, parent_path) for k, x in v.items()}
    return v


def resolve_refs(objects, parent_path=""):
    for o in objects:
        path = parent_path + "/" + o["name"]
        if "components" in o:
            o["components"] = [
                {k: (_resolve_value(x, path, parent_path) if k != "type" else x) for k, x in c.items()}
                for c in o["components"]]
        resolve_refs(o.get("children", []), path)


def unstatic_moving(objects, moving=False):
    """Static geometry is baked where it stands, so nothing that rides on a door, drawer or lid
    (an object with a DoorManager) may be static: clear the flag below every DoorManager."""
    for o in objects:
        here = moving or any(c.get("type") == "DoorManager" for c in o.get("components", []))
        if here:
            o.pop("static", None)
        unstatic_moving(o.get("children", []), here)


def all_paths(objects, parent_path="", out=None):
    out = {} if out is None else out
    for o in objects:
        path = parent_path + "/" + o["name"]
        if path in out:
            raise SystemExit("duplicate object path " + path)
        out[path] = o
        all_paths(o.get("children", []), path, out)
    return out


def check_refs(objects):
    """Every absolute path in a component field must name an object of the scene."""
    paths = all_paths(objects)
    bad = []

    def walk(v, where):
        if isinstance(v, str) and v.startswith("/") and not v.startswith("//"):
            if v not in paths:
                bad.append("%s -> %s" % (where, v))
        elif isinstance(v, list):
            for x in v:
                walk(x, where)
        elif isinstance(v, dict):
            for k, x in v.items():
                walk(x, where + "." + k)

    for p, o in paths.items():
        for c in o.get("components", []):
            for k, x in c.items():
                if k in ("type", "clip", "sprite", "texture", "text"):
                    continue
                walk(x, "%s [%s].%s" % (p, c.get("type"), k))
    return bad


# ---------------------------------------------------------------------------------------------
# Hint cards for ThreeCardsTips: every card looks the same, whichever room it lies in.

def hint_card(name, pos, rot, number, chain, active=True, size=(0.16, 0.22)):
    """A white card showing its `number` and a chain of colour squares numbered in tracing order
    (`chain`: colour names of C). Faces -z in its own space (rot (90, h, 0) lies it flat, readable
    from a camera looking down with heading h)."""
    w, h = size
    kids = [quad("Plate", (0, 0, 0), (w, h), "#fbfaf5"),
            quad("Border", (0, 0, 0.001), (w + 0.012, h + 0.012), C["wood_dark"]),
            text3d("Number", (0, h * 0.33, -0.003), str(number), h * 0.2, C["ink"], bold=True)]
    cols = 3
    cell = w / (cols + 0.6)
    for i, colour in enumerate(chain):
        r, c = divmod(i, cols)
        x = (c - (cols - 1) / 2) * cell * 1.15
        y = h * 0.05 - r * cell * 1.25
        kids.append(quad("Step%d" % (i + 1), (x, y, -0.002), (cell * 0.9, cell * 0.9), C[colour]))
        kids.append(text3d("StepNo%d" % (i + 1), (x, y, -0.004), str(i + 1), cell * 0.5,
                           C["white"] if colour not in ("yellow", "white") else C["ink"], bold=True))
    return group(name, pos, rot, children=kids, active=active)
