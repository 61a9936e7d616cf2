#!/usr/bin/env python3
"""Draws Rewards.png and writes Rewards.json, the sprite atlas of the chest popup and the
reward pictures (run from this folder): four coin piles from a few coins to a heap, the
coin booster badge, the chest, the character card, the reel's cell, band and marker, the
confetti, the light rays behind a reward and the popup's dark backdrop.

Drawn the way the menu art is: flat shapes with a lighter upper face, a darker rim and a
soft lip below; only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402
from uiart import shade  # noqa: E402

W, H = 512, 256
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, border, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


GOLD = (255, 208, 64, 255)
GOLD_DARK = (196, 128, 24, 255)
GOLD_LIGHT = (255, 238, 150, 255)


def coin_at(x, y, cx, cy, r):
    """One coin seen slightly from above: rim, face, inner ring, a light glint."""
    dx, dy = (x - cx) / r, (y - cy) / (r * 0.82)
    d = math.hypot(dx, dy)
    if d > 1:
        # The coin's edge below its face.
        ex, ey = (x - cx) / r, (y - cy - r * 0.18) / (r * 0.82)
        if math.hypot(ex, ey) <= 1 and y > cy:
            return GOLD_DARK
        return None
    if d > 0.86:
        return shade(GOLD_DARK, 1.1)
    if abs(d - 0.6) < 0.06:
        return (222, 160, 36, 255)
    if dx * 0.7 - dy < -0.55 and d < 0.8:
        return GOLD_LIGHT
    return GOLD


def pile(ox, oy, w, h, coins):
    """Coins given as (cx, cy, r) in the sprite's pixels, drawn back to front."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        hit = None
        for cx, cy, r in coins:
            c = coin_at(lx, ly, cx, cy, r)
            if c:
                hit = c
        return hit
    return f


def booster(ox, oy, size):
    """The coin booster: a violet badge with a coin and a green up arrow."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r, y - oy - r
        d = math.hypot(dx, dy)
        if d > r - 1:
            return None
        # The arrow in front, at the lower right.
        ax, ay = dx - r * 0.32, dy + r * 0.02
        if -r * 0.12 < ax < r * 0.12 and -r * 0.05 < ay < r * 0.5:
            return (90, 220, 90, 255) if ax < 0 else (60, 180, 70, 255)
        if ay <= -r * 0.05 and abs(ax) < (ay + r * 0.5) * 0.9 and ay > -r * 0.5:
            return (90, 220, 90, 255) if ax < 0 else (60, 180, 70, 255)
        c = coin_at(x - ox, y - oy, r * 0.88, r * 0.95, r * 0.48)
        if c:
            return c
        if d > r - 5:
            return (70, 36, 130, 255)
        return (150, 90, 230, 255) if dy < -r * 0.2 else (120, 66, 200, 255)
    return f


def chest(ox, oy, w, h):
    """A wooden chest with a domed lid, gold bands and a lock."""
    wood, wood_dark, wood_light = (168, 94, 44, 255), (110, 56, 24, 255), (204, 128, 64, 255)

    def f(x, y):
        lx, ly = x - ox, y - oy
        m = 6
        if not (m <= lx <= w - m):
            return None
        lid_bottom = h * 0.45
        if ly < lid_bottom:
            # The lid: half an ellipse over the box.
            ex = (lx - w / 2) / (w / 2 - m)
            top = lid_bottom - (h * 0.38) * math.sqrt(max(0.0, 1 - ex * ex))
            if ly < top:
                return None
            if ly < top + 4:
                return wood_dark
            body = wood_light if ly < (top + lid_bottom) / 2 else wood
        else:
            if ly > h - 4:
                return None
            if ly > h - 10:
                return wood_dark
            body = wood
        if abs(ly - lid_bottom) < 3:
            return GOLD_DARK
        # Gold bands, the rim and the lock.
        if abs(lx - w * 0.22) < 5 or abs(lx - w * 0.78) < 5:
            return GOLD if lx < w / 2 else shade(GOLD, 0.9)
        if lx < m + 4 or lx > w - m - 4:
            return wood_dark
        if abs(lx - w / 2) < 10 and lid_bottom - 8 < ly < lid_bottom + 16:
            if abs(lx - w / 2) < 2.5 and lid_bottom + 2 < ly < lid_bottom + 10:
                return (60, 30, 10, 255)
            return GOLD_LIGHT if ly < lid_bottom else GOLD
        return body
    return f


def card(ox, oy, w, h):
    """A character card: a blue rounded card with a pale figure's silhouette."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        if not rounded_rect(lx, ly, 2, 2, w - 2, h - 2, 12):
            return None
        if not rounded_rect(lx, ly, 6, 6, w - 6, h - 6, 9):
            return (30, 50, 120, 255)
        head = math.hypot(lx - w / 2, ly - h * 0.36) < w * 0.16
        body = (ly > h * 0.52 and ly < h * 0.86 and abs(lx - w / 2) < w * 0.28 * min(1, (ly - h * 0.5) / (h * 0.12)))
        if head or body:
            return (200, 220, 255, 255)
        return (80, 130, 220, 255) if ly < h * 0.4 else (60, 105, 200, 255)
    return f


