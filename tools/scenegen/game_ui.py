"""The game scene's UI: `/Canvas` with the navigation, the item box, the in-game menu and its
panels, the hint flow's reward panel and the item-combination panel.

game_scene.py appends `game_ui(SLOT_COUNT)` to the scene's root objects. The canvas refers to
`/Audio/BGM`, `/Audio/SE/...` and `/Systems/ControlStopper`, which game_scene.py provides.

Screen, bottom to top: the banner strip (0..160), the control deck (two rows of item slots with
the reveal button after the last slot, the Left/Right arrows at the outer ends of the upper row,
Back and the menu button at the outer ends of the lower row), a thin information strip, and above deck_top() the 3D view, which no control
covers: the camera's aspect keeper leaves the deck to the UI (game_scene.py).
"""

import feedback_ui
from ui_common import (BANNER_HEIGHT, BOTTOM, CENTER, GOLD, SOFT_WHITE,
                       button, canvas, group, icon_button, image, label, modal, stretch, text,
                       volume_row, widget)

CANVAS = "/Canvas"
MENU = "/Canvas/Menu"
ITEM_BOX = "/Canvas/ItemBox"
UNION_PANEL = "/Canvas/UnionPanel"
REWARD_PANEL = "/Canvas/RewardPanel"
AD_REWARD = "/Canvas/AdMobReward"
ITEM_UNION = "/Canvas/ItemUnion"

SE_BUTTON = "/Audio/SE/Button"

# Control deck geometry (canvas units). Every slot and button is at least 140 units across, a
# thumb's width; the deck is the full 1080 units of the 9:16 column.
SLOT_SIZE = 140
SLOT_GAP = 8
SLOTS_PER_ROW = 5
BOX_PADDING = 16
NAV_SIZE = 140                       # arrows, Back and the menu button
NAV_X = BOX_PADDING + NAV_SIZE / 2   # their centres, from the deck's left or right edge
REVEAL_SIZE = SLOT_SIZE
DECK_COLOR = [0.07, 0.06, 0.08, 1]   # the item box's plate
INFO_STRIP_HEIGHT = 64               # the selected item's name and where the player is


def _column(name, components=None, children=None, note=None):
    """The 9:16 column in the middle of the canvas: the part of the window the game camera draws
    (its aspect keeper pillarboxes wider windows), full height."""
    return widget(name, (0.5, 0), (0, 0), (1080, 0), components, children, anchor_max=(0.5, 1), note=note)


