"""Writes assets/scenes/Game.json: the camera, the systems, the audio, the apartment (the shells
of all five rooms plus what each room module puts inside) and the game UI.

    python3 tools/scenegen/game_scene.py          # writes the scene, checks every reference
"""

import importlib
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import shells  # noqa: E402
import decor  # noqa: E402
import feedback  # noqa: E402
import shading  # noqa: E402
from common import GREEN_DOOR, RED_DOOR, obj  # noqa: E402

# The most items a player can hold at once along any order of play, every lock counted as
# solvable as soon as it can be reached (a lock can be guessed): 9, e.g. before the bedroom opens
# the match stick and box not yet joined, the remote, tile 1, the glue, key half B, the rook, the
# knight and the iron pipe. tests/inventory/MaxItemsTest.cpp searches the chain for it.
SLOT_COUNT = 9

ROOMS = [  # (object name, module)
    ("Hallway", "hallway"),
    ("LivingRoom", "living_room"),
    ("BedRoom", "bedroom"),
    ("ToiletRoom", "toilet_room"),
    ("BathRoom", "bathroom"),
]

SETTINGS = {
    "ambient": [0.55, 0.55, 0.58],
    "lightDirection": [0.35, -1.0, 0.45],
    "lightColor": [0.62, 0.6, 0.56],
    "clearColor": [0.08, 0.08, 0.1, 1],
}


def _room_module(module_name):
    try:
        return importlib.import_module(module_name)
    except ImportError as e:
        if getattr(e, "name", None) == module_name:
            return None  # that room's module is not written yet: the shell stands empty
        raise


def apartment():
    mods = {name: _room_module(module) for name, module in ROOMS}
    # Locks that sit on a door leaf of the shells (the blue door's letters) come from the room
    # module that owns the lock: door_extras() -> {door name: [children]}.
    extras = {}
    for mod in mods.values():
        if mod is not None and hasattr(mod, "door_extras"):
            extras.update(mod.door_extras())
    for door, kids in feedback.door_extras().items():
        extras.setdefault(door, []).extend(kids)
    rooms = []
    for name, _ in ROOMS:
        mod = mods[name]
        contents = mod.build() if mod is not None else []
        extra = decor.decor(name)
        room = obj(name, children=[shells.shell(name, extras)] + contents + ([extra] if extra else []))
        shadows = shading.contact_shadows(room)
        if shadows:
            room["children"].append(shadows)
        rooms.append(room)
    return obj("Apartment", children=rooms)


def audio_source(clip, loop=False, play_on_awake=False, volume=0.6):
    return {"type": "AudioSource", "clip": clip, "volume": volume, "loop": loop, "playOnAwake": play_on_awake}


def audio():
    se = [("Button", "button"), ("Pickup", "pickup"), ("Success", "success"),
          ("UnionDecide", "union_decide"), ("UnionSuccess", "union_success"),
          ("Reveal", "hint_reveal"), ("Door", "door"), ("Dial", "dial")]
    return obj("Audio", children=[
        obj("BGM", components=[audio_source("bgm_game", loop=True, play_on_awake=True, volume=0.5)]),
        obj("SE", children=[obj(n, components=[audio_source(c)]) for n, c in se]),
    ])


def systems():
    return obj("Systems", children=[
        obj("ControlStopper", components=[{"type": "ControlStopper"}]),
        obj("ContinueManager", components=[{"type": "ContinueManager"}]),
        obj("ItemGenerater", components=[{"type": "ItemGenerater", "itemListEntity": "items.json"}]),
        obj("AdMobBanner", components=[{"type": "AdMobBanner"}]),
    ])


# The viewpoints are composed for a 9:16 picture 60 degrees high. The control deck takes the bottom
# of the screen from the 3D view (game_ui.deck_top), so the camera keeps that picture's width and
# loses height: the same things stand as large and as far apart across the screen as before.
FRAME_W, FRAME_H = 1080, 1920
COMPOSED_TAN_HALF_WIDTH = math.tan(math.radians(30)) * 9 / 16


def view_band():
    """(fraction of the 9:16 frame kept for the deck at the bottom, vertical field of view)."""
    import game_ui
    deck = game_ui.deck_top(SLOT_COUNT) / FRAME_H
    aspect = FRAME_W / (FRAME_H * (1 - deck))
    return round(deck, 5), round(math.degrees(2 * math.atan(COMPOSED_TAN_HALF_WIDTH / aspect)), 3)


def main_camera():
    deck, fov = view_band()
    return obj("Main Camera", pos=(0, 2, 9), rot=(10, 0, 0), components=[
        {"type": "Camera", "fieldOfView": fov, "nearClipPlane": 0.05, "farClipPlane": 60},
        {"type": "CameraManager",
         "ButtonBack": "/Canvas/Navigation/ButtonBack",
         "ButtonLeft": "/Canvas/Navigation/ButtonLeft",
         "ButtonRight": "/Canvas/Navigation/ButtonRight",
         "livingRoomDoor": GREEN_DOOR,
         "bedRoomDoor": RED_DOOR,
         "defaultPosition": "Hallway0"},
        {"type": "AspectKeeper", "targetCamera": "/Main Camera", "aspectVec": [9, 16],
         "reservedBottom": deck},
    ])


def ui():
    try:
        import game_ui
    except ImportError:
        return []
    return game_ui.game_ui(SLOT_COUNT)


def build():
    # The camera comes after the apartment: its start step shows the navigation buttons, and in a
    # continued game the doors must already be open again by then (the green door gates Back at
    # Hallway0), which the gimmicks' restore steps do in their own start steps.
    objects = [systems(), audio(), apartment(), main_camera()] + ui()
    common.resolve_refs(objects)
    feedback.add_item_lines(objects)
    feedback.add_door_swings(objects)
    common.unstatic_moving(objects)
    return objects


def main():
    objects = build()
    bad = common.check_refs(objects)
    if bad:
        print("unresolved references:\n  " + "\n  ".join(bad), file=sys.stderr)
        return 1
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.normpath(os.path.join(here, "..", "..", "assets", "scenes", "Game.json"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"settings": SETTINGS, "objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", path, "(%d objects)" % len(common.all_paths(objects)))
    import clues
    views, missing = clues.clue_views(objects)
    if missing:
        print("clues not in the scene (tools/scenegen/clues.py):\n  " + "\n  ".join(missing), file=sys.stderr)
        return 1
    path = os.path.normpath(os.path.join(here, "..", "..", "tests", "apartment", "clue_views.json"))
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"note": "written by tools/scenegen/game_scene.py from clues.py", "clues": views}, f,
                  ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", path, "(%d clues)" % len(views))
    return 0


if __name__ == "__main__":
    sys.exit(main())

