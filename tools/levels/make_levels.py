#!/usr/bin/env python3
"""Writes the ten levels of the Hell zone as Tiled maps laid out on the beats of their
soundtracks, and for each the input track that plays it through with all three stars.

  assets/Levels/Hell/<N>.tmj     the map (opens in Tiled; tiles from Tiles.png)
  assets/Levels/Hell/<N>.input   the presses that finish it (see harness/InputTrack.h)
  tests/gameplay/level/data/level1.jumps.json  level 1's jump beats, for its tap test

  make_levels.py            all ten levels
  make_levels.py 3 4        only levels 3 and 4
  make_levels.py --trial DIR 3   level 3 into DIR, on level 1's soundtrack (to try a layout
                                 before its own soundtrack exists)

The runner's measured physics, at 12 tiles a second (one beat is 0.5 s, 6 tiles):
  jump        a tap on a beat lands two beats (12 tiles) later; the feet rise 4.4 tiles,
              3.3 at 3 and 9 tiles out. Obstacles sit 5 tiles after the beat that clears them.
  trampoline  1.3 times the jump impulse: 7.4 tiles high, about 16 tiles long.
  jet pack    held: +24.6 tiles/s^2, released: -7.4 tiles/s^2. Corridors have a ceiling and
              the track alternates hugging the ceiling (hold) and the floor (let go).
  skate board a press brakes instead of jumping, so skate runs have no jumps; the track
              does not brake, so run time and music time stay one.
  reversal    the runner falls up to a ceiling 7 tiles over the floor in about a beat and
              jumps down from it the same way it jumps up from the floor.
Every object is placed by its template's origin rule (see each assets/Prefabs/<Class>.json).
The layouts are in hell_levels.py, the vocabulary they are written in in level_layout.py.
"""
import colorsys
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hell_levels import COLORS, FINISH, LAYOUTS  # noqa: E402
from level_layout import H, SPEED, START_X, T, TAP, Level, bx, check  # noqa: E402
from level_layout import (BLOCK, BLOCK_TOP, PEBBLES, CEILING, CHAIN, CRUST, EMBER, GLOW, HANG,  # noqa: E402
                          PILLAR, ROCK, CRYSTAL)
from pngwrite import read_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
PREFABS = os.path.join(ROOT, 'assets', 'Prefabs')
LEVEL_DIR = os.path.join(ROOT, 'assets', 'Levels', 'Hell')
OUT_DIR = LEVEL_DIR
SOUNDTRACK = None
OUT_JUMPS = os.path.join(ROOT, 'tests', 'gameplay', 'level', 'data', 'level1.jumps.json')


def layout(n):
    lv = Level(n, FINISH[n])
    LAYOUTS[n](lv)
    check(lv)
    return lv


def grids(lv):
    W = lv.w
    ground = [[0] * W for _ in range(H)]
    back = [[0] * W for _ in range(H)]

    def put(grid, col, y, tile):  # y in tiles above the bottom edge
        if 0 <= y < H:
            grid[H - 1 - y][col] = tile

    for col in range(W):
        g = lv.floor[col]
        for y in range(g):
            put(ground, col, y, CRUST if y == g - 1 else ROCK)
        top = g + lv.blocks.get(col, 0)
        for y in range(g, top):
            put(ground, col, y, BLOCK_TOP if y == top - 1 else BLOCK)
        c = lv.ceil[col]
        if c is not None and c >= 0:
            low = c - lv.hang.get(col, 0)
            for y in range(low, c):
                put(ground, col, y, HANG if y == low else BLOCK)
            for y in range(c, H):
                put(ground, col, y, CEILING if y == c else ROCK)
        elif (lv.first_reverser is not None and lv.first_reverser <= col and col not in lv.top_killers):
            # Upside down the top row is the floor of last resort: keep it closed.
            put(ground, col, H - 1, ROCK)
        # Decoration behind the play.
        if g == 0:
            put(back, col, 0, GLOW)
        elif col % 23 == 7:
            put(back, col, g, CRYSTAL)
        elif col % 29 == 13:
            put(back, col, g, PEBBLES)
        if c is not None and c >= 0 and col % 9 == 4:
            for y in range(c - 2, c):
                if y > top + 2:
                    put(back, col, y, CHAIN)
        for y in (9, 14, 19):
            if (col * 7 + y * 3 + lv.n * 5) % 41 == 0 and (c is None or y < c):
                put(back, col, y, EMBER)
        if col % 18 == lv.n % 18 and g:
            for y in range(top, min(top + 3, c if c is not None and c >= 0 else H)):
                put(back, col, y, PILLAR)
    return ground, back


# Tiles whose lit edge the light layer repeats (from TilesLight.png, the same grid).
LIT = (CRUST, BLOCK_TOP, CEILING, HANG)
LIGHT_GID = 13  # the light tile set's first gid: 12 tiles after the ground's


