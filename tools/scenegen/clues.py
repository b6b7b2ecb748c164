"""Where every clue is read: the camera position a player looks at it from, and the scene objects
that make it up. tests/apartment/ViewFramingTest.cpp projects them from that position and fails when
one is cut off by the edge of the 3D view or lies under a control. game_scene.py writes the list
to tests/apartment/clue_views.json and refuses paths that are not in the scene.

A path ending in "*" stands for every sibling whose name starts with what comes before it. A clue
is checked in every state of the game in which its objects are shown (a clue that only appears
once a lock is solved is checked in the solved game).

The things of a clue in COUNTED are counted by the player: each must stand apart on screen from
every other, or two of them read as one.
"""

from answers import WINE
from common import BATHROOM, BEDROOM, HALLWAY, LIVING, TOILET

CLUES = [
    # (what, camera position, object paths)
    ("hallway picture", "HallwayPicture", [HALLWAY + "/Picture/Thing*"]),
    ("books", "LR2Books", [LIVING + "/Bookshelf/Book*"]),
    ("clock", "LR4Clock", [LIVING + "/Clock"]),
    ("mugs", "LR3TMugcups", [LIVING + "/Table/Mug*"]),
    ("chess board", "LR3TChess", [LIVING + "/Table/ChessBoard"]),
    ("bar graph", "LR5DMonitor", [LIVING + "/Desk/Graph"]),
    ("TV picture of the drawers", "LR3Monitor", [LIVING + "/TV/Picture"]),
    ("wine bottles", "LR7WineBottles", [LIVING + "/WineBottles/Cradle*"]
     + [LIVING + "/WineBottles/Bottle%d_%s" % (i, w) for i, w in enumerate(WINE) if w != "empty"]),
    ("books lock label", "LR7CGimmick", [LIVING + "/WineCabinet/Label"]),
    ("red cans", "LR7RLeft", [LIVING + "/Fridge/Door/RedCan*"]),
    ("blue cans", "LR7RRight", [LIVING + "/Fridge/RightDoor/BlueCan*"]),
    ("green cans", "LR7RBottom", [LIVING + "/Fridge/Bottom/GreenCan*"]),
    ("kotatsu chairs", "BR1Kotatsu", [BEDROOM + "/Kotatsu/Chair_*"]),
    ("ducks and pigeons", "BR3LSmallObjects", [BEDROOM + "/Locker/Duck*", BEDROOM + "/Locker/Pigeon*"]),
    ("diagram A", "BR3LNumberPanelA", [BEDROOM + "/Locker/DiagramA"]),
    ("picture and its title", "BR4Picture", [BEDROOM + "/Picture/Title", BEDROOM + "/Picture/TitlePlate",
                                            BEDROOM + "/Picture/Frame"]),
    ("shogi board", "BR0ShogiBan", [BEDROOM + "/Shogi/Board"]),
    ("card 1", "BR7BUHintCard", [BEDROOM + "/Bed/HintCard1"]),
    ("card 2", "WBHintCard", [HALLWAY + "/Crate/Card2"]),
    ("card 3", "F2SInside", [BATHROOM + "/Showcase/HintCard3"]),
    ("toilet cover diagram", "T2TFToiletHintPanel", [TOILET + "/Toilet/Diagram"]),
    ("six dots", "F1BathUnitFront", [BATHROOM + "/BathUnit/GlassDoor/Dot*"]),
    ("tile hollows", "FinalDoorGimmick", [HALLWAY + "/Pedestal/Hollow*"]),
]


COUNTED = {"ducks and pigeons"}


def _children(objects, path):
    """The child objects of `path` (a list of dicts), or None when it is not in the scene."""
    level, parts = objects, path.strip("/").split("/")
    for k, name in enumerate(parts):
        match = [o for o in level if o["name"] == name]
        if not match:
            return None
        level = match[0].get("children", [])
    return level


def expand(objects, path):
    """The scene paths `path` stands for (empty when nothing matches)."""
    if not path.endswith("*"):
        parent, _, name = path.rpartition("/")
        siblings = _children(objects, parent) if parent else objects
        return [path] if siblings is not None and any(o["name"] == name for o in siblings) else []
    parent, _, prefix = path[:-1].rpartition("/")
    siblings = _children(objects, parent) or []
    return [parent + "/" + o["name"] for o in siblings if o["name"].startswith(prefix)]


def clue_views(objects):
    """(the list for the test, the paths that match nothing)."""
    out, missing = [], []
    unknown = COUNTED - {what for what, _, _ in CLUES}
    if unknown:
        missing += ["COUNTED names no clue: %s" % w for w in sorted(unknown)]
    for what, position, paths in CLUES:
        found = []
        for p in paths:
            hits = expand(objects, p)
            if not hits:
                missing.append("%s: %s" % (what, p))
            found += hits
        view = {"clue": what, "position": position, "objects": found}
        if what in COUNTED:
            view["apart"] = True
        out.append(view)
    return out, missing
