#!/usr/bin/env python3
"""Checks that the C++ sources are formatted as .clang-format says.

    python3 tools/check_format.py [--root REPO] [--clang-format PROGRAM] [FILE...]

Lists every file clang-format would change (with the first differing line) and exits 1 if
there is one; exits 2 when clang-format is missing. Without FILEs it checks src/, tests/ and
bench/. To fix a file: clang-format -i FILE.
"""
import argparse
import difflib
import pathlib
import re
import shutil
import subprocess
import sys

SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
ROOTS = ["src", "tests", "bench"]


def sources(root):
    for top in ROOTS:
        base = root / top
        if base.is_dir():
            yield from sorted(p for p in base.rglob("*") if p.is_file() and p.suffix in SUFFIXES)


VIOLATION = re.compile(r"^(.+?):\d+:\d+: (?:warning|error): code should be clang-formatted")


def candidates(program, files):
    """The files a batched dry run says clang-format would change (one process for many files
    instead of one each); every file when the dry run itself fails."""
    found = set()
    for start in range(0, len(files), 200):
        chunk = files[start:start + 200]
        run = subprocess.run([program, "--style=file", "--dry-run", *map(str, chunk)], capture_output=True,
                             text=True)
        if run.returncode != 0:
            return files
        found.update(pathlib.Path(m.group(1)).resolve() for m in map(VIOLATION.match, run.stderr.splitlines()) if m)
    return [f for f in files if f in found]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    ap.add_argument("--clang-format", default="clang-format")
    ap.add_argument("files", nargs="*", type=pathlib.Path)
    args = ap.parse_args()
    program = shutil.which(args.clang_format)
    if not program:
        print(f"check_format: {args.clang_format} not found (apt-get install clang-format)", file=sys.stderr)
        return 2
    root = args.root.resolve()
    files = [f.resolve() for f in args.files] or list(sources(root))
    bad = 0
    # The dry run only narrows the list; each file left is compared in full, as before.
    for path in candidates(program, files):
        text = path.read_text(encoding="utf-8")
        # --style=file finds the repository's .clang-format from the file's own folder.
        done = subprocess.run([program, "--style=file", f"--assume-filename={path}"], input=text,
                              capture_output=True, text=True, check=True).stdout
        if done == text:
            continue
        bad += 1
        rel = path.relative_to(root) if path.is_relative_to(root) else path
        first = next((i for i, (a, b) in enumerate(zip(text.splitlines(), done.splitlines())) if a != b),
                     min(len(text.splitlines()), len(done.splitlines())))
        print(f"{rel}:{first + 1}: not formatted (clang-format -i {rel})")
        for line in list(difflib.unified_diff(text.splitlines(), done.splitlines(), lineterm="", n=0))[2:6]:
            print("    " + line)
    if bad:
        print(f"{bad} file(s) not formatted", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
