#!/usr/bin/env python3
"""Draws the Hell zone's hazards at 32 px per unit:

assets/Sprites/Hazards.png/.json
  Spikes          three iron spikes with bone tips on a base bar, 1 x 1, pivot at the foot
  Crusher         a spiked stone block, about 1.6 across (the dangerous object)
  CrusherChain    the chain the crusher hangs from, 0.5 x 3, pivot at its foot
  FallingTile     a ground crust tile (as in Levels/Hell/Tiles.png) with cracks at its edges
  LavaPool        a glowing lava pool, 2 x 0.5, the foot of a lava burst
  LavaBurst0..4   a lava fountain rising and falling, 1.5 x 3, pivot at the foot
  LavaBurstNone   an empty frame: a burst clip ends on it, which hides the burst
  Skull           the marker left where the runner died

assets/Sprites/HazardsGlow.png/.json
  FallingTileGlow the lit rim of a falling tile's surface; its own atlas so that its
                  material is shared by the tile surfaces alone and can follow the beat

Run from anywhere; only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402
# A loose floor tile is drawn from the ground's own rock and crust colours.
from make_tileset import CRUST, CRUST_L, ROCK, ROCK_D, ROCK_L, noise, rock  # noqa: E402,F401

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')

OUTLINE = (34, 18, 30, 255)
IRON, IRON_L, IRON_D = (96, 78, 92, 255), (150, 128, 140, 255), (58, 44, 58, 255)
BONE, BONE_D = (240, 230, 205, 255), (190, 172, 150, 255)
STONE, STONE_L, STONE_D = (104, 66, 78, 255), (150, 100, 104, 255), (62, 36, 50, 255)
GOLD = (255, 206, 90, 255)
LAVA, LAVA_L, LAVA_D = (255, 110, 30, 255), (255, 225, 130, 255), (190, 40, 24, 255)


def tri_dist(x, y, cx, top, half, base):
    """Inside test of an upright triangle (apex (cx, top), base at y = base): the signed
    distance to its slanted edges in pixels (negative inside)."""
    if y > base or y < top:
        return 99
    w = half * (y - top) / (base - top)
    return abs(x - cx) - w


def spikes(x, y):
    # y grows downwards; the base bar occupies the bottom 6 pixels.
    if y >= 26:
        return OUTLINE if y >= 31 or x < 1 or x > 31 or y < 27 else (IRON_D if y > 29 else IRON)
    for cx in (6, 16, 26):
        d = tri_dist(x, y, cx, 2 if cx == 16 else 6, 5.5, 27)
        if d < 0:
            if y < (9 if cx == 16 else 12):
                return BONE if x < cx else BONE_D
            if d > -1.2:
                return OUTLINE
            return IRON_L if x < cx - 1 else IRON
        if d < 1.0:
            return OUTLINE
    return None


def crusher(x, y):
    # A 52 px stone block: bevelled face, a gold band, and teeth on its lower edge.
    s = 52
    if y > 40:
        for cx in range(5, s, 10):
            d = tri_dist(x, s - y + 40, cx, 40, 4.5, 52)  # downward teeth
            if d < -1:
                return BONE if x < cx else BONE_D
            if d < 0.5:
                return OUTLINE
        return None
    if x < 1 or x > s - 1 or y < 1 or y > 40:
        return OUTLINE
    if y < 4 or x < 4:
        return STONE_L
    if x > s - 5 or y > 36:
        return STONE_D
    if 17 <= y <= 22:
        return GOLD if 18 <= y <= 21 else OUTLINE
    n = noise(int(x / 3), int(y / 3))
    c = mix(STONE, STONE_L, 0.3 * n)
    # Two rivets each side of the band.
    for rx in (12, s - 12):
        for ry in (10, 30):
            if math.hypot(x - rx, y - ry) < 2.5:
                return IRON_L if math.hypot(x - rx + 0.8, y - ry + 0.8) < 1.4 else IRON_D
    return c


def chain(x, y):
    # Links every 12 px, alternately seen face on and edge on.
    link = int(y // 12)
    ly = y - link * 12
    if link % 2 == 0:
        d = math.hypot((x - 8) / 5, (ly - 6) / 6.5)
        if 0.55 < d < 1.0:
            return IRON_L if x < 8 else IRON
        if 0.45 < d <= 0.55 or 1.0 <= d < 1.12:
            return OUTLINE
        return None
    if 6 <= x <= 10:
        return OUTLINE if x in (6, 10) or x < 6.5 or x > 9.5 else IRON_D
    return None


def falling_tile(x, y):
    # The ground's crust tile, with a frame of cracks so a loose tile reads as loose.
    if x < 1 or x > 31 or y > 31:
        return OUTLINE
    if y < 4:
        c = mix(CRUST_L, CRUST, y / 4)
    elif y < 8 + 2 * math.sin(x / 5):
        c = CRUST
    else:
        c = rock(x, y)
    if (abs(x - 2.5) < 0.8 or abs(x - 29.5) < 0.8) and y > 6:
        return ROCK_D
    if abs(y - (22 + 3 * math.sin(x / 4))) < 0.7 and 4 < x < 28:
        return ROCK_D
    return c


def tile_glow(x, y):
    # A warm rim along the top that fades downwards; the beat sets its strength.
    t = y / 12
    a = round(255 * (1 - t) ** 1.5)
    return (255, 236, 170, a) if a > 0 else None


def lava_pool(x, y):
    w, h = 64, 16
    d = math.hypot((x - w / 2) / (w / 2), (y - h) / (h * 0.9))
    if d >= 1:
        return None
    if d > 0.88:
        return LAVA_D
    wave = 0.5 + 0.5 * math.sin(x / 3.5 + y)
    return mix(LAVA, LAVA_L, 0.55 * wave * (1 - d))


def burst(height):
    """A lava column `height` (0..1) of the frame's 96 px, with a few flung drops."""
    w, h = 48, 96
    top = h - height * (h - 8)

    def f(x, y):
        if y >= top:
            # The column narrows upward and wobbles.
            t = (y - top) / max(1, h - top)
            half = 5 + 11 * t + 1.5 * math.sin(y / 5)
            dx = abs(x - w / 2)
            if dx < half - 1.5:
                core = 1 - dx / half
                return mix(LAVA, LAVA_L, max(0.0, core - 0.2) * (1 - 0.5 * t))
            if dx < half:
                return LAVA_D
        for i, (ox, oy, r) in enumerate(((-12, 10, 3.5), (11, 22, 3), (-6, -4, 2.5), (14, -2, 2))):
            cy = top + oy
            d = math.hypot(x - (w / 2 + ox * height), y - cy)
            if height > 0.3 and d < r:
                return LAVA_L if d < r - 1.2 else LAVA_D
        return None
    return f


