#!/usr/bin/env python3
"""Draws Customization.png and writes Customization.json, the sprite atlas of the character
screens (run from this folder): the carousel's stage (a night-violet panel with a light rim),
the pedestal under the centre character, the left and right arrows, the badges of a locked
character (padlock, video, coin, chest), the info panel, the upgrade popup's card and the
arrow between its cards, and the upgrade mark.

Panels are round-cornered slabs for nine-slicing with a lighter top band and a darker lip,
as the menu buttons are drawn. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, mix, rounded_rect  # noqa: E402
from uiart import shade  # noqa: E402

W, H = 384, 256
canvas = Canvas(W, H)
sprites = []
OUTLINE = (30, 22, 48, 255)


def add(name, x, y, w, h, color_at, border=None):
    canvas.paint(x, y, x + w, y + h, lambda px, py: color_at(px - x, py - y))
    s = {"name": name, "rect": [x, y, w, h]}
    if border:
        s["border"] = border
    sprites.append(s)


def slab(w, h, base, radius, rim):
    top, lip = shade(base, 1.3), shade(base, 0.6)

    def f(x, y):
        if not rounded_rect(x, y, 0, 0, w, h, radius):
            return None
        if not rounded_rect(x, y, 3, 3, w - 3, h - 3, radius - 3):
            return rim
        if y > h - 8:
            return lip
        if y < h * 0.3 and rounded_rect(x, y, 5, 4, w - 5, h - 8, radius - 4):
            return top
        return mix(base, shade(base, 0.8), y / h)
    return f


def disc(cx, cy, r, fill, ring=None, ring_w=3):
    def f(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > r:
            return None
        if ring and d > r - ring_w:
            return ring
        return fill
    return f


def arrow(w, h, left, fill):
    """A fat play-triangle with a dark outline, pointing left or right."""
    def inside(x, y, pad):
        u = (w - x) if left else x
        half = (h / 2 - pad) * (1 - (u - pad) / (w - 2 * pad))
        return pad <= u <= w - pad and abs(y - h / 2) <= half

    def f(x, y):
        if inside(x, y, 10):
            return fill if y > h * 0.45 else shade(fill, 1.25)
        if inside(x, y, 5):
            return OUTLINE
        return None
    return f


def padlock(w, h):
    def f(x, y):
        cx = w / 2
        # the shackle: a ring's upper half
        d = math.hypot(x - cx, y - h * 0.42)
        if y < h * 0.45 and h * 0.16 <= d <= h * 0.27:
            return (190, 196, 214, 255) if d < h * 0.25 else OUTLINE
        if rounded_rect(x, y, w * 0.2, h * 0.42, w * 0.8, h * 0.9, 6):
            if not rounded_rect(x, y, w * 0.2 + 3, h * 0.42 + 3, w * 0.8 - 3, h * 0.9 - 3, 4):
                return OUTLINE
            if math.hypot(x - cx, y - h * 0.6) < h * 0.06 or (abs(x - cx) < h * 0.025 and h * 0.6 < y < h * 0.76):
                return OUTLINE
            return (250, 196, 60, 255) if y < h * 0.6 else (222, 160, 40, 255)
        return None
    return f


def video(w, h):
    def f(x, y):
        if rounded_rect(x, y, 4, h * 0.22, w * 0.7, h * 0.78, 8):
            if not rounded_rect(x, y, 7, h * 0.22 + 3, w * 0.7 - 3, h * 0.78 - 3, 6):
                return OUTLINE
            # a white play mark on red
            u, v = x - w * 0.24, y - h / 2
            if 0 <= u <= w * 0.2 and abs(v) <= (w * 0.2 - u) * 0.6:
                return (255, 255, 255, 255)
            return (226, 58, 70, 255)
        u = x - w * 0.68
        if 0 <= u <= w * 0.3 and abs(y - h / 2) <= h * 0.1 + u * 0.7:
            return (226, 58, 70, 255) if abs(y - h / 2) <= h * 0.1 + u * 0.7 - 3 and u < w * 0.3 - 3 else OUTLINE
        return None
    return f


def coin(w, h):
    r = min(w, h) / 2 - 2

    def f(x, y):
        d = math.hypot(x - w / 2, y - h / 2)
        if d > r:
            return None
        if d > r - 3:
            return (150, 92, 16, 255)
        if d > r * 0.68 and d < r * 0.68 + 2:
            return (200, 130, 20, 255)
        if math.hypot(x - w * 0.38, y - h * 0.34) < r * 0.22:
            return (255, 246, 180, 255)
        return (250, 200, 46, 255)
    return f


def chest(w, h):
    def f(x, y):
        if not rounded_rect(x, y, 4, h * 0.2, w - 4, h * 0.88, 7):
            return None
        if not rounded_rect(x, y, 7, h * 0.2 + 3, w - 7, h * 0.88 - 3, 5):
            return OUTLINE
        if abs(y - h * 0.47) < 2.5:
            return OUTLINE
        if abs(x - w / 2) < 6 and h * 0.4 < y < h * 0.6:
            return (250, 214, 80, 255) if abs(x - w / 2) < 4 else OUTLINE
        if abs(x - w * 0.25) < 3 or abs(x - w * 0.75) < 3:
            return (222, 170, 60, 255)
        return (168, 96, 50, 255) if y < h * 0.47 else (138, 76, 40, 255)
    return f


def pedestal(w, h):
    def f(x, y):
        u, v = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
        d = u * u + v * v
        if d > 1:
            return None
        glow = max(0.0, 1 - d)
        return (140 + round(90 * glow), 110 + round(100 * glow), 230, round(60 + 150 * glow))
    return f


def upgrade_mark(w, h):
    def f(x, y):
        cx = w / 2
        head = y < h * 0.5 and abs(x - cx) <= (y - h * 0.1) * 0.9
        stem = h * 0.45 <= y <= h * 0.9 and abs(x - cx) <= w * 0.16
        head_o = y < h * 0.5 + 3 and abs(x - cx) <= (y - h * 0.1 + 4) * 0.9 and y > h * 0.05
        stem_o = h * 0.45 <= y <= h * 0.9 + 3 and abs(x - cx) <= w * 0.16 + 3
        if head or stem:
            return (120, 240, 110, 255) if x < cx else (80, 200, 80, 255)
        if head_o or stem_o:
            return OUTLINE
        return None
    return f


# row 0: the stage and the card (sliced), the info panel
add("Customization/Frame", 0, 0, 96, 96, slab(96, 96, (70, 48, 128, 252), 22, (170, 140, 240, 255)), [28, 28, 28, 28])
add("Customization/Card", 96, 0, 96, 128, slab(96, 128, (46, 74, 150, 255), 18, (140, 190, 255, 255)), [24, 24, 24, 24])
add("Customization/InfoPanel", 192, 0, 64, 64, slab(64, 64, (34, 26, 60, 230), 16, (110, 90, 170, 255)), [20, 20, 20, 20])
add("Customization/Pedestal", 256, 0, 128, 40, pedestal(128, 40))
add("Customization/Next", 256, 40, 80, 64, arrow(80, 64, False, (250, 200, 46, 255)))
# row 1: arrows and badges
add("Customization/ArrowLeft", 0, 128, 64, 64, arrow(64, 64, True, (255, 255, 255, 255)))
add("Customization/ArrowRight", 64, 128, 64, 64, arrow(64, 64, False, (255, 255, 255, 255)))
add("Customization/Lock", 128, 128, 64, 64, padlock(64, 64))
add("Customization/Video", 192, 128, 64, 64, video(64, 64))
add("Customization/Coin", 256, 128, 48, 48, coin(48, 48))
add("Customization/Chest", 304, 128, 64, 64, chest(64, 64))
add("Customization/Upgrade", 0, 192, 64, 64, upgrade_mark(64, 64))

here = os.path.dirname(os.path.abspath(__file__))
canvas.save(os.path.join(here, "Customization.png"))
with open(os.path.join(here, "Customization.json"), "w") as f:
    f.write('{\n  "texture": "Customization.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
