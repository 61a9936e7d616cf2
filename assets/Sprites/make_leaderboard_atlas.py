#!/usr/bin/env python3
"""Draws Leaderboard.png and writes Leaderboard.json, the sprite atlas of the leaderboard
popup (run from this folder): the blue skin of the main page (panel, header band, rows,
the player's green row, the red close cross) and the hard-mode skin (a dark starry panel,
violet rows, the player's amber row, the violet close cross), plus the info button.

Rows and panels are round-cornered slabs meant for nine-slicing, drawn the way the menu
buttons are: a lighter top band and a darker bottom lip. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402

W, H = 256, 256
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, border, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


def shade(c, f):
    return tuple(min(255, round(v * f)) for v in c[:3]) + (c[3],)


def slab(ox, oy, w, h, base, radius=12, rim=None):
    """A row or panel body: light top band, body, dark lip, an optional light rim."""
    top, lip = shade(base, 1.25), shade(base, 0.6)

    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, radius):
            return None
        if rim and not rounded_rect(x, y, 3, 3, w - 3, h - 3, radius - 3):
            return rim
        if y > h - 7:
            return lip
        if y < h * 0.35 and rounded_rect(x, y, 4, 3, w - 4, h - 7, radius - 3):
            return top
        return base
    return f


def starry(ox, oy, w, h, base, rim):
    """The hard-mode panel: the slab with a few pale stars sprinkled over it."""
    body = slab(ox, oy, w, h, base, 14, rim)
    stars = [(11, 13), (40, 9), (52, 30), (20, 44), (33, 53), (8, 30), (47, 50)]

    def f(x, y):
        c = body(x, y)
        if c is None or c == rim:
            return c
        for sx, sy in stars:
            if abs(x - ox - sx) + abs(y - oy - sy) <= 1:
                return (230, 220, 255, 255)
        return c
    return f


def cross(ox, oy, size, disc, mark):
    """A round close button with a cross."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        if dx * dx + dy * dy > r * r:
            return None
        if dx * dx + dy * dy > (r - 3) ** 2:
            return shade(disc, 0.6)
        if min(abs(dx - dy), abs(dx + dy)) < 3.2 and abs(dx) < r * 0.5 and abs(dy) < r * 0.5:
            return mark
        return disc
    return f


def info(ox, oy, size):
    """The info button: a blue disc with a white "i"."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        if dx * dx + dy * dy > r * r:
            return None
        if abs(dx) < 3 and (-11 < dy < -6 or -3 < dy < 11):
            return (255, 255, 255, 255)
        return (60, 130, 220, 255) if math.hypot(dx, dy) < r - 3 else (30, 70, 140, 255)
    return f


BLUE_ROW = (70, 110, 200, 255)
GREEN_ROW = (56, 152, 64, 255)
BLUE_PANEL = (40, 60, 130, 245)
VIOLET_ROW = (70, 40, 120, 255)
AMBER_ROW = (220, 140, 40, 255)
SPACE_PANEL = (22, 14, 44, 245)

ROW = [16, 16, 16, 16]
# Rows: 64 x 48 each, in the top band.
add("DailyBkg", 0, 0, 64, 48, ROW, slab(0, 0, 64, 48, BLUE_ROW))
add("Buttons/Green_pressed", 64, 0, 64, 48, ROW, slab(64, 0, 64, 48, GREEN_ROW))
add("GamePlus/LeaderboardItem", 128, 0, 64, 48, ROW, slab(128, 0, 64, 48, VIOLET_ROW, 12, (150, 110, 230, 255)))
add("GamePlus/LeaderboardItemFloating", 192, 0, 64, 48, ROW,
    slab(192, 0, 64, 48, AMBER_ROW, 12, (255, 220, 120, 255)))
# Panels and the blue header band.
add("popup", 0, 64, 64, 64, [20, 20, 20, 20], slab(0, 64, 64, 64, BLUE_PANEL, 14, (200, 220, 255, 255)))
add("GamePlus/Pannel", 64, 64, 64, 64, [20, 20, 20, 20], starry(64, 64, 64, 64, SPACE_PANEL, (140, 100, 230, 255)))
add("Bkg/Element2", 128, 72, 128, 40, [18, 18, 18, 18], slab(128, 72, 128, 40, (230, 170, 50, 255), 14))
# Buttons.
add("ExitCross", 0, 144, 48, 48, [0, 0, 0, 0], cross(0, 144, 48, (220, 60, 50, 255), (255, 255, 255, 255)))
add("GamePlus/Exit", 64, 144, 48, 48, [0, 0, 0, 0], cross(64, 144, 48, (120, 70, 200, 255), (240, 230, 255, 255)))
add("Info", 128, 144, 48, 48, [0, 0, 0, 0], info(128, 144, 48))

canvas.save("Leaderboard.png")
with open("Leaderboard.json", "w") as f:
    f.write('{\n  "texture": "Leaderboard.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