def skull(x, y):
    cx, cy = 16, 13
    head = math.hypot((x - cx) / 12, (y - cy) / 11)
    jaw = 9 <= x <= 23 and 20 <= y <= 29
    if head >= 1.08 and not (8 <= x <= 24 and 19 <= y <= 30):
        return None
    inside = head < 1 or jaw
    if not inside:
        return OUTLINE
    if jaw and (x < 10 or x > 22 or y > 28):
        return OUTLINE
    for ex in (11, 21):
        if math.hypot(x - ex, y - 14) < 3.6:
            return OUTLINE if math.hypot(x - ex, y - 14) > 3 else (60, 20, 30, 255)
    if abs(x - 16) < 1.6 and 18 <= y <= 21:
        return OUTLINE
    if jaw and y >= 24 and int(x) % 3 == 0:
        return OUTLINE
    return BONE if x < 20 - (y - 6) * 0.3 else BONE_D


def main():
    c = Canvas(256, 192)
    c.paint(0, 0, 32, 32, spikes)
    c.paint(32, 0, 64, 32, lambda x, y: skull(x - 32, y))
    c.paint(64, 0, 96, 32, lambda x, y: falling_tile(x - 64, y))
    c.paint(96, 0, 148, 52, lambda x, y: crusher(x - 96, y))
    c.paint(152, 0, 168, 96, lambda x, y: chain(x - 152, y))
    c.paint(176, 0, 240, 16, lambda x, y: lava_pool(x - 176, y))
    heights = (0.3, 0.65, 1.0, 0.8, 0.45)
    for i, hgt in enumerate(heights):
        f = burst(hgt)
        c.paint(i * 48, 96, i * 48 + 48, 192, lambda x, y, f=f, i=i: f(x - i * 48, y - 96))
    c.save(os.path.join(OUT, 'Hazards.png'))
    sprites = [
        {'name': 'Spikes', 'rect': [0, 0, 32, 32], 'pivot': [0.5, 0]},
        {'name': 'Skull', 'rect': [32, 0, 32, 32]},
        {'name': 'FallingTile', 'rect': [64, 0, 32, 32]},
        {'name': 'Crusher', 'rect': [96, 0, 52, 52]},
        {'name': 'CrusherChain', 'rect': [152, 0, 16, 96], 'pivot': [0.5, 0]},
        {'name': 'LavaPool', 'rect': [176, 0, 64, 16], 'pivot': [0.5, 0]},
        {'name': 'LavaBurstNone', 'rect': [244, 0, 4, 4], 'pivot': [0.5, 0]},
    ] + [{'name': 'LavaBurst%d' % i, 'rect': [i * 48, 96, 48, 96], 'pivot': [0.5, 0]} for i in range(len(heights))]
    with open(os.path.join(OUT, 'Hazards.json'), 'w') as f:
        json.dump({'texture': 'Hazards.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': sprites},
                  f, indent=1)

    g = Canvas(32, 16)
    g.paint(0, 0, 32, 12, tile_glow)
    g.save(os.path.join(OUT, 'HazardsGlow.png'))
    with open(os.path.join(OUT, 'HazardsGlow.json'), 'w') as f:
        json.dump({'texture': 'HazardsGlow.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': [
            {'name': 'FallingTileGlow', 'rect': [0, 0, 32, 12], 'pivot': [0.5, 1]}]}, f, indent=1)


if __name__ == '__main__':
    main()