def light_grid(ground):
    return [[t + LIGHT_GID - 1 if t in LIT else 0 for t in row] for row in ground]


# Each level's tile colours: the tile set's hue turned and its saturation scaled, so the ten
# levels read as ten places of one zone. Level 1 keeps the drawn colours.
HUE_TURN = {1: 0, 2: -0.03, 3: 0.05, 4: -0.05, 5: 0.09, 6: -0.015, 7: 0.07, 8: -0.07, 9: 0.03, 10: -0.02}
SATURATION = {1: 1.0, 2: 1.05, 3: 0.95, 4: 1.1, 5: 0.9, 6: 1.15, 7: 1.0, 8: 1.1, 9: 0.9, 10: 1.25}


def tile_colors():
    """Every opaque, non-white colour of the tile set, in first-seen order."""
    _, _, rows = read_png(os.path.join(LEVEL_DIR, 'Tiles.png'))
    seen = {}
    for row in rows:
        for p in row:
            if p[3] == 255 and p != (255, 255, 255, 255):
                seen.setdefault(p, None)
    return list(seen)


def palette(n):
    ins, outs = [], []
    for r, g, b, _ in tile_colors():
        h, l, sat = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
        rr, gg, bb = colorsys.hls_to_rgb((h + HUE_TURN[n]) % 1.0, l, min(1.0, sat * SATURATION[n]))
        ins.append('#%02x%02x%02x' % (r, g, b))
        outs.append('#%02x%02x%02x' % (round(rr * 255), round(gg * 255), round(bb * 255)))
    return json.dumps({'IN_colors': ins, 'OUT_colors': outs}, separators=(',', ':'))


def tmj_object(oid, cls, x, y, w=0, h=0, name='', props=None):
    """x, y in tiles, y up from the bottom edge; rectangles give their lower-left corner."""
    o = {'id': oid, 'name': name, 'type': cls, 'x': round(x * T, 3), 'y': round((H - y - h) * T, 3),
         'width': w * T, 'height': h * T, 'rotation': 0, 'visible': True}
    if w == 0 and h == 0:
        o['point'] = True
    if props:
        o['properties'] = props
    return o


def objects(lv):
    placed = [('PlayerStart', START_X, lv.floor[START_X] + 0.9, 0, 0, '', None),
              # The tile set in the level's colours and the beat light of its lit edges.
              ('Palette', START_X - 4, lv.floor[START_X] + 6, 0, 0, 'Palette',
               [{'name': 'ChangeColors.tileMapColors', 'type': 'string', 'value': palette(lv.n)}]),
              ('TileLight', START_X - 3, lv.floor[START_X] + 6, 0, 0, 'TileLight', None)]
    for first, width in lv.pits:
        placed.append(('Killer', first, 0, width, 1, f'KillFloor{first}', None))
    placed += lv.objects
    f = bx(lv.finish)
    placed.append(('Finish', f, lv.floor[f] + 0.9, 0, 0, 'Finish', None))
    return placed


def track(lv):
    presses = sorted(lv.presses)
    for b0, b1 in lv.hold_spans:
        # One long press through a run of jumps: the runner jumps again at each landing.
        inside = [p for p in presses if b0 * 0.5 <= p[0] <= b1 * 0.5]
        presses = [p for p in presses if p not in inside] + [(b0 * 0.5, b1 * 0.5 + TAP)]
        presses.sort()
    for (a0, a1), (c0, _) in zip(presses, presses[1:]):
        if c0 <= a1:
            raise SystemExit(f'level {lv.n}: presses at {a0:.2f} and {c0:.2f} overlap')
    return presses


# What makes a stretch hard: each press it asks for, and the things that kill or change the
# run (a pit is a Killer floor).
HARD = {'Spikes': 3, 'DangerousObject': 3, 'FallingTile': 3, 'Killer': 2, 'GravityReverser': 2,
        'JetPack': 2, 'SkateBoard': 2, 'Trampoline': 1}


def busiest(lv, placed):
    """The run time whose screen asks most of the player: the presses due and the hazards and
    run-changers in view (the camera keeps the runner in the middle, 13 tiles either side)."""
    things = [(x + w / 2, HARD[cls]) for cls, x, _, w, *_ in placed if cls in HARD]
    presses = [START_X + p * SPEED for p, _ in lv.presses]
    best, at = -1, 0.0
    for b in range(0, lv.finish * 2):
        cx = bx(b / 2)
        k = sum(v for x, v in things if abs(x - cx) < 13) + 2 * sum(1 for x in presses if abs(x - cx) < 13)
        if k > best:
            best, at = k, b / 4
    return at


