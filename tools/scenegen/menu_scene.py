"""Writes assets/scenes/Menu.json: the title scene.

A small living room, lit warmly, is the backdrop: the camera glides over four seconds from a
high corner of the room down to eye level in front of the red door, and when a game starts it
moves up to the door while the screen fades to the game. Over it: the title, the four buttons,
the version line, and the confirmation, option and credit panels (closed at start).
"""

import math

from common import C, CARPET, GLOW, MUG, WALLPAPER, WOOD, WOOD_DARK, box, cylinder, lathe, quad, shade, sphere
from decor import plant
from shading import contact_shadows
from ui_common import (BOTTOM, BOTTOM_RIGHT, CENTER, CREAM, GOLD, PANEL, SOFT_WHITE, TOP,
                       WHITE, audio_source, button, canvas, group, image, label, modal,
                       scenes_dir, stretch, text, volume_row, widget, write_scene)

MSM = "/Systems/MenuSceneManager"
CANVAS = "/Canvas"

# Camera poses (position, Euler degrees: pitch, heading, roll). The door is in the middle of
# the far wall (z = 3.5). The glide starts high in the near left corner looking over the rug and
# ends at eye level with the door framed between the title and the buttons (canvas y ~900..1420);
# the game start walks up to the door.
# The move towards the game turns the camera's position about the world origin, so the room
# stands far out along +z: seen from there both poses lie in almost the same direction and the
# move is nearly a straight walk to the door (with the room at the origin it would arc through
# the ceiling).
ROOM_Z = 40.0
BEFORE_POSITION = [-2.3, 2.2, ROOM_Z - 3.2]
BEFORE_ROTATION = [22, 30, 0]
AFTER_POSITION = [0.2, 1.25, ROOM_Z - 3.1]
AFTER_ROTATION = [9, -2, 0]
START_POSITION = [0.0, 1.15, ROOM_Z + 2.35]
START_ROTATION = [0, 0, 0]

ROOM_W, ROOM_D, ROOM_H = 6.0, 7.0, 2.6
WALLPAPER_REPEAT = 1.5   # metres of wall one wallpaper picture covers, as in the apartment


def _shell():
    hw, hd = ROOM_W / 2, ROOM_D / 2

    def paper(w):
        return (round(w / WALLPAPER_REPEAT, 4), round(ROOM_H / WALLPAPER_REPEAT, 4))

    return [
        box("Floor", (0, -0.05, 0), (ROOM_W, 0.1, ROOM_D), "#ffffff", WOOD, (3, 3.5)),
        box("Ceiling", (0, ROOM_H + 0.05, 0), (ROOM_W, 0.1, ROOM_D), "#f4ece0"),
        box("WallBack", (0, ROOM_H / 2, hd + 0.05), (ROOM_W, ROOM_H, 0.1), "#ffffff", WALLPAPER, paper(ROOM_W)),
        box("WallFront", (0, ROOM_H / 2, -hd - 0.05), (ROOM_W, ROOM_H, 0.1), "#ffffff", WALLPAPER, paper(ROOM_W)),
        box("WallLeft", (-hw - 0.05, ROOM_H / 2, 0), (0.1, ROOM_H, ROOM_D), "#ffffff", WALLPAPER, paper(ROOM_D)),
        box("WallRight", (hw + 0.05, ROOM_H / 2, 0), (0.1, ROOM_H, ROOM_D), "#ffffff", WALLPAPER, paper(ROOM_D)),
        # Skirting round the room, and a ceiling lamp with its glow.
        box("SkirtingBack", (0, 0.06, hd - 0.015), (ROOM_W, 0.12, 0.03), C["skirting"]),
        box("SkirtingLeft", (-hw + 0.015, 0.06, 0), (0.03, 0.12, ROOM_D - 0.06), C["skirting"]),
        box("SkirtingRight", (hw - 0.015, 0.06, 0), (0.03, 0.12, ROOM_D - 0.06), C["skirting"]),
        cylinder("CeilingLamp", (0, ROOM_H - 0.03, 0.4), 0.62, 0.06, "#fff4d6", unlit=True),
        quad("CeilingGlow", (0, ROOM_H - 0.004, 0.4), (2.4, 2.4), "#ffe6b8", sprite=GLOW, rot=(-90, 0, 0)),
    ]


