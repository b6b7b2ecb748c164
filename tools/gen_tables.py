#!/usr/bin/env python3
"""Writes the C++ side of the game's tables from their one source each:

    src/core/identifiers.json  ->  the enums in core/GimmickName.h and core/ItemType.h and the
                                   name lists in core/Identifiers.cpp
    src/hints/hints.json       ->  the hint list in hints/HintTable.cpp
    src/navigation/camera_positions.json  ->  the rows of navigation/CameraPositionTable.cpp

    python3 tools/gen_tables.py

Only the lines between "// BEGIN generated: KEY" and "// END generated: KEY" are rewritten.
The Python tools read the JSON files themselves (tools/scenegen/tables.py).
"""

import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def load(rel):
    with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
        return json.load(f)


def cpp_string(text):
    """A C++ literal of text, one source line per text line, as the hand-written table had it."""
    out = []
    lines = text.split("\n")
    for i, line in enumerate(lines):
        piece = line.replace("\\", "\\\\").replace('"', '\\"') + ("\\n" if i + 1 < len(lines) else "")
        if piece or not out:
            out.append('"%s"' % piece)
    return out


def cpp_float(x):
    """12.0 -> 12.0f, -0.25 -> -0.25f: the shortest text that reads back as the same number."""
    text = repr(float(x))
    return text + "f"


def regions_for():
    ids = load("src/core/identifiers.json")
    hints = load("src/hints/hints.json")["hints"]

    def enumerators(names):
        return ["%s = %d," % (n, i) for i, n in enumerate(names)]

    def names(names_):
        return ['"%s",' % n for n in names_]

    g, it, grp, kind = (ids["GimmickName.Type"], ids["Item.Type"], ids["UnionItemStatus.Group"],
                        ids["GimmickClearManager.Type"])
    hint_ids = ["%s," % h["id"] for h in hints]
    texts = []
    for h in hints:
        lit = cpp_string(h["text"])
        texts.append("t[%s] =" % h["id"])
        texts.extend("    " + piece for piece in lit[:-1])
        texts.append("    " + lit[-1] + ";")
    cams = []
    for r in load("src/navigation/camera_positions.json")["positions"]:
        if "comment" in r:
            cams.append("// " + r["comment"])
            continue

        def vec(v):
            return "{%s}" % ", ".join(cpp_float(x) for x in v)

        def link(v):
            return "kNo" if v is None else '"%s"' % v
        cams.append('{%-24s %s, %s, %s, %s, %s},' % ('"%s",' % r["name"], vec(r["position"]), vec(r["rotate"]),
                                                     link(r["left"]), link(r["right"]), link(r["back"])))
    return {
        "src/navigation/CameraPositionTable.cpp": {"camera rows": cams},
        "src/core/GimmickName.h": {
            "gimmick enumerators": enumerators(g),
            "gimmick count": ["static constexpr int kCount = %d;" % len(g)],
        },
        "src/core/ItemType.h": {
            "item enumerators": enumerators(it),
            "item count": ["inline constexpr int kItemTypeCount = %d;" % len(it)],
            "group enumerators": enumerators(grp),
            "group count": ["inline constexpr int kUnionGroupCount = %d;" % len(grp)],
            "kind enumerators": enumerators(kind),
            "kind count": ["inline constexpr int kGimmickKindCount = %d;" % len(kind)],
        },
        "src/core/Identifiers.cpp": {
            "gimmick names": names(g),
            "item names": names(it),
            "group names": names(grp),
            "kind names": names(kind),
        },
        "src/hints/HintTable.cpp": {
            "hint ids": hint_ids,
            "hint texts": texts,
        },
    }


def rewrite(text, key, lines, path):
    pattern = re.compile(r"^([ \t]*)// BEGIN generated: %s\n.*?^[ \t]*// END generated: %s\n" % (re.escape(key), re.escape(key)),
                         re.M | re.S)
    m = pattern.search(text)
    if not m:
        raise SystemExit("%s: no region '%s'" % (path, key))
    indent = m.group(1)
    body = "".join(indent + l + "\n" if l else "\n" for l in lines)
    block = "%s// BEGIN generated: %s\n%s%s// END generated: %s\n" % (indent, key, body, indent, key)
    return text[:m.start()] + block + text[m.end():]


def main():
    for rel, regions in regions_for().items():
        path = os.path.join(ROOT, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new = text
        for key, lines in regions.items():
            new = rewrite(new, key, lines, rel)
        if new != text:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
            print("wrote", rel)
    return 0


if __name__ == "__main__":
    sys.exit(main())
