#!/usr/bin/env python3
"""Draws Shop.png and writes Shop.json, the sprite atlas of the shop and its offers (run
from this folder): the shop cards and the coin piles of the four coin packs, the starter
pack's gift, the special offer's coin-booster badge, the cinema's screen, its reward slots,
button and progress marks, the VIP crown badge, and the two follow icons (a plain camera
and a plain play mark: our own drawings, no service's logo).

Panels and cards are round-cornered slabs meant for nine-slicing, drawn the way the menu
buttons are: a lighter top band and a darker bottom lip. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402
from uiart import shade, slab  # noqa: E402

W, H = 512, 384
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, border, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


def coin_at(dx, dy, r):
    """One coin of radius r centred at 0: rim, inner ring, lit upper half; None outside."""
    d = math.hypot(dx, dy)
    if d > r:
        return None
    if d > r - max(2, r * 0.14):
        return (170, 110, 20, 255)
    if abs(d - r * 0.62) < max(1.0, r * 0.07):
        return (200, 140, 30, 255)
    return (255, 218, 72, 255) if dy < dx * 0.3 else (240, 185, 45, 255)


def coin_pile(ox, oy, size, coins):
    """Coins stacked into a pile; coins is a list of (x, y, r) in 0..1 of the cell, back first."""
    def f(x, y):
        px, py = (x - ox) / size, (y - oy) / size
        hit = None
        for cx, cy, r in coins:
            c = coin_at((px - cx) * size, (py - cy) * size, r * size)
            if c:
                hit = c
        return hit
    return f


def disc(ox, oy, size, body, mark_at, mark=(255, 255, 255, 255)):
    """A round badge with a lit upper half and a mark drawn by mark_at(dx, dy, r)."""
    r = size / 2

    def f(x, y):
        dx, dy = x - ox - r + 0.5, y - oy - r + 0.5
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 3:
            return shade(body, 0.6)
        if mark_at(dx, dy, r):
            return mark
        return shade(body, 1.15) if dy < 0 else body
    return f


def tile(ox, oy, size, top, bottom, mark_at, mark=(255, 255, 255, 255)):
    """A rounded square with a vertical gradient and a light mark."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        if not rounded_rect(lx, ly, 1, 1, size - 1, size - 1, size * 0.24):
            return None
        dx, dy = lx - size / 2, ly - size / 2
        if mark_at(dx, dy, size / 2):
            return mark
        t = ly / size
        return tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
    return f


def play(dx, dy, r):
    return -r * 0.25 < dx < r * 0.42 and abs(dy) < (r * 0.42 - dx) * 0.72


def camera(dx, dy, r):
    # A plain camera: a filled body with a bump on top and a lens cut out of it.
    body = rounded_rect(dx, dy, -r * 0.62, -r * 0.36, r * 0.62, r * 0.46, r * 0.12)
    bump = rounded_rect(dx, dy, -r * 0.3, -r * 0.52, r * 0.1, -r * 0.3, r * 0.06)
    d = math.hypot(dx, dy - r * 0.05)
    lens = d < r * 0.3 and not d < r * 0.18
    return (body or bump) and not (d < r * 0.3) or lens


def ringed_play(dx, dy, r):
    # A play triangle inside a ring: a video channel, drawn our own way.
    ring = abs(math.hypot(dx, dy) - r * 0.6) < r * 0.08
    tri = -r * 0.18 < dx < r * 0.3 and abs(dy) < (r * 0.3 - dx) * 0.62
    return ring or tri


def check(dx, dy, r):
    # A tick.
    a = abs(dy - (dx + r * 0.15) * 0.9 - r * 0.1) < r * 0.13 and -r * 0.45 < dx < -r * 0.05
    b = abs(dy + (dx + r * 0.05) * 1.3 - r * 0.15) < r * 0.13 and -r * 0.12 < dx < r * 0.5
    return a or b


def bolt(dx, dy, r):
    # A lightning bolt: the coin booster, as a zigzag polygon in units of r.
    pts = [(0.18, -0.7), (-0.38, 0.08), (-0.04, 0.08), (-0.2, 0.7), (0.38, -0.12), (0.04, -0.12)]
    x, y = dx / r, dy / r
    hit = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def crown(ox, oy, w, h):
    """The VIP badge: a gold crown with three points and red gems over a violet disc."""
    r = min(w, h) / 2

    def f(x, y):
        dx, dy = x - ox - w / 2, y - oy - h / 2
        d = math.hypot(dx, dy)
        if d > r:
            return None
        base = (110, 50, 170, 255) if d < r - 4 else (70, 30, 110, 255)
        ux, uy = dx / r, dy / r
        band = -0.05 < uy < 0.32 and abs(ux) < 0.55
        pts = uy <= -0.05 and uy > -0.55 and any(abs(ux - px) < (uy + 0.55) * 0.45 for px in (-0.5, 0, 0.5))
        if band or pts:
            for gx, gy in ((-0.3, 0.14), (0, 0.14), (0.3, 0.14)):
                if math.hypot(ux - gx, uy - gy) < 0.08:
                    return (220, 40, 60, 255)
            for px in (-0.5, 0, 0.5):
                if math.hypot(ux - px, uy + 0.58) < 0.08:
                    return (255, 245, 200, 255)
            return (255, 214, 60, 255) if uy < 0.12 else (220, 160, 30, 255)
        for px in (-0.5, 0, 0.5):
            if math.hypot(ux - px, uy + 0.58) < 0.08:
                return (255, 245, 200, 255)
        return base
    return f


