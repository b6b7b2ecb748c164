"""Authoring aid for the apartment: builds the Game scene in memory and reports, for every tap
target, where its collider's centre lands on screen seen from the camera position at which it is
tappable (x, y in -1..1, portrait 9:16, fov 60), flagging targets that are off screen or behind
the camera. Optional arguments: POS:x,y,z points to project from named poses.

    python3 tests/apartment/check_views.py [PREFIX]      # only objects whose path starts with PREFIX
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))

import game_scene  # noqa: E402
import tables  # noqa: E402

TAPS = ("TapCameraMove", "TapGimmickClear", "TapItemGet", "TapItemUse", "TapObjectChange", "TapDoorOpen",
        "TapGameClear")


def poses():
    return {name: (r["position"], r["rotate"]) for name, r in tables.CAMERA.items()}


def mat(rot):
    p, h, r = (math.radians(a) for a in rot)
    cp, sp, ch, sh, cr, sr = math.cos(p), math.sin(p), math.cos(h), math.sin(h), math.cos(r), math.sin(r)
    rz = [[cr, -sr, 0], [sr, cr, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cp, -sp], [0, sp, cp]]
    ry = [[ch, 0, sh], [0, 1, 0], [-sh, 0, ch]]
    return mul(ry, mul(rx, rz))


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return [sum(m[i][k] * v[k] for k in range(3)) for i in range(3)]


def walk(objs, parent=None, path=""):
    pos0, rot0, scale0 = parent or ([0, 0, 0], [[1, 0, 0], [0, 1, 0], [0, 0, 1]], [1, 1, 1])
    for o in objs:
        p = path + "/" + o["name"]
        lp = o.get("position", [0, 0, 0])
        lp = [lp[i] * scale0[i] for i in range(3)]
        wp = [pos0[i] + apply(rot0, lp)[i] for i in range(3)]
        wr = mul(rot0, mat(o.get("rotation", [0, 0, 0])))
        sc = o.get("scale", [1, 1, 1])
        ws = [scale0[i] * sc[i] for i in range(3)]
        yield p, o, wp, wr, ws
        yield from walk(o.get("children", []), (wp, wr, ws), p)


def project(pose, point):
    (c, rot) = pose
    m = mat(rot)
    f, r, u = apply(m, [0, 0, 1]), apply(m, [1, 0, 0]), apply(m, [0, 1, 0])
    d = [point[i] - c[i] for i in range(3)]
    z = sum(d[i] * f[i] for i in range(3))
    if z <= 0.05:
        return None
    t = math.tan(math.radians(30))
    x = sum(d[i] * r[i] for i in range(3)) / (z * t * 9 / 16)
    y = sum(d[i] * u[i] for i in range(3)) / (z * t)
    return x, y, z


def main():
    prefix = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("POS") else ""
    table = poses()
    objs = game_scene.build()
    for path, o, wp, wr, ws in walk(objs):
        if not path.startswith(prefix):
            continue
        comps = o.get("components", [])
        tap = next((c for c in comps if c["type"] in TAPS), None)
        if not tap:
            continue
        col = next((c for c in comps if c["type"] == "BoxCollider"), {})
        center = col.get("center", [0, 0, 0])
        center = [center[i] * ws[i] for i in range(3)]
        point = [wp[i] + apply(wr, center)[i] for i in range(3)]
        at = tap.get("EnableCameraPositionName", "")
        if at not in table:
            print("%-60s %-18s UNKNOWN POSITION %r" % (path, tap["type"], at))
            continue
        pr = project(table[at], point)
        if pr is None:
            flag = "BEHIND"
            txt = ""
        else:
            x, y, z = pr
            flag = "ok" if abs(x) < 0.95 and abs(y) < 0.95 else "OFF"
            # The item box covers the bottom quarter, the Back button the middle above it, the Left and
            # Right buttons the middle of the sides.
            if flag == "ok" and (y < -0.45 or (abs(x) < 0.17 and y < -0.25) or (abs(x) > 0.6 and abs(y - 0.04) < 0.13 and re.search(r"Room\d$|Hallway\d$", at))):
                flag = "UI"
            txt = "x %+.2f y %+.2f d %.2f" % (x, y, z)
        print("%-4s %-58s %-16s %-20s %s" % (flag, path, tap["type"], at, txt))
    for arg in sys.argv[1:]:
        if arg.startswith("POS:"):
            name, xyz = arg[4:].split("@")
            pt = [float(v) for v in xyz.split(",")]
            print(name, pt, project(table[name], pt))


if __name__ == "__main__":
    main()