def _door(hd):
    """The red door of the app icon, with its five lit windows set like the five on a die, in a
    dark casing, on a threshold."""
    z = hd - 0.05
    parts = [
        box("CasingL", (-0.5, 1.06, hd - 0.02), (0.1, 2.12, 0.05), "#5a3a22", shape="Rounded", bevel=0.01),
        box("CasingR", (0.5, 1.06, hd - 0.02), (0.1, 2.12, 0.05), "#5a3a22", shape="Rounded", bevel=0.01),
        box("CasingTop", (0, 2.1, hd - 0.025), (1.1, 0.1, 0.06), "#5a3a22", shape="Rounded", bevel=0.01),
        box("Threshold", (0, 0.012, hd - 0.07), (1.1, 0.024, 0.14), "#4a3020", shape="Rounded", bevel=0.006),
        box("Door", (0, 1.025, z), (0.9, 2.03, 0.05), "#a8322a", shape="Rounded", bevel=0.008),
        # A raised panel under the windows, its edge a shade darker.
        box("PanelEdge", (0, 0.5, z - 0.028), (0.64, 0.6, 0.006), "#8c2822"),
        box("Panel", (0, 0.5, z - 0.031), (0.56, 0.52, 0.006), "#b3372e", shape="Rounded", bevel=0.002),
        # A brass knob: a rose on the leaf, a neck and a ball.
        cylinder("KnobRose", (0.34, 0.98, z - 0.032), 0.075, 0.012, "#b08a3c", axis="z"),
        cylinder("KnobNeck", (0.34, 0.98, z - 0.055), 0.026, 0.04, "#e0b850", axis="z"),
        sphere("Knob", (0.34, 0.98, z - 0.085), (0.064, 0.064, 0.052), "#f0c860"),
        box("Keyhole", (0.34, 0.9, z - 0.027), (0.012, 0.03, 0.004), "#2a1a10"),
    ]
    for k, (x, y) in enumerate([(-0.22, 1.62), (0.22, 1.62), (0, 1.38), (-0.22, 1.14), (0.22, 1.14)]):
        parts.append(box("DoorWindowFrame%d" % k, (x, y, z - 0.028), (0.19, 0.19, 0.008), "#7a241e"))
        parts.append(box("DoorWindow%d" % k, (x, y, z - 0.034), (0.15, 0.15, 0.006), "#ffe7a0", unlit=True))
    # The warm light in the windows spills onto the leaf.
    parts.append(quad("DoorGlow", (0, 1.38, z - 0.04), (0.95, 0.95), "#ffd890", sprite=GLOW))
    return parts


def _sofa():
    """Along the left wall, facing the room: upholstered blocks, two seat cushions, turned legs."""
    col = "#3f6f6a"
    x0, x1, z0, z1, leg = -2.95, -1.98, -0.65, 1.45, 0.14
    xc, zc = (x0 + x1) / 2, (z0 + z1) / 2
    soft = dict(shape="Rounded", bevel=0.06)
    parts = [box("SofaSeat", (xc, leg + 0.15, zc), (x1 - x0, 0.3, z1 - z0), col, **soft),
             box("SofaBack", (x0 + 0.11, leg + 0.43, zc), (0.22, 0.86, z1 - z0), shade(col, 0.85), **soft),
             box("SofaArmNear", (xc, leg + 0.32, z0 + 0.09), (x1 - x0, 0.4, 0.18), shade(col, 0.8), **soft),
             box("SofaArmFar", (xc, leg + 0.32, z1 - 0.09), (x1 - x0, 0.4, 0.18), shade(col, 0.8), **soft)]
    for k, z in enumerate((zc - 0.44, zc + 0.44)):
        parts.append(box("SofaCushion%d" % k, (xc + 0.08, leg + 0.34, z), (x1 - x0 - 0.3, 0.1, 0.86),
                         shade(col, 1.1), shape="Rounded", bevel=0.045))
    parts.append(box("Cushion", (x0 + 0.32, leg + 0.55, zc + 0.45), (0.14, 0.38, 0.4), "#e8b64c", rot=(0, 0, -14),
                     shape="Rounded", bevel=0.05))
    for k, (x, z) in enumerate([(x0 + 0.08, z0 + 0.08), (x1 - 0.08, z0 + 0.08), (x0 + 0.08, z1 - 0.08),
                                (x1 - 0.08, z1 - 0.08)]):
        parts.append(lathe("SofaLeg%d" % k, (x, leg / 2, z), 0.06, leg, [(0.55, 0), (1, 0.9), (1, 1)], "#3a2616"))
    return parts


