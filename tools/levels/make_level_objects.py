#!/usr/bin/env python3
"""Draws assets/Sprites/LevelObjects.png and LevelObjects.json: the finish line and the
checkpoint of the Hell levels, at 32 px per unit.

  FinishBanner     a chequered column, 1 x 8 units, drawn over the finish trigger
  CheckpointPost   a post with a lantern head, 1 x 3 units, pivot at its foot
  CheckpointLight  a soft round glow behind the lantern (tinted by the checkpoint)
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import Canvas, mix  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Sprites')
WHITE, DARK, POLE, GOLD = (250, 250, 245, 255), (34, 30, 48, 255), (90, 70, 80, 255), (255, 206, 90, 255)


def banner(x, y):
    if x < 3 or x > 29:
        return POLE
    return WHITE if (int(x // 13) + int(y // 13)) % 2 == 0 else DARK


def post(x, y):
    if 13 <= x <= 19 and y >= 30:
        return POLE
    d = math.hypot(x - 16, y - 18)
    if d < 11:
        return GOLD if d < 7 else mix(GOLD, POLE, 0.6)
    if 8 <= x <= 24 and 28 <= y <= 32:
        return POLE
    return None


def light(x, y):
    d = math.hypot(x - 32, y - 32) / 32
    if d >= 1:
        return None
    return (255, 255, 255, round(255 * (1 - d) ** 2))


def main():
    c = Canvas(128, 256)
    c.paint(0, 0, 32, 256, banner)
    c.paint(32, 0, 64, 96, lambda x, y: post(x - 32, y))
    c.paint(64, 0, 128, 64, lambda x, y: light(x - 64, y))
    c.save(os.path.join(OUT, 'LevelObjects.png'))
    sheet = {'texture': 'LevelObjects.png', 'pixelsPerUnit': 32, 'filter': 'bilinear', 'sprites': [
        {'name': 'FinishBanner', 'rect': [0, 0, 32, 256]},
        {'name': 'CheckpointPost', 'rect': [32, 0, 32, 96], 'pivot': [0.5, 0]},
        {'name': 'CheckpointLight', 'rect': [64, 0, 64, 64]},
    ]}
    with open(os.path.join(OUT, 'LevelObjects.json'), 'w') as f:
        json.dump(sheet, f, indent=1)


if __name__ == '__main__':
    main()
