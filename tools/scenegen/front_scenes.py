"""Writes the splash, title and result scenes (assets/scenes/Splash.json, Menu.json, Result.json).

Run: python3 tools/scenegen/front_scenes.py
"""

import os

import menu_scene
from ui_common import (BOTTOM, CENTER, CREAM, GOLD, PANEL, SOFT_WHITE, TOP, WHITE, audio_source,
                       button, canvas, image, label, scenes_dir, stretch, widget, write_scene)


def splash():
    # The splash scene hands over to the title on its first frame (0.3 s fade), so it shows
    # little more than a calm background and the studio's mark while the title loads.
    return [
        {"name": "StartSceneManager", "components": [{"type": "StartSceneManager"}]},
        canvas(children=[
            stretch("Background", [image(None, "#1b2233")]),
            widget("Icon", CENTER, (0, 180), (360, 360), [image("icon/fiverooms.svg", preserve_aspect=True)]),
            label("Studio", "ソラカゴ", CENTER, (0, -80), (800, 120), 80, CREAM, bold=True),
            label("Presents", "Five Rooms", CENTER, (0, -180), (800, 80), 48, SOFT_WHITE),
        ]),
    ]


RM = "/Systems/ResultManager"


def result():
    return [
        {"name": "Systems", "children": [
            {"name": "ContinueManager", "components": [{"type": "ContinueManager"}]},
            {"name": "ResultManager", "components": [{
                "type": "ResultManager",
                "BGMObject": "/Audio/BGM",
                "SEObjectParent": "/Audio/SE",
                "seYes": "/Audio/SE/Button",
            }]},
        ]},
        {"name": "Audio", "children": [
            {"name": "BGM", "components": [audio_source("bgm_result", loop=True, play_on_awake=True)]},
            {"name": "SE", "children": [
                {"name": "Button", "components": [audio_source("button")]},
                {"name": "Fanfare", "components": [audio_source("success", play_on_awake=True)]},
            ]},
        ]},
        canvas(children=[
            # Night sky outside the apartment, the red door behind the player glowing with the light
            # of the rooms left behind.
            stretch("Sky", [image(None, "#1e2a47")]),
            widget("Glow", CENTER, (0, 70), (900, 900), [image("ui/union_default.svg", [1, 0.86, 0.5, 1])]),
            widget("Door", CENTER, (0, 70), (420, 420), [image("icon/fiverooms.svg", preserve_aspect=True)]),
            widget("Banner", TOP, (0, -360), (1000, 375), [], [
                widget("Shade", CENTER, (0, 0), (960, 360), [image(PANEL, [1, 1, 1, 0.85])]),
                widget("Logo", CENTER, (0, 0), (1000, 375), [image("ui/title_logo.svg", preserve_aspect=True)]),
                label("ClearText", "脱出成功！", CENTER, (0, 10), (820, 170), 130, GOLD, bold=True),
            ]),
            label("Message", "おめでとうございます！\n5つの部屋から見事に抜け出しました。", CENTER, (0, -290),
                  (1000, 160), 48, WHITE, bold=True),
            button("ShareButton", "結果をシェアする", BOTTOM, (0, 480), (660, 160), [(RM, "OnShareButton")],
                   font=54),
            button("TitleButton", "タイトルへ", BOTTOM, (0, 290), (660, 160), [(RM, "OnTitleButton")], font=54),
        ]),
    ]


if __name__ == "__main__":
    d = scenes_dir()
    write_scene(os.path.join(d, "Splash.json"), splash(), {"clearColor": [0.106, 0.133, 0.2, 1]})
    write_scene(os.path.join(d, "Menu.json"), menu_scene.build(), menu_scene.SETTINGS)
    write_scene(os.path.join(d, "Result.json"), result(), {"clearColor": [0.118, 0.165, 0.278, 1]})
