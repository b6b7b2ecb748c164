#!/usr/bin/env python3
"""Rewrites #include "platform/NAME.h" lines to the engine's sub-folders.

Also follows headers that moved between game folders (RENAMED below).

The engine's headers live in groups under src/platform (objects/, scenefile/, ui/, input/,
audio/, services/, base/); Engine and the backend interface stay at the top. Run it from the
repository root after merging a branch that still includes the old flat paths:

    python3 tools/regroup_includes.py            # rewrites src/, tests/, bench/
    python3 tools/regroup_includes.py --check    # lists what would change, exits 1 if anything

It only touches headers named below, whatever folder they are included from, so it can be run
again at any time. --move performs the git mv of the files themselves (done once).
"""
import argparse
import pathlib
import re
import subprocess
import sys

GROUPS = {
    "base": ["Log"],
    "objects": ["GameObject", "Transform", "Component", "Ref", "Routine", "Time", "Camera",
                "BoxCollider", "BoxRenderer", "QuadRenderer", "TextMesh", "Animator",
                "CharacterController", "AudioSource", "Math", "Scene", "ComponentTypes"],
    "scenefile": ["SceneLoader", "Fields", "ComponentRegistry", "PlatformComponents"],
    "ui": ["Canvas", "RectTransform", "Graphic", "Image", "Text", "Button", "Slider", "Scrollbar",
           "ScrollRect", "EventTrigger", "UiFactory", "PointerHandler"],
    "input": ["Input", "EventSystem"],
    "audio": ["AudioBackend", "Synth"],
    "services": ["PreferenceStore", "SceneFader", "ShareSheet", "Notice", "AdService",
                 "StandInAdService"],
}
# Headers that moved between game folders: old include path -> new one.
RENAMED = {
    "gimmicks/GimmickClearManager.h": "core/GimmickClearManager.h",
}
# Engine.h, Backend.h and HeadlessBackend.cpp stay in src/platform.
WHERE = {name: group for group, names in GROUPS.items() for name in names}

# "platform/X.h" or "platform/<old group>/X.h"; backend folders (sdl/, gl/, web/) are never
# matched because their headers are not in WHERE.
INCLUDE = re.compile(r'^(\s*#\s*include\s*")platform/(?:[a-z]+/)?([A-Za-z0-9_]+)\.h(")', re.M)
ROOTS = ["src", "tests", "bench"]
SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}


RENAMED_INCLUDE = re.compile(r'^(\s*#\s*include\s*")(' + "|".join(re.escape(k) for k in RENAMED) + r')(")', re.M)


def rewrite(text):
    text = RENAMED_INCLUDE.sub(lambda m: m.group(1) + RENAMED[m.group(2)] + m.group(3), text)
    def fix(m):
        name = m.group(2)
        if name not in WHERE:
            return m.group(0)
        return f"{m.group(1)}platform/{WHERE[name]}/{name}.h{m.group(3)}"
    return INCLUDE.sub(fix, text)


def move(root):
    for name, group in sorted(WHERE.items()):
        for suffix in (".h", ".cpp"):
            old = root / "src/platform" / (name + suffix)
            if old.exists():
                (root / "src/platform" / group).mkdir(exist_ok=True)
                subprocess.run(["git", "mv", str(old), str(root / "src/platform" / group / old.name)],
                               check=True, cwd=root)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="only list files that would change")
    ap.add_argument("--move", action="store_true", help="git mv the engine files into their groups")
    ap.add_argument("--root", default=".", help="repository root")
    args = ap.parse_args()
    root = pathlib.Path(args.root)
    if args.move:
        move(root)
    changed = []
    for top in ROOTS:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8")
            new = rewrite(text)
            if new != text:
                changed.append(path)
                if not args.check:
                    path.write_text(new, encoding="utf-8")
    for path in changed:
        print(path)
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