def gift(ox, oy, size):
    """The starter pack: a red box with a gold ribbon and bow."""
    def f(x, y):
        u, v = (x - ox) / size, (y - oy) / size
        # The bow: two loops above the lid.
        for cx in (0.38, 0.62):
            d = math.hypot((u - cx) / 1.2, v - 0.2)
            if 0.06 < d < 0.13 and v < 0.3:
                return (255, 210, 60, 255)
        lid = 0.08 < u < 0.92 and 0.3 < v < 0.44
        box = 0.14 < u < 0.86 and 0.44 <= v < 0.92
        if not (lid or box):
            return None
        if abs(u - 0.5) < 0.07 or (lid and abs(v - 0.37) < 0.03):
            return (255, 214, 60, 255) if v < 0.6 else (230, 170, 40, 255)
        body = (220, 56, 70, 255) if lid else (190, 40, 60, 255)
        if v > 0.86 or (lid and v > 0.41):
            return shade(body, 0.7)
        return shade(body, 1.15) if u < 0.35 else body
    return f


def chest(ox, oy, size):
    """A small wooden chest with a gold lock, for chest rewards."""
    def f(x, y):
        u, v = (x - ox) / size, (y - oy) / size
        lid = 0.12 < u < 0.88 and 0.22 < v < 0.48 and (v > 0.34 or rounded_rect(u, v, 0.12, 0.22, 0.88, 0.7, 0.16))
        box = 0.12 < u < 0.88 and 0.48 <= v < 0.86
        if not (lid or box):
            return None
        if abs(u - 0.5) < 0.07 and 0.42 < v < 0.6:
            return (255, 214, 60, 255)
        if abs(v - 0.48) < 0.025 or abs(u - 0.2) < 0.025 or abs(u - 0.8) < 0.025:
            return (230, 170, 40, 255)
        return (150, 90, 40, 255) if lid else (120, 70, 30, 255)
    return f


def film_screen(ox, oy, w, h):
    """The cinema's screen: a dark screen in a red-curtained frame with film holes."""
    def f(x, y):
        lx, ly = x - ox, y - oy
        if not rounded_rect(lx, ly, 0, 0, w, h, 14):
            return None
        if not rounded_rect(lx, ly, 4, 4, w - 4, h - 4, 11):
            return (250, 200, 80, 255)
        if ly < 22 or ly > h - 22:
            # The film strip with its holes.
            if (int(lx) % 20) in range(6, 14) and (8 < ly < 16 or h - 16 < ly < h - 8):
                return (240, 236, 220, 255)
            return (30, 26, 40, 255)
        curtain = lx < 30 or lx > w - 30
        if curtain:
            fold = math.sin(lx * 0.5) * 0.15 + 0.85
            return shade((190, 40, 60, 255), fold)
        t = (ly - 22) / (h - 44)
        return (round(36 + 30 * t), round(40 + 40 * t), round(90 + 60 * t), 255)
    return f


def movie_button(ox, oy, size, body):
    """The cinema button: a clapperboard on a badge."""
    return disc(ox, oy, size, body, lambda dx, dy, r: (-r * 0.5 < dx < r * 0.5 and -r * 0.1 < dy < r * 0.45 and
                                                        not play(dx, dy - r * 0.17, r * 0.55))
                or (-r * 0.5 < dx < r * 0.5 and -r * 0.42 < dy < -r * 0.18 and
                    int((dx - dy + 2 * r) / (r * 0.25)) % 2 == 0))


GOLD_CARD = (240, 170, 50, 255)
BLUE_CARD = (70, 110, 200, 255)
VIOLET = (110, 60, 180, 255)
CARD = [18, 18, 18, 18]

