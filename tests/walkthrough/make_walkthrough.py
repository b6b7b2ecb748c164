"""Writes the play scripts of the second half of the game from the scene itself, so that they
follow the content when it moves: every dial is tapped as often as its answer needs, every route
is found over the navigation buttons and the camera-move taps that the scene allows at that point.

    python3 tests/walkthrough/make_walkthrough.py            # walkthrough_part2 + continue tests
    python3 tests/walkthrough/make_walkthrough.py --part2    # print the part for assets/walkthrough.play
    python3 tests/walkthrough/make_walkthrough.py --reuse-stores   # keep the saved games, rewrite the scripts

The continue tests need the saved game at each checkpoint: the game itself writes them, played
by a built binary (FIVEROOMS_BIN, else build/release, build/debug or build/asan). With
--reuse-stores the saved games in the tree are taken as they are and no binary is needed.
Each continue test checks the restored state and plays on to the next checkpoint only: the next
test starts from the game saved there, and the walkthrough plays the whole game.

The simulation below tracks what the game tracks: the camera position, which gimmicks are
cleared, which doors stand open, which objects are active or gone, and what each item slot
holds; it writes `expect` lines for them after every gimmick.
"""

import json
import os
import subprocess
import sys
import tempfile
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTINUE_DIR = os.path.join(ROOT, "tests", "continue")
sys.path.insert(0, os.path.join(ROOT, "tools", "scenegen"))

import common  # noqa: E402
import tables  # noqa: E402
import game_scene  # noqa: E402

NAV = "/Canvas/Navigation/Button"
GIMMICKS = tables.GIMMICKS
ITEMS = tables.ITEMS
GROUPS = {"MatchSet": ["MatchBou", "MatchBako"], "Key": ["Glue", "BrokenKeyA", "BrokenKeyB"]}


def camera_links():
    return {name: {"Left": r["left"], "Right": r["right"], "Back": r["back"]} for name, r in tables.CAMERA.items()}


class Scene:
    """The generated scene as a tree of dicts, with the lookups the script writer needs."""

    def __init__(self):
        self.objects = game_scene.build()
        self.paths = common.all_paths(self.objects)
        self.slot_count = game_scene.SLOT_COUNT
        self.managers = {}      # gimmick name -> path of its GimmickClearManager object
        for p, o in self.paths.items():
            for c in o.get("components", []):
                if c["type"] == "GimmickClearManager":
                    self.managers[c["gimmickName"]] = p

    def comp(self, path, *types):
        for c in self.paths[path].get("components", []):
            if c["type"] in types:
                return c
        return None

    def with_component(self, *types):
        for p, o in self.paths.items():
            for c in o.get("components", []):
                if c["type"] in types:
                    yield p, c


