#!/usr/bin/env python3
"""Draws Buttons.png and writes Buttons.json, the sprite atlas of the menu buttons, the
popup panel and the message boxes' frame and ribbon (run from this folder).

Every button is a round-cornered slab meant for nine-slicing: a lighter top band, a darker
bottom lip, a pressed variant one shade darker ("_pressed") and a glow laid over the
button to draw the eye ("_light"). Only the standard library is used, so the atlas can be
redrawn anywhere.
"""
import json
import os
import sys

# The painter and PNG writer shared with the level art tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402
from uiart import shade  # noqa: E402

W, H = 256, 256
canvas = Canvas(W, H)
paint = canvas.paint
sprites = []


def add(name, x, y, w, h, border, color_at):
    paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


def slab(ox, oy, w, h, base, darken=1.0):
    """A button body at (ox, oy) of w x h pixels: light top band, body, dark lip."""
    body = shade(base, darken)
    top, lip = shade(body, 1.25), shade(body, 0.6)

    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, 12):
            return None
        if y > h - 7:
            return lip
        if y < h * 0.35 and rounded_rect(x, y, 4, 3, w - 4, h - 7, 9):
            return top
        return body
    return f


def glow(ox, oy, w, h, base):
    """The "_light" overlay: a pale rim and a soft sheen over the upper half."""
    rim = shade(base, 1.6)[:3] + (230,)
    sheen = shade(base, 1.8)[:3] + (110,)

    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, 12):
            return None
        if not rounded_rect(x, y, 3, 3, w - 3, h - 3, 9):
            return rim
        if y < h * 0.5:
            return sheen
        return None
    return f


GREEN, BLUE = (70, 190, 80, 255), (60, 130, 220, 255)
YELLOW, RED = (240, 190, 40, 255), (220, 60, 50, 255)
PANEL = (40, 44, 70, 240)
BUTTON_BORDER = [16, 16, 16, 16]

# Row 0: Green, Green_pressed, Blue, Blue_pressed; row 2 (y 128): Yellow and Red the same
# way; row 3 (y 176): the four glows. Each 64 x 48.
for row_y, pair in ((0, (("Green", GREEN), ("Blue", BLUE))), (128, (("Yellow", YELLOW), ("Red", RED)))):
    for i, (name, color) in enumerate(pair):
        x = i * 128
        add("Buttons/" + name, x, row_y, 64, 48, BUTTON_BORDER, slab(x, row_y, 64, 48, color))
        add("Buttons/%s_pressed" % name, x + 64, row_y, 64, 48, BUTTON_BORDER,
            slab(x + 64, row_y, 64, 48, color, 0.8))
for i, (name, color) in enumerate((("Green", GREEN), ("Blue", BLUE), ("Yellow", YELLOW), ("Red", RED))):
    add("Buttons/%s_light" % name, i * 64, 176, 64, 48, BUTTON_BORDER, glow(i * 64, 176, 64, 48, color))


# "Buttons/Panel" (0, 64, 64, 64): the popup's background, a dark slab with a light rim.
def panel(x, y):
    y -= 64
    if not rounded_rect(x, y, 0, 0, 64, 64, 14):
        return None
    if not rounded_rect(x, y, 3, 3, 61, 61, 11):
        return (200, 210, 255, 255)
    return PANEL


add("Buttons/Panel", 0, 64, 64, 64, [20, 20, 20, 20], panel)


# "Buttons/Frame" (192, 64, 64, 64): the message box's body, a warm panel in a gold frame.
def frame(x, y):
    x -= 192
    y -= 64
    if not rounded_rect(x, y, 0, 0, 64, 64, 14):
        return None
    if not rounded_rect(x, y, 5, 5, 59, 59, 10):
        return (230, 170, 50, 255) if y < 32 else (190, 125, 30, 255)
    if not rounded_rect(x, y, 7, 7, 57, 57, 8):
        return (120, 70, 20, 255)
    return (60, 48, 90, 245)


add("Buttons/Frame", 192, 64, 64, 64, [22, 22, 22, 22], frame)


# "Buttons/Ribbon" (64, 72, 128, 40): the header's banner, red with folded, notched ends.
def ribbon(x, y):
    x -= 64
    y -= 72
    if x < 20 or x > 108:  # the ends sit lower and are notched
        end_x = x if x < 20 else 128 - x
        if y < 8 or y > 38 or abs(y - 23) < 15 - end_x * 0.75:
            return None
        return (150, 30, 30, 255)
    if y > 32:
        return None
    if y < 4 or y > 28:
        return (250, 200, 80, 255)
    return (210, 50, 45, 255) if y > 10 else (235, 80, 70, 255)


add("Buttons/Ribbon", 64, 72, 128, 40, [24, 0, 24, 0], ribbon)


# "Buttons/Bar" (0, 232, 24, 12): a plain white bar, tinted by whoever draws it (the
# drifting bars of the animated backgrounds).
def bar(x, y):
    y -= 232
    return (255, 255, 255, 255) if rounded_rect(x, y, 0, 0, 24, 12, 4) else None


add("Buttons/Bar", 0, 232, 24, 12, [4, 4, 4, 4], bar)

canvas.save("Buttons.png")
with open("Buttons.json", "w") as f:
    f.write('{\n  "texture": "Buttons.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
