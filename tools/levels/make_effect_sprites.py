#!/usr/bin/env python3
"""Draws the screen effects' sprites at 32 px per unit:

assets/Sprites/ScreenFX.png/.json
  White     a plain white square: the full-screen flash and colour sprites, tinted and
            scaled over the view by their templates
  BeatLine  a soft horizontal light bar, white so the beat-line colour tints it

assets/Sprites/RunnerFX.png/.json (the runner's own effects)
  Puff0..4     the dust kicked up by a take-off, one frame per 1/20 s, the last one empty
  Land0..4     the dust thrown out both ways by a landing, the same way
  Burst0..3    the runner's death: a flash, a ring of embers flying out and fading
  Empty        nothing: the last frame of the one-shot clips
  JetPack      the pack on the runner's back: two steel tanks with hot orange bands
  FlameHigh0..2, FlameLow0..2
               the pack's twin flames at full thrust and idling, flickering in turn

Run from anywhere; only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')


def beat_line(x, y):
    # 64 x 16: a bright core fading to the ends and to the soft edges above and below.
    along = min(1.0, min(x, 64 - x) / 10)
    across = max(0.0, 1 - abs(y - 8) / 8)
    a = along * across ** 1.6
    return (255, 255, 255, round(255 * a)) if a > 0 else None


def screen_fx():
    c = Canvas(96, 16)
    c.paint(0, 0, 8, 8, lambda x, y: (255, 255, 255, 255))
    c.paint(16, 0, 80, 16, lambda x, y: beat_line(x - 16, y))
    c.save(os.path.join(OUT, 'ScreenFX.png'))
    sprites = [
        {'name': 'White', 'rect': [0, 0, 8, 8]},
        {'name': 'BeatLine', 'rect': [16, 0, 64, 16]},
    ]
    with open(os.path.join(OUT, 'ScreenFX.json'), 'w') as f:
        json.dump({'texture': 'ScreenFX.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': sprites},
                  f, indent=1)


DUST, DUST_D = (196, 160, 150), (120, 92, 96)
STEEL, STEEL_L, STEEL_D = (196, 200, 210, 255), (240, 244, 248, 255), (104, 108, 124, 255)
BAND, OUTLINE = (236, 120, 48, 255), (40, 26, 40, 255)
FIRE_CORE, FIRE, FIRE_TIP = (255, 250, 210), (255, 170, 50), (230, 60, 30)


def puff(t, spread, w, h):
    """Dust at stage t (0..1): round clouds growing out from the foot and thinning away."""
    def f(x, y):
        if t >= 1:
            return None
        best = 0.0
        for side in spread:
            cx = w / 2 + side * (4 + 14 * t)
            cy = h - 4 - 4 * t
            r = 4.5 + 5 * t
            d = math.hypot(x - cx, (y - cy) * 1.3)
            best = max(best, 1 - d / r)
        if best <= 0:
            return None
        a = min(1.0, best * 2.5) * (1 - t) ** 1.2
        c = DUST if best > 0.5 else DUST_D
        return c + (round(230 * a),)
    return f


def burst(t):
    """The death flash (64 x 64): a hot ring growing with embers thrown past it."""
    def f(x, y):
        dx, dy = x - 32, y - 32
        d = math.hypot(dx, dy)
        r = 4 + 24 * t
        fade = (1 - t) ** 1.3
        if t < 0.2 and d < 10 * (1 - t * 4):
            return FIRE_CORE + (round(255 * fade),)
        ring = 1 - abs(d - r) / (2.5 + 3 * t)
        for k in range(10):
            ang = k * math.pi / 5 + 0.3
            ex, ey = math.cos(ang) * (r + 3), math.sin(ang) * (r + 3)
            if math.hypot(dx - ex, dy - ey) < 2.2 - t:
                return FIRE + (round(255 * fade),)
        if ring > 0:
            c = FIRE if ring > 0.5 else FIRE_TIP
            return c + (round(255 * ring * fade),)
        return None
    return f


def jet_pack(x, y):
    # 24 x 28: two tanks side by side with a strap plate between them.
    for cx in (7, 17):
        if abs(x - cx) <= 5 and 2 <= y <= 25:
            edge = abs(x - cx) > 4 or y < 3 or y > 24
            if edge:
                return OUTLINE
            if 9 <= y <= 12 or 19 <= y <= 21:
                return BAND
            return STEEL_L if x < cx - 1 else (STEEL if x < cx + 3 else STEEL_D)
        if abs(x - cx) <= 3 and 25 < y <= 27:
            return STEEL_D
    if 11 <= x <= 13 and 6 <= y <= 20:
        return OUTLINE
    return None


def flame(length, phase):
    """A flame 12 px wide hanging down from the nozzle at the top, `length` pixels long."""
    def f(x, y):
        wob = math.sin(phase * 2.1 + y / 3) * 0.8
        half = 5 * (1 - (y / length) ** 1.4) if y < length else 0
        d = abs(x - 6 - wob)
        if d > half:
            return None
        core = d < half * 0.45 and y < length * 0.6
        c = FIRE_CORE if core else (FIRE if y < length * 0.75 else FIRE_TIP)
        return c + (round(255 * min(1.0, 1.3 - y / length)),)
    return f


def runner_fx():
    c = Canvas(256, 160)
    sprites = []
    for i in range(5):  # take-off dust: 32 x 16 in a row at the top
        c.paint(i * 32, 0, i * 32 + 32, 16, lambda x, y, i=i: puff(0.1 + 0.9 * i / 4, (-0.4, 0.4), 32, 16)(x - i * 32, y))
        sprites.append({'name': 'Puff%d' % i, 'rect': [i * 32, 0, 32, 16], 'pivot': [0.5, 0]})
    for i in range(5):  # landing dust: 48 x 16 below
        c.paint(i * 48, 16, i * 48 + 48, 32, lambda x, y, i=i: puff(0.1 + 0.9 * i / 4, (-1, 1), 48, 16)(x - i * 48, y - 16))
        sprites.append({'name': 'Land%d' % i, 'rect': [i * 48, 16, 48, 16], 'pivot': [0.5, 0]})
    for i in range(4):  # death flash: 64 x 64
        c.paint(i * 64, 32, i * 64 + 64, 96, lambda x, y, i=i: burst(i / 4)(x - i * 64, y - 32))
        sprites.append({'name': 'Burst%d' % i, 'rect': [i * 64, 32, 64, 64]})
    sprites.append({'name': 'Empty', 'rect': [248, 0, 8, 8]})  # a clear corner: a one-shot clip ends on it
    c.paint(0, 96, 24, 124, jet_pack)
    sprites.append({'name': 'JetPack', 'rect': [0, 96, 24, 28]})
    for i in range(3):
        c.paint(32 + i * 16, 96, 48 + i * 16, 124, lambda x, y, i=i: flame(26, i)(x - 32 - i * 16, y - 96))
        sprites.append({'name': 'FlameHigh%d' % i, 'rect': [32 + i * 16, 96, 12, 28], 'pivot': [0.5, 1]})
        c.paint(96 + i * 16, 96, 112 + i * 16, 110, lambda x, y, i=i: flame(11, i)(x - 96 - i * 16, y - 96))
        sprites.append({'name': 'FlameLow%d' % i, 'rect': [96 + i * 16, 96, 12, 14], 'pivot': [0.5, 1]})
    c.save(os.path.join(OUT, 'RunnerFX.png'))
    with open(os.path.join(OUT, 'RunnerFX.json'), 'w') as f:
        json.dump({'texture': 'RunnerFX.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': sprites},
                  f, indent=1)


def main():
    screen_fx()
    runner_fx()


if __name__ == '__main__':
    main()
