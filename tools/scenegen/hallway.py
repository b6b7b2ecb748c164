"""The hallway: the picture of a stone, scissors and paper, the hand panels beside the green door
(RockPaperScissors), the five-letter lock on the blue door (PictureName), the wooden crate
(UseAxe, hint card 2 inside), the pedestal with three hollows under the exit door's knob
(UsePai_1..3, FinalDoor) and the exit itself.
"""

import answers as A
from common import (BLUE_DOOR, C, CARPET, EXIT_DOOR, GREEN_DOOR, HALLWAY, SE_SUCCESS, WOOD, WOOD_DARK,
                    box, collider, cylinder, dial, dial_judge, door_manager, gimmick_manager, group,
                    hint_card, item_use, lathe, obj, quad, shade, sphere, tap_camera_move, text3d, text_face)

PIC = {"scissors": "scene/scissors.svg", "paper": "scene/paper.svg", "stone": "scene/stone.svg"}


def picture():
    """HallwayPicture: on the -x wall at z 9, y 2.3 (the close-up looks along -x; +z is right)."""
    kids = [box("Frame", (-2.925, 2.3, 9.0), (0.03, 0.46, 0.6), C["wood_dark"]),
            quad("Canvas", (-2.905, 2.3, 9.0), (0.54, 0.4), "#f6eedb", rot=(0, 270, 0))]
    for i, thing in enumerate(A.RPS_PICTURE):
        kids.append(quad("Thing%d_%s" % (i, thing), (-2.9, 2.31, 8.83 + 0.17 * i), (0.16, 0.16),
                         sprite=PIC[thing], rot=(0, 270, 0)))
    kids.append(tap_camera_move("ToPicture", (-2.9, 2.3, 9.0), (0.1, 0.5, 0.65), "Hallway6", "HallwayPicture"))
    return group("Picture", children=kids,
                 note="clue for RockPaperScissors: %s, left to right" % ", ".join(A.RPS_PICTURE))


def hand_panels():
    """GimmickToLivingDoor: three hand panels left of the green door (seen from the hallway,
    looking along -z, so screen-right is -x)."""
    z = 3.5 + 0.06
    dials = []
    for i in range(3):
        faces = [text_face(h, size=(0.17, 0.22), bg="#fff3d6", height=0.055) for h in A.HAND_FACES]
        dials.append(dial("Dial%d" % i, (-1.08 - 0.2 * i, 1.98, z + 0.03), "GimmickToLivingDoor", faces,
                          size=(0.17, 0.22, 0.03), rot=(0, 180, 0)))
    judge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(3)], A.RPS_ANSWER, "Hallway4",
                       doors=[GREEN_DOOR])
    gimmick = obj("Gimmick", components=[door_manager(), judge,
                                         gimmick_manager("RockPaperScissors", "OpenJudge")],
                  children=dials,
                  note="answer: %s (the hallway picture: %s)" % (
                      ", ".join(A.HAND_FACES[i] for i in A.RPS_ANSWER), ", ".join(A.RPS_PICTURE)))
    plate = [box("Plate", (-1.28, 2.02, z + 0.005), (0.68, 0.42, 0.01), "#5a4632"),
             box("PlateFrame", (-1.28, 2.02, z + 0.004), (0.72, 0.46, 0.008), C["brass"], shape="Rounded", bevel=0.004),
             text3d("Title", (-1.28, 2.18, z + 0.02), "じゃんけん", 0.04, "#fff3d6", rot=(0, 180, 0))]
    tap = tap_camera_move("ToPanels", (-1.28, 2.0, z + 0.06), (0.72, 0.5, 0.08), "Hallway4", "GimmickToLivingDoor")
    return group("GreenDoorPanel", children=plate + [gimmick, tap])