def cell(ox, oy, s):
    """A reel cell: a round-cornered light frame around a deep blue well."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        if not rounded_rect(lx, ly, 1, 1, s - 1, s - 1, 16):
            return None
        if not rounded_rect(lx, ly, 5, 5, s - 5, s - 5, 12):
            return (150, 190, 255, 255) if ly < s / 2 else (100, 140, 230, 255)
        return (46, 70, 150, 255) if ly < s * 0.3 else (36, 54, 124, 255)
    return f


def band(ox, oy, s):
    """The reel's strip: dark, with a thin gold edge top and bottom."""
    def f(x, y):
        ly = y - oy
        if ly < 4 or ly > s - 4:
            return GOLD if ly < 4 else GOLD_DARK
        return (20, 24, 60, 235)
    return f


def marker(ox, oy, w, h):
    """A gold pointer aimed down at the reward cell."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        half = (w / 2 - 2) * (1 - ly / (h - 2))
        if ly > h - 2 or abs(lx - w / 2) > half:
            return None
        if abs(lx - w / 2) > half - 4 or ly < 4:
            return GOLD_DARK
        return GOLD_LIGHT if lx < w / 2 else GOLD
    return f


def confetti(ox, oy, s):
    """Bits of paper in the game's colours scattered over a square."""
    colours = [(255, 90, 120, 255), (90, 200, 255, 255), (255, 210, 60, 255), (120, 230, 120, 255),
               (190, 120, 255, 255)]
    bits = []
    for i in range(46):
        a = i * 2.399963
        rr = s * 0.48 * math.sqrt((i + 0.5) / 46)
        bits.append((s / 2 + rr * math.cos(a), s / 2 + rr * math.sin(a), a * 1.7, colours[i % 5]))

    def f(x, y):
        lx, ly = x - ox, y - oy
        for bx, by, rot, col in bits:
            dx, dy = lx - bx, ly - by
            u = dx * math.cos(rot) + dy * math.sin(rot)
            v = -dx * math.sin(rot) + dy * math.cos(rot)
            if abs(u) < 4.5 and abs(v) < 2:
                return col
        return None
    return f


def rays(ox, oy, s):
    """Soft light rays fanning out from the centre."""
    c = s / 2

    def f(x, y):
        dx, dy = x - ox - c, y - oy - c
        d = math.hypot(dx, dy)
        if d > c:
            return None
        a = math.atan2(dy, dx) % (math.pi / 6)
        fade = max(0.0, 1 - d / c)
        if min(a, math.pi / 6 - a) < 0.09 + 0.1 * (1 - fade):
            return (255, 240, 170, round(200 * fade))
        return (255, 230, 140, round(70 * fade * fade))
    return f


def backdrop(ox, oy, w, h):
    """A deep violet-blue fill, lighter in the middle, for the full-screen popups."""
    def f(x, y):
        t = (y - oy) / h
        k = 1 - abs(t - 0.45) * 1.2
        return (round(24 + 22 * k), round(22 + 26 * k), round(60 + 50 * k), 255)
    return f


# Coin piles: a few coins, a stack, a pile and a heap.
add("CoinsPack/Small", 0, 0, 64, 64, [0, 0, 0, 0], pile(0, 0, 64, 64, [(24, 34, 15), (40, 40, 15)]))
add("CoinsPack/Medium", 64, 0, 80, 64, [0, 0, 0, 0],
    pile(64, 0, 80, 64, [(22, 38, 14), (40, 32, 14), (58, 38, 14), (32, 46, 14), (50, 46, 14)]))
add("CoinsPack/Big", 144, 0, 96, 80, [0, 0, 0, 0],
    pile(144, 0, 96, 80, [(30, 36, 15), (48, 30, 15), (66, 36, 15), (20, 52, 15), (40, 48, 15), (58, 48, 15),
                          (76, 52, 15), (30, 62, 15), (50, 62, 15), (68, 62, 15)]))
add("CoinsPack/Large", 240, 0, 112, 96, [0, 0, 0, 0],
    pile(240, 0, 112, 96, [(40, 30, 15), (58, 24, 15), (74, 30, 15), (28, 44, 15), (46, 40, 15), (64, 40, 15),
                           (82, 44, 15), (18, 60, 15), (36, 56, 15), (56, 56, 15), (76, 56, 15), (94, 60, 15),
                           (26, 74, 15), (46, 72, 15), (66, 72, 15), (86, 74, 15)]))
add("Booster", 352, 0, 80, 80, [0, 0, 0, 0], booster(352, 0, 80))
add("CharacterCard", 432, 0, 80, 96, [0, 0, 0, 0], card(432, 0, 80, 96))
add("Chest", 0, 96, 112, 96, [0, 0, 0, 0], chest(0, 96, 112, 96))
add("Reel/Cell", 112, 96, 64, 64, [22, 22, 22, 22], cell(112, 96, 64))
add("Reel/Band", 176, 96, 32, 32, [8, 8, 8, 8], band(176, 96, 32))
add("Reel/Marker", 208, 96, 48, 36, [0, 0, 0, 0], marker(208, 96, 48, 36))
add("Confetti", 256, 96, 128, 128, [0, 0, 0, 0], confetti(256, 96, 128))
add("Rays", 384, 96, 128, 128, [0, 0, 0, 0], rays(384, 96, 128))
add("Backdrop", 176, 160, 32, 32, [0, 0, 0, 0], backdrop(176, 160, 32, 32))

canvas.save("Rewards.png")
with open("Rewards.json", "w") as f:
    f.write('{\n  "texture": "Rewards.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
