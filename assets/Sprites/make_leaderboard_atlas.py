#!/usr/bin/env python3
"""Draws Leaderboard.png and writes Leaderboard.json, the sprite atlas of the leaderboard
popup (run from this folder): the blue skin of the main page (panel, header band, rows,
the player's green row, the red close cross) and the hard-mode skin (a dark starry panel,
violet rows, the player's amber row, the violet close cross), plus the info button; and
the end-of-level popup's icons: the gold and the unlit star, the next and menu arrows, the
replay and share marks, the video badge, a coin and the firework burst.

Rows and panels are round-cornered slabs meant for nine-slicing, drawn the way the menu
buttons are: a lighter top band and a darker bottom lip. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas  # noqa: E402
from uiart import shade, slab  # noqa: E402

W, H = 256, 320
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, border, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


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


def star_shape(ox, oy, size, body, rim):
    """A five-pointed star with a darker rim and a light upper half."""
    c = size / 2
    outer, inner = c - 2, (c - 2) * 0.45
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))

    def inside(px, py, shrink):
        # Even-odd test against the star scaled about its centre.
        q = [(c + (x - c) * shrink, c + (y - c) * shrink) for x, y in pts]
        hit = False
        for i in range(len(q)):
            (x1, y1), (x2, y2) = q[i], q[(i + 1) % len(q)]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    def f(x, y):
        px, py = x - ox + 0.5, y - oy + 0.5
        if not inside(px, py, 1.0):
            return None
        if not inside(px, py, 0.8):
            return rim
        return shade(body, 1.2) if py < c else body
    return f


def disc_icon(ox, oy, size, disc, mark, mark_at):
    """A round badge with a light mark drawn by mark_at(dx, dy, r)."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 3:
            return shade(disc, 0.6)
        if mark_at(dx, dy, r):
            return mark
        return shade(disc, 1.15) if dy < 0 else disc
    return f


def arrow(dx, dy, r):
    # A right-pointing chevron.
    return abs(abs(dy) - (r * 0.45 - (dx + r * 0.2))) < 3.5 and -r * 0.25 < dx < r * 0.3 and abs(dy) < r * 0.5


def bars(dx, dy, r):
    # Three stacked bars: the menu.
    return abs(dx) < r * 0.45 and any(abs(dy - k) < 2.6 for k in (-r * 0.35, 0, r * 0.35))


def loop(dx, dy, r):
    # A ring with a gap and an arrowhead: the replay.
    d = math.hypot(dx, dy)
    a = math.atan2(dy, dx)
    ring = abs(d - r * 0.42) < 2.8 and not (-1.9 < a < -1.0)
    head = 0 <= dy + r * 0.42 < 7 and abs(dx - r * 0.42 + 3) < 7 - (dy + r * 0.42)
    return ring or head


def share_mark(dx, dy, r):
    # Three dots joined by two strokes.
    dots = [(r * 0.3, -r * 0.35), (-r * 0.35, 0), (r * 0.3, r * 0.35)]
    if any(math.hypot(dx - x, dy - y) < 5 for x, y in dots):
        return True
    for (x1, y1), (x2, y2) in ((dots[1], dots[0]), (dots[1], dots[2])):
        t = max(0, min(1, ((dx - x1) * (x2 - x1) + (dy - y1) * (y2 - y1)) / ((x2 - x1) ** 2 + (y2 - y1) ** 2)))
        if math.hypot(dx - x1 - t * (x2 - x1), dy - y1 - t * (y2 - y1)) < 1.8:
            return True
    return False


def play(dx, dy, r):
    # A play triangle: the rewarded video.
    return -r * 0.25 < dx < r * 0.4 and abs(dy) < (r * 0.4 - dx) * 0.75


def coin(ox, oy, size):
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 3:
            return (170, 110, 20, 255)
        if abs(d - r * 0.6) < 1.5:
            return (200, 140, 30, 255)
        return (255, 215, 70, 255) if dy < dx else (240, 185, 45, 255)
    return f


def firework(ox, oy, size):
    """Rays of fading sparks around a bright core."""
    c = size / 2

    def f(x, y):
        dx, dy = x - ox - c + 0.5, y - oy - c + 0.5
        d = math.hypot(dx, dy)
        if d > c - 1:
            return None
        a = math.atan2(dy, dx) % (math.pi / 6)
        if d < 5:
            return (255, 250, 220, 255)
        if min(a, math.pi / 6 - a) * d < 1.6:
            fade = max(0, 1 - d / c)
            hue = (255, 200, 60) if int(math.atan2(dy, dx) / (math.pi / 6)) % 2 else (255, 120, 170)
            return hue + (round(80 + 175 * fade),)
        return None
    return f


GOLD = (250, 196, 40, 255)
UNLIT = (90, 100, 140, 255)
# End-of-level icons: the stars are large, the button marks sit on round badges.
add("GoldenStar", 176, 144, 64, 64, [0, 0, 0, 0], star_shape(176, 144, 64, GOLD, (190, 120, 20, 255)))
add("GoldenStar_disabled", 0, 208, 64, 64, [0, 0, 0, 0], star_shape(0, 208, 64, UNLIT, (50, 56, 90, 255)))
add("NextButton", 64, 208, 48, 48, [0, 0, 0, 0], disc_icon(64, 208, 48, (56, 152, 64, 255), (255, 255, 255, 255), arrow))
add("Menu", 112, 208, 48, 48, [0, 0, 0, 0], disc_icon(112, 208, 48, (60, 130, 220, 255), (255, 255, 255, 255), bars))
add("Replay", 160, 208, 48, 48, [0, 0, 0, 0], disc_icon(160, 208, 48, (230, 150, 40, 255), (255, 255, 255, 255), loop))
add("Share", 208, 208, 48, 48, [0, 0, 0, 0], disc_icon(208, 208, 48, (140, 80, 200, 255), (255, 255, 255, 255), share_mark))
add("VideoIcon", 0, 272, 48, 48, [0, 0, 0, 0], disc_icon(0, 272, 48, (210, 60, 60, 255), (255, 255, 255, 255), play))
add("Coin", 48, 272, 48, 48, [0, 0, 0, 0], coin(48, 272, 48))
add("Firework", 96, 256, 64, 64, [0, 0, 0, 0], firework(96, 256, 64))

canvas.save("Leaderboard.png")
with open("Leaderboard.json", "w") as f:
    f.write('{\n  "texture": "Leaderboard.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
