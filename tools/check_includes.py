#!/usr/bin/env python3
"""Checks the layers of the code through its #include lines.

    python3 tools/check_includes.py [--root REPO]

Fails (exit 1, one line per fault as FILE:LINE: message) when
  - the engine (src/platform) includes a game header, or anything below src/app includes app/;
  - engine code outside the backend folders includes a backend folder (sdl/, web/);
  - SDL, GL or browser headers are included outside their backend folders
    (SDL and fontconfig: platform/sdl; GL: platform/sdl, platform/gl, platform/web;
    emscripten: platform/web; the window tests and bench/floor may use SDL too);
  - two folders include each other, directly or through others (the cycle is printed with one
    include line for each step).
A folder is the directory a file sits in, relative to src/ (platform/objects, core, ...).
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
BACKENDS = ("platform/sdl", "platform/gl", "platform/web")

# (name, pattern on the include path, folders of src/ allowed to include it)
SYSTEM_RULES = [
    ("SDL", re.compile(r"^(SDL2?/|SDL[_.])"), ("platform/sdl",)),
    ("fontconfig", re.compile(r"^fontconfig/"), ("platform/sdl",)),
    ("GL", re.compile(r"^(GL|GLES[0-9]*|EGL|KHR|OpenGL)/|^SDL_opengl"), BACKENDS),
    ("browser", re.compile(r"^emscripten(/|\.h$)"), ("platform/web",)),
]
# Folders outside src/ that may use a backend's headers: the window tests, and the bare-window
# program that whole-process timings compare the game with.
OUTSIDE_ALLOWED = {"SDL": ("tests/window", "bench/floor"), "GL": ("bench/floor",)}


def within(folder, allowed):
    return any(folder == a or folder.startswith(a + "/") for a in allowed)


def layer_fault(folder, target):
    """Why folder may not include target (both relative to src/), or None."""
    if within(folder, ("platform",)) and not within(target, ("platform",)):
        return f"the engine includes the game ({target}/)"
    if not within(folder, ("app",)) and within(target, ("app",)):
        return f"{folder}/ includes the app ({target}/)"
    if (within(folder, ("platform",)) and not within(folder, BACKENDS)
            and within(target, ("platform/sdl", "platform/web"))):
        return f"engine code includes a backend ({target}/)"
    return None


def find_cycles(edges):
    """Strongly connected components with more than one folder (Tarjan), each as a cycle path."""
    index, low, stack, on, comps = {}, {}, [], set(), []
    counter = [0]

    def strong(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                strong(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                comps.append(sorted(comp))

    for v in sorted(edges):
        if v not in index:
            strong(v)
    return [(comp, shortest_cycle(comp[0], edges, set(comp))) for comp in comps]


def shortest_cycle(start, edges, members):
    """The shortest way from start back to itself within members, as a list of folders."""
    prev, queue = {start: None}, [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, ())):
            if w == start:
                path = [v]
                while prev[path[0]] is not None:
                    path.insert(0, prev[path[0]])
                return path + [start]
            if w in members and w not in prev:
                prev[w] = v
                queue.append(w)
    return [start, start]


def scan(root):
    root = pathlib.Path(root)
    src = root / "src"
    faults = []
    edges = {}      # folder -> {folder}
    example = {}    # (folder, folder) -> "file:line"

    def files(top):
        base = root / top
        if not base.is_dir():
            return []
        return sorted(p for p in base.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)

    for path in files("src") + files("tests") + files("bench"):
        rel = path.relative_to(root).as_posix()
        in_src = rel.startswith("src/")
        folder = path.parent.relative_to(src).as_posix() if in_src else path.parent.relative_to(root).as_posix()
        for lineno, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, name = m.groups()
            where = f"{rel}:{lineno}"
            for rule, pattern, allowed in SYSTEM_RULES:
                if pattern.search(name):
                    ok = within(folder, allowed) if in_src else within(folder, OUTSIDE_ALLOWED.get(rule, ()))
                    if not ok:
                        faults.append(f"{where}: {rule} header <{name}> outside its backend folder")
            if kind != '"' or not in_src:
                continue
            target_file = src / name
            if not target_file.is_file():
                continue  # a header next to the file, or not ours
            target = target_file.parent.relative_to(src).as_posix()
            if target == folder:
                continue
            why = layer_fault(folder, target)
            if why:
                faults.append(f"{where}: {why}: \"{name}\"")
            edges.setdefault(folder, set()).add(target)
            example.setdefault((folder, target), where)

    for comp, path in find_cycles(edges):
        steps = []
        for a, b in zip(path, path[1:]):
            steps.append(f"{a} -> {b} ({example[(a, b)]})")
        faults.append(f"src/{comp[0]}: folders include each other: " + "; ".join(steps)
                      + (f" [cycle among {', '.join(comp)}]" if len(comp) > len(path) - 1 else ""))
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent)
    args = ap.parse_args()
    faults = scan(args.root)
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} include fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
