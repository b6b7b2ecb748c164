#!/usr/bin/env python3
"""Cases for tools/check_includes.py: each builds a small source tree and names the fault
line the check must print (or none)."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"

# A tree that passes: the engine below the game, the game below the app, SDL in its backend.
BASE = {
    "src/platform/objects/GameObject.h": "#pragma once\n",
    "src/platform/Engine.h": '#include "platform/objects/GameObject.h"\n',
    "src/platform/sdl/SdlBackend.cpp": '#include <SDL2/SDL.h>\n#include "platform/Engine.h"\n',
    "src/platform/gl/GlApi.h": "#include <GLES3/gl3.h>\n",
    "src/platform/web/WebBackend.cpp": "#include <emscripten/html5.h>\n#include <GLES3/gl3.h>\n",
    "src/core/Door.h": '#include "platform/Engine.h"\n',
    "src/tap/Tap.h": '#include "core/Door.h"\n',
    "src/app/App.cpp": '#include "tap/Tap.h"\n#include "platform/sdl/SdlBackend.cpp"\n',
    "tests/window/WindowTest.cpp": "#include <SDL2/SDL.h>\n",
    "tests/core/DoorTest.cpp": '#include "core/Door.h"\n#include "Helper.h"\n',
}

CASES = [
    # (name, files added or replaced, the start of each fault line in order; empty: passes)
    ("clean tree", {}, []),
    ("engine includes the game",
     {"src/navigation/Plain.h": "#pragma once\n",
      "src/platform/objects/GameObject.h": '#pragma once\n#include "navigation/Plain.h"\n'},
     ["src/platform/objects/GameObject.h:2: the engine includes the game (navigation/)"]),
    ("game includes the app",
     {"src/app/App.h": "#pragma once\n", "src/hints/Hint.h": '#include "app/App.h"\n'},
     ["src/hints/Hint.h:1: hints/ includes the app (app/)"]),
    ("engine code includes a backend",
     {"src/platform/Engine.h": '#include "platform/sdl/SdlBackend.cpp"\n'},
     ["src/platform/Engine.h:1: engine code includes a backend (platform/sdl/)",
      "src/platform: folders include each other: platform -> platform/sdl (src/platform/Engine.h:1); "
      "platform/sdl -> platform (src/platform/sdl/SdlBackend.cpp:2)"]),
    ("SDL in a game folder",
     {"src/core/Door.h": "#include <SDL2/SDL.h>\n"},
     ["src/core/Door.h:1: SDL header <SDL2/SDL.h> outside its backend folder"]),
    ("SDL in the shared GL renderer",
     {"src/platform/gl/GlApi.h": '#include "SDL_opengl.h"\n'},
     ["src/platform/gl/GlApi.h:1: SDL header <SDL_opengl.h> outside its backend folder"]),
    ("GL in the engine",
     {"src/platform/objects/GameObject.h": "#include <GL/glcorearb.h>\n"},
     ["src/platform/objects/GameObject.h:1: GL header <GL/glcorearb.h> outside its backend folder"]),
    ("browser header in the desktop backend",
     {"src/platform/sdl/SdlBackend.cpp": "#include <emscripten.h>\n"},
     ["src/platform/sdl/SdlBackend.cpp:1: browser header <emscripten.h> outside its backend folder"]),
    ("SDL in a non-window test",
     {"tests/core/DoorTest.cpp": "#include <SDL2/SDL_mixer.h>\n"},
     ["tests/core/DoorTest.cpp:1: SDL header <SDL2/SDL_mixer.h> outside its backend folder"]),
    ("two folders include each other",
     {"src/core/Door.h": '#include "tap/Tap.h"\n'},
     ["src/core: folders include each other: core -> tap (src/core/Door.h:1); tap -> core (src/tap/Tap.h:1)"]),
    ("a cycle through three folders",
     {"src/inventory/Box.h": '#include "tap/Tap.h"\n', "src/core/Door.h": '#include "inventory/Box.h"\n'},
     ["src/core: folders include each other: core -> inventory (src/core/Door.h:1); "
      "inventory -> tap (src/inventory/Box.h:1); tap -> core (src/tap/Tap.h:1)"]),
    ("a cycle inside the engine",
     {"src/platform/objects/GameObject.h": '#include "platform/Engine.h"\n'},
     ["src/platform: folders include each other: platform -> platform/objects (src/platform/Engine.h:1); "
      "platform/objects -> platform (src/platform/objects/GameObject.h:1)"]),
]


def run(files):
    with tempfile.TemporaryDirectory() as d:
        root = pathlib.Path(d)
        for rel, text in {**BASE, **files}.items():
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        p = subprocess.run([sys.executable, str(TOOL), "--root", d], capture_output=True, text=True)
        return p.returncode, p.stdout.splitlines()


class CheckIncludes(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name):
                code, lines = run(files)
                self.assertEqual(len(lines), len(expected), lines)
                for line, want in zip(lines, expected):
                    self.assertTrue(line.startswith(want), f"{line!r} does not start with {want!r}")
                self.assertEqual(code, 1 if expected else 0)


if __name__ == "__main__":
    unittest.main()
