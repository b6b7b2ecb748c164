"""Writes the first part of assets/walkthrough.play (gimmicks 1-9, hallway and living room) and
the continue tests tests/continue/continue_after_NN.play (+ .prefs.json) from the answers in
answers.py, so that the scripts follow the content when an answer changes.

    python3 tools/scenegen/walkthrough.py

The walkthrough file is shared: everything from the line MARKER on is kept as it is.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import answers as A  # noqa: E402
import tables  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
MARKER = "# --- part 2 continues here ---"
H = "/Apartment/Hallway"
L = "/Apartment/LivingRoom"
NAV = "/Canvas/Navigation/"

RING = {"LivingRoom": 8}


class Script:
    def __init__(self):
        self.lines = []
        self.pos = None          # current room heading, e.g. ("LivingRoom", 3)

    def add(self, *lines):
        self.lines.extend(lines)

    def back(self, expect=None):
        self.add("click " + NAV + "ButtonBack")
        if expect:
            self.add("expect camera " + expect)

    def tap(self, path, expect=None):
        self.add("tap " + path)
        if expect:
            self.add("expect camera " + expect)

    def turn_to(self, room, k):
        """Left/Right clicks along a room's ring (the living room) to heading k."""
        r, cur = self.pos
        assert r == room, (r, room)
        n = RING[room]
        right = (k - cur) % n
        left = (cur - k) % n
        step, count = ("ButtonRight", right) if right <= left else ("ButtonLeft", left)
        for _ in range(count):
            self.add("click " + NAV + step)
        if count:
            self.add("expect camera %s%d" % (room, k))
        self.pos = (room, k)

    def dials(self, lock, answer, faces=None):
        for i, a in enumerate(answer):
            for _ in range(a):
                self.add("tap %s/Dial%d" % (lock, i))

    def solved(self, gimmick, wait=3):
        self.add("wait %g" % wait, "expect pref %s 1" % gimmick)