class Game:
    """What the game would hold after each command the writer emits."""

    def __init__(self, scene, camera, held, cleared, lines=None):
        self.s = scene
        self.links = camera_links()
        self.camera = camera
        self.slots = [None] * scene.slot_count
        for i, item in enumerate(held):
            self.slots[i] = item
        self.cleared = set(cleared)
        self.obtained = set(held)  # items picked up so far (held or used)
        self.gone = set()          # destroyed object paths
        self.shown = set()         # objects made active by an effect
        self.open_doors = {p for p, c in scene.with_component("DoorManager") if c.get("doorOpen")}
        self.lines = lines if lines is not None else []
        for g in self.cleared:
            self._apply_effects(g)

    # -- state -----------------------------------------------------------------------------------
    def active(self, path):
        """Active in hierarchy and not destroyed."""
        parts = path.split("/")
        for i in range(2, len(parts) + 1):
            p = "/".join(parts[:i])
            if p in self.gone:
                return False
            o = self.s.paths[p]
            if o.get("active") is False and p not in self.shown:
                return False
        return True

    def _gimmick_object(self, g):
        return self.s.managers[g]

    def _apply_effects(self, g):
        path = self._gimmick_object(g)
        o = self.s.paths[path]
        for c in o.get("components", []):
            t = c["type"]
            if t == "OpenJudge":
                self.open_doors.add(path)
                if c.get("isSynchronizationDoor"):
                    self.open_doors.update(c.get("doors", []))
            if t in ("ChangeObjectJugde", "DoorsOpenJugde", "TapItemUse", "GimmickClearJudge"):
                if c.get("beforeActiveObjectCondition"):
                    self.shown.update(c.get("BeforeActiveObjects", []))
                if c.get("activeObjectCondition"):
                    self.shown.update(c.get("ActiveObjects", []))
                if c.get("deleteObjectCondition"):
                    self.gone.update(c.get("DeleteObjects", []))
                if c.get("openDoor"):
                    self.open_doors.update(c.get("Doors", []))
            if t == "TapItemUse":
                self.gone.add(path + "#collider")

    def emit(self, line):
        self.lines.append(line)

    # -- navigation --------------------------------------------------------------------------------
    def _edges(self, pos):
        links = self.links[pos]
        for b in ("Left", "Right", "Back"):
            to = links[b]
            if to is None:
                continue
            if b == "Back" and pos == "Hallway0" and common.GREEN_DOOR not in self.open_doors:
                continue
            if b == "Back" and pos == "LivingRoom2" and common.RED_DOOR not in self.open_doors:
                continue
            yield ("click %s%s" % (NAV, b), to)
        for p, c in self.s.with_component("TapCameraMove"):
            if c["EnableCameraPositionName"] != pos or not self.active(p):
                continue
            if c.get("doorConditions") and ((c["myDoorManager"] in self.open_doors) != c["myDoorOpen"]):
                continue
            if c.get("gimmickConditions"):
                g = self.s.comp(c["myGimmickClearManager"], "GimmickClearManager")["gimmickName"]
                if (g in self.cleared) != c["myGimmickIsClear"]:
                    continue
            yield ("tap %s" % p, c["MovePositionName"])

    def go(self, target):
        if self.camera == target:
            return
        prev = {self.camera: None}
        q = deque([self.camera])
        while q:
            cur = q.popleft()
            if cur == target:
                break
            for cmd, to in self._edges(cur):
                if to not in prev:
                    prev[to] = (cur, cmd)
                    q.append(to)
        if target not in prev:
            raise SystemExit("no way from %s to %s" % (self.camera, target))
        steps, cur = [], target
        while prev[cur]:
            cur0, cmd = prev[cur]
            steps.append((cmd, cur))
            cur = cur0
        for cmd, to in reversed(steps):
            self.emit(cmd)
            self.emit("expect camera %s" % to)
        self.camera = target

    # -- items -----------------------------------------------------------------------------------
    def slot_of(self, item):
        return self.slots.index(item)

    def pick(self, item):
        if item in self.obtained:
            return
        self.obtained.add(item)
        path, c = next((p, c) for p, c in self.s.with_component("TapItemGet") if c["itemType"] == item)
        self.go(c["EnableCameraPositionName"])
        if not self.active(path):
            raise SystemExit("%s is not there yet" % path)
        self.emit("tap %s" % path)
        i = self.slots.index(None)
        self.slots[i] = item
        self.gone.add(path)
        self.emit("expect exists %s false" % path)
        self.emit("expect slot %d %s" % (i, item))

    def select(self, item):
        i = self.slot_of(item)
        self.emit("click /Canvas/ItemBox/Slot%d" % i)
        self.emit("expect selected %d" % i)
        return i

    def combine(self, group):
        members = GROUPS[group]
        if group in self.obtained:
            return
        self.obtained.add(group)
        # Selecting a member of a complete group starts the combination at once: the members
        # leave the box (and the selection with them), the result arrives 4.5 s later.
        self.emit("click /Canvas/ItemBox/Slot%d" % self.slot_of(members[0]))
        self.emit("wait 5")
        for m in members:
            self.slots[self.slot_of(m)] = None
        i = self.slots.index(None)
        self.slots[i] = group
        self.emit("expect slot %d %s" % (i, group))
        for m in members:
            self.emit("expect pref %s 2" % m)

    # -- gimmicks ----------------------------------------------------------------------------------
    def _done(self, g, camera):
        shown, gone = set(self.shown), set(self.gone)
        self.cleared.add(g)
        self._apply_effects(g)
        self.camera = camera
        self.emit("expect pref %s 1" % g)
        self.emit("expect camera %s" % camera)
        for p in sorted(self.shown - shown):
            self.emit("expect active %s true" % p)
        for p in sorted(x for x in self.gone - gone if "#" not in x):
            self.emit("expect exists %s false" % p)

    def dials(self, g):
        if g in self.cleared:
            return
        path = self._gimmick_object(g)
        judge = self.s.comp(path, "OpenJudge", "ChangeObjectJugde")
        for dial, answer in zip(judge["TapChanges"], judge["AnserIndexes"]):
            at = self.s.comp(dial, "TapObjectChange")["EnableCameraPositionName"]
            self.go(at)
            for _ in range(answer):
                self.emit("tap %s" % dial)
            self.emit("expect active %s/Face%d true" % (dial, answer))
        self.emit("wait 3")
        self._done(g, judge["OpenPositionName"])

    def door_pattern(self, g):
        if g in self.cleared:
            return
        path = self._gimmick_object(g)
        judge = self.s.comp(path, "DoorsOpenJugde")
        for door, want in zip(judge["DoorManagers"], judge["AnserIndexes"]):
            if (door in self.open_doors) == want:
                continue
            at = self.s.comp(door, "TapDoorOpen")["EnableCameraPositionName"]
            self.go(at)
            self.emit("tap %s" % door)
            (self.open_doors.add if want else self.open_doors.discard)(door)
        self.emit("wait 3")
        self._done(g, judge["OpenPositionName"])

    def use(self, g):
        if g in self.cleared:
            return
        path = self._gimmick_object(g)
        c = self.s.comp(path, "TapItemUse")
        i = self.select(c["correctItemType"])
        self.go(c["EnableCameraPositionName"])
        self.emit("tap %s" % path)
        self.emit("wait 2")
        self.slots[i] = None
        self.emit("expect slot %d empty" % i)
        self.emit("expect pref %s 2" % c["correctItemType"])
        self._done(g, c["MovePositionName"])

    def fires(self, g):
        """A composite judge whose gimmicks are all cleared fires on the first unlocked frame
        (also right after a continue); its routine takes 2 s."""
        if g in self.cleared:
            return
        self.emit("wait 3")
        self._done(g, self.s.comp(self._gimmick_object(g), "GimmickClearJudge")["MovePositionName"])

    def look(self, g):
        if g in self.cleared:
            return
        path = self._gimmick_object(g)
        c = self.s.comp(path, "TapGimmickClear")
        self.go(c["EnableCameraPositionName"])
        self.emit("tap %s" % path)
        self._done(g, c["MovePositionName"])

    def exit(self):
        path, c = next(self.s.with_component("TapGameClear"))
        self.go(c["EnableCameraPositionName"])
        self.emit("tap %s" % path)
        self.emit("until scene Result 10")
        self.emit("frames 2")
        self.emit("expect pref NumOfClear 1")
        for name in GIMMICKS[1:] + ITEMS[1:] + ["IsContinue"]:
            self.emit("expect pref %s absent" % name)

    def expect_state(self):
        """After a continue: everything a restored game must show."""
        for i, item in enumerate(self.slots):
            self.emit("expect slot %d %s" % (i, item or "empty"))
        for p in sorted(self.shown):
            if p not in self.gone and all(not p.startswith(g + "/") for g in self.gone):
                self.emit("expect active %s true" % p)
        for p in sorted(x for x in self.gone if "#" not in x):
            self.emit("expect exists %s false" % p)
        for door in sorted(self.open_doors):
            pass  # door flags are not visible to scripts; the taps through them are tested by the routes