def name_lock():
    """PictureName: five letter dials on the blue door, in the door leaf's space (local +x runs
    from the hinge along the door, local -z faces the hallway)."""
    dials = []
    for i in range(5):
        faces = [text_face(ch, size=(0.075, 0.1), height=0.06) for ch in A.LETTER_FACES]
        dials.append(dial("Dial%d" % i, (0.33 + 0.085 * i, 1.62, -0.05), "GimmickToToiletRoom", faces,
                          size=(0.075, 0.1, 0.02)))
    judge = dial_judge("OpenJudge", ["@self/Dial%d" % i for i in range(5)], A.PICTURE_ANSWER, "ToiletDoor",
                       doors=[BLUE_DOOR])
    lock = obj("NameLock", components=[door_manager(), judge, gimmick_manager("PictureName", "OpenJudge")],
               children=dials, note="answer: %s (the title of the bedroom picture)" % A.PICTURE_TITLE)
    plate = box("NamePlate", (0.5, 1.62, -0.04), (0.5, 0.17, 0.01), "#24365e", static=False)
    label = text3d("NameLabel", (0.5, 1.75, -0.046), "？？？？？", 0.04, C["white"], static=False)
    tap = tap_camera_move("ToNameLock", (0.5, 1.62, -0.07), (0.56, 0.3, 0.04), "ToiletDoor", "GimmickToToiletRoom",
                          gimmick=BLUE_DOOR + "/NameLock", gimmick_clear=False)
    return [plate, label, lock, tap]


def exit_door_fittings():
    """An apartment's front door, in the exit leaf's space (1.18 x 2.18, 6 cm thick, hinge at
    local x 0, its hallway face at local z -0.03): the leaf's upper panel gets a paler field and
    a peephole, below it a letter slot and a second panel, a kick plate at the foot, a deadbolt
    over the knob."""
    w, z = 1.18, -0.03
    col = C["door_exit"]
    dark, field, brass = shade(col, 0.82), shade(col, 1.12), C["brass"]
    parts = [
        box("PanelField", (w / 2, 1.35, z - 0.011), (0.74, 0.56, 0.002), field),
        box("PanelLow", (w / 2, 0.47, z - 0.005), (w * 0.7, 0.5, 0.01), dark),
        box("PanelLowField", (w / 2, 0.47, z - 0.011), (0.74, 0.42, 0.002), field),
        cylinder("Peephole", (w / 2, 1.58, z - 0.016), 0.034, 0.012, brass, axis="z"),
        cylinder("PeepholeLens", (w / 2, 1.58, z - 0.0225), 0.016, 0.001, "#1a1a20", axis="z"),
        box("LetterSlot", (w / 2, 0.86, z - 0.008), (0.32, 0.07, 0.016), brass, shape="Rounded", bevel=0.005),
        box("LetterSlotGap", (w / 2, 0.86, z - 0.0165), (0.26, 0.014, 0.001), "#1a1208"),
        box("KickPlate", (w / 2, 0.1, z - 0.003), (w - 0.08, 0.16, 0.006), "#8a7340"),
        cylinder("Deadbolt", (w - 0.1, 1.56, z - 0.008), 0.07, 0.016, brass, axis="z"),
    ]
    # Each part rides on the leaf and is drawn on its own: a few, where they tell most.
    return [dict(p, static=False) if "static" in p else p for p in parts]


def door_extras():
    return {"BlueDoor": name_lock(), "ExitDoor": exit_door_fittings()}


