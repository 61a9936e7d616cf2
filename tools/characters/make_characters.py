#!/usr/bin/env python3
"""The character painter: draws every character's body, head and skin into one atlas,
assets/Sprites/Characters.png (+ .json), and writes each character's view template,
assets/Characters/<Type>.json.

A drawing is split in layers so that a view can dress it at run time:
  Base    outlines that never change colour (soles, jet pack, skate board)
  Skin    hands and neck, tinted with the character's skin tone by its template
  Top, TopSub, Bottom, Boots
          clothes painted in light greys, tinted by the view's wear painter
  Hairs/<Type> and Hairs/<Type>/Premium
          the head with its hair, face and headgear, plain and as the premium skin.
Every body pixel belongs to exactly one layer, so the layers never overlap and their
draw order does not matter. There are two bodies, Male and Female, and each template holds
both clip libraries ("MusicBoy/<clip>" on the male body, "FemaleCharacter/<clip>" on the
female one), so a view plays whichever its catalogue entry names.

Frames are 96 x 144 px at 32 px per unit (the runner wears them at 0.4: 1.2 x 1.8, the
size of its run collider), pivot in the middle; heads are 80 x 80.
Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'levels'))
from pngwrite import Canvas  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
SPRITES = os.path.join(ROOT, 'assets', 'Sprites')
VIEWS = os.path.join(ROOT, 'assets', 'Characters')
FW, FH = 96, 144
HW, HH = 80, 80
HEAD_CX, HEAD_CY = 40, 46       # the head's centre in a head sprite
BODY_HEAD = (52, 38)            # where the head's centre sits in a body frame
SS = 2                          # samples per pixel per axis
PPU = 32
LAYERS = ['Base', 'Skin', 'Top', 'TopSub', 'Bottom', 'Boots']
WEAR_LIT, WEAR_DARK = (255, 255, 255, 255), (196, 196, 204, 255)
SOLE, BOARD, WHEEL = (245, 245, 240, 255), (200, 60, 70, 255), (40, 40, 50, 255)
PACK, PACK_D, FLAME = (150, 150, 170, 255), (110, 110, 130, 255), (255, 170, 40, 255)
EYE, WHITE = (30, 30, 46, 255), (250, 250, 245, 255)


def rgb(h, a=255):
    h = h.lstrip('#')
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def shade(c, f):
    return tuple(max(0, min(255, round(v * f))) for v in c[:3]) + (c[3],)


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


# ---------------------------------------------------------------- bodies

def body_pose(female, legs, arms, bob=0, crouch=0, board=False, jetpack=False):
    """The composite of one body frame: f(x, y) -> (layer, colour) or None.
    legs, arms: ((upper, lower), (upper, lower)) angles for the far and near side. The
    shoulders stay put (the head is a separate sprite); bob and crouch move the hips."""
    hip = (46, 96 + bob + crouch)
    shoulder = (48, 66)
    far_leg, near_leg = (limb(hip, l[0], 20 - crouch * 0.4, l[1], 18 - crouch * 0.3) for l in legs)
    far_arm, near_arm = (limb(shoulder, a[0], 15, a[1], 14) for a in arms)
    half = 8 if female else 10  # torso half width

    def leg(lg, far):
        def f(x, y):
            (ax, ay), (kx, ky), (ex, ey) = lg
            if abs(y - ey - 3) < 4 and ex - 5 < x < ex + 10 and y > ey - 1:
                return ('Base', SOLE) if y > ey + 4 else ('Boots', WEAR_DARK if far else WEAR_LIT)
            boot_top = 9 if female else 4  # the female body wears tall boots
            lower = seg_dist(x, y, kx, ky, ex, ey) < (5 if female else 6)
            if lower and math.hypot(x - ex, y - ey) < boot_top:
                return ('Boots', WEAR_DARK if far else WEAR_LIT)
            if female:
                # Bare legs below the skirt.
                if seg_dist(x, y, ax, ay, kx, ky) < 5 or lower:
                    return ('Skin', (205, 205, 205, 255) if far else WEAR_LIT)
                return None
            if seg_dist(x, y, ax, ay, kx, ky) < 7 or lower:
                return ('Bottom', WEAR_DARK if far else WEAR_LIT)
            return None
        return f

    def arm(am, far):
        def f(x, y):
            (ax, ay), (kx, ky), (ex, ey) = am
            if math.hypot(x - ex, y - ey) < 5:
                return ('Skin', (205, 205, 205, 255) if far else WEAR_LIT)
            if seg_dist(x, y, ax, ay, kx, ky) < 5.5:
                return ('TopSub', WEAR_DARK if far else WEAR_LIT)
            if seg_dist(x, y, kx, ky, ex, ey) < 4.5:
                return ('Skin', (205, 205, 205, 255) if far else WEAR_LIT)
            return None
        return f

    def torso(x, y):
        top, bottom = shoulder[1] - 6, hip[1] + 2
        if 45 <= x <= 55 and 52 <= y < top + 2:
            return ('Skin', WEAR_LIT)  # the neck under the head
        cx = min(max(x, 48 - half + 8), 48 + half - 8) if half > 8 else 48
        cy = min(max(y, top + 8), bottom - 6)
        if (x - cx) ** 2 + (y - cy) ** 2 <= 64 and 48 - half - 8 <= x <= 48 + half + 8 and top <= y <= bottom:
            if y < bottom - 8:
                return ('Top', WEAR_LIT if x > 40 else WEAR_DARK)
            return ('Bottom', WEAR_LIT)
        if female:
            # A short flared skirt from the waist.
            st, sb = hip[1] - 8, hip[1] + 12
            if st <= y <= sb:
                w = 11 + (y - st) * 0.55
                if abs(x - 47) <= w:
                    return ('Bottom', WEAR_LIT if (y - st) % 8 < 6 else WEAR_DARK)
        return None

    def pack(x, y):
        if not jetpack:
            return None
        if 22 <= x <= 36 and shoulder[1] - 4 <= y <= hip[1] - 6:
            return ('Base', PACK if x > 26 else PACK_D)
        fy = hip[1] - 6
        if 24 <= x <= 34 and fy < y < fy + 14 - abs(x - 29) * 1.5:
            return ('Base', FLAME)
        return None

    def skate(x, y):
        if not board:
            return None
        by = 134
        if 18 <= x <= 82 and by - 3 <= y <= by + 1:
            return ('Base', BOARD)
        if math.hypot(x - 28, y - (by + 5)) < 4 or math.hypot(x - 72, y - (by + 5)) < 4:
            return ('Base', WHEEL)
        return None

    order = [skate, pack, leg(far_leg, True), arm(far_arm, True), torso, leg(near_leg, False), arm(near_arm, False)]

    def f(x, y):
        c = None
        for part in order:
            v = part(x, y)
            if v:
                c = v
        return c
    return f


POSES = [
    ('Idle0', dict(legs=((4, 0), (-4, 0)), arms=((-8, 20), (8, 30)))),
    ('Idle1', dict(legs=((4, 0), (-4, 0)), arms=((-8, 22), (8, 32)), bob=1)),
    ('Run0', dict(legs=((-35, -5), (40, 80)), arms=((40, 90), (-40, 20)), bob=-2)),
    ('Run1', dict(legs=((-15, 10), (25, 95)), arms=((25, 80), (-25, 30))), ),
    ('Run2', dict(legs=((10, 60), (0, 10)), arms=((0, 60), (0, 60)), bob=2)),
    ('Run3', dict(legs=((40, 80), (-35, -5)), arms=((-40, 20), (40, 90)), bob=-2)),
    ('Run4', dict(legs=((25, 95), (-15, 10)), arms=((-25, 30), (25, 80)))),
    ('Run5', dict(legs=((0, 10), (10, 60)), arms=((0, 60), (0, 60)), bob=2)),
    ('Jump0', dict(legs=((30, -40), (60, 10)), arms=((150, 170), (130, 160)), bob=-4)),
    ('Fall0', dict(legs=((-10, 5), (20, -10)), arms=((100, 120), (80, 110)))),
    ('Skate0', dict(legs=((20, -25), (-20, 25)), arms=((40, 80), (-30, 40)), crouch=6, board=True)),
    ('SkateBrake0', dict(legs=((40, -20), (-40, 30)), arms=((-60, -20), (70, 110)), crouch=8, board=True)),
    ('JetPack0', dict(legs=((10, 20), (-5, 15)), arms=((30, 60), (20, 50)), jetpack=True)),
]
CLIPS = [('Idle', ['Idle0', 'Idle1'], 2), ('Run', ['Run0', 'Run1', 'Run2', 'Run3', 'Run4', 'Run5'], 14),
         ('Jump', ['Jump0'], 1), ('Fall', ['Fall0'], 1), ('Skate', ['Skate0'], 1),
         ('Skate_brake', ['SkateBrake0'], 1), ('JetPack', ['JetPack0'], 1)]
BODIES = [('Male', 'MusicBoy', False), ('Female', 'FemaleCharacter', True)]


# ---------------------------------------------------------------- heads

def head_painter(look, premium):
    """f(x, y) -> colour or None over an 80 x 80 head sprite, facing right."""
    hx, hy, R = HEAD_CX, HEAD_CY, 21
    skin = rgb(look['skin'])
    hair_name = look.get('hair2', look['hair']) if premium else look['hair']
    hair = rgb('FFFFFF') if hair_name == 'rainbow' else rgb(hair_name)
    gear = rgb(look.get('gear2', look.get('gear', '444444')) if premium else look.get('gear', '444444'))
    style, face, hat = look.get('style', 'short'), look.get('face', ''), look.get('hat', '')
    gold = rgb('#FFD23C')

    def in_head(x, y):
        return math.hypot(x - hx, y - hy) < R

    def hair_at(x, y):
        d = math.hypot(x - hx, y - hy)
        wave = 5 * math.sin((x - hx) / 4)
        cap = d < R + 2 and y < hy - 8 + wave and x < hx + 18
        back = d < R + 1 and x < hx - 11 and y < hy + 6
        if style == 'bald':
            return False
        if style == 'mohawk':
            return abs(x - hx + 2) < 4 and y < hy - 14 and d < R + 10
        if style == 'spiky':
            if cap or back:
                return True
            for i in range(5):
                sx = hx - 16 + i * 8
                if y < hy - 16 and abs(x - sx) < (hy - 10 - y) * -0.3 + 9 and y > hy - 33 + abs(i - 2) * 2:
                    return True
            return False
        if style == 'long':
            if cap or back:
                return True
            return hx - 24 < x < hx - 5 and hy - 5 < y < hy + 30 and math.hypot(x - (hx - 14), (y - hy) * 0.5) < 12
        if style == 'bun':
            return cap or back or math.hypot(x - (hx - 12), y - (hy - 23)) < 10
        if style == 'ponytail':
            return cap or back or seg_dist(x, y, hx - 18, hy - 12, hx - 30, hy + 18) < 6
        if style == 'curly':
            return cap or any(math.hypot(x - (hx + ox), y - (hy + oy)) < 8
                              for ox, oy in ((-22, -4), (-20, 8), (-14, -18), (0, -23), (14, -18), (20, -8)))
        if style == 'wild':
            return cap or back or any(math.hypot(x - (hx + ox), y - (hy + oy)) < 9
                                      for ox, oy in ((-20, -14), (-8, -24), (8, -24), (18, -14), (-24, 2), (-20, 16)))
        if style == 'slick':
            peak = y < hy - 8 - max(0, 6 - abs(x - hx - 4)) * -1.0 and y < hy - 4 - abs(x - hx - 4) * 0.6
            return (d < R + 2 and (peak or y < hy - 12) and x < hx + 19) or back
        return cap or back  # short

    def face_at(x, y):
        """The face's own colour at a point inside the head, or None for plain skin."""
        ex, ey = hx + 10, hy - 1
        eye = math.hypot(x - ex, y - ey) < 3
        smile = abs(math.hypot(x - (hx + 8), y - (hy + 3)) - 7) < 1.3 and y > hy + 6
        if face == 'skull':
            if math.hypot(x - ex, y - ey) < 5.5 or math.hypot(x - (hx - 1), y - ey) < 5:
                return EYE
            if abs(y - (hy + 12)) < 3 and hx < x < hx + 16:
                return EYE if int(x) % 4 == 0 else WHITE
            return None
        if face == 'toad':
            if smile or (abs(y - (hy + 8)) < 1.2 and hx - 4 < x < hx + 19):
                return EYE
            return None
        if face == 'ninja':
            if abs(y - ey) < 4 and x > hx - 2:
                return skin if not eye else EYE
            return gear
        if face == 'gasmask':
            if math.hypot(x - (hx + 14), y - (hy + 10)) < 7:
                return shade(gear, 0.6) if math.hypot(x - (hx + 14), y - (hy + 10)) < 4 else gear
            if math.hypot(x - ex, y - ey) < 5.5:
                return rgb('#9FE6FF') if math.hypot(x - ex, y - ey) < 4 else EYE
            if y > hy - 8 and x > hx - 8:
                return shade(gear, 0.8)
            return None
        if face == 'cyborg':
            if x > hx + 2 and y > hy - 10:
                if math.hypot(x - ex, y - ey) < 4:
                    return rgb('#FF2A2A')
                return rgb('#B8C2CC') if int(y) % 6 else rgb('#7F8A96')
        if face == 'hood':
            if eye:
                return rgb('#FFE24A')
            return shade(skin, 0.45)
        if eye:
            return rgb('#D01818') if face == 'vampire' else EYE
        if face == 'vampire' and abs(x - (hx + 10)) < 1.5 and hy + 9 < y < hy + 13:
            return WHITE
        if face == 'hero' and abs(y - ey) < 4 and hx - 4 < x < hx + 20 and not eye:
            return gear
        if face == 'glasses' and (abs(math.hypot(x - ex, y - ey) - 5) < 1.2 or (abs(y - ey) < 1 and hx < x < ex - 4)):
            return EYE
        if face == 'shades' and abs(y - ey) < 3.5 and hx + 2 < x < hx + 20:
            return EYE
        if face in ('beard', 'bandana', 'mustache'):
            if face == 'bandana' and y > hy + 2 and x > hx - 16:
                return gear
            if face == 'beard' and y > hy + 4 and x > hx - 14:
                return hair
            if face == 'mustache' and abs(y - (hy + 6)) < 2.5 and hx + 4 < x < hx + 20:
                return hair
        if face in ('white', 'clown'):
            if face == 'clown' and math.hypot(x - (hx + 20), y - (hy + 3)) < 5:
                return rgb('#FF2020')
            if face == 'clown' and smile:
                return rgb('#D01010')
        if face == 'geisha' and math.hypot(x - (hx + 14), y - (hy + 10)) < 2.5:
            return rgb('#C8102E')
        if smile and face not in ('beard', 'bandana'):
            return EYE
        return None

    def hat_at(x, y):
        if hat == 'headphones':
            cup = math.hypot(x - (hx - 6), y - (hy + 2))
            if cup < 10:
                return gear if cup < 7.5 else rgb('#2C2C3C')
            if 21 < math.hypot(x - hx, y - hy) < 26 and y < hy - 2:
                return rgb('#2C2C3C')
        elif hat == 'foxears':
            for ex in (hx - 14, hx + 6):
                if y < hy - 14 and y > hy - 36 and abs(x - ex) < (y - (hy - 36)) * 0.45:
                    return WHITE if abs(x - ex) < (y - (hy - 36)) * 0.2 and y > hy - 28 else hair
        elif hat == 'bow':
            if math.hypot(x - (hx - 18), y - (hy - 18)) < 5 or math.hypot(x - (hx - 8), y - (hy - 22)) < 5:
                return gear
        elif hat == 'sticks':
            if seg_dist(x, y, hx - 26, hy - 34, hx + 2, hy - 16) < 1.8:
                return gear
            if math.hypot(x - (hx - 2), y - (hy - 30)) < 3.5:
                return rgb('#E83A5A')
        elif hat == 'turban':
            if math.hypot(x - (hx - 2), (y - (hy - 12)) * 1.3) < 24 and y < hy - 6:
                return gear if int(y + x * 0.3) % 7 else shade(gear, 0.8)
            if math.hypot(x - (hx + 6), y - (hy - 22)) < 4:
                return rgb('#2A8CFF')
        elif hat == 'hood':
            d = math.hypot(x - (hx - 3), y - (hy - 1))
            if d < R + 6 and not (x > hx - 6 and y > hy - 14 and math.hypot(x - (hx + 4), y - (hy + 2)) < R - 3):
                return gear
        elif hat == 'viking':
            if y < hy - 6 and math.hypot(x - hx, y - (hy - 4)) < R + 2:
                return gear if y < hy - 9 else shade(gear, 0.7)
            for sgn in (-1, 1):
                bx = hx + sgn * 18
                if seg_dist(x, y, bx, hy - 12, bx + sgn * 8, hy - 30) < 3.5 - max(0, (hy - 12 - y)) * 0.08:
                    return rgb('#F2EBD9')
        elif hat == 'headband':
            if abs(y - (hy - 10)) < 3 and math.hypot(x - hx, y - hy) < R + 1:
                return gear
            if seg_dist(x, y, hx - 20, hy - 10, hx - 32, hy - 2) < 2.2:
                return gear
        elif hat == 'crown':
            if hy - 34 < y < hy - 16 and abs(x - hx) < 16:
                top = hy - 34 + 8 * abs(math.sin((x - hx) * math.pi / 8))
                if y > top:
                    if math.hypot(x - hx, y - (hy - 24)) < 3:
                        return rgb('#E0115F')
                    return rgb('#F5C400')
        elif hat == 'beanie':
            if y < hy - 6 and math.hypot(x - hx, y - (hy - 2)) < R + 3:
                return gear if y < hy - 10 else shade(gear, 0.75)
            if math.hypot(x - hx, y - (hy - 26)) < 5:
                return WHITE
        elif hat == 'antenna':
            if abs(x - (hx - 4)) < 1.3 and hy - 34 < y < hy - 18:
                return rgb('#7F8A96')
            if math.hypot(x - (hx - 4), y - (hy - 35)) < 3:
                return rgb('#FF2A2A')
        elif hat == 'mortarboard':
            if abs(y - (hy - 20)) < 2.5 and abs(x - hx + 2) < 24 - abs(y - (hy - 20)):
                return gear
            if hy - 20 < y < hy - 11 and abs(x - hx) < 15:
                return gear
            if abs(x - (hx + 18)) < 1.3 and hy - 20 < y < hy - 4:
                return rgb('#F5C400')
        elif hat == 'witch':
            if abs(y - (hy - 14)) < 3 and abs(x - hx) < 30:
                return gear
            if hy - 44 < y < hy - 14:
                t = (y - (hy - 44)) / 30.0
                if abs(x - (hx - 6 + (1 - t) * 10)) < 3 + t * 14:
                    return rgb('#9B59D0') if abs(y - (hy - 19)) < 2 else gear
        elif hat == 'elf':
            if seg_dist(x, y, hx - 2, hy + 1, hx - 14, hy - 12) < 3.5 and x < hx:
                return skin
            if hy - 40 < y < hy - 10:
                t = (y - (hy - 40)) / 30.0
                if abs(x - (hx - 14 + t * 12)) < 2 + t * 16:
                    return gear
        elif hat == 'officer':
            if abs(y - (hy - 14)) < 3 and hx - 20 < x < hx + 28:
                return EYE if x > hx + 14 else shade(gear, 0.7)
            if hy - 28 < y < hy - 14 and math.hypot((x - hx) * 0.8, (y - (hy - 14)) * 1.4) < 20:
                if math.hypot(x - (hx + 4), y - (hy - 20)) < 4:
                    return rgb('#F5C400')
                return gear
        elif hat == 'bone':
            if seg_dist(x, y, hx - 16, hy - 30, hx + 8, hy - 22) < 2.2 or \
                    any(math.hypot(x - px, y - py) < 3.5 for px, py in ((hx - 17, hy - 32), (hx - 17, hy - 27),
                                                                        (hx + 9, hy - 24), (hx + 9, hy - 19))):
                return rgb('#F2EBD9')
        elif hat == 'toadeyes':
            for ex in (hx - 4, hx + 12):
                d = math.hypot(x - ex, y - (hy - 20))
                if d < 8:
                    if math.hypot(x - ex - 2, y - (hy - 20)) < 3:
                        return EYE
                    return WHITE if d < 5.5 else skin
        elif hat == 'cap':
            if y < hy - 6 and math.hypot(x - hx, y - (hy - 2)) < R + 2:
                return gear if y < hy - 9 else shade(gear, 0.75)
            if hy - 10 < y < hy - 5 and hx + 8 < x < hx + 32:
                return shade(gear, 0.85)
        elif hat == 'rainbow':
            pass
        return None

    palette = [rgb(c) for c in ('#FF3B3B', '#FF9F1C', '#FFE03B', '#3BD16F', '#2E9BFF', '#A05BFF')]

    def f(x, y):
        if premium:
            # The premium skin's mark: a golden star by the head.
            sx, sy = x - (hx + 24), y - (hy - 26)
            r, a = math.hypot(sx, sy), math.atan2(sy, sx)
            if r < 4 + 3 * abs(math.cos(2.5 * a)):
                return gold
        h = hat_at(x, y)
        if h and hat not in ('hood', 'elf'):
            return h
        if hat == 'hood' and h:
            return h
        if hat == 'elf' and h and not in_head(x, y):
            return h
        if hair_at(x, y) and not (face in ('ninja',) and in_head(x, y)):
            if hair_name == 'rainbow':
                return palette[int((x + y) / 6) % len(palette)]
            return hair
        if in_head(x, y):
            fc = face_at(x, y)
            if fc:
                return fc
            return skin
        if face != 'skull' and math.hypot(x - (hx + 21), y - (hy + 2)) < 4:
            return shade(skin, 0.85)  # the nose
        return None
    return f


