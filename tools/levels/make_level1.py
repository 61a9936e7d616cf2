#!/usr/bin/env python3
"""Writes level 1 (the tutorial level) of the Hell zone as a Tiled map laid out on the beats
of its soundtrack, plus its music-events sidecar and the jump beats that play it through.

  assets/Levels/Hell/1.tmj          the map (opens in Tiled; tiles from Tiles.png)
  assets/Levels/Hell/1.events.json  music events by sample position
  tests/gameplay/level/data/level1.jumps.json  the beats a player taps on to finish it

One beat is 0.5 s, 6 tiles at the runner's 12 units per second; a jump started on a beat
lands two beats later, 12 tiles on, and rises 4.4 tiles. Obstacles sit 5 tiles after the
beat whose tap clears them, so a tap on the beat (or a held button) is always right.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..', '..')
BEATS = os.path.join(ROOT, 'assets', 'Music', 'Levels', 'Hell', '1.beats.json')
OUT_MAP = os.path.join(ROOT, 'assets', 'Levels', 'Hell', '1.tmj')
OUT_EVENTS = os.path.join(ROOT, 'assets', 'Levels', 'Hell', '1.events.json')
OUT_JUMPS = os.path.join(ROOT, 'tests', 'gameplay', 'level', 'data', 'level1.jumps.json')

T = 32            # pixels per tile
H = 24            # map rows
GROUND = 4        # ground top, in tiles above the map's bottom edge
START_X = 10      # the start point's column: music time 0
BEAT = 6          # tiles per beat
FINISH_BEAT = 140
W = START_X + FINISH_BEAT * BEAT + 24

CRUST, ROCK, BLOCK, BLOCK_TOP, GLOW, PILLAR, EMBER, SKULL = range(1, 9)


def bx(beat):
    return START_X + beat * BEAT


class Level:
    def __init__(self):
        self.height = [GROUND] * W  # ground column heights in tiles; 0 is a pit
        self.blocks = []            # (column, height) obstacles standing on the ground
        self.pits = []              # (first column, width)
        self.jumps = []
        self.objects = []

    def block(self, beat, height=1, width=1):
        for i in range(width):
            self.blocks.append((bx(beat) + 5 + i, height))
        self.jumps.append(beat)

    def pit(self, beat, width=5):
        first = bx(beat) + 3
        for c in range(first, first + width):
            self.height[c] = 0
        self.pits.append((first, width))
        self.jumps.append(beat)

    def raise_ground(self, beat, beats, by):
        # A step up, jumped onto on `beat`, level for `beats` beats, then a drop back down.
        for c in range(bx(beat) + 5, bx(beat + beats) + 5):
            self.height[c] = GROUND + by
        self.jumps.append(beat)


def layout():
    lv = Level()
    for b in range(8, 32, 4):     # tap on the beat
        lv.block(b)
    for b in range(36, 48, 2):    # hold: a jump at every landing
        lv.block(b)
    for b in range(48, 64, 4):    # pits with kill floors
        lv.pit(b)
    lv.raise_ground(66, 8, 2)     # up on a ledge and down again
    lv.block(78)
    for b in range(80, 96, 4):
        lv.block(b, 2 if (b // 4) % 2 else 1)
    for b in range(100, 132, 4):
        if b in (116, 124):
            lv.pit(b, 6)
        else:
            lv.block(b, 1 + (b // 4) % 2)
    lv.jumps.sort()
    return lv


def grids(lv):
    ground = [[0] * W for _ in range(H)]
    back = [[0] * W for _ in range(H)]

    def put(grid, col, y, tile):  # y in tiles above the bottom edge
        grid[H - 1 - y][col] = tile

    tops = list(lv.height)
    for col, hgt in lv.blocks:
        tops[col] = max(tops[col], lv.height[col] + hgt)
    for col in range(W):
        for y in range(lv.height[col]):
            put(ground, col, y, CRUST if y == lv.height[col] - 1 else ROCK)
        for y in range(lv.height[col], tops[col]):
            put(ground, col, y, BLOCK_TOP if y == tops[col] - 1 else BLOCK)
        if lv.height[col] == 0:
            put(back, col, 0, GLOW)
        elif col % 23 == 7:
            put(back, col, lv.height[col], SKULL)
        for y in (9, 14, 19):
            if (col * 7 + y * 3) % 41 == 0:
                put(back, col, y, EMBER)
        if col % 18 == 0:
            for y in range(tops[col], tops[col] + 3):
                put(back, col, y, PILLAR)
    return ground, back


def obj(oid, cls, x, y, w=0, h=0, name='', props=None):
    """x, y in tiles, y up from the bottom edge; rectangles give their lower-left corner."""
    o = {'id': oid, 'name': name, 'type': cls, 'x': x * T, 'y': (H - y - h) * T, 'width': w * T, 'height': h * T,
         'rotation': 0, 'visible': True}
    if w == 0 and h == 0:
        o['point'] = True
    if props:
        o['properties'] = props
    return o


def main():
    beats = json.load(open(BEATS))
    lv = layout()
    ground, back = grids(lv)
    objects = [obj(1, 'PlayerStart', START_X, GROUND + 0.9)]
    oid = 2
    for n, beat in enumerate((32, 64, 96), 1):
        # The run restarts at the checkpoint + 0.2: place it 0.7 above the ground so the
        # runner comes back standing on it.
        objects.append(obj(oid, 'Checkpoint', bx(beat), lv.height[bx(beat)] + 0.7, name=f'Checkpoint{n}'))
        oid += 1
    for first, width in lv.pits:
        objects.append(obj(oid, 'Killer', first, 0, width, 1, name=f'KillFloor{oid}'))
        oid += 1
    objects.append(obj(oid, 'Finish', bx(FINISH_BEAT), GROUND + 0.9, name='Finish'))
    oid += 1

    def tile_layer(lid, name, grid, props):
        return {'type': 'tilelayer', 'id': lid, 'name': name, 'width': W, 'height': H, 'x': 0, 'y': 0,
                'opacity': 1, 'visible': True, 'data': [v for row in grid for v in row], 'properties': props}

    tmj = {
        'type': 'map', 'version': '1.8', 'tiledversion': '1.8.2', 'orientation': 'orthogonal',
        'renderorder': 'right-down', 'width': W, 'height': H, 'tilewidth': T, 'tileheight': T,
        'infinite': False, 'compressionlevel': -1, 'nextlayerid': 4, 'nextobjectid': oid,
        'properties': [
            {'name': 'soundTrack', 'type': 'string', 'value': 'Music/Levels/Hell/1'},
            {'name': 'backgroundCameraColor', 'type': 'color', 'value': '#ff1a0c1e'},
            {'name': 'StartColor', 'type': 'color', 'value': '#ff2a1030'},
            {'name': 'EndColor', 'type': 'color', 'value': '#ff6a1a2a'},
        ],
        'tilesets': [{'firstgid': 1, 'name': 'Hell', 'image': 'Tiles.png', 'imagewidth': 4 * T,
                      'imageheight': 2 * T, 'tilewidth': T, 'tileheight': T, 'tilecount': 8, 'columns': 4,
                      'margin': 0, 'spacing': 0}],
        'layers': [
            tile_layer(1, 'Back', back, [{'name': 'layer', 'type': 'string', 'value': 'LevelBackground'},
                                         {'name': 'z', 'type': 'float', 'value': 1}]),
            tile_layer(2, 'Ground', ground, [{'name': 'layer', 'type': 'string', 'value': 'Ground'},
                                             {'name': 'collision', 'type': 'bool', 'value': True}]),
            {'type': 'objectgroup', 'id': 3, 'name': 'Objects', 'draworder': 'topdown', 'opacity': 1,
             'visible': True, 'x': 0, 'y': 0, 'objects': objects},
        ],
    }
    with open(OUT_MAP, 'w') as f:
        json.dump(tmj, f, separators=(',', ':'))
    # Music events come with the objects that answer them; the sidecar is there to fill.
    with open(OUT_EVENTS, 'w') as f:
        json.dump({'sampleRate': beats['sampleRate'], 'bpm': beats['tempo'], 'events': []}, f, indent=1)
    with open(OUT_JUMPS, 'w') as f:
        json.dump({'startColumn': START_X, 'finishBeat': FINISH_BEAT, 'jumps': lv.jumps}, f, indent=1)


if __name__ == '__main__':
    main()