def crate():
    """WoodBox: a nailed-shut crate in the corner by the exit; the axe breaks it (UseAxe) and
    hint card 2 lies inside."""
    cx, cy, cz, s = -2.62, 0.3, 12.9, 0.6
    # Boards on a frame: corner posts and rails a shade darker stand proud of the boards, a
    # diagonal brace on each face the room sees, nail heads at the rails' ends.
    post, frame, nail = 0.05, "#7a5232", "#3a3a3c"
    h = s / 2
    crate_parts = [
        box("Body", (cx, cy, cz), (s, s, s), C["wood"], texture=WOOD, tiling=(1, 1)),
        box("Lid", (cx, cy + h + 0.01, cz), (s + 0.02, 0.03, s + 0.02), C["wood_dark"], texture=WOOD_DARK),
        box("LidSeamA", (cx, cy + h + 0.0255, cz - 0.1), (s + 0.021, 0.001, 0.006), "#2e1d10"),
        box("LidSeamB", (cx, cy + h + 0.0255, cz + 0.1), (s + 0.021, 0.001, 0.006), "#2e1d10"),
    ]
    for k, (dx, dz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        crate_parts.append(box("Post%d" % k, (cx + dx * (h - post / 2 + 0.006), cy, cz + dz * (h - post / 2 + 0.006)),
                               (post, s, post), frame, shape="Rounded", bevel=0.006))
    for k, y in enumerate((cy - h + 0.035, cy + h - 0.035)):
        crate_parts += [box("RailFront%d" % k, (cx, y, cz - h - 0.008), (s - 2 * post + 0.01, 0.06, 0.016), frame),
                        box("RailSide%d" % k, (cx + h + 0.008, y, cz), (0.016, 0.06, s - 2 * post + 0.01), frame)]
    brace = s - 2 * post
    ang = 45
    crate_parts += [box("BraceFront", (cx, cy, cz - h - 0.007), (brace * 1.3, 0.06, 0.014), frame, rot=(0, 0, ang)),
                    box("BraceSide", (cx + h + 0.007, cy, cz), (0.014, 0.06, brace * 1.3), frame, rot=(ang, 0, 0))]
    for k, (x, y, z) in enumerate([(cx - h + 0.03, cy + h - 0.035, cz - h - 0.017),
                                   (cx + h - 0.03, cy + h - 0.035, cz - h - 0.017),
                                   (cx - h + 0.03, cy - h + 0.035, cz - h - 0.017),
                                   (cx + h - 0.03, cy - h + 0.035, cz - h - 0.017),
                                   (cx + h + 0.017, cy + h - 0.035, cz + h - 0.03),
                                   (cx + h + 0.017, cy + h - 0.035, cz - h + 0.03)]):
        crate_parts.append(sphere("Nail%d" % k, (x, y, z), 0.014, nail))
    intact = group("Intact", children=crate_parts)
    broken = group("Broken", active=False, children=[
        box("Bottom", (cx, 0.01, cz), (s, 0.02, s), C["wood_dark"], texture=WOOD_DARK, tiling=(1, 1)),
        box("BottomSeamA", (cx, 0.0205, cz - 0.1), (s, 0.001, 0.005), "#2e1d10"),
        box("BottomSeamB", (cx, 0.0205, cz + 0.1), (s, 0.001, 0.005), "#2e1d10"),
        box("SideBack", (cx, 0.09, cz + s / 2 - 0.02), (s, 0.18, 0.04), C["wood"], static=False),
        # What is left standing of the corner posts, split off at odd heights.
        box("PostStubA", (cx - s / 2 + 0.025, 0.13, cz + s / 2 - 0.025), (0.05, 0.26, 0.05), "#7a5232", static=False),
        box("PostStubB", (cx - s / 2 + 0.025, 0.07, cz - s / 2 + 0.025), (0.05, 0.14, 0.05), "#7a5232", static=False),
        box("PostStubC", (cx + s / 2 - 0.025, 0.1, cz + s / 2 - 0.025), (0.05, 0.2, 0.05), "#7a5232", static=False),
        box("Splinter1", (cx + 0.2, 0.012, cz - 0.5), (0.18, 0.02, 0.03), C["wood"], rot=(0, 60, 0), static=False),
        box("Splinter2", (cx + 0.62, 0.01, cz - 0.45), (0.12, 0.02, 0.025), "#7a5232", rot=(0, -35, 0), static=False),
        sphere("LooseNail", (cx + 0.4, 0.006, cz - 0.32), (0.03, 0.008, 0.008), "#3a3a3c", static=False),
        box("Plank1", (cx + 0.45, 0.02, cz - 0.35), (0.6, 0.03, 0.1), C["wood"], rot=(0, 30, 0), static=False),
        box("Plank2", (cx + 0.55, 0.05, cz - 0.15), (0.5, 0.03, 0.1), C["wood"], rot=(0, -20, 0), static=False),
        box("Plank3", (cx + 0.3, 0.02, cz - 0.55), (0.55, 0.03, 0.09), C["wood_dark"], rot=(0, 75, 0), static=False),
    ])
    card = hint_card("Card2", (-2.86, 0.025, 12.93), (90, 340, 0), 2, A.THREE_CARDS[2], active=False,
                     size=(0.12, 0.165))
    to_card = tap_camera_move("ToCard", (-2.86, 0.05, 12.93), (0.2, 0.08, 0.24), "WoodBox", "WBHintCard",
                              children=None)
    to_card["active"] = False
    use = item_use("UseAxe", (cx, cy, cz), (s + 0.04, s + 0.04, s + 0.04), "UseAxe", "Axe", "WoodBox", "WoodBox",
                   active=["@parent/Broken", "@parent/Card2", "@parent/ToCard"], delete=["@parent/Intact"],
                   note="use the axe: the crate breaks, hint card 2 lies inside")
    look = tap_camera_move("ToWoodBox", (cx, cy, cz), (s + 0.1, s + 0.1, s + 0.1), "Hallway7", "WoodBox")
    return group("Crate", children=[intact, broken, card, to_card, use, look])


def pedestal():
    """FinalDoorGimmick: a small stand under the exit door's knob with three numbered hollows;
    a tile in each (UsePai_1..3) completes FinalDoor, which opens the exit."""
    x, top, z = 0.61, 1.1, 13.45
    hz = 13.5   # the hollows sit where the close-up looks
    # A turned-looking stand: a square foot on the step, a rounded column, a collar under the top.
    kids = [box("Column", (x, (top - 0.06) / 2, z), (0.16, top - 0.06, 0.14), C["wood_dark"], shape="Rounded",
                bevel=0.012),
            box("Foot", (x, 0.13, z), (0.22, 0.06, 0.2), "#3c2a1e", shape="Rounded", bevel=0.01),
            box("Collar", (x, top - 0.075, z), (0.2, 0.03, 0.18), "#3c2a1e", shape="Rounded", bevel=0.008),
            box("Top", (x, top - 0.03, z), (0.3, 0.06, 0.24), "#3c2a1e", shape="Rounded", bevel=0.006)]
    sprites = {1: "items/Pai_1.svg", 2: "items/Pai_2.svg", 3: "items/Pai_3.svg"}
    for n in (1, 2, 3):
        hx = x + (n - 2) * 0.05
        tile = group("Tile", active=False, children=[
            box("Block", (0, 0.01, 0), (0.036, 0.02, 0.05), "#f4efdc", static=False),
            quad("Face", (0, 0.0205, 0), (0.034, 0.048), sprite=sprites[n], rot=(90, 0, 0), static=False),
        ])
        hollow_look = [box("Hole", (0, -0.001, 0), (0.042, 0.004, 0.056), "#17110c"),
                       text3d("Number", (0, 0.002, -0.045), str(n), 0.022, "#f3cf6a", rot=(90, 0, 0), bold=True)]
        hollow = item_use("Hollow%d" % n, (hx, top, hz), (0.046, 0.03, 0.06), "UsePai_%d" % n, "Pai_%d" % n,
                          "FinalDoorGimmick", "FinalDoorGimmick", before=["@self/Tile"],
                          children=hollow_look + [tile], note="tile %d goes here" % n)
        kids.append(hollow)
    kids.append(tap_camera_move("ToPedestal", (x, top, z), (0.34, 0.12, 0.28), "FinalDoorKnob", "FinalDoorGimmick"))
    judge = {"type": "GimmickClearJudge", "se": SE_SUCCESS,
             "gimmicks": ["@self/Hollow1", "@self/Hollow2", "@self/Hollow3"],
             "MovePositionName": "Hallway0",
             "beforeActiveObjectCondition": False, "BeforeActiveObjects": [],
             "activeObjectCondition": False, "ActiveObjects": [],
             "deleteObjectCondition": False, "DeleteObjects": [],
             "openDoor": True, "Doors": [EXIT_DOOR]}
    return obj("Pedestal", components=[judge, gimmick_manager("FinalDoor", "GimmickClearJudge")], children=kids,
               note="all three tiles placed: the exit door opens")


def exit_taps():
    return [
        # Close to the exit while it is shut; once it is open the same place leads out.
        tap_camera_move("ToExitKnob", (0.1, 1.1, 13.5), (1.2, 2.2, 0.1), "Hallway0", "FinalDoorKnob",
                        gimmick=HALLWAY + "/Pedestal", gimmick_clear=False),
        obj("ExitTap", pos=(0.1, 1.1, 13.6), components=[
            collider((1.2, 2.2, 0.3)),
            {"type": "TapGameClear", "EnableCameraPositionName": "Hallway0", "doorConditions": True,
             "myDoorManager": EXIT_DOOR, "myDoorOpen": True}], note="the open exit ends the game"),
    ]


def furniture():
    """Things that make the hallway read as an entrance: a shoe cabinet with a vase of flowers, a
    mat, a step, a coat stand with a coat and an umbrella."""
    cab = "#e9dcc4"
    kids = [box("ShoeCabinet", (1.25, 0.47, 11.0), (0.45, 0.86, 1.8), cab, shape="Rounded", bevel=0.01),
            box("ShoeCabinetPlinth", (1.27, 0.02, 11.0), (0.4, 0.04, 1.74), "#6b5a48"),
            box("ShoeCabinetTop", (1.24, 0.915, 11.0), (0.5, 0.03, 1.85), C["wood_dark"], texture=WOOD_DARK,
                shape="Rounded", bevel=0.008),
            box("ShoeDoorLine", (1.02, 0.47, 11.0), (0.01, 0.78, 0.01), "#9b8b70")]
    for k, z in enumerate((10.93, 11.07)):
        kids.append(cylinder("ShoeKnob%d" % k, (1.015, 0.62, z), 0.025, 0.02, C["brass"], axis="x"))
    # The vase and its flowers.
    kids += [lathe("Vase", (1.25, 1.06, 10.6), 0.14, 0.26, VASE, "#3f7fa0"),
             cylinder("Stem0", (1.25, 1.27, 10.6), 0.008, 0.16, "#4f8a4a"),
             cylinder("Stem1", (1.26, 1.25, 10.56), 0.008, 0.14, "#4f8a4a", rot=(0, 0, -14)),
             cylinder("Stem2", (1.24, 1.25, 10.64), 0.008, 0.13, "#4f8a4a", rot=(14, 0, 0))]
    for k, (dx, y, dz, col) in enumerate([(0, 1.36, 0, "#e66b8a"), (0.04, 1.32, -0.05, "#f2d24b"),
                                          (-0.02, 1.31, 0.06, "#e66b8a")]):
        kids.append(sphere("Flower%d" % k, (1.25 + dx, y, 10.6 + dz), (0.07, 0.05, 0.07), col))
    kids += [box("Mat", (0.1, 0.005, 12.6), (1.3, 0.01, 0.8), "#d8e6b8", texture=CARPET, tiling=(2, 1.2),
                 shape="Rounded", bevel=0.004),
             box("MatBorder", (0.1, 0.004, 12.6), (1.38, 0.008, 0.88), "#4b6340"),
             box("Step", (0.1, 0.05, 13.35), (1.6, 0.1, 0.4), "#9c9288", shape="Rounded", bevel=0.01)]
    # The coat stand: a turned pole on a round foot, pegs at the top, a coat hanging from one.
    # Near the green door and in from the wall, so that Hallway4 shows it whole beside the door.
    x, z = 1.0, 4.3
    kids += [cylinder("CoatRackFoot", (x, 0.02, z), 0.34, 0.04, C["wood_dark"]),
             cylinder("CoatRackPole", (x, 1.0, z), 0.045, 1.96, C["wood_dark"]),
             sphere("CoatRackFinial", (x, 1.99, z), 0.07, C["wood_dark"])]
    for k, (dx, dz) in enumerate([(0.12, 0), (-0.12, 0), (0, 0.12), (0, -0.12)]):
        kids.append(cylinder("CoatRackPeg%d" % k, (x + dx / 2, 1.86, z + dz / 2), 0.02, 0.14, C["wood_dark"],
                             rot=(90 if dz else 0, 0, 90 if dx else 0)))
    kids += [box("Coat", (x, 1.5, z - 0.02), (0.14, 0.7, 0.42), "#3d4f6b", shape="Rounded", bevel=0.05),
             box("CoatCollar", (x, 1.83, z - 0.02), (0.16, 0.08, 0.3), "#33435c", shape="Rounded", bevel=0.03),
             # The umbrella leans beside the stand: a furled canopy, a hook handle.
             lathe("Umbrella", (x, 0.4, z + 0.8), 0.09, 0.76, [(0, 0), (0.6, 0.2), (1, 0.75), (0.3, 1)], "#c23a32"),
             cylinder("UmbrellaShaft", (x, 0.86, z + 0.8), 0.015, 0.2, "#2a2a2a"),
             box("UmbrellaHandle", (x, 0.97, z + 0.83), (0.025, 0.03, 0.07), "#5a3b26", shape="Rounded", bevel=0.012)]
    return group("Furniture", static=True, children=kids)


# A vase (radius fraction, height fraction from the bottom up): round body, narrow neck, lip.
VASE = [(0, 0), (0.6, 0), (1, 0.35), (0.9, 0.65), (0.45, 0.85), (0.5, 1), (0, 1)]


def build():
    return [picture(), hand_panels(), crate(), pedestal()] + exit_taps() + [furniture()]