# The second half in chain order. Each entry: (gimmick or None, action, argument).
def part2(game, checkpoint=None):
    """Plays gimmicks 10..31 and the exit; calls checkpoint(name) after each gimmick."""
    def mark(g):
        game.emit("")
        if checkpoint:
            checkpoint(g)

    def comment(text):
        game.emit("")
        game.emit("# " + text)

    if "Koma_Kei" not in game.slots:
        comment("the shogi knight on top of the four-lock cabinet")
        game.pick("Koma_Kei")
    if "IronPipe" not in game.slots:
        comment("the iron pipe under the sofa")
        game.pick("IronPipe")
    comment("10 Kotatsu: the four chairs round the kotatsu, on the left lock")
    game.dials("Kotatsu")
    game.pick("Glue")
    mark("Kotatsu")
    comment("11 TVMonitor: the drawers the TV shows, on the white cabinet")
    game.door_pattern("TVMonitor")
    game.pick("Ring")
    mark("TVMonitor")
    comment("12 Wine: the bottles on the living-room wall, on the locker")
    game.dials("Wine")
    mark("Wine")
    comment("13 UseRing: the ring on the hand; the axe in the box below")
    game.use("UseRing")
    game.pick("Axe")
    mark("UseRing")
    comment("14 DuckAndPigeon: ducks and pigeons in the locker, on the upper middle lock")
    game.dials("DuckAndPigeon")
    game.pick("Koma_Hisha")
    mark("DuckAndPigeon")
    comment("15 UseKey: the first key half, the glued key, the upper drawer")
    game.pick("BrokenKeyA")
    game.combine("Key")
    game.use("UseKey")
    game.pick("Koma_Kin")
    mark("UseKey")
    comment("16-19 the three pieces on the shogi board; the cabinet drawer opens")
    game.use("UseHisha")
    mark("UseHisha")
    game.use("UseKin")
    mark("UseKin")
    game.use("UseKei")
    mark("UseKei")
    game.fires("ShogiBan")
    game.pick("Pai_2")
    mark("ShogiBan")
    comment("20 PictureName: the title of the bedroom picture, on the blue door")
    game.dials("PictureName")
    mark("PictureName")
    comment("21 UseIronPipe: knock the paper off the high shelf")
    game.use("UseIronPipe")
    game.pick("ToiletPaper")
    mark("UseIronPipe")
    comment("22 UseToiletPaper: fill the holder; the bathroom door opens")
    game.use("UseToiletPaper")
    mark("UseToiletPaper")
    comment("23 RefrigeratorCans: the cans in the fridge, on the showcase lock")
    game.dials("RefrigeratorCans")
    mark("RefrigeratorCans")
    comment("24 LockerAndRestroomTips: both diagrams, on the computer drawer")
    game.dials("LockerAndRestroomTips")
    game.pick("Pai_1")
    mark("LockerAndRestroomTips")
    comment("25 UseAxe: break the crate")
    game.use("UseAxe")
    mark("UseAxe")
    comment("26 UnderThePillow")
    game.look("UnderThePillow")
    mark("UnderThePillow")
    comment("27 ThreeCardsTips: the three cards on the bathtub lock; the tile in the drain")
    game.dials("ThreeCardsTips")
    game.pick("Pai_3")
    mark("ThreeCardsTips")
    comment("28-31 the tiles in the pedestal; the exit opens")
    game.use("UsePai_1")
    mark("UsePai_1")
    game.use("UsePai_2")
    mark("UsePai_2")
    game.use("UsePai_3")
    mark("UsePai_3")
    game.fires("FinalDoor")
    mark("FinalDoor")
    comment("out")
    game.exit()