def part1():
    s = Script()
    s.add("# Five Rooms walkthrough: a new game played to the result scene, an expect after each",
          "# gimmick. Part 1: the hallway and the living room (gimmicks 1-9).",
          "expect scene Splash",
          "until scene Menu 5",
          "click /Canvas/Buttons/StartButton",
          "until scene Game 5",
          "frames 2",
          "expect camera Hallway0",
          "")
    # 1 RockPaperScissors
    s.add("# 1 RockPaperScissors: the picture shows %s; the panels beside the green door: %s." % (
        ", ".join(A.RPS_PICTURE), ", ".join(A.HAND_FACES[i] for i in A.RPS_ANSWER)))
    s.add("click " + NAV + "ButtonLeft", "click " + NAV + "ButtonLeft", "expect camera Hallway6")
    s.tap(H + "/Picture/ToPicture", "HallwayPicture")
    s.back("Hallway6")
    s.add("click " + NAV + "ButtonLeft", "click " + NAV + "ButtonLeft", "expect camera Hallway4")
    s.tap(H + "/GreenDoorPanel/ToPanels", "GimmickToLivingDoor")
    s.dials(H + "/GreenDoorPanel/Gimmick", A.RPS_ANSWER)
    s.solved("RockPaperScissors")
    s.add("expect camera Hallway4")
    s.tap(H + "/Shell/ToLivingRoom", "LivingRoom4")
    s.pos = ("LivingRoom", 4)
    s.add("")

    # 2 Books
    s.add("# 2 Books: the shelf shows %s; the lock on the drawer furniture under the wine." % ", ".join(A.BOOKS))
    s.turn_to("LivingRoom", 2)
    s.tap(L + "/Bookshelf/ToBooks", "LR2Books")
    s.back("LivingRoom2")
    s.turn_to("LivingRoom", 7)
    s.tap(L + "/WineCabinet/ToCabinet", "LR7Cabinet")
    s.tap(L + "/WineCabinet/ToLock", "LR7CGimmick")
    s.dials(L + "/WineCabinet/BooksLock", A.BOOKS_ANSWER)
    s.solved("Books")
    s.add("expect camera LR7Cabinet")
    s.tap(L + "/WineCabinet/ToInside", "LR7CInside")
    s.tap(L + "/WineCabinet/LowerDrawer/BrokenKeyB")
    s.add("expect slot 0 BrokenKeyB", "expect pref BrokenKeyB 1")
    s.back("LR7Cabinet")
    s.back("LivingRoom7")
    s.add("")

    # 3 Clock
    s.add("# 3 Clock: the clock shows %d:%02d; the lower middle drawer of the four-lock cabinet." %
          (A.CLOCK_HOUR, A.CLOCK_MINUTE))
    s.turn_to("LivingRoom", 4)
    s.tap(L + "/Clock/ToClock", "LR4Clock")
    s.back("LivingRoom4")
    s.turn_to("LivingRoom", 0)
    s.tap(L + "/FourLockCabinet/ToCenter", "LR0Center")
    s.tap(L + "/FourLockCabinet/ClockLock/ToLock", "LR0CBottomGimmick")
    s.dials(L + "/FourLockCabinet/ClockLock", A.CLOCK_ANSWER)
    s.solved("Clock")
    s.add("expect camera LR0Center")
    s.tap(L + "/FourLockCabinet/ClockLock/ToInside", "LR0CBottomInside")
    s.tap(L + "/FourLockCabinet/ClockLock/MatchBou")
    s.add("expect slot 1 MatchBou")
    s.back("LR0Center")
    s.back("LivingRoom0")
    s.add("")

    # 4 Mugcups
    s.add("# 4 Mugcups: the mugs are %s; the right door of the four-lock cabinet." % ", ".join(A.MUGS))
    s.turn_to("LivingRoom", 3)
    s.tap(L + "/Table/ToTable", "LR3Table")
    s.tap(L + "/Table/ToMugs", "LR3TMugcups")
    s.back("LR3Table")
    s.tap(L + "/Table/ToChess", "LR3TChess")
    s.back("LR3Table")
    s.back("LivingRoom3")
    s.turn_to("LivingRoom", 0)
    s.tap(L + "/FourLockCabinet/ToRight", "LR0Right")
    s.tap(L + "/FourLockCabinet/MugLock/ToLock", "LR0RGimmick")
    s.dials(L + "/FourLockCabinet/MugLock", A.MUGS_ANSWER)
    s.solved("Mugcups")
    s.add("expect camera LR0Right")
    s.tap(L + "/FourLockCabinet/ToRightInside", "LR0RInside")
    s.tap(L + "/FourLockCabinet/Remote")
    s.add("expect slot 2 TvRemoteController")
    s.back("LR0Right")
    s.back("LivingRoom0")
    s.add("")

    # 5 Chess
    s.add("# 5 Chess: the board on the table, rows from the top: %s." % " / ".join(A.CHESS))
    s.turn_to("LivingRoom", 5)
    s.tap(L + "/SideTable/ToSideTable", "LR5SideTable")
    s.tap(L + "/SideTable/ToGrid", "LR5STOthello")
    s.dials(L + "/SideTable/ChessLock", A.CHESS_ANSWER)
    s.solved("Chess")
    s.add("expect camera LR5SideTable")
    s.tap(L + "/SideTable/ToDresser", "LR5STDresser")
    s.tap(L + "/SideTable/LowerDrawer/MatchBako")
    s.add("expect slot 3 MatchBako")
    s.back("LR5SideTable")
    s.back("LivingRoom5")
    s.add("")

    # 6 ComputerPowerSupply
    s.add("# 6 ComputerPowerSupply: the blue power button on the computer; the monitor shows the graph.")
    s.tap(L + "/Desk/ToDesk", "LR5Desk")
    s.tap(L + "/Desk/ToPC", "LR5DPC")
    s.add("expect active %s/Desk/Graph false" % L)
    s.tap(L + "/Desk/PC/PowerButton/Dial0")
    s.solved("ComputerPowerSupply")
    s.add("expect camera LR5DMonitor", "expect active %s/Desk/Graph true" % L)
    s.back("LR5Desk")
    s.back("LivingRoom5")
    s.add("")

    # 7 UseTvRemoteController
    s.add("# 7 UseTvRemoteController: the remote on the TV; it shows the white six-drawer cabinet.")
    s.turn_to("LivingRoom", 3)
    s.tap(L + "/TV/ToTV", "LR3Monitor")
    s.add("click /Canvas/ItemBox/Slot2", "expect selected 2")
    s.tap(L + "/TV/UseRemote")
    s.add("wait 2", "expect pref UseTvRemoteController 1", "expect pref TvRemoteController 2",
          "expect slot 2 empty", "expect active %s/TV/Picture true" % L, "expect camera LR3Monitor")
    s.back("LivingRoom3")
    s.add("")

    # 8 PCMonitor
    s.add("# 8 PCMonitor: the graph's bars %s; the bar lock on the refrigerator." % ", ".join(
        "%s %d" % (c, n) for c, n in zip(A.BAR_COLORS, A.BAR_LENGTHS)))
    s.turn_to("LivingRoom", 7)
    s.tap(L + "/Fridge/ToFridge", "LR7Refrigerator")
    s.tap(L + "/Fridge/Door/ToLock", "LR7RGimmick")
    s.dials(L + "/Fridge/Door", A.PCMONITOR_ANSWER)
    s.solved("PCMonitor")
    s.add("expect camera LR7Refrigerator")
    s.tap(L + "/Fridge/Door/ToPocket", "LR7RLeft")
    s.back("LR7Refrigerator")
    s.tap(L + "/Fridge/RightDoor/ToPocket", "LR7RRight")
    s.back("LR7Refrigerator")
    s.tap(L + "/Fridge/ToBottom", "LR7RBottom")
    s.back("LR7Refrigerator")
    s.back("LivingRoom7")
    s.add("")

    # 9 UseMatchSet
    s.add("# 9 UseMatchSet: join the match stick and box, light the candle; the red door opens.")
    s.turn_to("LivingRoom", 6)
    s.add("click /Canvas/ItemBox/Slot1", "wait 5", "expect slot 1 MatchSet", "expect slot 3 empty",
          "expect pref MatchSet 1")
    s.tap(L + "/Candle/ToCandle", "LR6Candle")
    s.add("click /Canvas/ItemBox/Slot1", "expect selected 1")
    s.tap(L + "/Candle/UseMatches")
    s.add("wait 2", "expect pref UseMatchSet 1", "expect pref MatchSet 2", "expect slot 1 empty",
          "expect active %s/Candle/Flame true" % L, "expect camera LivingRoom6")
    s.tap(L + "/Shell/ToBedRoom", "BedRoom6")
    s.back("LivingRoom6")
    s.add("",
          "# End of part 1: the camera is at LivingRoom6, the red door is open; the item box holds",
          "# BrokenKeyB in slot 0, the other slots are empty.",
          MARKER)
    return s.lines