def _table():
    """A low table on the rug with a warm lamp, a book and a mug on it."""
    parts = [box("TableTop", (0, 0.4, 0.6), (1.3, 0.05, 0.75), "#ffffff", WOOD_DARK, (1, 1), shape="Rounded",
                 bevel=0.012),
             box("TableApron", (0, 0.35, 0.6), (1.16, 0.05, 0.62), "#3a2616")]
    for k, (x, z) in enumerate([(-0.55, 0.3), (0.55, 0.3), (-0.55, 0.9), (0.55, 0.9)]):
        parts.append(lathe("TableLeg%d" % k, (x, 0.19, z), 0.055, 0.38, [(0.6, 0), (1, 0.85), (1, 1)], "#3a2616"))
    parts += [
        lathe("LampBase", (-0.42, 0.47, 0.78), 0.13, 0.09, [(1, 0), (0.9, 0.6), (0.35, 1)], C["brass"]),
        cylinder("LampStem", (-0.42, 0.56, 0.78), 0.018, 0.1, C["brass"]),
        lathe("LampShade", (-0.42, 0.67, 0.78), 0.28, 0.17, [(1, 0), (0.62, 1)], "#ffd991", unlit=True),
        quad("LampGlow", (-0.42, 0.65, 0.84), (0.7, 0.6), "#ffd890", sprite=GLOW),
        box("Book", (0.3, 0.443, 0.5), (0.3, 0.035, 0.22), "#2f4f8f", rot=(0, 12, 0), shape="Rounded", bevel=0.004),
        lathe("Mug", (0.05, 0.475, 0.78), 0.08, 0.1, MUG, "#e8e2d6"),
    ]
    return parts


def _shelf():
    """A bookshelf on the right wall: a dark carcass, two boards, rows of books."""
    x, z, w, d, h = 2.78, 0.6, 1.5, 0.42, 2.0
    wood = "#5b3a22"
    parts = [box("ShelfSideA", (x, h / 2, z - w / 2 + 0.02), (d, h, 0.04), wood, WOOD_DARK, (1, 2)),
             box("ShelfSideB", (x, h / 2, z + w / 2 - 0.02), (d, h, 0.04), wood, WOOD_DARK, (1, 2)),
             box("ShelfBack", (x + d / 2 - 0.01, h / 2, z), (0.02, h, w - 0.06), "#3e2816"),
             box("ShelfTop", (x, h - 0.02, z), (d + 0.02, 0.04, w + 0.02), wood, WOOD_DARK, (1, 1)),
             box("ShelfPlinth", (x, 0.05, z), (d, 0.1, w - 0.06), "#3e2816")]
    book_colours = ["#b03a2e", "#2e5fa8", "#3f8f4a", "#d8a23a", "#7a3f8f", "#c8c0b0", "#38525e"]
    for shelf, y in enumerate([0.1, 0.7, 1.3]):
        if shelf:
            parts.append(box("ShelfBoard%d" % shelf, (x, y - 0.015, z), (d - 0.02, 0.03, w - 0.08), wood, WOOD_DARK,
                             (1, 1)))
        zz, k = z - w / 2 + 0.07, 0
        while zz < z + w / 2 - (0.35 if shelf == 1 else 0.1):
            bw = (0.05, 0.07, 0.06, 0.08)[(shelf + k) % 4]
            bh = (0.3, 0.34, 0.27, 0.36, 0.31)[(shelf * 2 + k) % 5]
            parts.append(box("Books%d_%d" % (shelf, k), (x + 0.02, y + bh / 2, zz + bw / 2), (0.28, bh, bw - 0.006),
                             book_colours[(shelf * 3 + k) % len(book_colours)], shape="Rounded", bevel=0.004))
            zz += bw
            k += 1
    # A small vase where the middle shelf's row ends.
    parts.append(lathe("ShelfVase", (x, 0.82, z + w / 2 - 0.2), 0.12, 0.24,
                       [(0, 0), (0.6, 0), (1, 0.4), (0.45, 0.9), (0.55, 1), (0, 1)], "#3f7fa0"))
    return parts