# The state after gimmick 9 along the first half: the match set used at the candle, the remote
# used on the TV, one key half from the wine cabinet in the item box.
AFTER_9 = {"camera": "Hallway0", "held": ["BrokenKeyB"],
           "cleared": GIMMICKS[1:10],
           "items": {"TvRemoteController": 2, "MatchBou": 2, "MatchBako": 2, "MatchSet": 2, "BrokenKeyB": 1}}


def prefs_for(cleared, items):
    ints = {"IsContinue": 1}
    ints.update({g: 1 for g in cleared})
    ints.update(items)
    return {"version": 1, "int": ints, "float": {}}


# From the title's Continue into the game; the wait lets the fade-in end (the fader ignores
# a request while a transition runs, and the exit asks it for the result scene).
CONTINUE_HEAD = ["# scene: Menu",
                 "frames 1",
                 "click /Canvas/Buttons/ContinueButton",
                 "until scene Game 10",
                 "wait 0.5"]


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines).rstrip() + "\n")


def fiverooms():
    if os.environ.get("FIVEROOMS_BIN"):
        return os.environ["FIVEROOMS_BIN"]
    # The preset builds, the fastest first.
    for d in ("release", "debug", "asan", ""):
        exe = os.path.join(ROOT, "build", d, "fiverooms")
        if os.path.exists(exe):
            return exe
    raise SystemExit("build fiverooms first (cmake --preset release && cmake --build build/release), "
                     "set FIVEROOMS_BIN, or give --reuse-stores")


