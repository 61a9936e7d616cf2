#!/usr/bin/env python3
"""Draws Splash.png, the splash screen's sprite atlas (run from this folder).

Shapes are drawn with 4x4 supersampling for smooth edges; Splash.json lists the rects.
Only the standard library is used, so the atlas can be redrawn anywhere.
"""
import math
import struct
import zlib

W, H = 256, 128
SS = 4  # samples per pixel per axis
px = [[(0, 0, 0, 0)] * W for _ in range(H)]  # rows top to bottom, RGBA 0..255


def paint(x0, y0, x1, y1, color_at):
    """color_at(x, y) -> (r, g, b, a) or None, with x, y in pixels (floats)."""
    for y in range(y0, y1):
        for x in range(x0, x1):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = color_at(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SS * SS
            if acc[3] > 0:
                px[y][x] = (round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                            round(255 * acc[3] / n))


def rounded_rect(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1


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

raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in px)
chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + \
    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
with open("Splash.png", "wb") as f:
    f.write(png)
