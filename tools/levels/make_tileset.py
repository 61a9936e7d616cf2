#!/usr/bin/env python3
"""Draws assets/Levels/Hell/Tiles.png, the Hell zone's tile set: 32 px tiles, 4 columns.

  1 crust    the walkable top of the ground: a glowing rim over dark rock
  2 rock     ground fill
  3 block    an obstacle block with a bevelled face
  4 block2   the same block, the top of a stack (a lit top edge)
  5 glow     the lava glow seen at the bottom of a pit (decoration)
  6 pillar   a background pillar segment (decoration)
  7 ember    a sparse scatter of embers (decoration)
  8 crystal  a cluster of dim rose crystals on rock (decoration; nothing skull-like, since a
             skull marks where the runner died)
  9 ceiling  the underside of a ceiling: the glowing rim faces down (reversed-gravity runs)
 10 hang     a block hanging from a ceiling, its lit edge at the bottom
 11 chain    a hanging chain link (decoration)
 12 pebbles  a scatter of pebbles at the foot of a wall (decoration)
Tiles 1 to 8 keep their ids; new tiles go on in reading order.

It also draws assets/Levels/Hell/TilesLight.png, the same grid holding only the light of the
lit edges (crust, stack top, ceiling, hanging block): a level's light layer repeats those
tiles from it, and the beat sets how much of that light shows.
Run from anywhere; only the standard library is used.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402

T = 32
OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Levels', 'Hell', 'Tiles.png')
OUT_LIGHT = os.path.join(os.path.dirname(OUT), 'TilesLight.png')

ROCK, ROCK_D, ROCK_L = (58, 34, 44, 255), (40, 22, 32, 255), (84, 50, 60, 255)
CRUST, CRUST_L = (230, 92, 40, 255), (255, 190, 90, 255)
BLOCK, BLOCK_L, BLOCK_D = (120, 52, 60, 255), (176, 88, 86, 255), (70, 28, 40, 255)
LAVA, LAVA_L = (255, 110, 30, 255), (255, 220, 120, 255)


def noise(x, y):
    return (math.sin(x * 12.9898 + y * 78.233) * 43758.5453) % 1.0


def rock(x, y):
    # Soft mottling so a long floor does not look flat, with a few darker cracks.
    n = noise(int(x / 4), int(y / 4))
    c = mix(ROCK, ROCK_L, 0.25 * n)
    if abs((x * 0.6 + y) % 16 - 8) < 0.5 and n > 0.6:
        c = ROCK_D
    return c


def crust(x, y):
    if y < 4:
        return mix(CRUST_L, CRUST, y / 4)
    if y < 8 + 2 * math.sin(x / 5):
        return CRUST
    return rock(x, y)


def block(lit_top):
    def f(x, y):
        if x < 2 or y > T - 3:
            return BLOCK_D
        if lit_top and y < 3:
            return CRUST_L
        if y < 3 or x > T - 3:
            return BLOCK_L
        # A rune-like cross on the face keeps obstacles readable against the ground.
        if (abs(x - 16) < 2 and 9 < y < 23) or (abs(y - 16) < 2 and 9 < x < 23):
            return mix(BLOCK, BLOCK_L, 0.6)
        return BLOCK
    return f


def glow(x, y):
    t = y / T
    return mix((255, 80, 20, 0), LAVA, t) if t < 0.6 else mix(LAVA, LAVA_L, (t - 0.6) / 0.4)


def pillar(x, y):
    if 8 <= x <= 24:
        shade = 0.5 + 0.5 * math.cos((x - 16) / 8 * math.pi / 2)
        return mix((40, 20, 40, 200), (90, 50, 80, 200), shade)
    return None


def ember(x, y):
    for cx, cy in ((6, 9), (22, 5), (14, 21), (27, 26)):
        d = math.hypot(x - cx, y - cy)
        if d < 2.2:
            return mix(LAVA_L, LAVA, d / 2.2)
    return None


def crystal(x, y):
    # Three blunt prisms leaning out of the rock, cool rose against the warm hazards.
    for cx, top, half, lean in ((11, 14, 3.2, -0.25), (17, 9, 3.8, 0.0), (23, 16, 3.0, 0.3)):
        if top <= y <= 26:
            mid = cx + lean * (26 - y)
            d = abs(x - mid)
            w = half * min(1.0, (y - top) / 3 + 0.35)
            if d < w:
                return (214, 168, 196, 255) if x < mid - 0.5 else (150, 104, 140, 255)
    return rock(x, y)


def flipped(f):
    return lambda x, y: f(x, T - y)


def chain(x, y):
    # Oval links alternating face-on and edge-on; the rim light comes from below (lava).
    ly = y % 16
    if (y // 16) % 2 == 0:
        d = math.hypot((x - 16) / 5, (ly - 8) / 7)
        if 0.62 < d < 1.0:
            return mix((120, 90, 90, 255), (230, 150, 90, 255), ly / 16)
    elif abs(x - 16) < 1.6:
        return mix((90, 64, 70, 255), (210, 130, 80, 255), ly / 16)
    return None


def pebbles(x, y):
    # Rounded stones lying at the foot of a wall, lit from above.
    for cx, cy, rx, ry in ((6, 28, 4, 2.6), (14, 29, 3, 2), (21, 27.5, 5, 3.2), (28, 29.5, 2.5, 1.8)):
        d = math.hypot((x - cx) / rx, (y - cy) / ry)
        if d < 1:
            return (150, 118, 120, 255) if y < cy - ry * 0.3 else (96, 70, 78, 255)
    return None


def main():
    c = Canvas(4 * T, 3 * T)
    tiles = [crust, rock, block(False), block(True), glow, pillar, ember, crystal,
             flipped(crust), flipped(block(True)), chain, pebbles]
    for i, f in enumerate(tiles):
        ox, oy = (i % 4) * T, (i // 4) * T
        c.paint(ox, oy, ox + T, oy + T, lambda x, y, f=f, ox=ox, oy=oy: f(x - ox, y - oy))
    c.save(OUT)

    light = Canvas(4 * T, 3 * T)
    lit = {0: rim_light, 3: rim_light, 8: flipped(rim_light), 9: flipped(rim_light)}
    for i, f in lit.items():
        ox, oy = (i % 4) * T, (i // 4) * T
        light.paint(ox, oy, ox + T, oy + T, lambda x, y, f=f, ox=ox, oy=oy: f(x - ox, y - oy))
    light.save(OUT_LIGHT)


def rim_light(x, y):
    # A warm haze over the top edge, brightest at the edge and gone 12 pixels down.
    if y > 12:
        return None
    return (255, 236, 190, round(235 * (1 - y / 12) ** 1.5))


if __name__ == '__main__':
    main()