# Cards and panels: 64 x 64 each in the top band.
add("card", 0, 0, 64, 64, CARD, slab(0, 0, 64, 64, BLUE_CARD, 14, (200, 220, 255, 255)))
add("card_gold", 64, 0, 64, 64, CARD, slab(64, 0, 64, 64, GOLD_CARD, 14, (255, 240, 190, 255)))
add("card_violet", 128, 0, 64, 64, CARD, slab(128, 0, 64, 64, VIOLET, 14, (210, 180, 255, 255)))
add("movie_slot_active", 192, 0, 64, 64, CARD, slab(192, 0, 64, 64, (60, 170, 80, 255), 14, (210, 255, 200, 255)))
add("movie_slot_inactive", 256, 0, 64, 64, CARD, slab(256, 0, 64, 64, (60, 70, 110, 255), 14, (120, 130, 170, 255)))
add("price_tag", 320, 8, 96, 48, [18, 18, 18, 18], slab(320, 8, 96, 48, (56, 152, 64, 255), 16))
add("banner", 416, 12, 96, 40, [28, 0, 28, 0], slab(416, 12, 96, 40, (220, 56, 70, 255), 12))

# The four coin packs, from a few coins to a heap.
small = [(0.4, 0.6, 0.22), (0.6, 0.55, 0.22)]
medium = [(0.3, 0.65, 0.2), (0.5, 0.6, 0.22), (0.7, 0.65, 0.2), (0.5, 0.4, 0.2)]
big = [(0.25, 0.7, 0.18), (0.45, 0.72, 0.19), (0.65, 0.72, 0.19), (0.8, 0.68, 0.16),
       (0.35, 0.5, 0.19), (0.58, 0.5, 0.19), (0.47, 0.3, 0.18)]
large = [(0.18, 0.76, 0.15), (0.36, 0.8, 0.16), (0.55, 0.8, 0.16), (0.74, 0.78, 0.16), (0.86, 0.7, 0.12),
         (0.27, 0.6, 0.16), (0.46, 0.62, 0.17), (0.66, 0.6, 0.16), (0.36, 0.42, 0.16), (0.56, 0.42, 0.16),
         (0.46, 0.24, 0.15), (0.76, 0.42, 0.13)]
add("CoinsPack/Small", 0, 64, 96, 96, [0, 0, 0, 0], coin_pile(0, 64, 96, small))
add("CoinsPack/Medium", 96, 64, 96, 96, [0, 0, 0, 0], coin_pile(96, 64, 96, medium))
add("CoinsPack/Big", 192, 64, 96, 96, [0, 0, 0, 0], coin_pile(192, 64, 96, big))
add("CoinsPack/Large", 288, 64, 96, 96, [0, 0, 0, 0], coin_pile(288, 64, 96, large))
add("gift", 384, 64, 96, 96, [0, 0, 0, 0], gift(384, 64, 96))

# The cinema.
add("film_screen", 0, 160, 192, 128, [40, 40, 40, 40], film_screen(0, 160, 192, 128))
add("movie_button_active", 192, 160, 64, 64, [0, 0, 0, 0], movie_button(192, 160, 64, (220, 60, 60, 255)))
add("movie_button_inactive", 256, 160, 64, 64, [0, 0, 0, 0], movie_button(256, 160, 64, (110, 110, 130, 255)))
add("free_on", 320, 160, 32, 32, [0, 0, 0, 0], disc(320, 160, 32, (56, 152, 64, 255), check))
add("free_off", 352, 160, 32, 32, [0, 0, 0, 0], disc(352, 160, 32, (80, 90, 120, 255), lambda dx, dy, r: False))
add("select", 384, 160, 48, 48, [0, 0, 0, 0], disc(384, 160, 48, (56, 152, 64, 255), check))
add("video", 432, 160, 48, 48, [0, 0, 0, 0], disc(432, 160, 48, (210, 60, 60, 255), play))

# Rewards, badges and the follow icons.
add("booster", 192, 224, 64, 64, [0, 0, 0, 0], disc(192, 224, 64, (60, 130, 220, 255), bolt, (255, 220, 70, 255)))
add("chest", 256, 224, 64, 64, [0, 0, 0, 0], chest(256, 224, 64))
add("vip_badge", 320, 224, 96, 96, [0, 0, 0, 0], crown(320, 224, 96, 96))
add("instagram", 416, 224, 64, 64, [0, 0, 0, 0], tile(416, 224, 64, (60, 190, 200), (30, 120, 170), camera))
add("youTube", 0, 288, 64, 64, [0, 0, 0, 0], tile(0, 288, 64, (240, 110, 60), (200, 50, 60), ringed_play))
add("coin", 64, 288, 48, 48, [0, 0, 0, 0], lambda x, y: coin_at(x - 64 - 24, y - 288 - 24, 24))

canvas.save("Shop.png")
with open("Shop.json", "w") as f:
    f.write('{\n  "texture": "Shop.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
