#!/usr/bin/env python3
"""Draws assets/Sprites/Hints.png and Hints.json: the tutorial hints' art, at 64 px per
unit so the hand stays crisp when the menus show it large.

  Hand        a bone-white hand pointing down, gold cuff; pivot at the fingertip
  Hand2       the same hand pressing (finger bent, fist lowered); same pivot
  TapMark     a short gold dash; three of them light around the fingertip on a tap
  HoldLine    a longer gold bar; a row of them lights along a hold
  HoldArrow   a gold arrow head pointing on, closing the row
  HoldBanner  a dark ribbon with "HOLD" and a small arrow down to the running line

Shapes are signed-distance primitives painted in layers, each with a dark outline and
a little shading, in the Hell palette.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')
PPU = 64

INK = (38, 14, 44, 255)          # outlines: the darkest purple of the zone
BONE = (246, 236, 216, 255)
BONE_SHADE = (214, 190, 176, 255)
GOLD = (255, 204, 86, 255)
GOLD_SHADE = (222, 132, 44, 255)
LAVA = (255, 122, 40, 255)
RIBBON = (92, 26, 70, 255)
RIBBON_SHADE = (58, 16, 52, 255)
OUTLINE = 2.2  # px


def capsule(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy) - r


def roundrect(px, py, cx, cy, hw, hh, r):
    qx, qy = abs(px - cx) - hw + r, abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def triangle(px, py, pts):
    """Signed distance to a convex polygon given clockwise in screen space."""
    inside = True
    best = 1e9
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        best = min(best, capsule(px, py, ax, ay, bx, by, 0))
        if (bx - ax) * (py - ay) - (by - ay) * (px - ax) < 0:
            inside = False
    return -best if inside else best


def layered(layers):
    """layers: top first, each (sdf(x, y), fill(x, y, d)). The first layer a sample falls in
    (inside or on its outline) colours it."""
    def at(x, y):
        for sdf, fill in layers:
            d = sdf(x, y)
            if d < 0:
                return fill(x, y, d)
            if d < OUTLINE:
                return INK
        return None
    return at


def shaded(light, dark, x0, x1):
    """Light on the left, shading towards the right edge; a soft rim inside the outline."""
    def fill(x, y, d):
        t = max(0.0, min(1.0, (x - x0) / (x1 - x0)))
        c = mix(light, dark, t * t * 0.8)
        return mix(c, dark, 0.35) if d > -2.0 else c
    return fill


def hand(pressed):
    # Cell 64 x 96, fingertip at (30, 91) when straight.
    drop = 5 if pressed else 0
    tip = 84 if pressed else 91
    skin = BONE if not pressed else mix(BONE, (255, 214, 200, 255), 0.45)

    def finger(x, y):
        return capsule(x, y, 30, 48 + drop, 30, tip - 7, 7)

    def fist(x, y):
        return roundrect(x, y, 36, 36 + drop, 18, 14, 9)

    def knuckles(x, y, d):
        # Folded fingers: two creases across the right part of the fist.
        c = shaded(skin, BONE_SHADE, 18, 56)(x, y, d)
        for cy in (33 + drop, 41 + drop):
            if 40 <= x <= 52 and abs(y - cy) < 1.1:
                return mix(c, INK, 0.55)
        return c

    def thumb(x, y):
        return capsule(x, y, 21, 30 + drop, 31, 44 + drop, 5.5)

    def cuff(x, y):
        return roundrect(x, y, 37, 14 + drop * 0.6, 20, 8, 3)

    def cuff_fill(x, y, d):
        c = shaded(GOLD, GOLD_SHADE, 17, 57)(x, y, d)
        return mix(c, LAVA, 0.5) if abs(y - (14 + drop * 0.6)) < 1.5 else c

    def finger_fill(x, y, d):
        c = shaded(skin, BONE_SHADE, 23, 37)(x, y, d)
        # The nail: a soft lighter patch near the tip, no outline of its own.
        if roundrect(x, y, 30, tip - 7, 3.4, 4, 3) < 0:
            return mix(c, (255, 250, 240, 255), 0.55)
        return c

    return layered([
        (cuff, cuff_fill),
        (thumb, shaded(skin, BONE_SHADE, 16, 36)),
        (fist, knuckles),
        (finger, finger_fill),
    ])


def bar(w, h):
    r = min(w, h) / 2 - OUTLINE

    def sdf(x, y):
        return roundrect(x, y, w / 2, h / 2, w / 2 - OUTLINE, h / 2 - OUTLINE, r)

    def fill(x, y, d):
        t = max(0.0, min(1.0, y / h))
        return mix(mix(GOLD, (255, 240, 170, 255), 0.5), GOLD_SHADE, t)
    return layered([(sdf, fill)])


def arrow(size):
    m = OUTLINE + 1
    pts = [(m, m), (size - m, size / 2), (m, size - m)]
    return layered([(lambda x, y: triangle(x, y, pts) + 0.0,
                     lambda x, y, d: mix(GOLD, GOLD_SHADE, max(0.0, min(1.0, y / size))))])


def banner(w, h):
    # Ribbon on top, a small arrow pointing down under it.
    rh = h - 22

    def ribbon(x, y):
        return roundrect(x, y, w / 2, rh / 2 + 1, w / 2 - OUTLINE - 1, rh / 2 - OUTLINE, 10)

    def ribbon_fill(x, y, d):
        c = mix(RIBBON, RIBBON_SHADE, max(0.0, min(1.0, y / rh)))
        return mix(c, GOLD, 0.85) if d > -3.5 else c

    pts = [(w / 2 + 12, rh - 2), (w / 2, h - OUTLINE - 1), (w / 2 - 12, rh - 2)]

    # "HOLD" as capsule strokes; letters 22 px wide, 30 px tall, 8 px apart.
    top, bot, sw = rh / 2 - 15, rh / 2 + 15, 4.2
    x0 = w / 2 - (4 * 22 + 3 * 8) / 2

    def letters(x, y):
        d = 1e9
        hx = x0
        d = min(d, capsule(x, y, hx, top, hx, bot, sw), capsule(x, y, hx + 22, top, hx + 22, bot, sw),
                capsule(x, y, hx, (top + bot) / 2, hx + 22, (top + bot) / 2, sw))
        ox = x0 + 30
        ring = roundrect(x, y, ox + 11, (top + bot) / 2, 11, 15, 11)
        d = min(d, abs(ring) - sw)
        lx = x0 + 60
        d = min(d, capsule(x, y, lx, top, lx, bot, sw), capsule(x, y, lx, bot, lx + 20, bot, sw))
        dx = x0 + 90
        bowl = roundrect(x, y, dx + 6, (top + bot) / 2, 16, 15, 13)
        d = min(d, capsule(x, y, dx, top, dx, bot, sw), max(abs(bowl) - sw, dx - x))
        return d

    def letter_fill(x, y, d):
        return mix(BONE, BONE_SHADE, max(0.0, min(1.0, (y - top) / (bot - top))) * 0.7)

    return layered([
        (letters, letter_fill),
        (ribbon, ribbon_fill),
        (lambda x, y: triangle(x, y, pts), lambda x, y, d: mix(GOLD, GOLD_SHADE, (y - rh) / 22)),
    ])


def main():
    c = Canvas(256, 192)
    sprites = []

    def put(name, x, y, w, h, painter, pivot=None):
        c.paint(x, y, x + w, y + h, lambda px, py: painter(px - x, py - y))
        s = {'name': name, 'rect': [x, y, w, h]}
        if pivot:
            s['pivot'] = pivot
        sprites.append(s)

    tip_pivot = [30 / 64, 1 - 91 / 96]
    put('Hand', 0, 0, 64, 96, hand(False), tip_pivot)
    # The pressed hand keeps the straight one's pivot, so the tip sinks a little on press.
    put('Hand2', 64, 0, 64, 96, hand(True), tip_pivot)
    put('TapMark', 128, 0, 12, 26, bar(12, 26))
    put('HoldLine', 144, 0, 48, 16, bar(48, 16))
    put('HoldArrow', 192, 0, 32, 32, arrow(32))
    put('HoldBanner', 0, 96, 160, 84, banner(160, 84))
    c.save(os.path.join(OUT, 'Hints.png'))
    sheet = {'texture': 'Hints.png', 'pixelsPerUnit': PPU, 'filter': 'bilinear', 'sprites': sprites}
    with open(os.path.join(OUT, 'Hints.json'), 'w') as f:
        json.dump(sheet, f, indent=1)


if __name__ == '__main__':
    main()
