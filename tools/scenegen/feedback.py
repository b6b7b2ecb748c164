"""Gentle answers to taps that change nothing: a shut door rattles and says it is locked.

Each shut door gets a TapLockedDoor on its leaf, tappable only from the view that faces it and
only while it is shut, so the taps that walk through the open door, and the locks and panels in
front of the leaf (nearer to the camera), keep their taps. game_scene.py adds `door_extras()` to
the doors' children.
"""

from common import collider, obj
from shells import BATH, BLUE, DOOR_H, EXIT, GREEN, RED

LOCKED = "鍵がかかっている"

# door object name -> (its opening, the view that faces it)
LOCKED_DOORS = {
    "GreenDoor": (GREEN, "Hallway4"),
    "BlueDoor": (BLUE, "ToiletDoor"),
    "RedDoor": (RED, "LivingRoom6"),
    "BathDoor": (BATH, "ToiletRoom0"),
    "ExitDoor": (EXIT, "FinalDoorKnob"),
}


def _locked_tap(door_path, opening, at):
    width = opening[4] - 0.02     # the leaf, as shells.py hangs it
    height = DOOR_H - 0.02
    # The views that face a door end a little above the floor: the lowest part of the leaf is left
    # out, so the tap area is all on screen.
    foot = 0.5
    # In the hinge's space the leaf runs along +x from the hinge; the box is as thick as the
    # leaf, so whatever stands in front of it is nearer and wins the tap.
    return obj("LockedTap", (width / 2, foot + (height - foot) / 2, 0), components=[
        collider((width, height - foot, 0.07)),
        {"type": "TapLockedDoor", "EnableCameraPositionName": at, "myDoorManager": door_path,
         "lockedLine": LOCKED}], note="shut: the door rattles and says it is locked")


def door_extras():
    import common
    paths = {"GreenDoor": common.GREEN_DOOR, "BlueDoor": common.BLUE_DOOR, "RedDoor": common.RED_DOOR,
             "BathDoor": common.BATH_DOOR, "ExitDoor": common.EXIT_DOOR}
    return {name: [_locked_tap(paths[name], opening, at)] for name, (opening, at) in LOCKED_DOORS.items()}


# Lines for one particular wrong item at an item-use target: {correct item: {held item: line}}.
ITEM_LINES = {
    "MatchSet": {"MatchBou": "マッチ棒だけでは火がつけられない",
                 "MatchBako": "マッチ箱だけでは火がつけられない"},
}


def add_item_lines(objects):
    """Gives the item-use targets named in ITEM_LINES their particular lines (in place)."""
    for o in objects:
        for c in o.get("components", []):
            if c.get("type") == "TapItemUse" and c.get("correctItemType") in ITEM_LINES:
                c["itemLines"] = dict(ITEM_LINES[c["correctItemType"]])
        add_item_lines(o.get("children", []))


# Doors whose parts are seen to swing open (DoorSwing) instead of jumping. Not the room doors:
# the blue door carries the name lock, whose own DoorManager would hold it still while the leaf
# moved.
SWING_DOORS = [
    "/Apartment/LivingRoom/FourLockCabinet/MugLock",
    "/Apartment/LivingRoom/Fridge/Door",
    "/Apartment/LivingRoom/Fridge/RightDoor",
]


def add_door_swings(objects, parent=""):
    """Adds a DoorSwing beside the DoorManager of each door in SWING_DOORS (in place)."""
    for o in objects:
        path = parent + "/" + o["name"]
        if path in SWING_DOORS:
            if not any(c.get("type") == "DoorManager" for c in o.get("components", [])):
                raise SystemExit("feedback.py: %s has no DoorManager to swing" % path)
            o["components"].append({"type": "DoorSwing", "seconds": 0.45})
        add_door_swings(o.get("children", []), path)
