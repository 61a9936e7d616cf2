#!/usr/bin/env python3
"""Draws assets/Sprites/PlanetBackground.png and its sprite list PlanetBackground.json: the
level background of the Hell zone, seen through the level camera.

  Sky        a tall dusk gradient, stretched behind everything
  SkyGlow    a white haze over the horizon, clear at the top: the beat tints it between the
             level's start and end colours
  Planet     a ringed planet hanging in the sky
  Mountains  a far ridge, 605 px (18.9 units) wide and seamless left to right
  Rocks      a near ridge of jagged rocks, the same width, also seamless
Ridges tile every 18.904 units, half the parallax wrap period, so two copies side by side
(each drawn twice as wide) always cover the screen.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')
RIDGE_W = 605   # 18.904 units at 32 px per unit
W, H = 1024, 512

SKY_TOP, SKY_LOW = (26, 12, 40, 255), (120, 36, 52, 255)
PLANET, PLANET_D, RING = (236, 140, 96, 255), (170, 70, 70, 255), (255, 214, 160, 200)
FAR, NEAR, NEAR_EDGE = (70, 28, 56, 255), (40, 16, 34, 255), (120, 40, 44, 255)


def ridge(x, base, amps):
    # Sums of sines whose periods divide the ridge width: seamless at the edges.
    return base + sum(a * math.sin(2 * math.pi * (k * x / RIDGE_W) + p) for k, a, p in amps)


def main():
    c = Canvas(W, H)
    # Sky: 64 x 256 at (0, 0).
    c.paint(0, 0, 64, 256, lambda x, y: mix(SKY_TOP, SKY_LOW, (y / 256) ** 1.4))

    # Planet: 192 x 192 at (64, 0), a shaded disc with a tilted ring.
    def planet(x, y):
        x, y = x - 64 - 96, y - 96
        rx, ry = x * math.cos(0.35) + y * math.sin(0.35), -x * math.sin(0.35) + y * math.cos(0.35)
        ring = 0.78 < math.hypot(rx / 92, ry / 22) < 1.0
        d = math.hypot(x, y)
        if d < 60 and not (ring and ry > 0):
            shade = max(0.0, min(1.0, 0.5 + (x + y) / 130))
            band = 0.08 * math.sin(y / 6)
            return mix(PLANET, PLANET_D, min(1.0, shade + band))
        if ring:
            return RING
        return None
    c.paint(64, 0, 256, 192, planet)

    # Sky glow: 32 x 128 at (256, 0), opaque at the bottom (the horizon), clear at the top.
    c.paint(256, 0, 288, 128, lambda x, y: (255, 255, 255, round(255 * (y / 128) ** 1.8)))

    # Far mountains: 605 x 160 at (0, 256).
    far = [(1, 28, 0.3), (3, 14, 1.1), (7, 6, 2.0)]
    c.paint(0, 256, RIDGE_W, 416, lambda x, y: FAR if (y - 256) > ridge(x, 80, far) else None)

    # Near rocks: 605 x 96 at (0, 416), jagged, with a lit rim.
    near = [(2, 14, 0.7), (5, 8, 0.2), (11, 5, 1.7), (19, 3, 0.4)]

    def rocks(x, y):
        top = ridge(x, 44, near)
        dy = (y - 416) - top
        if dy < 0:
            return None
        return NEAR_EDGE if dy < 3 else NEAR
    c.paint(0, 416, RIDGE_W, 512, rocks)
    c.save(os.path.join(OUT, 'PlanetBackground.png'))

    sprites = {
        'texture': 'PlanetBackground.png', 'pixelsPerUnit': 32, 'filter': 'bilinear',
        'sprites': [
            {'name': 'Sky', 'rect': [0, 0, 64, 256]},
            {'name': 'Planet', 'rect': [64, 0, 192, 192]},
            {'name': 'SkyGlow', 'rect': [256, 0, 32, 128]},
            {'name': 'Mountains', 'rect': [0, 256, RIDGE_W, 160]},
            {'name': 'Rocks', 'rect': [0, 416, RIDGE_W, 96]},
        ],
    }
    with open(os.path.join(OUT, 'PlanetBackground.json'), 'w') as f:
        json.dump(sprites, f, indent=1)


if __name__ == '__main__':
    main()
