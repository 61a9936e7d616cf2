#!/usr/bin/env python3
"""Draws Settings.png and writes Settings.json, the sprite atlas of the settings popup and
the slide windows (run from this folder):

- the settings icons: a music note, a speaker, the red cross laid over an icon that is
  switched off, a wrench for the debug menu, and the language flags by their numbers;
- the intro comic, three pictures in the game's dusk palette: the runner on the road under
  the ringed planet, the music (the runner with headphones under a skyline of beat bars and
  notes), and the jump over the spikes;
- the hard-mode comic: ten grey planets that lost their beat, the runner bringing the beat
  back to one of them, and the planets lit again.

Shapes are tested per sample, topmost first; only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
import pngwrite  # noqa: E402
from pngwrite import Canvas, rounded_rect  # noqa: E402

W, H = 1024, 1024
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, color_at, samples=4):
    pngwrite.SS = samples
    canvas.paint(x, y, x + w, y + h, lambda px, py: color_at(px - x, py - y))
    sprites.append({"name": name, "rect": [x, y, w, h], "border": [0, 0, 0, 0]})


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,)


def shade(c, f):
    return tuple(min(255, round(v * f)) for v in c[:3]) + (c[3] if len(c) > 3 else 255,)


def seg_dist(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def in_poly(x, y, pts):
    hit = False
    for i in range(len(pts)):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % len(pts)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def star_points(cx, cy, outer, inner, turn=-math.pi / 2):
    return [(cx + (outer if i % 2 == 0 else inner) * math.cos(turn + i * math.pi / 5),
             cy + (outer if i % 2 == 0 else inner) * math.sin(turn + i * math.pi / 5)) for i in range(10)]


WHITE = (255, 255, 255, 255)
INK = (28, 18, 40, 255)

# ---------------------------------------------------------------- icons (96 x 96)


def disc(size, colour, mark):
    """A white mark on nothing: the button under it gives the colour."""
    def f(x, y):
        return mark(x, y)
    return f


def note(x, y):
    # Two heads joined by a beam.
    for hx, hy in ((30, 68), (66, 60)):
        if ((x - hx) / 12) ** 2 + ((y - hy) / 9) ** 2 <= 1:
            return WHITE
    if 38 <= x <= 44 and 22 <= y <= 68 or 74 <= x <= 80 and 14 <= y <= 60:
        return WHITE
    if in_poly(x, y, [(38, 22), (80, 12), (80, 24), (38, 34)]):
        return WHITE
    return None


def speaker(x, y):
    if in_poly(x, y, [(14, 36), (30, 36), (50, 18), (50, 78), (30, 60), (14, 60)]):
        return WHITE
    d = math.hypot(x - 50, y - 48)
    a = math.atan2(y - 48, x - 50)
    if abs(a) < 0.8 and (abs(d - 18) < 3.5 or abs(d - 32) < 3.5):
        return WHITE
    return None


def cross(x, y):
    d = min(seg_dist(x, y, 20, 20, 76, 76), seg_dist(x, y, 76, 20, 20, 76))
    if d < 7:
        return (225, 50, 50, 255)
    if d < 10:
        return WHITE
    return None


def wrench(x, y):
    if seg_dist(x, y, 30, 66, 62, 34) < 7:
        return WHITE
    d = math.hypot(x - 66, y - 30)
    if d < 18 and not (math.hypot(x - 76, y - 20) < 10):
        return WHITE
    if math.hypot(x - 26, y - 70) < 10:
        return WHITE
    return None


# ---------------------------------------------------------------- flags (96 x 64)


def flag(body):
    def f(x, y):
        if not rounded_rect(x, y, 0, 0, 96, 64, 8):
            return None
        if not rounded_rect(x, y, 2, 2, 94, 62, 6):
            return (30, 24, 44, 255)
        return body(x, y)
    return f


def stripes_h(*colours):
    return lambda x, y: colours[min(len(colours) - 1, int(y / 64 * len(colours)))]


def stripes_v(*colours):
    return lambda x, y: colours[min(len(colours) - 1, int(x / 96 * len(colours)))]


RED, GOLD, BLUE, GREEN = (214, 40, 40, 255), (250, 200, 40, 255), (30, 70, 170, 255), (20, 130, 60, 255)


def spain(x, y):
    return RED if y < 16 or y >= 48 else GOLD


def japan(x, y):
    return (200, 20, 50, 255) if math.hypot(x - 48, y - 32) < 17 else WHITE


def portugal(x, y):
    if math.hypot(x - 38, y - 32) < 12:
        return GOLD if math.hypot(x - 38, y - 32) > 7 else RED
    return GREEN if x < 38 else RED


def china(x, y):
    if in_poly(x, y, star_points(22, 22, 12, 5)):
        return GOLD
    for sx, sy in ((40, 10), (46, 18), (46, 28), (40, 36)):
        if in_poly(x, y, star_points(sx, sy, 4, 1.7, math.atan2(22 - sy, 22 - sx))):
            return GOLD
    return (222, 41, 16, 255)


def usa(x, y):
    if x < 42 and y < 34:
        if (int(x / 7) + int(y / 7)) % 2 == 0 and math.hypot(x % 7 - 3.5, y % 7 - 3.5) < 1.8:
            return WHITE
        return (40, 50, 130, 255)
    return (190, 30, 45, 255) if int(y / (64 / 13)) % 2 == 0 else WHITE


# ---------------------------------------------------------------- comic pictures (480 x 270)

PW, PH = 480, 270
SKY_TOP, SKY_LOW = (30, 16, 44, 255), (104, 44, 84, 255)
GROUND_LINE, GROUND = (246, 150, 80, 255), (72, 44, 62, 255)
PLANET, RING = (232, 128, 92, 255), (226, 196, 150, 255)
SKIN, HAIR, SHIRT, PANTS, SHOE = (250, 214, 180, 255), (60, 36, 30, 255), (60, 190, 210, 255), (40, 50, 90, 255), (240, 240, 250, 255)


def frame(scene):
    """A comic panel: a rounded picture with a dark ink border."""
    def f(x, y):
        if not rounded_rect(x, y, 0, 0, PW, PH, 18):
            return None
        if not rounded_rect(x, y, 5, 5, PW - 5, PH - 5, 14):
            return INK
        return scene(x, y)
    return f


def sky(x, y, ground_y=200):
    c = mix(SKY_TOP, SKY_LOW, y / ground_y)
    # A few pale stars high up.
    for sx, sy in ((40, 30), (120, 60), (210, 24), (300, 50), (430, 34), (380, 90), (70, 110)):
        if math.hypot(x - sx, y - sy) < 1.6:
            return (255, 240, 220, 255)
    return c


def ground(x, y, ground_y=200, wave=0.0):
    top = ground_y + 3 * math.sin(x / 18 + wave)
    if y < top:
        return None
    if y < top + 6:
        return GROUND_LINE
    # Cracks in the rock.
    if (int(x / 40) + int((y - top) / 22)) % 3 == 0 and abs((x % 40) - 20) < 1:
        return shade(GROUND, 0.8)
    return GROUND


def ringed_planet(x, y, cx, cy, r, body=PLANET):
    # The back half of the ring, the planet, then the front half.
    def ring_hit():
        u, v = (x - cx) / (r * 1.75), (y - cy) / (r * 0.42)
        d = u * u + v * v
        return 0.72 < d < 1.0
    if ring_hit() and y > cy:
        return RING
    d = math.hypot(x - cx, y - cy)
    if d < r:
        light = 1.12 - 0.35 * ((x - cx) + (y - cy)) / (2 * r)
        return shade(body, light)
    if ring_hit():
        return RING
    return None


def runner(x, y, ox, oy, s=1.0, pose="run", phones=False):
    """The runner, about 90 * s pixels tall, feet at (ox, oy)."""
    X, Y = (x - ox) / s, (y - oy) / s
    if pose == "jump":
        legs = [((-4, -44), (-18, -30), (-8, -16)), ((4, -44), (18, -36), (30, -40))]
        arms = [((-2, -70), (-20, -82)), ((4, -70), (22, -84))]
    else:
        legs = [((-4, -44), (-16, -24), (-26, -8)), ((4, -44), (12, -22), (26, -14))]
        arms = [((-2, -70), (-18, -58)), ((4, -70), (20, -80))]
    # Shoes, legs, body, arms, head.
    for hip, knee, foot in legs:
        if math.hypot(X - foot[0] - 3, Y - foot[1]) < 6:
            return SHOE
        if seg_dist(X, Y, *hip, *knee) < 5.5 or seg_dist(X, Y, *knee, *foot) < 5:
            return PANTS
    if rounded_rect(X, Y, -10, -78, 12, -40, 7):
        return SHIRT if not (-9 < X < 11 and -50 < Y < -44) else shade(SHIRT, 0.7)
    for sh, hand in arms:
        if math.hypot(X - hand[0], Y - hand[1]) < 4.5:
            return SKIN
        if seg_dist(X, Y, *sh, *hand) < 4:
            return SHIRT
    hx, hy = 2, -90
    if phones:
        if seg_dist(X, Y, -10, -92, 14, -92) < 3 and Y < -96 + 4 or math.hypot(X - hx, Y - hy) < 15 and \
                math.hypot(X - hx, Y - hy) > 12.5 and Y < hy:
            return (230, 60, 90, 255)
        if rounded_rect(X, Y, -16, -96, -8, -82, 3) or rounded_rect(X, Y, 12, -96, 20, -82, 3):
            return (230, 60, 90, 255)
    d = math.hypot(X - hx, Y - hy)
    if d < 12:
        if Y < hy - 3 or (X < hx - 6 and Y < hy + 4):
            return HAIR
        if math.hypot(X - hx - 5, Y - hy + 1) < 1.8:
            return INK
        return SKIN
    return None


def speed_lines(x, y, ox, oy):
    for i, (dy, length) in enumerate(((-70, 70), (-50, 100), (-30, 60))):
        if abs(y - (oy + dy)) < 1.6 and ox - 40 - length < x < ox - 40 - i * 6:
            return (255, 220, 200, 140)
    return None


def note_shape(x, y, cx, cy, s=1.0):
    X, Y = (x - cx) / s, (y - cy) / s
    if ((X + 6) / 8) ** 2 + (Y / 6) ** 2 <= 1:
        return True
    if 0 <= X <= 3 and -30 <= Y <= 0:
        return True
    if in_poly(X, Y, [(0, -30), (14, -22), (14, -16), (3, -22)]):
        return True
    return False


def spikes(x, y, x0, count, base_y, w=26, h=30):
    for i in range(count):
        cx = x0 + i * w
        if in_poly(x, y, [(cx - w / 2, base_y), (cx, base_y - h), (cx + w / 2, base_y)]):
            return (210, 200, 230, 255) if x < cx else (150, 140, 180, 255)
    return None


def scene_runner(x, y):
    for layer in (lambda: runner(x, y, 250, 204, 1.25), lambda: speed_lines(x, y, 250, 204),
                  lambda: ground(x, y), lambda: ringed_planet(x, y, 360, 86, 46)):
        c = layer()
        if c:
            return c
    # Distant hills.
    if y > 170 + 14 * math.sin(x / 50) + 8 * math.sin(x / 17):
        return (84, 40, 70, 255)
    return sky(x, y)


BAR_COLOURS = [(240, 90, 150, 255), (250, 170, 70, 255), (90, 200, 220, 255), (170, 110, 240, 255)]


def scene_music(x, y):
    c = runner(x, y, 140, 206, 1.2, phones=True) or ground(x, y)
    if c:
        return c
    for i, (nx, ny, s) in enumerate(((220, 110, 1.6), (300, 70, 1.2), (380, 120, 1.8), (100, 60, 1.0))):
        if note_shape(x, y, nx, ny, s):
            return (255, 236, 170, 255) if i % 2 == 0 else (255, 180, 210, 255)
    # The beat: a skyline of equaliser bars, lit in turns.
    bar = int(x / 24)
    height = 30 + 70 * abs(math.sin(bar * 1.7)) + 20 * abs(math.sin(bar * 0.6))
    if y > 200 - height and (x % 24) < 18:
        return shade(BAR_COLOURS[bar % 4], 0.55 + 0.45 * ((200 - y) / height))
    # Rings of sound around the runner's head.
    d = math.hypot(x - 142, y - 96)
    if any(abs(d - r) < 1.5 for r in (40, 58, 76)) and x > 150:
        return (255, 220, 240, 200)
    return sky(x, y)


def scene_jump(x, y):
    c = runner(x, y, 250, 150, 1.2, pose="jump")
    if c:
        return c
    # The jump's arc, dotted.
    for i in range(9):
        t = i / 8
        ax, ay = 110 + 280 * t, 198 - 170 * 4 * t * (1 - t) * 0.6
        if math.hypot(x - ax, y - ay) < 3 and not (200 < ax < 300):
            return (255, 230, 200, 255)
    c = spikes(x, y, 224, 3, 200) or ground(x, y)
    if c:
        return c
    # A coin waiting past the spikes.
    d = math.hypot(x - 400, y - 150)
    if d < 16:
        return (250, 196, 40, 255) if d > 11 or abs(x - 400) > 3 else (255, 236, 140, 255)
    return sky(x, y)


SPACE_TOP, SPACE_LOW = (10, 8, 26, 255), (44, 22, 70, 255)
PLANET_HUES = [(232, 128, 92), (120, 200, 230), (240, 200, 90), (170, 120, 240), (120, 220, 150),
               (240, 110, 160), (250, 160, 70), (110, 150, 240), (220, 220, 230), (250, 90, 90)]


def space(x, y):
    for sx, sy in ((30, 40), (90, 200), (150, 24), (260, 230), (330, 30), (410, 190), (460, 70), (200, 120)):
        if math.hypot(x - sx, y - sy) < 1.5:
            return (255, 250, 230, 255)
    return mix(SPACE_TOP, SPACE_LOW, y / PH)


def planets_row(x, y, lit):
    for i in range(10):
        cx, cy = 40 + i * 44, 135 + 28 * math.sin(i * 0.9)
        r = 15 + (i % 3) * 3
        d = math.hypot(x - cx, y - cy)
        hue = PLANET_HUES[i] if lit else (110, 104, 120)
        if d < r:
            return shade(hue + (255,), 1.1 - 0.3 * ((x - cx) + (y - cy)) / (2 * r))
        if lit and d < r + 6:
            return hue + (round(140 * (1 - (d - r) / 6)),)
    return None


def scene_lost(x, y):
    c = planets_row(x, y, False)
    if c:
        return c
    # A broken beat line: a flat pulse that dies away.
    pulse_y = 232 + (10 * math.sin(x / 6) * max(0, 1 - x / 160))
    if abs(y - pulse_y) < 1.8:
        return (150, 140, 170, 255)
    return space(x, y)


def scene_bring(x, y):
    c = runner(x, y, 240, 150, 0.9, phones=True)
    if c:
        return c
    # The runner stands on a grey planet that lights up from under the feet.
    d = math.hypot(x - 240, y - 250)
    if d < 100:
        lit = max(0.0, 1 - math.hypot(x - 240, y - 150) / 120)
        return mix((110, 104, 120, 255), PLANET, lit)
    if any(abs(d - r) < 1.8 for r in (120, 145, 170)):
        return (250, 190, 120, 220)
    return space(x, y)


def scene_lit(x, y):
    c = runner(x, y, 262, 82, 0.7, pose="jump") or planets_row(x, y, True)
    if c:
        return c
    pulse_y = 232 + 12 * math.sin(x / 6)
    if abs(y - pulse_y) < 2:
        return (255, 200, 120, 255)
    return space(x, y)


# Icons along the top, flags below them, the six pictures under both.
icons = [("Icons/Music", note), ("Icons/Sound", speaker), ("Icons/Cross", cross), ("Icons/Debug", wrench)]
for i, (name, f) in enumerate(icons):
    add(name, i * 96, 0, 96, 96, f)
flags = [("Flags/2", stripes_h(INK, RED, GOLD)), ("Flags/3", spain), ("Flags/4", stripes_v(BLUE, WHITE, RED)),
         ("Flags/7", japan), ("Flags/11", portugal), ("Flags/12", stripes_h(WHITE, BLUE, RED)),
         ("Flags/13", china), ("Flags/14", usa)]
for i, (name, f) in enumerate(flags):
    add(name, (i % 10) * 100, 100, 96, 64, flag(f))
pictures = [("Comics/1", scene_runner), ("Comics/2", scene_music), ("Comics/3", scene_jump),
            ("GamePlus/Comics/1", scene_lost), ("GamePlus/Comics/2", scene_bring), ("GamePlus/Comics/3", scene_lit)]
for i, (name, f) in enumerate(pictures):
    add(name, (i % 2) * (PW + 8), 176 + (i // 2) * (PH + 8), PW, PH, frame(f), samples=2)

canvas.save("Settings.png")
with open("Settings.json", "w") as f:
    f.write('{\n  "texture": "Settings.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")
