#!/usr/bin/env python3
"""Draws assets/Sprites/LevelObjects.png and LevelObjects.json: the finish line, the
checkpoint and the collectibles and pick-ups of the Hell levels, at 32 px per unit.

  FinishBanner          a chequered column, 1 x 8 units, drawn over the finish trigger
  CheckpointPost        a post with a lantern head, 1 x 3 units, pivot at its foot
  CheckpointLight       a soft round glow behind the lantern (tinted by the checkpoint)
  GoldenStar            the gold star a level has three of, 1.25 units across
  GoldenStarPlaceholder the same star as a dim hollow: taken in an earlier run
  Halo                  a warm round glow behind stars and coins (alpha follows the beat)
  Coin0..Coin5          a coin spinning about its vertical axis, 0.75 units across
  JetPack, JetPackEnd   the jet-pack pick-up and its switched-off "no" version
  SkateBoard, SkateBoardEnd  the skate-board pick-up and its "no" version
  Trampoline0..2        a bounce pad, rest / squashed / sprung, pivot at its foot
  GravityArrow          the double arrow of a gravity reverser
  GravityBeam           the faint column of light the reverser gate stands in
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')
WHITE, DARK, POLE, GOLD = (250, 250, 245, 255), (34, 30, 48, 255), (90, 70, 80, 255), (255, 206, 90, 255)
INK = (40, 18, 34, 255)            # outlines
GOLD_HI = (255, 240, 170, 255)     # highlights
GOLD_LO = (214, 140, 40, 255)      # shaded side
LAVA = (255, 118, 38, 255)
LAVA_LO = (190, 60, 30, 255)
BONE = (240, 232, 210, 255)
BONE_LO = (186, 170, 150, 255)
PURPLE = (96, 44, 116, 255)
STEEL = (120, 110, 130, 255)
NO_RED = (220, 40, 50, 255)
GREY = (120, 110, 120, 255)


def banner(x, y):
    if x < 3 or x > 29:
        return POLE
    return WHITE if (int(x // 13) + int(y // 13)) % 2 == 0 else DARK


def post(x, y):
    if 13 <= x <= 19 and y >= 30:
        return POLE
    d = math.hypot(x - 16, y - 18)
    if d < 11:
        return GOLD if d < 7 else mix(GOLD, POLE, 0.6)
    if 8 <= x <= 24 and 28 <= y <= 32:
        return POLE
    return None


def light(x, y):
    d = math.hypot(x - 32, y - 32) / 32
    if d >= 1:
        return None
    return (255, 255, 255, round(255 * (1 - d) ** 2))


# --- shape helpers (pixel space, y down) ---------------------------------------------

def inside(poly, x, y):
    c = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def edge_dist(poly, x, y):
    best = 1e9
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def star_poly(cx, cy, r_out, r_in):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_box(x, y, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def no_sign(x, y, cx, cy, r):
    """A red ring with a slash: the "switched off" mark of the End pick-ups."""
    d = math.hypot(x - cx, y - cy)
    if abs(d - r) < 2.6:
        return NO_RED if abs(d - r) < 1.8 else INK
    if d < r:
        # slash from upper left to lower right
        s = abs((x - cx) - (y - cy)) / math.sqrt(2)
        if s < 2.8:
            return NO_RED if s < 2.0 else INK
    return None


def grey(c):
    if c is None:
        return None
    v = round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    v = round(v * 0.75 + 30)
    return (v, v - 6, v + 4, c[3])


# --- the new sprites -------------------------------------------------------------------

STAR = star_poly(20, 21, 19, 8.2)


def gold_star(x, y):
    if not inside(STAR, x, y):
        return None
    d = edge_dist(STAR, x, y)
    if d < 1.8:
        return INK
    # light from the upper left: a bright face and a shaded lower right
    t = max(0.0, min(1.0, ((x - 20) + (y - 21)) / 30 + 0.5))
    c = mix(GOLD_HI, GOLD_LO, t)
    if d < 3.2:
        c = mix(c, GOLD_LO, 0.5)
    if math.hypot(x - 14, y - 14) < 3.2:
        c = mix(c, (255, 255, 240, 255), 0.7)
    return c


def star_placeholder(x, y):
    if not inside(STAR, x, y):
        return None
    d = edge_dist(STAR, x, y)
    if d < 1.8:
        return (150, 120, 160, 230)
    return (70, 40, 84, 150)


def halo(x, y):
    d = math.hypot(x - 32, y - 32) / 32
    if d >= 1:
        return None
    return (255, 214, 120, round(255 * (1 - d) ** 1.6))


def coin(frame):
    w = max(0.14, abs(math.cos(frame * math.pi / 6)))
    front = math.cos(frame * math.pi / 6) >= 0

    def paint(x, y):
        rx, ry = 11 * w, 11
        u, v = (x - 12) / rx, (y - 12) / ry
        d = math.hypot(u, v)
        if d > 1:
            return None
        if d > 1 - 1.8 / (rx if rx < ry else ry) or rx < 3:
            return INK if rx >= 3 or abs(u) > 0.6 else GOLD_LO
        t = max(0.0, min(1.0, (u + v) / 2.4 + 0.5))
        c = mix(GOLD_HI, GOLD_LO, t) if front else mix(GOLD, GOLD_LO, t)
        if 0.55 < d < 0.72:
            c = mix(c, GOLD_LO, 0.6)
        if d < 0.4 and abs(u) < 0.22:
            c = mix(c, GOLD_HI, 0.8)
        return c
    return paint


def jet_pack(x, y):
    # two tanks side by side with nozzles and a small flame
    for cx in (15, 33):
        sd = rounded_box(x, y, cx - 9, 8, cx + 9, 46, 8)
        if sd < 0:
            if sd > -1.8:
                return INK
            t = (x - (cx - 9)) / 18
            c = mix(BONE, BONE_LO, t)
            if 24 < y < 30:
                c = mix(LAVA, LAVA_LO, t)
            return c
        ns = rounded_box(x, y, cx - 5, 45, cx + 5, 52, 2)
        if ns < 0:
            return INK if ns > -1.5 else STEEL
        fd = math.hypot((x - cx) / 4.5, (y - 54) / 9)
        if y > 52 and fd < 1:
            return mix((255, 236, 140, 255), LAVA, fd)
    strap = rounded_box(x, y, 20, 14, 28, 20, 2)
    if strap < 0:
        return INK if strap > -1.5 else PURPLE
    return None


def skate_board(x, y):
    sd = rounded_box(x, y, 3, 9, 61, 19, 5)
    if sd < 0:
        if sd > -1.8:
            return INK
        c = mix(LAVA, LAVA_LO, (y - 9) / 10)
        if 11 < y < 13 and 10 < x < 54:
            c = mix(c, (255, 200, 120, 255), 0.6)
        return c
    for cx in (15, 49):
        d = math.hypot(x - cx, y - 24)
        if d < 5.5:
            return INK if d > 4 else (STEEL if d > 1.8 else BONE)
    return None


def with_no_sign(draw, cx, cy, r):
    def paint(x, y):
        n = no_sign(x, y, cx, cy, r)
        return n if n else grey(draw(x, y))
    return paint


def trampoline(frame):
    pad_y = (12, 18, 6)[frame]      # the pad's top edge: rest, squashed, sprung
    spring_h = 26 - pad_y

    def paint(x, y):
        # base plate on the ground (bottom rows of the 48 x 32 cell)
        base = rounded_box(x, y, 4, 27, 44, 32, 2)
        if base < 0:
            return INK if base > -1.5 else PURPLE
        # a zig-zag spring under each end of the pad
        for cx in (12, 36):
            if pad_y + 4 < y < 27:
                ph = (y - pad_y - 4) / max(1, spring_h - 4) * 4 * math.pi
                sx = cx + 4 * math.sin(ph)
                if abs(x - sx) < 2.2:
                    return INK if abs(x - sx) > 1.2 else STEEL
        pad = rounded_box(x, y, 2, pad_y, 46, pad_y + 6, 3)
        if pad < 0:
            if pad > -1.6:
                return INK
            return mix(GOLD_HI, LAVA, (y - pad_y) / 6)
        return None
    return paint


ARROW = [(24, 2), (42, 20), (31, 20), (31, 44), (42, 44), (24, 62), (6, 44), (17, 44), (17, 20), (6, 20)]


def gravity_arrow(x, y):
    if not inside(ARROW, x, y):
        return None
    d = edge_dist(ARROW, x, y)
    if d < 2:
        return INK
    c = mix(BONE, (190, 130, 230, 255), (x - 6) / 36)
    if d < 3.5:
        c = mix(c, PURPLE, 0.4)
    return c


def gravity_beam(x, y):
    d = abs(x - 8) / 8
    if d >= 1:
        return None
    pulse = 0.75 + 0.25 * math.sin(y / 256 * math.pi * 8)
    return (200, 110, 255, round(120 * (1 - d) ** 2 * pulse))


def main():
    c = Canvas(512, 256)
    c.paint(0, 0, 32, 256, banner)
    c.paint(32, 0, 64, 96, lambda x, y: post(x - 32, y))
    c.paint(64, 0, 128, 64, lambda x, y: light(x - 64, y))
    sprites = [
        {'name': 'FinishBanner', 'rect': [0, 0, 32, 256]},
        {'name': 'CheckpointPost', 'rect': [32, 0, 32, 96], 'pivot': [0.5, 0]},
        {'name': 'CheckpointLight', 'rect': [64, 0, 64, 64]},
    ]

    def put(name, x0, y0, w, h, draw, pivot=None):
        c.paint(x0, y0, x0 + w, y0 + h, lambda x, y: draw(x - x0, y - y0))
        s = {'name': name, 'rect': [x0, y0, w, h]}
        if pivot:
            s['pivot'] = pivot
        sprites.append(s)

    put('GoldenStar', 128, 0, 40, 40, gold_star)
    put('GoldenStarPlaceholder', 168, 0, 40, 40, star_placeholder)
    put('Halo', 208, 0, 64, 64, halo)
    for i in range(6):
        put('Coin%d' % i, 128 + 24 * i, 64, 24, 24, coin(i))
    put('JetPack', 272, 0, 48, 64, jet_pack)
    put('JetPackEnd', 320, 0, 48, 64, with_no_sign(jet_pack, 24, 30, 17))
    put('SkateBoard', 368, 0, 64, 32, skate_board)
    put('SkateBoardEnd', 432, 0, 64, 32, with_no_sign(skate_board, 32, 16, 14))
    for i in range(3):
        put('Trampoline%d' % i, 128 + 48 * i, 96, 48, 32, trampoline(i), pivot=[0.5, 0])
    put('GravityArrow', 272, 64, 48, 64, gravity_arrow)
    put('GravityBeam', 496, 0, 16, 256, gravity_beam)

    c.save(os.path.join(OUT, 'LevelObjects.png'))
    sheet = {'texture': 'LevelObjects.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': sprites}
    with open(os.path.join(OUT, 'LevelObjects.json'), 'w') as f:
        json.dump(sheet, f, indent=1)


if __name__ == '__main__':
    main()
