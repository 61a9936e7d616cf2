#!/usr/bin/env python3
"""Draws HardMode.png and writes HardMode.json, the sprite atlas of the hard mode (run from
this folder): the map's planets in three sizes, lit (the current planet) and dim, the glow
behind the current planet, the portal swirl, the passed planet's check mark, the night-sky
backdrop of the map, the finish popup's skull and winning skull, and the game-over ring's
beads.

Shapes are flat fills with a lighter upper-left and a darker rim, as the menu art is drawn.
Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, mix  # noqa: E402

W, H = 648, 512
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": [0, 0, 0, 0]})


def shade(c, f):
    return tuple(min(255, max(0, round(v * f))) for v in c[:3]) + (c[3],)


def grey(c, amount=0.75):
    g = round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    tint = (g * 0.8 + 20, g * 0.8 + 14, g * 0.9 + 40)
    return tuple(round(c[i] * (1 - amount) + tint[i] * amount) for i in range(3)) + (c[3],)


def planet(ox, oy, size, base, kind, lit):
    """A round planet; kind picks its surface: rings, craters or bands."""
    r = size * (0.36 if kind == "rings" else 0.46)
    cx, cy = ox + size / 2, oy + size / 2
    second = shade(base, 0.72)

    def surface(x, y):
        dx, dy = (x - cx) / r, (y - cy) / r
        d = math.hypot(dx, dy)
        if d > 1:
            return None
        c = base
        if kind == "bands" and int((dy + 1) * 3.5 + 0.25 * math.sin(dx * 5)) % 2:
            c = second
        if kind == "craters":
            for (px, py, pr) in ((-0.35, -0.2, 0.22), (0.3, 0.35, 0.17), (0.25, -0.45, 0.12), (-0.2, 0.5, 0.1)):
                if math.hypot(dx - px, dy - py) < pr:
                    c = second
        # Light from the upper left, a dark rim on the far side.
        light = 1.18 - 0.45 * max(0.0, (dx + dy) * 0.6 + d * 0.35)
        c = shade(c, light)
        if d > 0.9:
            c = shade(c, 0.7)
        return c if lit else grey(c)

    def ring(x, y, front):
        dx, dy = (x - cx), (y - cy)
        # A tilted ellipse around the planet.
        a = math.radians(-18)
        u = dx * math.cos(a) - dy * math.sin(a)
        v = (dx * math.sin(a) + dy * math.cos(a)) * 3.2
        e = math.hypot(u, v) / (size * 0.48)
        if 0.78 < e < 1.0 and (v > 0) == front:
            c = (250, 220, 150, 255) if e > 0.88 else (220, 170, 110, 255)
            return c if lit else grey(c)
        return None

    def f(x, y):
        if kind == "rings":
            front = ring(x, y, True)
            if front:
                return front
            s = surface(x, y)
            if s:
                return s
            return ring(x, y, False)
        return surface(x, y)
    return f


def glow(ox, oy, size, color):
    cx, cy = ox + size / 2, oy + size / 2

    def f(x, y):
        d = math.hypot(x - cx, y - cy) / (size / 2)
        if d > 1:
            return None
        a = (1 - d) ** 1.6
        rays = 0.55 + 0.45 * math.cos(math.atan2(y - cy, x - cx) * 8) ** 2
        return color[:3] + (round(230 * a * rays),)
    return f


def portal(ox, oy, size):
    cx, cy = ox + size / 2, oy + size / 2

    def f(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy) / (size / 2)
        if d > 1:
            return None
        arm = (math.atan2(dy, dx) * 3 + d * 9) % (2 * math.pi)
        t = 0.5 + 0.5 * math.cos(arm)
        c = mix((90, 30, 170, 255), (90, 230, 255, 255), t * (1 - d))
        if d < 0.18:
            c = (235, 250, 255, 255)
        return c[:3] + (round(255 * min(1, (1 - d) * 3)),)
    return f


def check(ox, oy, size):
    def f(x, y):
        u, v = (x - ox) / size, (y - oy) / size
        if math.hypot(u - 0.5, v - 0.5) > 0.5:
            return None
        # The tick: two strokes.
        def seg(ax, ay, bx, by):
            px, py = bx - ax, by - ay
            t = max(0, min(1, ((u - ax) * px + (v - ay) * py) / (px * px + py * py)))
            return math.hypot(u - ax - t * px, v - ay - t * py)
        if min(seg(0.25, 0.52, 0.44, 0.7), seg(0.44, 0.7, 0.76, 0.3)) < 0.08:
            return (255, 255, 255, 255)
        return (56, 180, 80, 255) if math.hypot(u - 0.5, v - 0.5) < 0.44 else (30, 110, 50, 255)
    return f


def backdrop(ox, oy, w, h):
    stars, seed = [], 7
    for i in range(60):
        # A small fixed-seed scatter, so the sky is the same on every run.
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        sx = seed % w
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        stars.append((sx, seed % h, 1 + (i % 3) * 0.6))

    def f(x, y):
        u, v = x - ox, y - oy
        c = mix((14, 8, 40, 255), (52, 20, 88, 255), v / h)
        for sx, sy, sr in stars:
            d = math.hypot(u - sx, v - sy)
            if d < sr:
                return mix(c, (255, 250, 230, 255), 1 - d / sr * 0.5)
        return c
    return f


def skull(ox, oy, size, bone, eyes, crown):
    def f(x, y):
        u, v = (x - ox) / size, (y - oy) / size
        if crown:
            # Three points of a gold crown above the head.
            if 0.08 < v < 0.3 and 0.2 < u < 0.8:
                k = (u - 0.2) / 0.6 * 3 % 1
                if v > 0.3 - 0.22 * (1 - abs(k - 0.5) * 2) or v > 0.23:
                    return (250, 196, 40, 255) if v > 0.25 or abs(k - 0.5) < 0.3 else (210, 150, 30, 255)
        head = math.hypot((u - 0.5) / 0.36, (v - 0.55) / 0.3) <= 1
        jaw = 0.34 < u < 0.66 and 0.72 < v < 0.93
        if not (head or jaw):
            return None
        for ex in (0.37, 0.63):
            if math.hypot((u - ex) / 0.09, (v - 0.55) / 0.1) <= 1:
                return eyes
        if abs(u - 0.5) < 0.04 and 0.66 < v < 0.73:
            return eyes
        if jaw and v > 0.8 and int((u - 0.34) / 0.08) % 2 and v < 0.9:
            return shade(bone, 0.6)
        rim = math.hypot((u - 0.5) / 0.36, (v - 0.55) / 0.3) > 0.9 and not jaw
        return shade(bone, 0.75 if rim else (1.08 if u < 0.45 and v < 0.5 else 1))
    return f


def bead(ox, oy, size, color):
    cx, cy = ox + size / 2, oy + size / 2

    def f(x, y):
        d = math.hypot(x - cx, y - cy) / (size / 2)
        if d > 1:
            return None
        return shade(color, 1.25 - 0.5 * d)
    return f


def arrow(ox, oy, size):
    def f(x, y):
        u, v = (x - ox) / size, (y - oy) / size
        if math.hypot(u - 0.5, v - 0.5) > 0.5:
            return None
        if 0.36 < u < 0.7 and abs(v - 0.5) < (0.7 - u) * 0.75 + 0.02 and u > 0.36:
            return (255, 255, 255, 255)
        return (120, 70, 210, 255) if math.hypot(u - 0.5, v - 0.5) < 0.44 else (70, 36, 140, 255)
    return f


PLANETS = [("Big", 0, 0, 160, (230, 120, 60, 255), "rings"),
           ("Medium", 0, 192, 128, (70, 170, 230, 255), "craters"),
           ("Small", 0, 320, 96, (120, 210, 110, 255), "bands")]
for name, x, y, s, color, kind in PLANETS:
    add(f"GamePlus/Planet/{name}_active", x, y, s, s, planet(x, y, s, color, kind, True))
    add(f"GamePlus/Planet/{name}_inactive", x + s, y, s, s, planet(x + s, y, s, color, kind, False))
add("GamePlus/Shine", 320, 0, 192, 192, glow(320, 0, 192, (255, 230, 140, 255)))
add("GamePlus/Portal", 256, 192, 128, 128, portal(256, 192, 128))
add("GamePlus/Skull", 384, 192, 128, 128, skull(384, 192, 128, (226, 222, 210, 255), (40, 20, 50, 255), False))
add("GamePlus/SkullWin", 192, 320, 128, 128, skull(192, 320, 128, (240, 236, 220, 255), (60, 20, 90, 255), True))
add("GamePlus/Check", 320, 320, 48, 48, check(320, 320, 48))
add("GamePlus/Bead", 368, 320, 24, 24, bead(368, 320, 24, (250, 80, 120, 255)))
add("GamePlus/BeadOff", 392, 320, 24, 24, bead(392, 320, 24, (70, 50, 100, 255)))
add("GamePlus/Arrow", 416, 320, 48, 48, arrow(416, 320, 48))
# The backdrop is tiled side by side: it is painted 4 px wider each way than its rect, so
# filtering at its edges reads more sky instead of the transparent gap.
canvas.paint(512, 0, 648, 512, backdrop(516, 0, 128, 512))
sprites.append({"name": "GamePlus/MapBackdrop", "rect": [516, 0, 128, 512], "border": [0, 0, 0, 0]})

canvas.save("HardMode.png")
with open("HardMode.json", "w") as f:
    f.write('{\n  "texture": "HardMode.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
