"""The game's identifier and hint tables, read from their one source each (the C++ enums and the
hint list are written from the same files by tools/gen_tables.py).

    GIMMICKS  GimmickName.Type names, None first: GIMMICKS[n] is gimmick number n
    ITEMS     Item.Type names, None first
    GROUPS    UnionItemStatus.Group names, NoGroup first
    HINTS     the hint texts as (id, text), in the game's order
    CAMERA    the camera positions: name -> {"position", "rotate", "left", "right", "back"}
              (a link is None where there is no such button), in table order, template first
"""

import json
import os

_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def _load(rel):
    with open(os.path.join(_ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


_IDS = _load("src/core/identifiers.json")
GIMMICKS = list(_IDS["GimmickName.Type"])
ITEMS = list(_IDS["Item.Type"])
GROUPS = list(_IDS["UnionItemStatus.Group"])
HINTS = [(h["id"], h["text"]) for h in _load("src/hints/hints.json")["hints"]]
CAMERA = {r["name"]: r for r in _load("src/navigation/camera_positions.json")["positions"] if "name" in r}