def _wall_things(hd):
    """A landscape and a clock on the far wall, a plant by the door, a floor lamp in the corner."""
    z = hd - 0.02
    parts = [
        box("PictureFrame", (-1.65, 1.55, z), (0.95, 0.72, 0.04), "#c89a3c", shape="Rounded", bevel=0.008),
        quad("PictureMat", (-1.65, 1.55, z - 0.021), (0.84, 0.61), "#f3ead2"),
        quad("PictureSky", (-1.65, 1.6, z - 0.023), (0.72, 0.44), "#9cc8e4"),
        quad("PictureHills", (-1.72, 1.42, z - 0.025), (0.58, 0.18), "#7aa862"),
        quad("PictureField", (-1.65, 1.38, z - 0.026), (0.72, 0.1), "#5f9150"),
        quad("PictureSun", (-1.45, 1.7, z - 0.025), (0.09, 0.09), "#f6d36b", sprite=GLOW),
        # The clock: a dark rim round a cream face, twelve ticks, two hands.
        cylinder("ClockRim", (0.95, 1.62, z - 0.005), 0.46, 0.03, "#4a3422", axis="z"),
        cylinder("ClockFace", (0.95, 1.62, z - 0.021), 0.4, 0.004, "#f6f0e2", axis="z"),
        box("ClockHour", (0.95 + 0.045, 1.62 + 0.03, z - 0.027), (0.024, 0.11, 0.004), "#222222", rot=(0, 0, -56)),
        box("ClockMinute", (0.95 - 0.01, 1.62 + 0.07, z - 0.03), (0.014, 0.15, 0.004), "#222222", rot=(0, 0, 8)),
        cylinder("ClockPin", (0.95, 1.62, z - 0.033), 0.02, 0.006, C["red"], axis="z"),
    ]
    for h in range(12):
        a = math.radians(h * 30)
        big = h % 3 == 0
        parts.append(box("ClockTick%d" % h, (0.95 + 0.165 * math.sin(a), 1.62 + 0.165 * math.cos(a), z - 0.025),
                         (0.012 if big else 0.008, 0.04 if big else 0.022, 0.003), "#3a2a1e", rot=(0, 0, -h * 30)))
    parts += [
        plant("Plant", -0.95, 3.05, pot_h=0.4, leaves=0.58, w=0.4),
        cylinder("FloorLampBase", (1.62, 0.02, 3.05), 0.34, 0.04, "#3a2c20"),
        cylinder("FloorLampPole", (1.62, 0.76, 3.05), 0.035, 1.46, "#3a2c20"),
        lathe("FloorLampShade", (1.62, 1.62, 3.05), 0.44, 0.34, [(1, 0), (0.66, 1)], "#ffd68a", unlit=True),
        # Its light on the wall behind it and round the shade.
        quad("FloorLampWallGlow", (1.62, 1.62, z - 0.025), (1.5, 1.3), "#ffd68a", sprite=GLOW),
        quad("FloorLampGlow", (1.62, 1.6, 2.9), (0.9, 0.8), "#ffe2a0", sprite=GLOW),
    ]
    return parts


