#!/usr/bin/env python3
"""Lays out the browser build's static site.

Copies the page files and the game's assets next to the linked fiverooms.js/.wasm, renders the
home-screen icons from the game's SVG icon, stamps the build version into the service worker and
writes files.json (the version and every file of the site) that the service worker caches from.
Files are rewritten only when their content changes, so a rebuild keeps timestamps stable.
"""
import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# The page's own files, copied as they are (sw.js gets the version stamped in).
PAGE_FILES = ["index.html", "boot.js", "sw.js", "manifest.webmanifest"]
ICON_SOURCE = Path("pictures/icon/fiverooms.svg")  # relative to the assets folder
# Files the build links into the site itself; the page cannot run without them.
LINKED_FILES = ["fiverooms.js", "fiverooms.wasm"]
# Folders this script fills alone: a file there that the current build did not write is stale
# (a deleted asset) and removed, so the site and files.json never carry it on.
OWNED_FOLDERS = ["assets", "icons"]
VERSION_PLACEHOLDER = "@FIVEROOMS_VERSION@"
# Maskable icons must keep their content inside the central 80% circle; the rest is background.
MASKABLE_SCALE = 0.7
MASKABLE_BACKGROUND = "#121c33"


def fail(message):
    print(f"make_site: {message}", file=sys.stderr)
    sys.exit(1)


def write_if_changed(path: Path, data: bytes):
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def maskable_svg(icon_svg: str) -> str:
    """The icon centred at MASKABLE_SCALE on a full-bleed background."""
    start = icon_svg.find("<svg")
    if start < 0:
        fail(f"{ICON_SOURCE} is not an SVG file")
    end = icon_svg.find(">", start)
    size = 512
    box = size * MASKABLE_SCALE
    offset = (size - box) / 2
    # A nested <svg> with the original's viewBox scales it into the box.
    tag = re.sub(r'\s(x|y|width|height)="[^"]*"', "", icon_svg[start:end])
    inner = (tag.replace("<svg", f'<svg x="{offset}" y="{offset}" width="{box}" height="{box}"', 1)
             + icon_svg[end:])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}"><rect width="{size}" height="{size}" '
            f'fill="{MASKABLE_BACKGROUND}"/>{inner}</svg>')


def render_png(rsvg: str, svg: Path, size: int) -> bytes:
    result = subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-f", "png", str(svg)],
                            capture_output=True)
    if result.returncode != 0 or not result.stdout.startswith(b"\x89PNG"):
        fail(f"rsvg-convert could not render {svg}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def make_icons(assets: Path, out: Path) -> set:
    icon = assets / ICON_SOURCE
    if not icon.is_file():
        fail(f"the icon {icon} is missing")
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        fail("rsvg-convert is missing (Debian package librsvg2-bin; scripts/setup installs it)")
    written = {"icon.svg"}
    write_if_changed(out / "icon.svg", icon.read_bytes())
    with tempfile.TemporaryDirectory() as tmp:
        masked = Path(tmp) / "maskable.svg"
        masked.write_text(maskable_svg(icon.read_text(encoding="utf-8")), encoding="utf-8")
        for name, source, size in (("icon-192.png", icon, 192), ("icon-512.png", icon, 512),
                                   ("icon-maskable-512.png", masked, 512)):
            write_if_changed(out / "icons" / name, render_png(rsvg, source, size))
            written.add(f"icons/{name}")
    return written


def copy_assets(assets: Path, out: Path) -> set:
    written = set()
    for path in sorted(assets.rglob("*")):
        if path.is_symlink() or not path.is_file():
            continue  # a link could reach outside the assets folder; the repo ships none
        rel = path.relative_to(assets).as_posix()
        write_if_changed(out / "assets" / rel, path.read_bytes())
        written.add(f"assets/{rel}")
    return written


def site_files(out: Path) -> list:
    return sorted(p.relative_to(out).as_posix() for p in out.rglob("*")
                  if p.is_file() and not p.name.endswith(".tmp"))


def remove_stale(out: Path, keep: set):
    for owned in OWNED_FOLDERS:
        root = out / owned
        if not root.is_dir():
            continue
        for path in list(root.rglob("*")):
            if (path.is_file() or path.is_symlink()) and path.relative_to(out).as_posix() not in keep:
                path.unlink()
        for folder in sorted((p for p in root.rglob("*") if p.is_dir()), key=lambda p: -len(p.parts)):
            if not any(folder.iterdir()):
                folder.rmdir()


def version_of(out: Path, files: list) -> str:
    digest = hashlib.sha256()
    for rel in files:
        digest.update(rel.encode() + b"\0")
        digest.update(hashlib.sha256((out / rel).read_bytes()).digest())
    return digest.hexdigest()[:20]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site-src", required=True, type=Path)
    parser.add_argument("--assets", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args(argv)
    if not args.assets.is_dir():
        fail(f"the assets folder {args.assets} does not exist")
    out = args.out
    out.mkdir(parents=True, exist_ok=True)

    written = {"files.json"}
    for name in PAGE_FILES:
        source = args.site_src / name
        if not source.is_file():
            fail(f"the page file {source} is missing")
        if name != "sw.js":
            write_if_changed(out / name, source.read_bytes())
        written.add(name)
    written |= copy_assets(args.assets, out)
    written |= make_icons(args.assets, out)
    for name in LINKED_FILES:
        if not (out / name).is_file():
            print(f"make_site: note: {out / name} is not there (yet); the page needs it to run")
    remove_stale(out, written)

    # The version covers every file but the two that carry it, so a change anywhere gives the
    # service worker new bytes: the browser installs it and it caches the new build.
    content = [f for f in site_files(out) if f not in ("sw.js", "files.json")]
    version = version_of(out, content)
    sw = (args.site_src / "sw.js").read_text(encoding="utf-8")
    if VERSION_PLACEHOLDER not in sw:
        fail(f"sw.js has no {VERSION_PLACEHOLDER} to stamp")
    write_if_changed(out / "sw.js", sw.replace(VERSION_PLACEHOLDER, version).encode())
    files = [f for f in site_files(out) if f != "files.json"]
    # Sizes let the page's loading bar count bytes.
    sizes = {f: (out / f).stat().st_size for f in files}
    listing = json.dumps({"version": version, "files": files, "sizes": sizes}, indent=1) + "\n"
    write_if_changed(out / "files.json", listing.encode())
    print(f"make_site: {len(files)} files, version {version}")


if __name__ == "__main__":
    main()
