#!/usr/bin/env python3
"""Draws Buttons.png, the sprite atlas of the menu buttons and popup panel (run from this folder).

Every shape is a round-cornered slab meant for nine-slicing: a lighter top band, a darker
bottom lip, and a pressed variant that is one shade darker. Buttons.json lists the rects.
Only the standard library is used, so the atlas can be redrawn anywhere.
"""
import os
import sys

# The painter and PNG writer shared with the level art tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402

W, H = 256, 128
canvas = Canvas(W, H)
paint = canvas.paint


def shade(c, f):
    return tuple(min(255, round(v * f)) for v in c[:3]) + (c[3],)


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


GREEN, BLUE, PANEL = (70, 190, 80, 255), (60, 130, 220, 255), (40, 44, 70, 240)

# Row 0: "Buttons/Green" (0, 0), "Buttons/Green_pressed" (64, 0), "Buttons/Blue" (128, 0),
# "Buttons/Blue_pressed" (192, 0), each 64 x 48.
for i, (color, dark) in enumerate(((GREEN, 1.0), (GREEN, 0.8), (BLUE, 1.0), (BLUE, 0.8))):
    paint(i * 64, 0, i * 64 + 64, 48, slab(i * 64, 0, 64, 48, color, dark))


# "Buttons/Panel" (0, 64, 64, 64): the popup's background, a dark slab with a light rim.
def panel(x, y):
    x -= 0
    y -= 64
    if not rounded_rect(x, y, 0, 0, 64, 64, 14):
        return None
    if not rounded_rect(x, y, 3, 3, 61, 61, 11):
        return (200, 210, 255, 255)
    return PANEL


paint(0, 64, 64, 128, panel)

canvas.save("Buttons.png")
