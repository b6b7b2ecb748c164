#!/usr/bin/env python3
"""Regenerates every generated file in a scratch copy of the source tree and fails when one
differs from the file in the tree: the C++ tables, the scene files, the walkthrough and the continue scripts.

    python3 tools/check_generated.py          # exit 1 and a diff when something is stale

Run the generators (see README.md) and commit their output to fix a failure.
"""

import difflib
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# In the order they must run: the walkthrough's first half keeps the second half's lines, which
# make_walkthrough.py then rewrites.
GENERATORS = [
    ["tools/gen_tables.py"],
    ["tools/scenegen/game_scene.py"],
    ["tools/scenegen/front_scenes.py"],
    ["tools/scenegen/walkthrough.py"],
    # The saved games the continue scripts start from are the game's own output; they are
    # taken as they are rather than replayed.
    ["tests/walkthrough/make_walkthrough.py", "--reuse-stores"],
]

SKIP = {".git", "build"}


def snapshot(top):
    """Every file under top (outside build and .git) with its bytes."""
    out = {}
    for d, dirs, files in os.walk(top):
        dirs[:] = [x for x in dirs if not (d == top and x in SKIP) and x != "__pycache__"]
        for f in files:
            p = os.path.join(d, f)
            with open(p, "rb") as fh:
                out[os.path.relpath(p, top)] = fh.read()
    return out


def main():
    with tempfile.TemporaryDirectory(prefix="fr-generated-") as tmp:
        copy = os.path.join(tmp, "src")
        shutil.copytree(ROOT, copy, ignore=lambda d, names: [n for n in names if
                                                            (os.path.samefile(d, ROOT) and n in SKIP) or n == "__pycache__"])
        before = snapshot(copy)
        for gen in GENERATORS:
            if not os.path.exists(os.path.join(copy, gen[0])):
                continue
            r = subprocess.run([sys.executable] + [os.path.join(copy, gen[0])] + gen[1:], cwd=copy,
                               capture_output=True, text=True)
            if r.returncode != 0:
                print("%s failed:\n%s%s" % (" ".join(gen), r.stdout[-3000:], r.stderr[-3000:]))
                return 1
        after = snapshot(copy)
    stale = sorted(p for p in after if before.get(p) != after[p])
    if not stale:
        print("all generated files are up to date")
        return 0
    for p in stale:
        print("stale: %s" % p)
        old = before.get(p, b"").decode("utf-8", "replace").splitlines()
        new = after[p].decode("utf-8", "replace").splitlines()
        diff = list(difflib.unified_diff(old, new, "committed/" + p, "generated/" + p, lineterm="", n=1))
        print("\n".join(diff[:40]))
        if len(diff) > 40:
            print("... (%d more diff lines)" % (len(diff) - 40))
    print("\n%d generated file(s) differ from the tree: run the generators and commit the result" % len(stale))
    return 1


if __name__ == "__main__":
    sys.exit(main())