def room():
    hd = ROOM_D / 2
    parts = _shell() + _door(hd) + [
        box("RugEdge", (0, 0.007, 0.6), (2.9, 0.012, 2.1), "#6b3a2e", shape="Rounded", bevel=0.004),
        box("Rug", (0, 0.012, 0.6), (2.8, 0.014, 2.0), "#ffffff", CARPET, (2, 1.4), shape="Rounded", bevel=0.004),
    ] + _sofa() + _table() + _shelf() + _wall_things(hd)
    backdrop = {"name": "Backdrop", "static": True, "position": [0, 0, ROOM_Z], "children": parts}
    shadows = contact_shadows(backdrop)
    if shadows:
        backdrop["children"].append(shadows)
    return backdrop


CREDIT_TEXT = "\n".join([
    "ファイブルームズ",
    "〜5つの部屋からの脱出〜",
    "",
    "■ 制作",
    "ソラカゴ",
    "Five Rooms チーム",
    "",
    "■ スタッフ（Five Rooms チーム）",
    "プロジェクトリード",
    "エンジン",
    "グラフィックス・ウィンドウ",
    "ゲームシステム",
    "部屋と謎のデザイン",
    "UI・画面デザイン",
    "サウンド",
    "テスト",
    "",
    "■ フォント",
    "Noto Sans CJK JP",
    "SIL Open Font License 1.1",
    "",
    "■ ライブラリ",
    "SDL2 / SDL_image",
    "SDL_ttf",
    "（zlib License）",
    "nlohmann/json（MIT License）",
    "",
    "遊んでくれてありがとう！",
])
CREDIT_FONT = 44
CREDIT_LINE = 1.5  # line height as a multiple of the font size (the renderer's is about 1.45)


def credit_panel():
    lines = CREDIT_TEXT.count("\n") + 1
    content_h = int(lines * CREDIT_FONT * CREDIT_LINE + 160)
    view = f"{CANVAS}/CreditPanel/CreditScroll"
    content = widget("Content", (0, 1), (0, 0), (0, content_h), [], [
        stretch("CreditText", [text(CREDIT_TEXT, CREDIT_FONT, SOFT_WHITE, "UpperCenter")], inset=20),
    ], anchor_max=(1, 1), pivot=(0.5, 1))
    scroll = widget("CreditScroll", CENTER, (-25, 80), (760, 1000), [
        image(None, [0, 0, 0, 0.25], raycast=True),
        {"type": "ScrollRect", "content": f"{view}/Content", "verticalScrollbar": f"{CANVAS}/CreditPanel/CreditScrollbar",
         "scrollSensitivity": 80},
    ], [content])
    bar = widget("CreditScrollbar", CENTER, (390, 80), (40, 1000), [
        image(None, [1, 1, 1, 0], raycast=True),
        {"type": "Scrollbar", "value": 1, "size": 0.4, "trackColor": [1, 1, 1, 0.15], "handleColor": [1, 0.85, 0.5, 0.85]},
    ])
    return modal("CreditPanel", (900, 1420), (0, 80), [
        label("Title", "クレジット", CENTER, (0, 680), (760, 110), 64, GOLD, bold=True),
        scroll, bar,
        button("BackButton", "もどる", CENTER, (0, -520), (520, 150), [(MSM, "OnCreditBackButton")]),
    ])


def option_panel():
    return modal("OptionPanel", (900, 900), (0, 60), [
        label("Title", "オプション", CENTER, (0, 400), (760, 110), 64, GOLD, bold=True),
        *volume_row("BGMLabel", "BGM", 240, "BGMSlider"),
        *volume_row("SELabel", "効果音", 50, "SESlider"),
        button("BackButton", "もどる", CENTER, (0, -220), (520, 150), [(MSM, "OnOptionBackButton")]),
    ])


def confirmation_panel():
    return modal("StartConfirmationPanel", (900, 760), (0, 40), [
        label("Message", "セーブデータを消して\nはじめから遊びますか？", CENTER, (0, 200), (800, 240), 54, WHITE,
              bold=True),
        label("Note", "いまの進み具合は消えてしまいます。", CENTER, (0, 50), (800, 70), 38, SOFT_WHITE),
        button("YesButton", "はい", CENTER, (-200, -180), (340, 150), [(MSM, "OnStartConfirmationYesButton")]),
        button("NoButton", "いいえ", CENTER, (200, -180), (340, 150), [(MSM, "OnStartConfirmationNoButton")]),
    ])


