"""Helpers for building UI objects (canvas widgets) as scene-file dicts.

Canvas units: reference 1080x1920 portrait, y up. A widget is anchored to a point of its
parent (or stretched between two anchor points) and placed by its pivot's offset from there.
The bottom BANNER_HEIGHT units of every screen are left to the ad banner strip.
"""

import json
import os

BANNER_HEIGHT = 160
CANVAS_W, CANVAS_H = 1080, 1920

# Palette shared by the title, game and result screens.
CREAM = "#fff6e3"
INK = "#3b2a1a"          # label text on the cream button plate
GOLD = "#f3cf6a"
WHITE = "#ffffff"
SOFT_WHITE = "#e9e4da"
DIM = [0.0, 0.0, 0.0, 0.55]  # behind a modal panel

BUTTON = "ui/button.svg"
PANEL = "ui/panel.svg"

CENTER = (0.5, 0.5)
TOP = (0.5, 1.0)
BOTTOM = (0.5, 0.0)
LEFT = (0.0, 0.5)
RIGHT = (1.0, 0.5)
TOP_RIGHT = (1.0, 1.0)
TOP_LEFT = (0.0, 1.0)
BOTTOM_RIGHT = (1.0, 0.0)


def rect_transform(anchor=CENTER, size=(100, 100), anchor_max=None, pivot=CENTER):
    return {
        "type": "RectTransform",
        "anchorMin": list(anchor),
        "anchorMax": list(anchor_max if anchor_max is not None else anchor),
        "pivot": list(pivot),
        "size": list(size),
    }


def widget(name, anchor=CENTER, pos=(0, 0), size=(100, 100), components=None, children=None,
           active=True, anchor_max=None, pivot=CENTER, note=None):
    """A UI object at `pos` from its anchor (or stretched when anchor_max is given)."""
    o = {
        "name": name,
        "position": [pos[0], pos[1], 0],
        "components": [rect_transform(anchor, size, anchor_max, pivot)] + list(components or []),
    }
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    if note:
        o["note"] = note
    return o


def stretch(name, components=None, children=None, active=True, inset=0, note=None):
    """A UI object filling its parent, `inset` units inside each edge."""
    return widget(name, (0, 0), (0, 0), (-2 * inset, -2 * inset), components, children, active,
                  anchor_max=(1, 1), note=note)


def group(name, components=None, children=None, active=True, note=None):
    """A plain object that takes its parent's rectangle (no layout of its own)."""
    o = {"name": name, "components": list(components or [])}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    if note:
        o["note"] = note
    return o


def image(sprite=None, color=WHITE, raycast=False, preserve_aspect=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if preserve_aspect:
        c["preserveAspect"] = True
    return c


def text(value, size=48, color=WHITE, align="MiddleCenter", bold=False):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align,
            "bold": bold}


def label(name, value, anchor=CENTER, pos=(0, 0), size=(900, 100), font=48, color=WHITE,
          align="MiddleCenter", bold=False, active=True):
    return widget(name, anchor, pos, size, [text(value, font, color, align, bold)], active=active)


def calls(*targets):
    """onClick entries: (target path, method) or (target path, method, int arg)."""
    out = []
    for t in targets:
        e = {"target": t[0], "method": t[1]}
        if len(t) > 2:
            e["arg"] = t[2]
        out.append(e)
    return out


def button(name, caption, anchor=CENTER, pos=(0, 0), size=(640, 150), on_click=(), font=52,
           sprite=BUTTON, color=WHITE, text_color=INK, interactable=True, active=True):
    """A cream plate with a centred caption; `on_click` is a list of (target, method[, arg])."""
    b = {"type": "Button", "onClick": calls(*on_click)}
    if not interactable:
        b["interactable"] = False
    children = []
    if caption:
        children.append(stretch("Label", [text(caption, font, text_color, bold=True)]))
    return widget(name, anchor, pos, size, [image(sprite, color, raycast=True), b], children, active)


def icon_button(name, sprite, anchor, pos, size=160, on_click=()):
    """A round picture button (navigation arrows, menu)."""
    return button(name, None, anchor, pos, (size, size), on_click, sprite=sprite)


def volume_row(key, caption, y, slider_name):
    """A caption on the left and a volume slider to its right, centred on a 900-wide plate."""
    return [label(key, caption, CENTER, (-300, y), (200, 90), 46, WHITE, "MiddleLeft", True),
            slider(slider_name, CENTER, (110, y), (560, 140))]


def slider(name, anchor=CENTER, pos=(0, 0), size=(620, 90), value=0.5):
    """A 0..1 horizontal slider; the clear image makes its whole rectangle take the pointer."""
    return widget(name, anchor, pos, size, [
        image(None, [1, 1, 1, 0], raycast=True),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": value,
         "trackColor": [0.18, 0.17, 0.2, 1], "fillColor": "#f0b44c", "handleColor": CREAM},
    ])


def modal(name, window_size, window_pos=(0, 0), children=(), active=False, dim=DIM, note=None):
    """A full-screen dimmer that swallows every tap, with a panel plate centred on it.

    `children` are placed relative to the screen centre (the plate's centre is `window_pos`)."""
    # The plate picture is translucent; drawn twice it is nearly opaque, so a panel opened over
    # another one stays readable, and it keeps its rounded corners.
    plate = widget("Plate", CENTER, window_pos, window_size, [image(PANEL)], [stretch("Rim", [image(PANEL)])])
    return stretch(name, [image(None, dim, raycast=True)], [plate] + list(children), active, note=note)


def canvas(name="Canvas", children=(), sorting_order=0):
    return {
        "name": name,
        "components": [{"type": "Canvas", "referenceResolution": [CANVAS_W, CANVAS_H],
                        "sortingOrder": sorting_order}],
        "children": list(children),
    }


def audio_source(clip, loop=False, play_on_awake=False, volume=0.5):
    return {"type": "AudioSource", "clip": clip, "volume": volume, "loop": loop,
            "playOnAwake": play_on_awake}


def write_scene(path, objects, settings=None):
    scene = {}
    if settings:
        scene["settings"] = settings
    scene["objects"] = objects
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


def scenes_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "assets", "scenes"))
