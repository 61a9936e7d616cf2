#!/usr/bin/env python3
"""Draws assets/Sprites/MusicBoy.png and MusicBoy.json: the MusicBoy character's frames, a
friendly boy in big headphones, running to the right.

Frames are 96 x 144 px at 32 px per unit (3 x 4.5 units; the runner wears them at 0.4, so
1.2 x 1.8, the size of its run collider), pivot in the middle:
  Idle0-1, Run0-5, Jump0, Fall0, Skate0, SkateBrake0, JetPack0
Only the standard library is used (the PNG writer lives with the level art tools).
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'levels'))
from pngwrite import Canvas  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')
FW, FH, COLS = 96, 144, 6

SKIN, SKIN_D = (255, 214, 172, 255), (226, 170, 130, 255)
HAIR = (86, 48, 34, 255)
SHIRT, SHIRT_D = (255, 152, 56, 255), (222, 112, 40, 255)
PANTS, PANTS_D = (58, 88, 150, 255), (40, 62, 112, 255)
SHOE, SOLE = (34, 34, 50, 255), (245, 245, 240, 255)
PHONES, CUP = (44, 44, 60, 255), (38, 198, 188, 255)
EYE, WHITE = (30, 30, 46, 255), (250, 250, 245, 255)
BOARD, WHEEL = (200, 60, 70, 255), (40, 40, 50, 255)


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy or 1)))
    return math.hypot(px - ax - t * vx, py - ay - t * vy)


def limb(origin, a1, l1, a2, l2):
    """Two segments from origin at angles (degrees from straight down, positive forward)."""
    ox, oy = origin
    kx, ky = ox + l1 * math.sin(math.radians(a1)), oy + l1 * math.cos(math.radians(a1))
    ex, ey = kx + l2 * math.sin(math.radians(a2)), ky + l2 * math.cos(math.radians(a2))
    return (ox, oy), (kx, ky), (ex, ey)


def pose(legs, arms, bob=0, crouch=0, board=False, jetpack=False):
    """legs, arms: ((upper, lower), (upper, lower)) angles for the far and near side."""
    hip = (46, 96 + bob + crouch)
    shoulder = (48, 66 + bob + crouch)
    head = (52, 38 + bob + crouch)
    far_leg, near_leg = (limb(hip, l[0], 20, l[1], 18) for l in legs)
    far_arm, near_arm = (limb(shoulder, a[0], 15, a[1], 14) for a in arms)

    def leg_color(leg, shade):
        def f(x, y):
            (ax, ay), (kx, ky), (ex, ey) = leg
            fx = ex + 5
            if (abs(y - ey - 3) < 4 and ex - 5 < x < fx + 5) and y > ey - 1:
                return SOLE if y > ey + 4 else SHOE
            if seg_dist(x, y, ax, ay, kx, ky) < 7 or seg_dist(x, y, kx, ky, ex, ey) < 6:
                return shade
            return None
        return f

    def arm_color(arm, sleeve, skin):
        def f(x, y):
            (ax, ay), (kx, ky), (ex, ey) = arm
            if math.hypot(x - ex, y - ey) < 5:
                return skin
            if seg_dist(x, y, ax, ay, kx, ky) < 5.5:
                return sleeve
            if seg_dist(x, y, kx, ky, ex, ey) < 4.5:
                return skin
            return None
        return f

    def body(x, y):
        top, bottom = shoulder[1] - 6, hip[1] + 2
        cx = min(max(x, 36), 60)
        cy = min(max(y, top + 8), bottom - 6)
        if (x - cx) ** 2 + (y - cy) ** 2 <= 64 and 28 <= x <= 68 and top <= y <= bottom:
            # A white note on the shirt: what this boy is about.
            nx, ny = x - 50, y - (top + 20)
            if math.hypot(nx + 2, ny - 8) < 4 or (1 < nx < 4 and -6 < ny < 8) or (1 < nx < 9 and -7 < ny < -3):
                return WHITE
            return SHIRT if y < bottom - 8 else PANTS
        return None

    def head_color(x, y):
        hx, hy = head
        d = math.hypot(x - hx, y - hy)
        cup = math.hypot(x - (hx - 6), y - (hy + 2))
        if cup < 10:
            return CUP if cup < 7.5 else PHONES
        if 21 < d < 26 and y < hy - 2:
            return PHONES
        if d < 21:
            if y < hy - 8 + 5 * math.sin((x - hx) / 4) and x < hx + 18:
                return HAIR
            if math.hypot(x - (hx + 10), y - (hy - 1)) < 3:
                return EYE
            if abs(math.hypot(x - (hx + 8), y - (hy + 3)) - 7) < 1.3 and y > hy + 6:
                return EYE
            return SKIN
        if math.hypot(x - (hx + 21), y - (hy + 2)) < 4:
            return SKIN_D
        return None

    def pack(x, y):
        if jetpack and 22 <= x <= 34 and shoulder[1] - 2 <= y <= hip[1] - 4:
            return (150, 150, 170, 255) if x > 25 else (110, 110, 130, 255)
        return None

    def skate(x, y):
        if not board:
            return None
        by = 134
        if 18 <= x <= 82 and by - 3 <= y <= by + 1:
            return BOARD
        if math.hypot(x - 28, y - (by + 5)) < 4 or math.hypot(x - 72, y - (by + 5)) < 4:
            return WHEEL
        return None

    layers = [skate, pack, leg_color(far_leg, PANTS_D), arm_color(far_arm, SHIRT_D, SKIN_D), body,
              leg_color(near_leg, PANTS), head_color, arm_color(near_arm, SHIRT, SKIN)]

    def f(x, y):
        c = None
        for layer in layers:
            v = layer(x, y)
            if v:
                c = v
        return c
    return f


FRAMES = [
    ('Idle0', pose(((4, 0), (-4, 0)), ((-8, 20), (8, 30)))),
    ('Idle1', pose(((4, 0), (-4, 0)), ((-8, 22), (8, 32)), bob=1)),
    ('Run0', pose(((-35, -5), (40, 80)), ((40, 90), (-40, 20)), bob=-2)),
    ('Run1', pose(((-15, 10), (25, 95)), ((25, 80), (-25, 30)))),
    ('Run2', pose(((10, 60), (0, 10)), ((0, 60), (0, 60)), bob=2)),
    ('Run3', pose(((40, 80), (-35, -5)), ((-40, 20), (40, 90)), bob=-2)),
    ('Run4', pose(((25, 95), (-15, 10)), ((-25, 30), (25, 80)))),
    ('Run5', pose(((0, 10), (10, 60)), ((0, 60), (0, 60)), bob=2)),
    ('Jump0', pose(((30, -40), (60, 10)), ((150, 170), (130, 160)), bob=-4)),
    ('Fall0', pose(((-10, 5), (20, -10)), ((100, 120), (80, 110)))),
    ('Skate0', pose(((20, -25), (-20, 25)), ((40, 80), (-30, 40)), crouch=6, board=True)),
    ('SkateBrake0', pose(((40, -20), (-40, 30)), ((-60, -20), (70, 110)), crouch=8, board=True)),
    ('JetPack0', pose(((10, 20), (-5, 15)), ((30, 60), (20, 50)), jetpack=True)),
]


def main():
    rows = (len(FRAMES) + COLS - 1) // COLS
    c = Canvas(FW * COLS, FH * rows)
    sprites = []
    for i, (name, f) in enumerate(FRAMES):
        ox, oy = (i % COLS) * FW, (i // COLS) * FH
        c.paint(ox, oy, ox + FW, oy + FH, lambda x, y, f=f, ox=ox, oy=oy: f(x - ox, y - oy))
        sprites.append({'name': name, 'rect': [ox, oy, FW, FH]})
    c.save(os.path.join(OUT, 'MusicBoy.png'))
    with open(os.path.join(OUT, 'MusicBoy.json'), 'w') as out:
        json.dump({'texture': 'MusicBoy.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': sprites}, out,
                  indent=1)


if __name__ == '__main__':
    main()
