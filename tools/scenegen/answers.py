"""Every lock's answer and the clue it is read from, in one place. The lock builder and the clue
builder both read these constants, so a change here changes both sides.

Who builds what: each room module builds what STANDS in its room (CONTENT.md), locks and clues
alike. hallway.py / living_room.py therefore build, besides gimmicks 1-9, the locks of
Kotatsu (10), UseRing (13), DuckAndPigeon (14), PictureName (20, on the blue door),
LockerAndRestroomTips (24, computer drawer), UseAxe (25, crate + card 2), UsePai_1..3 (28-30),
FinalDoor (31) and the exit door's TapGameClear, and the clues the bedroom/bathroom locks read:
the wine bottles, the cans in the fridge and the TV picture of the drawers.
bedroom.py / toilet_room.py / bathroom.py build their locks (TVMonitor, Wine, UseKey, shogi,
UseIronPipe, UseToiletPaper, RefrigeratorCans, UnderThePillow, ThreeCardsTips) and the clues
that my locks read: the four chairs, the locker's ducks/pigeons, diagram A, the picture title,
the toilet-cover diagram, cards 1 and 3, the six-dot figure above the bathtub lock.

Dial answers are face INDEXES (AnserIndexes). "left/right/top" always mean as seen on screen
from the close-up named beside the constant.
"""

# ---------------------------------------------------------------------------------------------
# Shared dial faces.
COLOR_FACES = ["red", "blue", "green", "yellow", "white"]          # names of common.C
DIGITS = [str(d) for d in range(10)]                                # digit dials: face i = digit i


def color_index(name):
    return COLOR_FACES.index(name)


# 1 RockPaperScissors --------------------------------------------------------------------------
# Clue: HallwayPicture (hallway wall, -x side): three things left to right.
# Lock: GimmickToLivingDoor, three hand panels left to right beside the green door.
HAND_FACES = ["グー", "チョキ", "パー"]          # rock, scissors, paper
RPS_PICTURE = ["scissors", "paper", "stone"]      # what the picture shows, left to right
RPS_ANSWER = [1, 2, 0]                            # チョキ, パー, グー

# 2 Books --------------------------------------------------------------------------------------
# Clue: LR2Books, five places on the shelf left to right: a coloured book or an empty place.
# Lock: LR7CGimmick, five colour dials on top of the drawer furniture under the wine bottles.
BOOK_FACES = ["empty", "red", "blue", "yellow", "green"]   # "empty" = grey plate "なし"
BOOKS = ["blue", "empty", "red", "green", "yellow"]
BOOKS_ANSWER = [BOOK_FACES.index(b) for b in BOOKS]        # [2, 0, 1, 4, 3]