def title_block():
    return widget("TitleBlock", TOP, (0, -310), (1000, 380), [], [
        widget("Shade", CENTER, (0, 0), (960, 360), [image(PANEL, [1, 1, 1, 0.85])]),
        widget("Logo", CENTER, (0, 0), (1000, 375), [image("ui/title_logo.svg", preserve_aspect=True)]),
        label("Title", "ファイブルームズ", CENTER, (0, 25), (900, 150), 96, CREAM, bold=True),
        label("Subtitle", "〜5つの部屋からの脱出〜", CENTER, (0, -85), (820, 80), 50, GOLD),
    ])


def ui():
    buttons = [
        ("StartButton", "はじめから", "OnStartButton"),
        ("ContinueButton", "つづきから", "OnContinueButton"),
        ("OptionButton", "オプション", "OnOptionButton"),
        ("CreditButton", "クレジット", "OnCreditButton"),
    ]
    top, step = 820, 172
    # Continue starts greyed out; the title's start step enables it when a game is saved.
    column = [button(name, caption, BOTTOM, (0, top - k * step), (620, 150), [(MSM, method)], font=54,
                     interactable=name != "ContinueButton")
              for k, (name, caption, method) in enumerate(buttons)]
    return canvas(children=[
        title_block(),
        group("Buttons", children=column),
        label("VersionText", "Ver", BOTTOM_RIGHT, (-180, 60), (320, 70), 36, SOFT_WHITE, "MiddleRight"),
        confirmation_panel(),
        option_panel(),
        credit_panel(),
    ])


def build():
    return [
        {"name": "Main Camera", "position": BEFORE_POSITION, "rotation": BEFORE_ROTATION, "components": [
            {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 50,
             "backgroundColor": "#140f0c"}]},
        room(),
        {"name": "Systems", "children": [
            {"name": "ContinueManager", "components": [{"type": "ContinueManager"}]},
            # Desktop players leave from the title with Escape; everything is saved already.
            {"name": "Quitgame", "components": [{"type": "Quitgame"}]},
            {"name": "MenuSceneManager", "components": [{
                "type": "MenuSceneManager",
                "versionText": f"{CANVAS}/VersionText",
                "myStartConfirmationPanel": f"{CANVAS}/StartConfirmationPanel",
                "myOptionPanel": f"{CANVAS}/OptionPanel",
                "myCreditPanel": f"{CANVAS}/CreditPanel",
                "myBGMSlider": f"{CANVAS}/OptionPanel/BGMSlider",
                "mySESlider": f"{CANVAS}/OptionPanel/SESlider",
                "BGMObject": "/Audio/BGM",
                "SEObjectParent": "/Audio/SE",
                "continueButton": f"{CANVAS}/Buttons/ContinueButton",
                "creditTextScrollRect": f"{CANVAS}/CreditPanel/CreditScroll",
                "seYes": "/Audio/SE/Button",
                "mainCamera": "/Main Camera",
                "beforePosition": BEFORE_POSITION, "beforeRotation": BEFORE_ROTATION,
                "afterPosition": AFTER_POSITION, "afterRotation": AFTER_ROTATION,
                "startPosition": START_POSITION, "startRotation": START_ROTATION,
            }]},
        ]},
        {"name": "Audio", "children": [
            {"name": "BGM", "components": [audio_source("bgm_title", loop=True, play_on_awake=True)]},
            {"name": "SE", "children": [{"name": "Button", "components": [audio_source("button")]}]},
        ]},
        ui(),
    ]


SETTINGS = {
    "ambient": [0.44, 0.36, 0.29, 1],
    "lightDirection": [0.35, -1.0, 0.55],
    "lightColor": [1.0, 0.82, 0.6, 1],
    "clearColor": [0.08, 0.06, 0.05, 1],
}


if __name__ == "__main__":
    import os
    write_scene(os.path.join(scenes_dir(), "Menu.json"), build(), SETTINGS)