def _slot_rows(slot_count):
    # The reveal button takes the cell after the last slot.
    return max(1, -(-(slot_count + 1) // SLOTS_PER_ROW))


def item_box_height(slot_count):
    rows = _slot_rows(slot_count)
    return rows * SLOT_SIZE + (rows - 1) * SLOT_GAP + 2 * BOX_PADDING


def _slot_position(i, slot_count):
    """Centre of cell i inside the box, from the box's centre; rows fill from the top, left to
    right, in the columns of a full row. Cell slot_count is the reveal button's."""
    rows = _slot_rows(slot_count)
    row, col = divmod(i, SLOTS_PER_ROW)
    step = SLOT_SIZE + SLOT_GAP
    x = (col - (SLOTS_PER_ROW - 1) / 2) * step
    y = ((rows - 1) / 2 - row) * step
    return (x, y)


def _slot(i, slot_count):
    frames = [
        stretch("ItemSlotFrame1", [image("ui/slot_frame1.svg")]),
        stretch("ItemSlotFrame2", [image("ui/slot_frame2.svg")], active=False),
    ]
    return widget(f"Slot{i}", CENTER, _slot_position(i, slot_count), (SLOT_SIZE, SLOT_SIZE), [
        image("ui/slot_empty.svg", raycast=True, preserve_aspect=True),
        {"type": "ItemSlot", "noItemSprite": "ui/slot_empty.svg"},
        {"type": "Button", "onClick": [{"target": ITEM_BOX, "method": "OnSelectSlot", "arg": i}]},
    ], frames)


def _item_box(slot_count):
    height = item_box_height(slot_count)
    # A plate behind each slot so a held item's picture (transparent ground) sits on the slot.
    backs = group("SlotBacks", children=[
        widget(f"Back{i}", CENTER, _slot_position(i, slot_count), (SLOT_SIZE, SLOT_SIZE),
               [image("ui/slot_empty.svg")]) for i in range(slot_count)])
    slots = [_slot(i, slot_count) for i in range(slot_count)]
    return widget("ItemBox", (0.5, 0), (0, BANNER_HEIGHT), (1080, height), [
        image(None, DECK_COLOR, raycast=True),
        {"type": "ItemBox", "itemSlots": [f"{ITEM_BOX}/Slot{i}" for i in range(slot_count)]},
    ], [backs] + slots, pivot=(0.5, 0),
        note="Taps on the plate between slots stop here instead of reaching anything behind.")


def deck_top(slot_count):
    """Height of the control deck (banner, item box, information strip): the 3D view starts here."""
    return BANNER_HEIGHT + item_box_height(slot_count) + INFO_STRIP_HEIGHT


def _row_y(row, slot_count):
    """Centre height of a slot row above the screen's bottom; row 0 is the upper row."""
    return BANNER_HEIGHT + item_box_height(slot_count) / 2 + _slot_position(row * SLOTS_PER_ROW, slot_count)[1]


def _nav_spot(row, side, slot_count):
    """(anchor, offset) of a deck button: at the outer end of a slot row, left or right."""
    y = _row_y(min(row, _slot_rows(slot_count) - 1), slot_count)
    x = 540 - NAV_X
    return BOTTOM, (-x if side == "left" else x, y)


def _deck_button(name, sprite, row, side, slot_count, on_click=()):
    anchor, pos = _nav_spot(row, side, slot_count)
    return icon_button(name, sprite, anchor, pos, NAV_SIZE, on_click)


def _navigation(slot_count):
    return _column("Navigation", children=[
        _deck_button("ButtonLeft", "ui/arrow_left.svg", 0, "left", slot_count),
        _deck_button("ButtonRight", "ui/arrow_right.svg", 0, "right", slot_count),
        _deck_button("ButtonBack", "ui/arrow_back.svg", 1, "left", slot_count),
    ], note="onClick is wired by CameraManager in code. After the item box: drawn and hit on top of its plate.")


def _reveal_button(slot_count):
    # In the item box's grid, after the last slot: outlines every tap target of the view while it
    # is held (wired in code). A deck button like the arrows, not a slot: it holds no item.
    x, y = _slot_position(slot_count, slot_count)
    return icon_button("RevealButton", "ui/reveal.svg", BOTTOM,
                       (x, BANNER_HEIGHT + item_box_height(slot_count) / 2 + y), REVEAL_SIZE)


def _info_strip(slot_count):
    # Between the item box and the 3D view: room for short texts about the selected item and the
    # current view, so that no text is ever drawn over the scene.
    return widget("InfoStrip", (0.5, 0), (0, BANNER_HEIGHT + item_box_height(slot_count)),
                  (1080, INFO_STRIP_HEIGHT), [image(None, [0.1, 0.09, 0.11, 1])], pivot=(0.5, 0))


def _title(value, y):
    return label("Title", value, CENTER, (0, y), (760, 110), 64, GOLD, bold=True)


def _back_button(y, name="BackButton"):
    return button(name, "もどる", CENTER, (0, y), (520, 150),
                  [(MENU, "OnSomethingBackButton")])


def _menu_panel():
    entries = [
        ("HintButton", "ヒント", "OnHintButton"),
        ("TitleButton", "タイトルへ", "OnTitleButton"),
        ("SoundButton", "サウンド", "OnSoundButton"),
        ("ShareButton", "シェア", "OnShareButton"),
        ("BackButton", "もどる", "OnMenuBackButton"),
    ]
    top, step = 290, 180
    buttons = [button(name, caption, CENTER, (0, top - k * step), (640, 150), [(MENU, method)])
               for k, (name, caption, method) in enumerate(entries)]
    return modal("MenuPanel", (840, 1240), (0, 60), [_title("メニュー", 540)] + buttons)


def _hint_panel():
    return modal("HintPanel", (900, 900), (0, 60), [
        _title("ヒント", 400),
        label("Message", "動画広告を見ると、\nいま解いている謎の\nヒントがもらえます。", CENTER, (0, 190),
              (780, 260), 46, SOFT_WHITE),
        button("WatchButton", "動画を見てヒントをもらう", CENTER, (0, -30), (780, 160),
               [(AD_REWARD, "ShowReawrd")], font=46),
        _back_button(-230),
    ])


def _title_panel():
    return modal("TitlePanel", (900, 820), (0, 60), [
        _title("タイトルへ", 360),
        label("Message", "タイトル画面に戻りますか？\nここまでの進み具合は\n保存されています。", CENTER,
              (0, 160), (800, 240), 44, SOFT_WHITE),
        button("DecideButton", "タイトルへ戻る", CENTER, (0, -40), (640, 150),
               [(MENU, "OnDecideTitleButton")]),
        _back_button(-210),
    ])


def _sound_panel():
    return modal("SoundPanel", (900, 900), (0, 60), [
        _title("サウンド", 400),
        *volume_row("BGMLabel", "BGM", 240, "BGMSlider"),
        *volume_row("SELabel", "効果音", 50, "SESlider"),
        _back_button(-220),
    ])


def _menu():
    return _column("Menu", [{
        "type": "MenuManager",
        "seYes": SE_BUTTON,
        "menuPanel": f"{MENU}/MenuPanel",
        "HintPanel": f"{MENU}/HintPanel",
        "TitlePanel": f"{MENU}/TitlePanel",
        "SoundPanel": f"{MENU}/SoundPanel",
        "myBGMSlider": f"{MENU}/SoundPanel/BGMSlider",
        "mySESlider": f"{MENU}/SoundPanel/SESlider",
        "BGMObject": "/Audio/BGM",
        "SEObjectParent": "/Audio/SE",
    }], [_menu_panel(), _hint_panel(), _title_panel(), _sound_panel()],
        note="No picture of its own: taps pass through to the game until a panel is open.")


def _reward_panel():
    # Hints run up to nine short lines; the card leaves room for them at this size.
    return modal("RewardPanel", (920, 1200), (0, 60), [
        _title("ヒント", 555),
        widget("Card", CENTER, (0, 130), (820, 640), [image(None, [1, 0.97, 0.9, 0.96])]),
        widget("RewardText", CENTER, (0, 130), (780, 600),
               [text("", 42, "#3b2a1a", "MiddleCenter")]),
        button("CloseButton", "閉じる", CENTER, (0, -360), (520, 150),
               [(AD_REWARD, "CloseRewardPanel")]),
    ])


def _union_panel():
    members = [widget(f"UnionImage{k}", CENTER, pos, (240, 240),
                      [image("ui/union_default.svg", preserve_aspect=True)], active=False)
               for k, pos in enumerate([(-300, 0), (300, 0), (0, -300), (0, 300)])]
    result = widget("NewItemImage", CENTER, (0, 0), (0, 0),
                    [image("ui/union_default.svg", preserve_aspect=True)], active=False)
    return modal("UnionPanel", (920, 920), (0, 0), [
        label("Caption", "アイテムを組み合わせた！", CENTER, (0, 540), (900, 100), 54, GOLD, bold=True),
    ] + members + [result], dim=[0, 0, 0, 0.6],
        note="Blocks the item box while the pieces fly together, so a piece cannot be picked again.")


def _banner_space():
    # Behind the ad strip: keeps the room from showing (and being tapped) under the banner. A
    # build without ads has no strip: the plate is then the deck's colour.
    return widget("BannerSpace", (0.5, 0), (0, 0), (1080, BANNER_HEIGHT),
                  [image(None, [0.05, 0.05, 0.06, 1], raycast=True),
                   {"type": "BannerBackdrop", "adFreeColor": DECK_COLOR}], pivot=(0.5, 0))


def game_ui(slot_count: int) -> list:
    """The root objects of the game UI (one: `/Canvas`)."""
    if slot_count < 1:
        raise ValueError("the item box needs at least one slot")
    children = [
        _banner_space(),
        _item_box(slot_count),
        _info_strip(slot_count),
        _navigation(slot_count),
        _deck_button("MenuButton", "ui/menu.svg", 1, "right", slot_count, [(MENU, "OnMenuButton")]),
        _reveal_button(slot_count),
        *feedback_ui.widgets(BANNER_HEIGHT + item_box_height(slot_count), INFO_STRIP_HEIGHT),
        _union_panel(),
        _menu(),
        _reward_panel(),
        group("ItemUnion", [{
            "type": "ItemUnion",
            "unionItemListEntity": "unions.json",
            "defaultSprite": "ui/union_default.svg",
            "unionPanel": UNION_PANEL,
            "newItemImageObjects": f"{UNION_PANEL}/NewItemImage",
            "unionImageObjects": [f"{UNION_PANEL}/UnionImage{k}" for k in range(4)],
            "seDecideUnion": "/Audio/SE/UnionDecide",
            "seSucceseUnion": "/Audio/SE/UnionSuccess",
        }]),
        group("AdMobReward", [{
            "type": "AdMobReward",
            "hintPanel": f"{MENU}/HintPanel",
            "rewardPanel": REWARD_PANEL,
            "rewardText": f"{REWARD_PANEL}/RewardText",
            "seYes": SE_BUTTON,
            "showReward": "/Audio/SE/Reveal",
        }]),
    ]
    return [canvas("Canvas", children)]


if __name__ == "__main__":
    import json
    import sys
    json.dump(game_ui(int(sys.argv[1]) if len(sys.argv) > 1 else 6), sys.stdout, ensure_ascii=False,
              indent=1)