def run_to(lines, prefs_seed):
    """Runs a script headless and returns the store it leaves behind."""
    with tempfile.TemporaryDirectory(prefix="fr-walkthrough-") as tmp:
        script, store = os.path.join(tmp, "s.play"), os.path.join(tmp, "store.json")
        seed = os.path.join(tmp, "seed.json")
        write(script, lines)
        with open(seed, "w") as f:
            json.dump(prefs_seed, f)
        r = subprocess.run([fiverooms(), "--headless", "--assets", os.path.join(ROOT, "assets"), "--prefs", store,
                            "--reset", "--scene", "Menu", "--seed-prefs", seed, "--script", script],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit("script failed:\n" + r.stdout[-3000:] + r.stderr[-3000:])
        with open(store) as f:
            return json.load(f)


class ReachedCheckpoint(Exception):
    pass


# Where the first half of assets/walkthrough.play leaves the game (its closing comment says so).
SHIPPED_PART1_END = {"camera": "LivingRoom6", "held": ["BrokenKeyB"]}
MARKER = "# --- part 2 continues here ---"


def write_shipped(scene):
    """Replaces everything after the marker line of the shipped walkthrough by the second half."""
    path = os.path.join(ROOT, "assets", "walkthrough.play")
    text = open(path, encoding="utf-8").read()
    head = text[:text.index(MARKER) + len(MARKER)]
    g = Game(scene, SHIPPED_PART1_END["camera"], SHIPPED_PART1_END["held"], AFTER_9["cleared"],
             ["# Part 2 (gimmicks 10-31 and the exit), written by tests/walkthrough/make_walkthrough.py.",
              "expect camera %s" % SHIPPED_PART1_END["camera"]]
             + ["expect slot %d %s" % (i, item) for i, item in enumerate(SHIPPED_PART1_END["held"])])
    g.obtained = set(AFTER_9["items"]) | set(SHIPPED_PART1_END["held"])
    g.gone.update(p for p, comp in scene.with_component("TapItemGet") if comp["itemType"] in g.obtained)
    part2(g)
    write(path, [head] + g.lines)


def main():
    scene = Scene()
    if "--part2" in sys.argv:
        start = sys.argv[sys.argv.index("--part2") + 1] if len(sys.argv) > sys.argv.index("--part2") + 1 else "Hallway0"
        held = sys.argv[sys.argv.index("--part2") + 2].split(",") if len(sys.argv) > sys.argv.index("--part2") + 2 else AFTER_9["held"]
        g = Game(scene, start, held, AFTER_9["cleared"])
        g.obtained = set(AFTER_9["items"]) | set(held)
        part2(g)
        print("\n".join(g.lines))
        return
    write_shipped(scene)
    seed = prefs_for(AFTER_9["cleared"], AFTER_9["items"])
    with open(os.path.join(HERE, "walkthrough_part2.prefs.json"), "w") as f:
        json.dump(seed, f)
    head = CONTINUE_HEAD[:1] + ["# The second half of the game, from a store saved after gimmick 9 (the",
                                "# shipped walkthrough plays the same lines after the first half)."] + CONTINUE_HEAD[1:]
    g = Game(scene, AFTER_9["camera"], AFTER_9["held"], AFTER_9["cleared"], list(head))
    g.obtained = set(AFTER_9["items"])
    g.gone.update(p for p, comp in scene.with_component("TapItemGet") if comp["itemType"] in g.obtained)
    checkpoints = []
    part2(g, lambda name: checkpoints.append((name, len(g.lines), list(g.slots))))
    write(os.path.join(HERE, "walkthrough_part2.play"), g.lines)
    if "--no-continue" in sys.argv:
        return
    full = g.lines
    for k, (name, n, _) in enumerate(checkpoints):
        number = GIMMICKS.index(name)
        stem = "continue_%02d_%s" % (number, name)
        store_file = os.path.join(CONTINUE_DIR, stem + ".prefs.json")
        if "--reuse-stores" in sys.argv:
            with open(store_file) as f:
                store = json.load(f)
        else:
            store = run_to(full[:n], seed)
            with open(store_file, "w") as f:
                json.dump(store, f)
        ints = store["int"]
        cleared = [x for x in GIMMICKS[1:] if ints.get(x) == 1]
        held = [x for x in ITEMS[1:] if ints.get(x) == 1]     # restored in Item.Type order
        last = k == len(checkpoints) - 1
        c = Game(scene, "Hallway0", held, cleared,
                 CONTINUE_HEAD[:1] + ["# Continue a game saved right after %s (gimmick %d): the restored" % (name, number),
                                      "# state, then the way out." if last else
                                      "# state, then on to the next gimmick (the next test goes on from there)."]
                 + CONTINUE_HEAD[1:])
        c.emit("expect camera Hallway0")
        c.obtained = {x for x in ITEMS[1:] if ints.get(x, 0) >= 1}
        c.gone.update(p for p, comp in scene.with_component("TapItemGet") if comp["itemType"] in c.obtained)
        c.expect_state()

        def stop_at_next(done, solved=frozenset(cleared)):
            if done not in solved:
                raise ReachedCheckpoint(done)

        try:
            part2(c, stop_at_next)
        except ReachedCheckpoint:
            pass
        write(os.path.join(CONTINUE_DIR, stem + ".play"), c.lines)
        print("wrote", stem)


if __name__ == "__main__":
    main()