# ---------------------------------------------------------------------------------------------
# Continue tests: the store as saved after gimmick k, continued from the title.

CHAIN = [
    ("RockPaperScissors", {}),
    ("Books", {"BrokenKeyB": 1}),
    ("Clock", {"MatchBou": 1}),
    ("Mugcups", {"TvRemoteController": 1}),
    ("Chess", {"MatchBako": 1}),
    ("ComputerPowerSupply", {}),
    ("UseTvRemoteController", {"TvRemoteController": 2}),
    ("PCMonitor", {}),
    ("UseMatchSet", {"MatchBou": 2, "MatchBako": 2, "MatchSet": 2}),
]
ITEM_ORDER = tables.ITEMS[1:]  # held items come back in this order
PICKUPS = {"BrokenKeyB": L + "/WineCabinet/LowerDrawer/BrokenKeyB",
           "MatchBou": L + "/FourLockCabinet/ClockLock/MatchBou",
           "TvRemoteController": L + "/FourLockCabinet/Remote",
           "MatchBako": L + "/SideTable/LowerDrawer/MatchBako"}
DIAL_LOCKS = {"RockPaperScissors": (H + "/GreenDoorPanel/Gimmick", A.RPS_ANSWER),
              "Books": (L + "/WineCabinet/BooksLock", A.BOOKS_ANSWER),
              "Clock": (L + "/FourLockCabinet/ClockLock", A.CLOCK_ANSWER),
              "Mugcups": (L + "/FourLockCabinet/MugLock", A.MUGS_ANSWER),
              "Chess": (L + "/SideTable/ChessLock", A.CHESS_ANSWER),
              "ComputerPowerSupply": (L + "/Desk/PC/PowerButton", A.POWER_ANSWER),
              "PCMonitor": (L + "/Fridge/Door", A.PCMONITOR_ANSWER)}


def state_after(k):
    ints = {"IsContinue": 1}
    for name, items in CHAIN[:k]:
        ints[name] = 1
        ints.update(items)
    return ints