# One entry per character: skin tone, hair colour and style, face and headgear, the clothes'
# default colours, and what the premium skin changes (hair2, gear2). Kept so that every
# character reads apart from the others at the runner's size: a distinct head shape and
# colour first, then the clothes.
LOOKS = [
    ('MusicBoy', 'Male', dict(skin='FFD6AC', hair='56301F', hair2='1E1E2E', style='short', hat='headphones', gear='26C6BC', gear2='FF4FA3'),
     ['FF9838', 'DE7028', 'F07A2A', '3A5896', '283E70', '22222F', '151520']),
    ('FoxyHair', 'Female', dict(skin='FFDCC0', hair='F26B1D', hair2='C0392B', style='long', hat='foxears'),
     ['3FAF5A', '2C8040', 'F4F4F4', '6B4A2B', '4A321D', '6B4A2B', '4A321D']),
    ('Blonde', 'Female', dict(skin='FFE0C8', hair='F7D25C', hair2='F5F0E0', style='long', hat='bow', gear='FF5FA2', gear2='8E44FF'),
     ['FF7EB6', 'D95A92', 'FFB0D2', 'FAFAFA', 'D0D0D8', 'FF5FA2', 'C73C7C']),
    ('Geisha', 'Female', dict(skin='F8F4F0', hair='151515', hair2='3A1A5A', style='bun', hat='sticks', gear='D4A017', face='geisha'),
     ['C8102E', '8E0B20', 'F2C14E', 'C8102E', '8E0B20', '202020', '101010']),
    ('Arab', 'Male', dict(skin='C68E5A', hair='1A1A1A', hair2='1A1A1A', style='short', hat='turban', gear='F5F5EE', gear2='E0B84A', face='beard'),
     ['F5F5EE', 'D6D6CC', 'C9A46B', 'F5F5EE', 'D6D6CC', 'A87A45', '7C5530']),
    ('Stranger', 'Male', dict(skin='C9A27E', hair='222222', style='short', hat='hood', gear='3B3F4A', gear2='5A1F6E', face='hood'),
     ['3B3F4A', '272A31', '23252B', '1F2126', '141518', '2A2A2A', '151515']),
    ('Viking', 'Male', dict(skin='F2C6A0', hair='C8501E', hair2='E8E8E8', style='long', hat='viking', gear='9AA4AE', gear2='E2B23A', face='beard'),
     ['8B5A2B', '63401F', 'B0B0B0', '5E4630', '42311F', 'A0785A', '735640']),
    ('Bandit', 'Male', dict(skin='E8B48A', hair='2A1A10', style='short', hat='cap', gear='3A2A20', gear2='5B2C83', face='bandana'),
     ['2B2B2B', '1A1A1A', 'C0392B', '34495E', '22303D', '4A2E1A', '2E1C10']),
    ('Ninja', 'Male', dict(skin='E8B48A', hair='111111', style='bald', hat='headband', gear='1E2130', gear2='1E2130', face='ninja'),
     ['1E2130', '12141D', 'D32F2F', '1E2130', '12141D', '101010', '080808']),
    ('BeardedMan', 'Male', dict(skin='F0C09A', hair='7A4A22', hair2='B0B0B0', style='short', face='beard'),
     ['2E86DE', '1F5FA0', 'FFFFFF', '4B4B55', '33333B', '5C3A1E', '3E2612']),
    ('Hero', 'Male', dict(skin='F2C6A0', hair='1B1B2F', hair2='F7D25C', style='slick', face='hero', gear='D62828', gear2='111111'),
     ['1F4FD8', '163A9E', 'D62828', '1F4FD8', '163A9E', 'D62828', '9E1B1B']),
    ('Queen', 'Female', dict(skin='FFE0C8', hair='6B3A1E', hair2='F7D25C', style='long', hat='crown'),
     ['7B2CBF', '5A1F8C', 'F5C400', '7B2CBF', '5A1F8C', 'F5C400', 'B38F00']),
    ('Woodcutter', 'Male', dict(skin='F0C09A', hair='8B4A1E', hair2='3A2410', style='short', hat='beanie', gear='C0392B', gear2='2E7D32', face='beard'),
     ['C0392B', '8E2A20', '222222', '3B5998', '2A4070', '6B4A2B', '4A321D']),
    ('Vampire', 'Male', dict(skin='E8E4EE', hair='15151F', hair2='E8E8F0', style='slick', face='vampire'),
     ['1A1A22', '0E0E14', 'B0102A', '1A1A22', '0E0E14', '2A2A2A', '151515']),
    ('Cyborg', 'Male', dict(skin='E0B090', hair='2A2A2A', style='mohawk', hat='antenna', face='cyborg'),
     ['A8B2BD', '7F8A96', '00D2FF', '4A525C', '353B42', '5F6A75', '3F474F']),
    ('Student', 'Male', dict(skin='FFD6AC', hair='3B2A1A', hair2='E06A1F', style='short', hat='mortarboard', gear='202030', gear2='1F4FD8', face='glasses'),
     ['4CAF50', '357A38', 'FFFFFF', 'C2A878', '9A8458', '7A4A22', '55331A']),
    ('GasMask', 'Male', dict(skin='D8A880', hair='4A3A2A', style='short', gear='556B2F', gear2='8B1E1E', face='gasmask'),
     ['6B7F3A', '4D5C29', '3A4520', '5A6B30', '404C22', '2A2A2A', '151515']),
    ('Clown', 'Male', dict(skin='FAFAFA', hair='22C55E', hair2='rainbow', style='curly', face='clown'),
     ['FFD60A', 'D9B300', 'E63946', '7B2CBF', '5A1F8C', 'E63946', 'A82730']),
    ('Witch', 'Female', dict(skin='B8E0A0', hair='6A1B9A', hair2='E040FB', style='long', hat='witch', gear='1E1A2A', gear2='3D1560'),
     ['6A1B9A', '4A1270', '2ECC71', '1E1A2A', '121018', '2A2A2A', '151515']),
    ('Elf', 'Female', dict(skin='FFE6CC', hair='F2E6A0', hair2='CFE8FF', style='long', hat='elf', gear='2E8B3A', gear2='D4A017'),
     ['2E8B3A', '1F6128', '8B5A2B', '3FA34D', '2C7536', '8B5A2B', '63401F']),
    ('Skull', 'Male', dict(skin='F2EEE2', hair='F2EEE2', style='bald', face='skull'),
     ['222222', '111111', 'F2EEE2', '222222', '111111', '3A3A3A', '1A1A1A']),
    ('Generals', 'Male', dict(skin='F0C09A', hair='5A4030', hair2='CCCCCC', style='short', hat='officer', gear='4B5D2A', gear2='1F2A44', face='mustache'),
     ['4B5D2A', '36441E', 'F5C400', '4B5D2A', '36441E', '1A1A1A', '0E0E0E']),
    ('Paleo', 'Male', dict(skin='D89C6A', hair='4A2A12', hair2='C8501E', style='wild', hat='bone', face='beard'),
     ['E8A33D', 'B87D22', '6B4A2B', '8B5A2B', '63401F', 'A0785A', '735640']),
    ('Colors', 'Female', dict(skin='FFD6AC', hair='rainbow', hair2='rainbow', style='ponytail'),
     ['00C2D1', '00909B', 'FF3EA5', 'FFD60A', 'D9B300', '7B2CBF', '5A1F8C']),
    ('Toad', 'Male', dict(skin='7BC850', hair='7BC850', style='bald', hat='toadeyes', face='toad'),
     ['F4D03F', 'C9AA2A', 'E67E22', '8B5A2B', '63401F', '6FAE45', '4E8030']),
    ('RedCap', 'Male', dict(skin='FFD6AC', hair='F2C14E', hair2='F2C14E', style='short', hat='cap', gear='E02424', gear2='FFD60A'),
     ['F4F4F4', 'CFCFD6', 'E02424', '3A5896', '283E70', 'E02424', 'A81A1A']),
]
assert len(LOOKS) == 26 and len({n for n, _, _, _ in LOOKS}) == 26


