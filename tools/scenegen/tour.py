"""Builds a tour of every camera position: a copy of the Game scene with a chain of tiny tap
boxes, one just in front of the camera at each position that leads to the next, and a play
script that takes a screenshot at each. Used by scripts/tour.

    python3 tools/scenegen/tour.py OUT_DIR SHOT_DIR [fresh|solved]

Writes OUT_DIR/scenes/Game.json, OUT_DIR/tour.play and (for "solved") OUT_DIR/solved.prefs.json:
every gimmick cleared and no item taken, so opened doors, lit screens, broken crates and the
items inside the opened containers show.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_scene  # noqa: E402
import tables  # noqa: E402
from common import collider  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

GIMMICKS = tables.GIMMICKS[1:]


def poses():
    return [(name, r["position"], r["rotate"]) for name, r in tables.CAMERA.items() if name != "テンプレート"]


def forward(rot):
    p, h = math.radians(rot[0]), math.radians(rot[1])
    return (math.sin(h) * math.cos(p), -math.sin(p), math.cos(h) * math.cos(p))


def main():
    out_dir, shot_dir = sys.argv[1], sys.argv[2]
    mode = sys.argv[3] if len(sys.argv) > 3 else "fresh"
    table = poses()
    objects = game_scene.build()
    steps = []
    for i in range(1, len(table)):
        name, pos, rot = table[i - 1]
        f = forward(rot)
        at = [pos[k] + f[k] * 0.12 for k in range(3)]
        steps.append({"name": "Step%03d" % i, "position": at, "rotation": [rot[0], rot[1], 0],
                      "components": [collider((0.02, 0.02, 0.002)),
                                     {"type": "TapCameraMove", "EnableCameraPositionName": name,
                                      "MovePositionName": table[i][0], "doorConditions": False,
                                      "myDoorOpen": False, "gimmickConditions": False, "myGimmickIsClear": False}]})
    objects.append({"name": "TourChain", "children": steps})
    os.makedirs(os.path.join(out_dir, "scenes"), exist_ok=True)
    with open(os.path.join(out_dir, "scenes", "Game.json"), "w", encoding="utf-8") as fh:
        json.dump({"settings": game_scene.SETTINGS, "objects": objects}, fh, ensure_ascii=False)
    lines = ["frames 3", "# The first position is not the start position: jump there through the chain."]
    # The chain starts at the table's first entry; the game starts at Hallway0, which is the first.
    assert table[0][0] == "Hallway0", table[0][0]
    for i, (name, _, _) in enumerate(table):
        if i:
            lines += ["tap /TourChain/Step%03d" % i, "frames 2"]
        lines += ["expect camera " + name, "frames 2",
                  "screenshot %s/%03d_%s.png" % (shot_dir, i, name)]
    with open(os.path.join(out_dir, "tour.play"), "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")
    if mode == "solved":
        # Every gimmick cleared and no item taken: the pickups show in their opened containers.
        ints = {"IsContinue": 1}
        ints.update({g: 1 for g in GIMMICKS})
        with open(os.path.join(out_dir, "solved.prefs.json"), "w", encoding="utf-8") as fh:
            json.dump({"version": 1, "int": ints, "float": {}}, fh)


if __name__ == "__main__":
    main()
