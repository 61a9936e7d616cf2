#!/usr/bin/env python3
"""Draws Splash.png, the splash screen's sprite atlas (run from this folder).

Shapes are drawn with 4x4 supersampling for smooth edges; Splash.json lists the rects.
Only the standard library is used, so the atlas can be redrawn anywhere.
"""
import math
import os
import sys

# The painter and PNG writer shared with the level art tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402

W, H = 256, 128
canvas = Canvas(W, H)
paint = canvas.paint


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


TEAL, DEEP, WHITE, ORANGE, DARK = (38, 198, 188, 255), (24, 64, 96, 255), (250, 250, 245, 255), \
    (255, 150, 60, 255), (30, 30, 46, 255)


# "Logo" (0, 0, 128, 128): a disc with a ring and a forward-pointing triangle.
def logo(x, y):
    d = math.hypot(x - 64, y - 64)
    if d > 62:
        return None
    if in_triangle(x, y, (50, 38), (50, 90), (94, 64)):
        return WHITE
    if 50 < d <= 56:
        return WHITE
    return TEAL if d <= 50 else DEEP


paint(0, 0, 128, 128, logo)


# "Runner0", "Runner1" (128, 0, 32, 48) and (160, 0, 32, 48): a round-cornered body with
# an eye, legs apart and together.
def runner(ox, stride):
    def f(x, y):
        x -= ox
        if (x - 21) ** 2 + (y - 12) ** 2 <= 9:
            return DARK
        if rounded_rect(x, y, 4, 2, 28, 34, 8):
            return ORANGE
        for lx in ((9, 19) if stride else (13, 15)):
            if lx <= x <= lx + 4 and 33 <= y <= 46:
                return DARK
        return None
    return f


paint(128, 0, 160, 48, runner(128, True))
paint(160, 0, 192, 48, runner(160, False))


# "Ground" (128, 64, 32, 32): a round-cornered slab with a light top edge, for slicing.
def ground(x, y):
    x -= 128
    y -= 64
    if not rounded_rect(x, y, 0, 0, 32, 32, 8):
        return None
    return TEAL if y < 6 else DEEP


paint(128, 64, 160, 96, ground)


PURPLE, LINE, NIGHT = (120, 70, 200, 255), (235, 230, 245, 255), (16, 13, 31, 255)


# "Morvella" (192, 0, 64, 64): the publisher's mark, a rounded square with a zigzag "M".
def publisher(x, y):
    x -= 192
    if not rounded_rect(x, y, 2, 2, 60, 60, 14):
        return None
    # Four strokes of the letter, each a thick segment between two corners.
    pts = [(16, 48), (16, 16), (32, 34), (48, 16), (48, 48)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
        if math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= 4:
            return LINE
    return PURPLE


paint(192, 0, 256, 64, publisher)

# "Separator" (164, 64, 4, 60): the thin line between the two logos.
paint(164, 64, 168, 124, lambda x, y: LINE)

# "Background" (176, 64, 8, 8): one colour, stretched over the screen.
paint(176, 64, 184, 72, lambda x, y: NIGHT)

canvas.save("Splash.png")