class Atlas:
    def __init__(self, w, h):
        self.c = Canvas(w, h)
        self.sprites = []

    def put(self, name, ox, oy, w, h, px):
        for y in range(h):
            row = self.c.px[oy + y]
            for x in range(w):
                if px[y][x]:
                    row[ox + x] = px[y][x]
        self.sprites.append({'name': name, 'rect': [ox, oy, w, h]})


def sample(w, h, f):
    """Supersamples f(x, y) -> (key, colour) into {key: rows of colour or None}."""
    out = {}
    n = SS * SS
    for y in range(h):
        for x in range(w):
            acc = {}
            for sy in range(SS):
                for sx in range(SS):
                    v = f(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    if v:
                        k, c = v
                        a = acc.setdefault(k, [0.0, 0.0, 0.0, 0.0])
                        al = c[3] / 255.0
                        for i in range(3):
                            a[i] += c[i] * al
                        a[3] += al
            for k, a in acc.items():
                rows = out.setdefault(k, [[None] * w for _ in range(h)])
                rows[y][x] = (round(a[0] / a[3]), round(a[1] / a[3]), round(a[2] / a[3]), round(255 * a[3] / n))
    return out


def shadow_sprite():
    def f(x, y):
        d = math.hypot((x - 40) / 36, (y - 8) / 7)
        return ('S', (0, 0, 0, round(110 * (1 - d)))) if d < 1 else None
    return sample(80, 16, f).get('S')


def main():
    cols_b = 12
    body_frames = [(kind, layer, name) for kind, _, _ in BODIES for name, _ in POSES for layer in LAYERS]
    rows_b = (len(body_frames) + cols_b - 1) // cols_b
    cols_h = 14
    rows_h = (2 * len(LOOKS) + cols_h - 1) // cols_h
    width = max(cols_b * FW, cols_h * HW)
    height = rows_b * FH + rows_h * HH + 16
    atlas = Atlas(width, height)

    i = 0
    for kind, _, female in BODIES:
        for name, args in POSES:
            layers = sample(FW, FH, body_pose(female, **args))
            for layer in LAYERS:
                ox, oy = (i % cols_b) * FW, (i // cols_b) * FH
                atlas.put('%s/%s/%s' % (kind, layer, name), ox, oy, FW, FH,
                          layers.get(layer, [[None] * FW for _ in range(FH)]))
                i += 1
    j = 0
    for type_name, _, look, _ in LOOKS:
        for premium in (False, True):
            f = head_painter(look, premium)
            px = sample(HW, HH, lambda x, y: ('H', f(x, y)) if f(x, y) else None).get('H')
            ox, oy = (j % cols_h) * HW, rows_b * FH + (j // cols_h) * HH
            atlas.put('Hairs/%s%s' % (type_name, '/Premium' if premium else ''), ox, oy, HW, HH, px)
            j += 1
    atlas.put('Shadow', 0, rows_b * FH + rows_h * HH, 80, 16, shadow_sprite())
    atlas.c.save(os.path.join(SPRITES, 'Characters.png'))
    with open(os.path.join(SPRITES, 'Characters.json'), 'w') as out:
        json.dump({'texture': 'Characters.png', 'pixelsPerUnit': PPU, 'filter': 'bilinear',
                   'sprites': atlas.sprites}, out, indent=1)
    for look in LOOKS:
        write_view(*look)


def color(h):
    c = rgb(h)
    return [round(c[0] / 255, 4), round(c[1] / 255, 4), round(c[2] / 255, 4), 1]


def write_view(type_name, kind, look, wear):
    head_dx = (BODY_HEAD[0] - FW / 2) / PPU
    head_dy = -((BODY_HEAD[1] + (HH / 2 - HEAD_CY)) - FH / 2) / PPU

    def animated(layer, z, order, extra=None):
        clips = []
        for body, prefix, _ in BODIES:
            for clip, frames, fps in CLIPS:
                clips.append({'name': '%s/%s' % (prefix, clip), 'frames': ['%s/%s/%s' % (body, layer, fr) for fr in frames],
                              'fps': fps})
        first = 'Male' if kind == 'Male' else 'Female'
        sprite = {'type': 'SimpleSprite', 'collection': 'Sprites/Characters', 'sprite': '%s/%s/Idle0' % (first, layer),
                  'sortingOrder': order}
        if extra:
            sprite.update(extra)
        prefix = 'MusicBoy' if kind == 'Male' else 'FemaleCharacter'
        return {'name': layer, 'position': [0, 0, z],
                'components': [sprite, {'type': 'SpriteAnimator', 'defaultClip': prefix + '/Idle', 'playAutomatically': True,
                                        'clips': clips}]}

    children = [
        {'name': 'Shadow', 'position': [0, -2.2, 0.05],
         'components': [{'type': 'SimpleSprite', 'collection': 'Sprites/Characters', 'sprite': 'Shadow', 'sortingOrder': 0}]},
        animated('Base', 0, 1),
        animated('Skin', -0.01, 2, {'color': color(look['skin'])}),
        animated('Bottom', -0.02, 3),
        animated('Boots', -0.03, 4),
        animated('Top', -0.04, 5),
        animated('TopSub', -0.05, 6),
        {'name': 'Head', 'position': [round(head_dx, 4), round(head_dy, 4), -0.06],
         'components': [{'type': 'SimpleSprite', 'collection': 'Sprites/Characters', 'sprite': 'Hairs/' + type_name,
                         'sortingOrder': 7}]},
        {'name': 'Anchor', 'position': [0, 0, 0]},
    ]
    view_class = 'CyborgMaskType' if type_name == 'Cyborg' else type_name + 'Type'
    names = ['TopWearColor', 'TopWearShadowColor', 'TopSupWearColor', 'BottomWearColor', 'BottomWearShadowColor',
             'BootsColor', 'BootsShadowColor']
    template = {
        'name': type_name,
        'comment': 'Drawn by tools/characters/make_characters.py; do not edit by hand.',
        'components': [
            {'type': 'CustomWearPainter', '_topWear': 'Top', '_topSubWear': 'TopSub', '_bottomWear': 'Bottom',
             '_boots': 'Boots', 'DefaultColors': {n: color(c) for n, c in zip(names, wear)}},
            {'type': view_class, 'AnimationType': kind, '_animator': 'Base',
             '_layers': ['Skin', 'Bottom', 'Boots', 'Top', 'TopSub'], '_headSprite': 'Head', '_anchor': 'Anchor',
             '_shadow': 'Shadow', '_customParts': []},
        ],
        'children': children,
    }
    with open(os.path.join(VIEWS, type_name + '.json'), 'w') as out:
        json.dump(template, out, indent=1)
        out.write('\n')


if __name__ == '__main__':
    main()