def write(lv):
    ground, back = grids(lv)
    placed = objects(lv)
    missing = sorted({c for c, *_ in placed if c != 'PlayerStart' and
                      not os.path.exists(os.path.join(PREFABS, c + '.json'))})
    if missing:
        print(f'level {lv.n}: no template yet for {", ".join(missing)}; left out', file=sys.stderr)
    placed = [p for p in placed if p[0] not in missing]
    W = lv.w
    tmj_objects = [tmj_object(i + 1, *p) for i, p in enumerate(placed)]

    def tile_layer(lid, name, grid, props):
        return {'type': 'tilelayer', 'id': lid, 'name': name, 'width': W, 'height': H, 'x': 0, 'y': 0,
                'opacity': 1, 'visible': True, 'data': [v for row in grid for v in row], 'properties': props}

    bg, start, end = COLORS[lv.n]
    tmj = {
        'type': 'map', 'version': '1.8', 'tiledversion': '1.8.2', 'orientation': 'orthogonal',
        'renderorder': 'right-down', 'width': W, 'height': H, 'tilewidth': T, 'tileheight': T,
        'infinite': False, 'compressionlevel': -1, 'nextlayerid': 5, 'nextobjectid': len(tmj_objects) + 1,
        'properties': [
            {'name': 'soundTrack', 'type': 'string', 'value': f'Music/Levels/Hell/{SOUNDTRACK or lv.n}'},
            {'name': 'backgroundCameraColor', 'type': 'color', 'value': bg},
            {'name': 'StartColor', 'type': 'color', 'value': start},
            {'name': 'EndColor', 'type': 'color', 'value': end},
        ],
        'tilesets': [{'firstgid': 1, 'name': 'Hell', 'image': 'Tiles.png', 'imagewidth': 4 * T,
                      'imageheight': 3 * T, 'tilewidth': T, 'tileheight': T, 'tilecount': 12, 'columns': 4,
                      'margin': 0, 'spacing': 0},
                     {'firstgid': LIGHT_GID, 'name': 'HellLight', 'image': 'TilesLight.png', 'imagewidth': 4 * T,
                      'imageheight': 3 * T, 'tilewidth': T, 'tileheight': T, 'tilecount': 12, 'columns': 4,
                      'margin': 0, 'spacing': 0}],
        'layers': [
            tile_layer(1, 'Back', back, [{'name': 'layer', 'type': 'string', 'value': 'LevelBackground'},
                                         {'name': 'z', 'type': 'float', 'value': 1}]),
            tile_layer(2, 'Ground', ground, [{'name': 'layer', 'type': 'string', 'value': 'Ground'},
                                             {'name': 'collision', 'type': 'bool', 'value': True}]),
            tile_layer(4, 'Light', light_grid(ground), [{'name': 'layer', 'type': 'string', 'value': 'LevelObjects'},
                                                        {'name': 'z', 'type': 'float', 'value': -0.05}]),
            {'type': 'objectgroup', 'id': 3, 'name': 'Objects', 'draworder': 'topdown', 'opacity': 1,
             'visible': True, 'x': 0, 'y': 0, 'objects': tmj_objects},
        ],
    }
    with open(os.path.join(OUT_DIR, f'{lv.n}.tmj'), 'w') as f:
        json.dump(tmj, f, separators=(',', ':'))

    lines = [f'# Level {lv.n}: made by tools/levels/make_levels.py from the level\'s layout; replay with',
             f'#   rhythm-runner --headless --level {lv.n} --input assets/Levels/Hell/{lv.n}.input',
             '# Taps on the beats of the jumps (120 bpm: a beat every 0.5 s); long holds ride the jet pack',
             '# along its ceiling or jump again at every landing.',
             f'# busy: {busiest(lv, placed):.2f}']
    for a, b in track(lv):
        lines.append(f'hold {a:.3f} {b - a:.3f}')
    with open(os.path.join(OUT_DIR, f'{lv.n}.input'), 'w') as f:
        f.write('\n'.join(lines) + '\n')
    if lv.n == 1 and OUT_DIR == LEVEL_DIR:
        with open(OUT_JUMPS, 'w') as f:
            json.dump({'startColumn': START_X, 'finishBeat': lv.finish,
                       'jumps': sorted(b for b, _ in lv.jumps)}, f, indent=1)


def main(argv):
    global OUT_DIR, SOUNDTRACK
    if argv[:1] == ['--trial']:
        # Trial maps for a scratch assets folder, on level 1's soundtrack, while a level's
        # own track is not there yet.
        OUT_DIR, SOUNDTRACK, argv = argv[1], 1, argv[2:]
    wanted = [int(a) for a in argv] or sorted(LAYOUTS)
    for n in wanted:
        write(layout(n))


if __name__ == '__main__':
    main(sys.argv[1:])
