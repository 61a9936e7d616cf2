#!/usr/bin/env python3
"""Draws Transition.png, the art of the screen cover that wipes across page changes and
restarts (run from this folder). Flat opaque swatches, stretched by the cover's template:
the body, a bright leading stripe and a thinner gold one behind it. Transition.json lists
the rects. Only the standard library is used.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas  # noqa: E402

canvas = Canvas(64, 16)
# 16 x 16 swatches, each filled to its edge so bilinear stretching keeps the colour flat.
for i, color in enumerate(((34, 26, 58, 255), (255, 138, 30, 255), (255, 201, 40, 255))):
    canvas.paint(i * 16, 0, i * 16 + 16, 16, lambda x, y, c=color: c)
canvas.save("Transition.png")