# 3 Clock --------------------------------------------------------------------------------------
# Clue: LR4Clock, an analog clock showing 10:20 (numbers 1-12 on the dial).
# Lock: LR0CBottomGimmick, two dials: hour 1..12 and minutes 00..55 in steps of five.
CLOCK_HOUR, CLOCK_MINUTE = 10, 20
HOUR_FACES = [str(h) for h in range(1, 13)]
MINUTE_FACES = ["%02d" % m for m in range(0, 60, 5)]
CLOCK_ANSWER = [CLOCK_HOUR - 1, CLOCK_MINUTE // 5]          # [9, 4]

# 4 Mugcups ------------------------------------------------------------------------------------
# Clue: LR3TMugcups, five mugs in a row left to right (seen from above).
# Lock: LR0RGimmick, five colour dials (COLOR_FACES) left to right.
MUGS = ["blue", "yellow", "red", "white", "green"]
MUGS_ANSWER = [color_index(m) for m in MUGS]                # [1, 3, 0, 4, 2]

# 5 Chess --------------------------------------------------------------------------------------
# Clue: LR3TChess, a 4x4 board with white and black pieces. Lock: LR5STOthello, a 4x4 grid of
# cells each cycling empty -> white -> black. Rows top to bottom of the screen, cells left to
# right; both close-ups show their board with the same rows on top.
CHESS_FACES = ["empty", "white", "black"]
CHESS = ["B.W.",
         ".W.B",
         "W.B.",
         ".B.W"]
CHESS_ANSWER = [{".": 0, "W": 1, "B": 2}[ch] for row in CHESS for ch in row]

# 6 ComputerPowerSupply: the blue power button, one dial with faces off, on.
POWER_ANSWER = [1]

# 8 PCMonitor ----------------------------------------------------------------------------------
# Clue: LR5DMonitor (after gimmick 6), a bar graph of four bars red, blue, green, yellow, left
# to right, lengths 1..5 on a scale. Lock: LR7RGimmick, four bars of the same colours; each tap
# grows a bar by one (1..5, then back to 1).
BAR_COLORS = ["red", "blue", "green", "yellow"]
BAR_LENGTHS = [3, 1, 5, 2]
BAR_FACES = [1, 2, 3, 4, 5]
PCMONITOR_ANSWER = [n - 1 for n in BAR_LENGTHS]             # [2, 0, 4, 1]

# 10 Kotatsu -----------------------------------------------------------------------------------
# Clue (bedroom.py): BR1Kotatsu, four floor chairs around the low table, as seen on screen at
# the top, right, bottom and left of the table.
# Lock (living_room.py): LR0LGimmick, four colour dials (COLOR_FACES) around a square, at its
# top, right, bottom and left.
KOTATSU = {"top": "green", "right": "red", "bottom": "blue", "left": "yellow"}
KOTATSU_ORDER = ["top", "right", "bottom", "left"]
KOTATSU_ANSWER = [color_index(KOTATSU[k]) for k in KOTATSU_ORDER]   # [2, 0, 1, 3]

# 11 TVMonitor ---------------------------------------------------------------------------------
# Clue (living_room.py): LR3Monitor after the remote is used: the TV shows the white cabinet
# with 3 rows x 2 columns of drawers, the open ones pulled out and dark inside.
# Lock (bedroom.py): BR5Dresser, the six drawers (TapDoorOpen each), same layout.
# Order: row by row from the top, left drawer first. True = open.
TV_DRAWERS = [True, False,
              False, True,
              True, False]

# 12 Wine --------------------------------------------------------------------------------------
# Clue (living_room.py): LR7WineBottles, five holders on the wall left to right, each empty or
# holding a bottle lying with its neck pointing left or right.
# Lock (bedroom.py): BR3LockerGimmick, five dials left to right with faces WINE_FACES.
WINE_FACES = ["empty", "left", "right"]
WINE = ["left", "right", "empty", "right", "left"]
WINE_ANSWER = [WINE_FACES.index(w) for w in WINE]           # [1, 2, 0, 2, 1]

# 14 DuckAndPigeon -----------------------------------------------------------------------------
# Clue (bedroom.py): BR3LSmallObjects, yellow toy ducks and grey pigeon figures in the locker.
# Lock (living_room.py): LR0CTopGimmick, two digit dials (DIGITS): left marked with a yellow
# duck sign "アヒル", right with a grey pigeon sign "ハト".
DUCKS, PIGEONS = 3, 5
DUCK_PIGEON_ANSWER = [DUCKS, PIGEONS]

# 20 PictureName -------------------------------------------------------------------------------
# Clue (bedroom.py): BR4Picture, a picture whose title plate reads the five letters.
# Lock (hallway.py): GimmickToToiletRoom, five letter dials on the blue door, each cycling
# LETTER_FACES from "A".
PICTURE_TITLE = "SMILE"
LETTER_FACES = list("AEILMNORST")
PICTURE_ANSWER = [LETTER_FACES.index(ch) for ch in PICTURE_TITLE]  # [9, 4, 2, 3, 1]

# 23 RefrigeratorCans --------------------------------------------------------------------------
# Clue (living_room.py): inside the fridge: red cans in the left door pocket (LR7RLeft), green
# cans on the bottom shelf (LR7RBottom), blue cans in the right door pocket (LR7RRight).
# Lock (bathroom.py): F2SGimmick, three digit dials coloured red, green, blue, left to right.
CANS = [("red", "left door", 2), ("green", "bottom shelf", 4), ("blue", "right door", 1)]
CANS_ANSWER = [n for _, _, n in CANS]                       # [2, 4, 1]

# 24 LockerAndRestroomTips ---------------------------------------------------------------------
# Clues: two diagrams drawing the same frame of five boxes in a row. Diagram A (bedroom locker,
# BR3LNumberPanelA) fills boxes 1, 3, 5; the toilet cover (T2TFToiletHintPanel) fills 2 and 4;
# the other boxes are empty. Lock (living_room.py): LR5DDrawerGimmick, five digit dials.
LOCKER_DIGITS = [4, None, 7, None, 1]
TOILET_DIGITS = [None, 2, None, 9, None]
FIVE_DIGITS_ANSWER = [a if a is not None else b for a, b in zip(LOCKER_DIGITS, TOILET_DIGITS)]  # 4 2 7 9 1

# 27 ThreeCardsTips ----------------------------------------------------------------------------
# The bathtub lock (bathroom.py, F1BathUnitFront) has a figure of six coloured dots above three
# digit dials: two columns, three rows, as in THREE_CARDS_DOTS (row by row, left dot first).
# Each card shows its number and a chain of colours; joining the dots in that order draws a
# digit. Card 1 under the pillow (bedroom.py), card 2 in the crate (hallway.py, WBHintCard),
# card 3 in the showcase (bathroom.py). Dials left to right = cards 1, 2, 3.
THREE_CARDS_DOTS = [["red", "blue"],
                    ["yellow", "green"],
                    ["purple", "orange"]]
THREE_CARDS = {
    1: ["red", "blue", "green", "yellow", "purple", "orange"],   # draws 2
    2: ["blue", "red", "yellow", "green", "orange", "purple"],   # draws 5
    3: ["red", "blue", "green", "orange"],                       # draws 7
}
THREE_CARDS_ANSWER = [2, 5, 7]

# 28-31 the pedestal under the exit door's knob: three hollows numbered 1, 2, 3, each showing the
# outline of its tile: Pai_1 (一萬) -> 1, Pai_2 (two blue circles) -> 2, Pai_3 (three bars) -> 3.

# ---------------------------------------------------------------------------------------------
# Object paths of the locks and sites in the hallway and living room, for play scripts.
# Dials are children named Dial0, Dial1, ... of the gimmick object.
H = "/Apartment/Hallway"
L = "/Apartment/LivingRoom"
GIMMICK_PATHS = {
    "RockPaperScissors": H + "/GreenDoorPanel/Gimmick",
    "Books": L + "/WineCabinet/BooksLock",
    "Clock": L + "/FourLockCabinet/ClockLock",
    "Mugcups": L + "/FourLockCabinet/MugLock",
    "Chess": L + "/SideTable/ChessLock",
    "ComputerPowerSupply": L + "/Desk/PC/PowerButton",
    "UseTvRemoteController": L + "/TV/UseRemote",
    "PCMonitor": L + "/Fridge/Door",
    "UseMatchSet": L + "/Candle/UseMatches",
    "Kotatsu": L + "/FourLockCabinet/LeftDoor",
    "UseRing": L + "/Bookshelf/Hand/UseRing",
    "DuckAndPigeon": L + "/FourLockCabinet/DuckPigeonLock",
    "PictureName": H + "/Shell/BlueDoor/NameLock",
    "LockerAndRestroomTips": L + "/Desk/DrawerLock",
    "UseAxe": H + "/Crate/UseAxe",
    "UsePai_1": H + "/Pedestal/Hollow1",
    "UsePai_2": H + "/Pedestal/Hollow2",
    "UsePai_3": H + "/Pedestal/Hollow3",
    "FinalDoor": H + "/Pedestal",
}
EXIT_TAP = H + "/ExitTap"
