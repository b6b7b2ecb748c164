"""Soft contact shadows under the furniture, worked out from the finished apartment.

Every static, upright box renderer low in a room (its bottom under 1 m) takes part: pieces whose
footprints touch or nearly touch are gathered into one piece of furniture, and each piece that
stands on the floor gets one soft dark patch on the floor, a little larger than its footprint.
The shadows are quads without colliders (they never catch a tap), lie 6 mm above the floor
(drawn after it with a less-or-equal depth test, they do not flicker with it) and are drawn in
one batch. Shells (walls, floors, doors), anything that moves (below a DoorManager), inactive
objects and flat things (rugs, papers) cast none.
"""

import math

from common import CONTACT_SHADOW, quad, group

FLOOR_Y = 0.0
LOW = 1.0          # pieces whose bottom is below this belong to furniture standing in the room
ON_FLOOR = 0.05    # a piece this close to the floor stands on it
NEAR = 0.12        # footprints closer than this are one piece of furniture
MARGIN = 0.16      # the shadow reaches this far beyond the footprint (and 5 % of its size)


def _turned(x, z, heading):
    h = math.radians(heading)
    return x * math.cos(h) + z * math.sin(h), -x * math.sin(h) + z * math.cos(h)


def _pieces(o, pos, heading, out, skip=False):
    if o.get("active") is False:
        return
    rot = o.get("rotation", [0, 0, 0])
    if skip or rot[0] or rot[2] or any(c.get("type") == "DoorManager" for c in o.get("components", [])):
        skip = True
    lx, ly, lz = o.get("position", [0, 0, 0])
    dx, dz = _turned(lx, lz, heading)
    here = (pos[0] + dx, pos[1] + ly, pos[2] + dz)
    h = heading + rot[1]
    scale = o.get("scale", [1, 1, 1])
    if not skip and o.get("static") and any(c.get("type") == "BoxRenderer" for c in o.get("components", [])):
        sx, sy, sz = (abs(v) for v in scale)
        bottom = here[1] - sy / 2
        c, s = abs(math.cos(math.radians(h))), abs(math.sin(math.radians(h)))
        hx, hz = c * sx / 2 + s * sz / 2, s * sx / 2 + c * sz / 2
        if sy >= 0.025 and bottom < LOW and max(hx, hz) * 2 < 3.2 and 4 * hx * hz < 7:
            out.append([here[0] - hx, here[0] + hx, here[2] - hz, here[2] + hz, bottom < FLOOR_Y + ON_FLOOR])
    for k in o.get("children", []):
        # Children of a scaled object would inherit its scale: the generator never nests them.
        _pieces(k, here, h, out, skip)


def _clusters(pieces):
    parent = list(range(len(pieces)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    for i, a in enumerate(pieces):
        for j in range(i + 1, len(pieces)):
            b = pieces[j]
            if a[0] - NEAR < b[1] and b[0] - NEAR < a[1] and a[2] - NEAR < b[3] and b[2] - NEAR < a[3]:
                parent[find(i)] = find(j)
    groups = {}
    for i, p in enumerate(pieces):
        g = groups.setdefault(find(i), [1e9, -1e9, 1e9, -1e9, False])
        g[0], g[1] = min(g[0], p[0]), max(g[1], p[1])
        g[2], g[3] = min(g[2], p[2]), max(g[3], p[3])
        g[4] = g[4] or p[4]
    return [g for g in groups.values() if g[4]]


def contact_shadows(room):
    """The ContactShadows group for a finished room object (its children already built)."""
    pieces = []
    pos = room.get("position", [0, 0, 0])
    for k in room.get("children", []):
        if k["name"] == "Shell":
            continue
        _pieces(k, tuple(pos), room.get("rotation", [0, 0, 0])[1], pieces)
    quads = []
    for i, (x0, x1, z0, z1, _) in enumerate(sorted(_clusters(pieces))):
        w, d = x1 - x0, z1 - z0
        if max(w, d) > 3.5:
            continue
        size = (w + 2 * MARGIN + 0.1 * w, d + 2 * MARGIN + 0.1 * d)
        quads.append(quad("Shadow%d" % i, ((x0 + x1) / 2 - pos[0], FLOOR_Y + 0.006 - pos[1], (z0 + z1) / 2 - pos[2]),
                          size, "#ffffff", sprite=CONTACT_SHADOW, rot=(90, 0, 0)))
    return group("ContactShadows", static=True, children=quads) if quads else None
