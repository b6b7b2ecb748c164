"""Writes assets/scenes/Menu.json: the title scene.

A small living room, lit warmly, is the backdrop: the camera glides over four seconds from a
high corner of the room down to eye level in front of the red door, and when a game starts it
moves up to the door while the screen fades to the game. Over it: the title, the four buttons,
the version line, and the confirmation, option and credit panels (closed at start).
"""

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


def box(name, pos, size, color="#cccccc", texture=None, tiling=None, unlit=False):
    r = {"type": "BoxRenderer", "color": color}
    if texture:
        r["texture"] = texture
        r["tiling"] = list(tiling or (1, 1))
    if unlit:
        r["unlit"] = True
    return {"name": name, "static": True, "position": list(pos), "scale": list(size), "components": [r]}


def room():
    hw, hd = ROOM_W / 2, ROOM_D / 2
    wall = "materials/wallpaper.svg"
    parts = [
        box("Floor", (0, -0.05, 0), (ROOM_W, 0.1, ROOM_D), "#ffffff", "materials/wood.svg", (3, 3.5)),
        box("Ceiling", (0, ROOM_H + 0.05, 0), (ROOM_W, 0.1, ROOM_D), "#f4ece0"),
        box("WallBack", (0, ROOM_H / 2, hd + 0.05), (ROOM_W, ROOM_H, 0.1), "#ffffff", wall, (3, 1.3)),
        box("WallFront", (0, ROOM_H / 2, -hd - 0.05), (ROOM_W, ROOM_H, 0.1), "#ffffff", wall, (3, 1.3)),
        box("WallLeft", (-hw - 0.05, ROOM_H / 2, 0), (0.1, ROOM_H, ROOM_D), "#ffffff", wall, (3.5, 1.3)),
        box("WallRight", (hw + 0.05, ROOM_H / 2, 0), (0.1, ROOM_H, ROOM_D), "#ffffff", wall, (3.5, 1.3)),
        box("Skirting", (0, 0.06, hd - 0.01), (ROOM_W, 0.12, 0.04), "#6b4a2e"),
        # The red door of the app icon, with its five lit windows set like the five on a die.
        box("DoorFrame", (0, 1.06, hd - 0.02), (1.1, 2.12, 0.05), "#5a3a22"),
        box("Door", (0, 1.0, hd - 0.05), (0.92, 2.0, 0.06), "#a8322a"),
        box("DoorKnob", (0.34, 0.98, hd - 0.1), (0.07, 0.07, 0.06), "#f0c860"),
    ]
    for k, (x, y) in enumerate([(-0.22, 1.62), (0.22, 1.62), (0, 1.38), (-0.22, 1.14), (0.22, 1.14)]):
        parts.append(box(f"DoorWindow{k}", (x, y, hd - 0.085), (0.16, 0.16, 0.02), "#ffe7a0", unlit=True))
    parts += [
        box("Rug", (0, 0.012, 0.6), (2.8, 0.02, 2.0), "#ffffff", "materials/carpet.svg", (2, 1.4)),
        # Sofa along the left wall.
        box("SofaSeat", (-2.45, 0.24, 0.4), (0.95, 0.42, 2.1), "#3f6f6a"),
        box("SofaBack", (-2.85, 0.62, 0.4), (0.25, 0.8, 2.1), "#36615c"),
        box("SofaArmNear", (-2.45, 0.45, -0.7), (0.95, 0.5, 0.2), "#36615c"),
        box("SofaArmFar", (-2.45, 0.45, 1.5), (0.95, 0.5, 0.2), "#36615c"),
        box("Cushion", (-2.6, 0.62, 0.9), (0.18, 0.4, 0.5), "#e8b64c"),
        # Low table on the rug, a warm lamp on it.
        box("TableTop", (0, 0.4, 0.6), (1.3, 0.06, 0.75), "#ffffff", "materials/wood_dark.svg", (1, 1)),
        box("TableLegA", (-0.55, 0.19, 0.3), (0.06, 0.38, 0.06), "#3a2616"),
        box("TableLegB", (0.55, 0.19, 0.3), (0.06, 0.38, 0.06), "#3a2616"),
        box("TableLegC", (-0.55, 0.19, 0.9), (0.06, 0.38, 0.06), "#3a2616"),
        box("TableLegD", (0.55, 0.19, 0.9), (0.06, 0.38, 0.06), "#3a2616"),
        box("LampBase", (-0.42, 0.47, 0.78), (0.12, 0.08, 0.12), "#5a4632"),
        box("LampShade", (-0.42, 0.62, 0.78), (0.26, 0.22, 0.26), "#ffd991", unlit=True),
        box("Book", (0.3, 0.45, 0.5), (0.3, 0.04, 0.22), "#2f4f8f"),
        # Bookshelf on the right wall.
        box("Shelf", (2.78, 1.0, 0.6), (0.42, 2.0, 1.5), "#ffffff", "materials/wood_dark.svg", (1, 2)),
    ]
    book_colours = ["#b03a2e", "#2e5fa8", "#3f8f4a", "#d8a23a", "#7a3f8f", "#c8c0b0"]
    for shelf, y in enumerate([0.45, 1.05, 1.6]):
        for k in range(5):
            parts.append(box(f"Books{shelf}_{k}", (2.62, y, 0.05 + k * 0.26), (0.1, 0.36, 0.2),
                             book_colours[(shelf * 2 + k) % len(book_colours)]))
    parts += [
        # Floor lamp in the far right corner: the room's warm light.
        box("FloorLampBase", (1.85, 0.03, 3.0), (0.35, 0.06, 0.35), "#3a2c20"),
        box("FloorLampPole", (1.85, 0.85, 3.0), (0.05, 1.6, 0.05), "#3a2c20"),
        box("FloorLampShade", (1.85, 1.72, 3.0), (0.5, 0.4, 0.5), "#ffd68a", unlit=True),
        # A picture and a clock on the far wall, a plant by the door.
        box("PictureFrame", (-1.65, 1.55, hd - 0.03), (0.95, 0.72, 0.04), "#c89a3c"),
        box("Picture", (-1.65, 1.55, hd - 0.06), (0.8, 0.57, 0.02), "#4d7fa6"),
        box("PictureHill", (-1.65, 1.35, hd - 0.075), (0.8, 0.17, 0.02), "#5f9b55"),
        box("Clock", (1.55, 1.85, hd - 0.03), (0.42, 0.42, 0.04), "#f6f0e2"),
        box("ClockRim", (1.55, 1.85, hd - 0.02), (0.5, 0.5, 0.03), "#4a3422"),
        box("ClockHand", (1.55, 1.92, hd - 0.06), (0.03, 0.16, 0.01), "#222222"),
        box("PlantPot", (-0.95, 0.2, 3.05), (0.32, 0.4, 0.32), "#b8643a"),
        box("Plant", (-0.95, 0.7, 3.05), (0.5, 0.65, 0.5), "#4f8a3e"),
        box("CeilingLight", (0, ROOM_H - 0.02, 0.4), (0.6, 0.04, 0.6), "#fff1c8", unlit=True),
    ]
    return {"name": "Backdrop", "static": True, "position": [0, 0, ROOM_Z], "children": parts}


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
    "SDL_ttf / SDL_mixer",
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