def continue_test(k):
    name = CHAIN[k - 1][0]
    ints = state_after(k)
    s = Script()
    s.add("# scene: Menu",
          "# Saved after gimmick %d (%s): Continue on the title restores the solved puzzles, open" % (k, name),
          "# doors, held items and removed pickups. Generated by tools/scenegen/walkthrough.py.",
          "frames 1",
          "click /Canvas/Buttons/ContinueButton",
          "until scene Game 5",
          "frames 2",
          "expect camera Hallway0")
    for g, _ in CHAIN[:k]:
        s.add("expect pref %s 1" % g)
    # Held items come back in item order; used and held pickups are gone from the scene.
    held = [it for it in ITEM_ORDER if ints.get(it) == 1]
    for i, it in enumerate(held):
        s.add("expect slot %d %s" % (i, it))
    s.add("expect slot %d empty" % len(held))
    for it, path in PICKUPS.items():
        s.add("expect exists %s %s" % (path, "false" if ints.get(it, 0) >= 1 else "true"))
    # Solved dials show their answer.
    for g, _ in CHAIN[:k]:
        if g in DIAL_LOCKS:
            lock, ans = DIAL_LOCKS[g]
            for i, a in enumerate(ans):
                s.add("expect active %s/Dial%d/Face%d true" % (lock, i, a))
    solved = {g for g, _ in CHAIN[:k]}
    s.add("expect active %s/Desk/Graph %s" % (L, "true" if "ComputerPowerSupply" in solved else "false"))
    s.add("expect active %s/TV/Picture %s" % (L, "true" if "UseTvRemoteController" in solved else "false"))
    s.add("expect active %s/Candle/Flame %s" % (L, "true" if "UseMatchSet" in solved else "false"))
    # Doors: the green door lets Back lead into the living room.
    s.add("expect active %sButtonBack true" % NAV)
    s.back("LivingRoom1")
    s.pos = ("LivingRoom", 1)
    if "Books" in solved:
        s.turn_to("LivingRoom", 7)
        s.tap(L + "/WineCabinet/ToCabinet", "LR7Cabinet")
        s.tap(L + "/WineCabinet/ToInside", "LR7CInside")
        s.back("LR7Cabinet")
        s.back("LivingRoom7")
    if "Clock" in solved or "Mugcups" in solved:
        s.turn_to("LivingRoom", 0)
        if "Clock" in solved:
            s.tap(L + "/FourLockCabinet/ToCenter", "LR0Center")
            s.tap(L + "/FourLockCabinet/ClockLock/ToInside", "LR0CBottomInside")
            s.back("LR0Center")
            s.back("LivingRoom0")
        if "Mugcups" in solved:
            s.tap(L + "/FourLockCabinet/ToRight", "LR0Right")
            s.tap(L + "/FourLockCabinet/ToRightInside", "LR0RInside")
            s.back("LR0Right")
            s.back("LivingRoom0")
    if "Chess" in solved:
        s.turn_to("LivingRoom", 5)
        s.tap(L + "/SideTable/ToSideTable", "LR5SideTable")
        s.tap(L + "/SideTable/ToDresser", "LR5STDresser")
        s.back("LR5SideTable")
        s.back("LivingRoom5")
    if "PCMonitor" in solved:
        s.turn_to("LivingRoom", 7)
        s.tap(L + "/Fridge/ToFridge", "LR7Refrigerator")
        s.tap(L + "/Fridge/Door/ToPocket", "LR7RLeft")
        s.back("LR7Refrigerator")
        s.tap(L + "/Fridge/ToBottom", "LR7RBottom")
        s.back("LR7Refrigerator")
        s.back("LivingRoom7")
    s.turn_to("LivingRoom", 6)
    if "UseMatchSet" in solved:
        s.tap(L + "/Shell/ToBedRoom", "BedRoom6")
    else:
        # The red door is shut: its tap does nothing.
        s.tap(L + "/Shell/ToBedRoom", None)
        s.add("expect camera LivingRoom6")
    prefs = {"version": 1, "int": ints, "float": {}}
    return s.lines, prefs


def main():
    path = os.path.join(ROOT, "assets", "walkthrough.play")
    rest = []
    if os.path.exists(path):
        old = open(path, encoding="utf-8").read().split("\n")
        if MARKER in old:
            rest = old[old.index(MARKER) + 1:]
    text = "\n".join(part1() + rest)
    if not text.endswith("\n"):
        text += "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    out = os.path.join(ROOT, "tests", "continue")
    os.makedirs(out, exist_ok=True)
    for k in range(1, len(CHAIN) + 1):
        lines, prefs = continue_test(k)
        stem = os.path.join(out, "continue_after_%02d" % k)
        with open(stem + ".play", "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        with open(stem + ".prefs.json", "w", encoding="utf-8") as f:
            json.dump(prefs, f, indent=1)
            f.write("\n")
    print("wrote", path, "and", len(CHAIN), "continue tests in", out)


if __name__ == "__main__":
    main()
