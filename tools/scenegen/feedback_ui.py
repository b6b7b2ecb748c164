"""The game screen's quiet helpers: the selected item's name and the "where am I" label in the
strip between the item box and the 3D view, the short line shown when a tap changes nothing
(over the same strip, for a moment), and the large view of the selected item.

game_ui.py appends `widgets()` to `/Canvas`'s children, after the control deck, so these draw
over the strip's plate.
"""

from ui_common import (CENTER, GOLD, SOFT_WHITE, group, image, stretch, text,
                       widget)

QUIET = [0.78, 0.76, 0.72, 0.85]
BOTTOM_CENTRE = (0.5, 0.0)

ITEM_NAME = "/Canvas/ItemName"
WHERE = "/Canvas/Where"
FEEDBACK = "/Canvas/Feedback"
ITEM_ZOOM = "/Canvas/ItemZoom"


def _strip_text(strip, name, x, width, value, size, color, align):
    y, h = strip
    return widget(name, BOTTOM_CENTRE, (x, y), (width, h - 4), [text(value, size, color, align)])


def _item_name(strip):
    return group("ItemName", [{"type": "ItemNameLabel", "label": ITEM_NAME + "/Label"}], [
        _strip_text(strip, "Label", -220, 580, "", 38, GOLD, "MiddleLeft")],
        note="the selected item's name; hidden while nothing is selected")


def _where(strip):
    return group("Where", [{"type": "PositionIndicator", "label": WHERE + "/Label"}], [
        _strip_text(strip, "Label", 300, 440, "", 30, QUIET, "MiddleRight")],
        note="room and view, e.g. リビング 3/8")


def _feedback(strip):
    y, h = strip
    plate = widget("Plate", BOTTOM_CENTRE, (0, y), (1080, h), [
        image(None, [0.1, 0.09, 0.11, 1])], [stretch("Line", [text("", 40, SOFT_WHITE)])], active=False)
    return group("Feedback", [{"type": "FeedbackLine", "label": FEEDBACK + "/Plate/Line",
                               "plate": FEEDBACK + "/Plate", "showSeconds": 1.8}], [plate],
                 note="a short line when a tap changes nothing; covers the strip for a moment")


def _item_zoom():
    panel = stretch("Panel", [image(None, [0.03, 0.03, 0.04, 0.92], raycast=True),
                              {"type": "Button", "onClick": [{"target": ITEM_ZOOM, "method": "Close"}]}], [
        widget("Card", CENTER, (0, 180), (760, 960), [image("ui/panel.svg")]),
        widget("Picture", CENTER, (0, 280), (600, 600), [image("ui/union_default.svg", preserve_aspect=True)]),
        widget("Name", CENTER, (0, -110), (720, 110), [text("", 60, GOLD, bold=True)]),
        widget("Hint", CENTER, (0, -230), (720, 70), [text("タップで閉じる", 36, SOFT_WHITE)]),
    ], active=False)
    return group("ItemZoom", [{"type": "ItemZoom", "panel": ITEM_ZOOM + "/Panel",
                               "image": ITEM_ZOOM + "/Panel/Picture", "nameText": ITEM_ZOOM + "/Panel/Name"}],
                 [panel], note="a second tap on the selected slot shows the item large; a tap closes it")


def widgets(strip_bottom, strip_height):
    """Children of `/Canvas`, drawn after the control deck; the strip is the information strip
    between the item box and the 3D view (canvas units from the bottom)."""
    strip = (strip_bottom + strip_height / 2, strip_height)
    return [_item_name(strip), _where(strip), _feedback(strip), _item_zoom()]
