#!/usr/bin/env python3
"""Draws RunPopups.png and writes RunPopups.json, the sprite atlas of the two popups over a
running level (run from this folder): the paid revival's countdown ring (a warm gradient
ring that the game draws as a shrinking arc), its dark track and the heart at its centre;
the pause popup's round badges (resume, home, daily quests) and its pause mark.

Badges are drawn like the end-of-level icons: a disc with a lighter upper half, a dark rim
and a white mark. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, mix  # noqa: E402
from uiart import shade  # noqa: E402

W, H = 256, 256
canvas = Canvas(W, H)
sprites = []
INNER = 0.62  # the ring's inner edge as a share of its radius (RadialProgressBar::kInnerRadius)


def add(name, x, y, w, h, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": [0, 0, 0, 0]})


def ring(ox, oy, size, colour_at_angle, edge):
    """An annulus; colour_at_angle(a) gives the body colour, edge darkens both rims."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        d = math.hypot(dx, dy)
        if d > r - 1 or d < r * INNER + 1:
            return None
        body = colour_at_angle(math.atan2(-dy, dx))
        if d > r - 5 or d < r * INNER + 5:
            return shade(body, edge)
        # A light band along the middle of the ring.
        mid = (r + r * INNER) / 2
        if abs(d - mid) < 3:
            return shade(body, 1.12)
        return body
    return f


def warm(a):
    # From amber at the top round to red: the time running out reads warmer.
    t = ((math.pi / 2 - a) % (2 * math.pi)) / (2 * math.pi)
    return mix((255, 214, 64, 255), (235, 70, 50, 255), t)


def heart(ox, oy, size, body, rim):
    s = size / 2

    def inside(dx, dy):
        # The classic heart curve, y up.
        x, y = dx / (s * 0.8), -dy / (s * 0.8) + 0.25
        return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0

    def f(x, y):
        dx, dy = x - ox - s + 0.5, y - oy - s + 0.5
        if not inside(dx, dy):
            return None
        if not inside(dx * 1.12, dy * 1.12):
            return rim
        # A white plus: the life given back.
        if (abs(dx) < 3.5 and abs(dy + 2) < 11) or (abs(dy + 2) < 3.5 and abs(dx) < 11):
            return (255, 255, 255, 255)
        return shade(body, 1.15) if dy < -6 else body
    return f


def disc_icon(ox, oy, size, disc, mark_at):
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 4:
            return shade(disc, 0.6)
        if mark_at(dx, dy, r):
            return (255, 255, 255, 255)
        return shade(disc, 1.15) if dy < 0 else disc
    return f


def play(dx, dy, r):
    return -r * 0.28 < dx < r * 0.42 and abs(dy) < (r * 0.42 - dx) * 0.72


def home(dx, dy, r):
    roof = dy < -r * 0.05 and abs(dx) < (dy + r * 0.5) * 1.05 and dy > -r * 0.5
    walls = -r * 0.08 <= dy < r * 0.42 and abs(dx) < r * 0.34
    door = dy > r * 0.08 and abs(dx) < r * 0.1
    return (roof or walls) and not door


def quests(dx, dy, r):
    # A list of three ticks and lines.
    for k in (-r * 0.32, 0, r * 0.32):
        if abs(dy - k) < 2.4 and -r * 0.12 < dx < r * 0.45:
            return True
        if abs(dx + r * 0.32) < 4 and abs(dy - k) < 4:
            return True
    return False


def pause_mark(dx, dy, r):
    return abs(dy) < r * 0.42 and (abs(dx - r * 0.2) < r * 0.12 or abs(dx + r * 0.2) < r * 0.12)


add("Ring", 0, 0, 128, 128, ring(0, 0, 128, warm, 0.75))
add("RingTrack", 128, 0, 128, 128, ring(128, 0, 128, lambda a: (44, 40, 70, 255), 0.8))
add("Heart", 0, 128, 64, 64, heart(0, 128, 64, (225, 50, 70, 255), (140, 20, 40, 255)))
add("Resume", 64, 128, 64, 64, disc_icon(64, 128, 64, (56, 152, 64, 255), play))
add("Home", 128, 128, 64, 64, disc_icon(128, 128, 64, (60, 130, 220, 255), home))
add("Quests", 192, 128, 64, 64, disc_icon(192, 128, 64, (140, 80, 200, 255), quests))
add("Pause", 0, 192, 64, 64, disc_icon(0, 192, 64, (230, 150, 40, 255), pause_mark))

canvas.save("RunPopups.png")
with open("RunPopups.json", "w") as f:
    f.write('{\n  "texture": "RunPopups.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
