#!/usr/bin/env python3
"""Draws Hearts.png, the heart icons of a character's lives (run from this folder):
Heart/Full (a permanent life), Heart/Dark_blue (a restorable life) and Heart/Empty (one
still coming back). Hearts.json lists the rects. Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas  # noqa: E402

S = 40
HEARTS = [("Heart/Full", (232, 52, 72, 255), (255, 140, 150, 255)),
          ("Heart/Dark_blue", (36, 70, 170, 255), (110, 150, 235, 255)),
          ("Heart/Empty", None, None)]
OUTLINE = (30, 24, 40, 255)


def heart(x, y):
    """Signed inside test of a heart in a unit box (0..1), point down."""
    u, v = (x - 0.5) * 2.7, (0.56 - y) * 2.7
    return (u * u + v * v - 1) ** 3 - u * u * v ** 3


def painter(ox, fill, light):
    def f(x, y):
        u, v = (x - ox) / S, y / S
        inside = heart(u, v) <= 0
        near = any(heart(u + du, v + dv) <= 0 for du, dv in ((0.06, 0), (-0.06, 0), (0, 0.06), (0, -0.06)))
        if not near:
            return None
        if not inside:
            return OUTLINE
        if fill is None:
            return (90, 90, 104, 160)
        if math.hypot(u - 0.33, v - 0.3) < 0.1:
            return light
        return fill
    return f


canvas = Canvas(S * len(HEARTS), S)
sprites = []
for i, (name, fill, light) in enumerate(HEARTS):
    canvas.paint(i * S, 0, (i + 1) * S, S, painter(i * S, fill, light))
    sprites.append({"name": name, "rect": [i * S, 0, S, S]})
here = os.path.dirname(os.path.abspath(__file__))
canvas.save(os.path.join(here, "Hearts.png"))
with open(os.path.join(here, "Hearts.json"), "w") as out:
    json.dump({"texture": "Hearts.png", "pixelsPerUnit": 80, "filter": "bilinear", "sprites": sprites}, out, indent=1)
