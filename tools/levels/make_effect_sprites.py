#!/usr/bin/env python3
"""Draws the screen effects' sprites at 32 px per unit:

assets/Sprites/ScreenFX.png/.json
  White     a plain white square: the full-screen flash and colour sprites, tinted and
            scaled over the view by their templates
  BeatLine  a soft horizontal light bar, white so the beat-line colour tints it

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


def main():
    screen_fx()


if __name__ == '__main__':
    main()
