"""The layout vocabulary of the Hell zone's levels: a level is laid out on the beats of its
soundtrack by calls such as block(beat), pit(beat), jet(beat, phases), reverse(beat, end),
each placing its tiles and objects and noting the presses that clear it. See make_levels.py
for the runner's measured physics the numbers below come from.
"""

T = 32            # pixels per tile
H = 24            # map rows
GROUND = 4        # the usual ground top, in tiles above the map's bottom edge
START_X = 10      # the start point's column: music time 0
BEAT = 6          # tiles per beat
SPEED = 12        # tiles per second
JET_ROOM = 8      # a jet-pack corridor's height, floor to ceiling
REV_ROOM = 7      # floor to ceiling where gravity turns over
TAP = 0.15        # how long a tap holds the button

CRUST, ROCK, BLOCK, BLOCK_TOP, GLOW, PILLAR, EMBER, CRYSTAL, CEILING, HANG, CHAIN, PEBBLES = range(1, 13)

# The arc of a jump: the feet's rise over the take-off ground, by tiles after the take-off.
ARC = {3: 3.3, 6: 4.4, 9: 3.3}
APEX = 4.4
TRAMP_APEX = 7.4


def bx(beat):
    return START_X + round(beat * BEAT)


def col_at(seconds):
    return START_X + round(seconds * SPEED)


class Level:
    def __init__(self, n, finish):
        self.n = n
        self.finish = finish
        self.w = bx(finish) + 24
        self.floor = [GROUND] * self.w        # ground top per column; 0 is a pit
        self.blocks = {}                      # column -> block height on the ground
        self.ceil = [None] * self.w           # ceiling underside row per column
        self.hang = {}                        # column -> rows hanging below the ceiling
        self.top_killers = set()              # ceiling holes: columns killed at the top
        self.pits = []                        # (first column, width)
        self.bridges = set()                  # pit columns bridged by falling tiles
        self.objects = []                     # (class, x, y, w, h, name, props)
        self.jumps = []                       # (beat, upside down)
        self.presses = []                     # (press s, release s): the track's holds
        self.claimed = []                     # (first beat, last beat, what) for overlap checks
        self.first_reverser = None
        self.upside = []                      # (first column, last column) upside down
        self.skates = []                      # (first beat, last beat) on the skate board
        self.hold_spans = []                  # (first beat, last beat) of one long press

    # ---- bookkeeping ----
    def claim(self, b0, b1, what):
        for c0, c1, other in self.claimed:
            if b0 < c1 and c0 < b1:
                raise SystemExit(f'level {self.n}: {what} at beats {b0}-{b1} overlaps {other} at {c0}-{c1}')
        self.claimed.append((b0, b1, what))

    def put(self, cls, x, y, w=0, h=0, name='', props=None):
        self.objects.append((cls, x, y, w, h, name, props))

    def jump(self, beat, upside=False, coins=True):
        self.jumps.append((beat, upside))
        self.presses.append((beat * 0.5, beat * 0.5 + TAP))
        if coins:
            self.arc_coins(beat, upside)

    def is_upside(self, col):
        return any(a <= col <= b for a, b in self.upside)

    def surface(self, col):
        """The height the runner's feet stand on at col (the ceiling's when upside down)."""
        return self.ceil[col] if self.is_upside(col) else self.floor[col]

    def arc_coins(self, beat, upside):
        x0 = bx(beat)
        g = self.surface(x0)
        for dx, rise in ARC.items():
            y = g - 0.9 - rise if upside else g + 0.9 + rise
            self.put('Coin', x0 + dx + 0.5, y)

    def coin_row(self, beat0, beat1, step=2, dy=1.0):
        for c in range(bx(beat0), bx(beat1), step):
            if self.floor[c] and not self.blocks.get(c):
                self.put('Coin', c + 0.5, self.floor[c] + dy)

    # ---- the ground's profile (applied before the obstacles) ----
    def set_floor(self, first, height, last=None):
        for c in range(first, self.w if last is None else last):
            self.floor[c] = height

    def rise(self, beat, by):
        """A step up for good, jumped onto on beat."""
        self.claim(beat, beat + 2, 'rise')
        self.set_floor(bx(beat) + 5, self.floor[bx(beat)] + by)
        self.jump(beat, coins=False)

    def drop(self, beat, by):
        """A step down for good: the runner falls, no tap."""
        self.claim(beat, beat + 1, 'drop')
        self.set_floor(bx(beat) + 3, self.floor[bx(beat)] - by)

    def ledge(self, beat, beats, by):
        """Up on a ledge on beat, level for beats, then a drop back down."""
        self.claim(beat, beat + 2, 'ledge')
        g = self.floor[bx(beat)]
        self.set_floor(bx(beat) + 5, g + by, bx(beat + beats) + 5)
        self.jump(beat, coins=False)

    # ---- obstacles on the floor ----
    def block(self, beat, height=1, width=1, coins=True):
        self.claim(beat, beat + 2, 'block')
        for i in range(width):
            self.blocks[bx(beat) + 5 + i] = height
        self.jump(beat, coins=coins)

    def held_run(self, beat, end):
        """Blocks every two beats from beat to end, taken with one long press: the runner
        jumps again at each landing."""
        for b in range(beat, end + 1, 2):
            self.block(b, coins=False)
        self.hold_spans.append((beat, end))

    def pit(self, beat, width=5, coins=True):
        self.claim(beat, beat + 2, 'pit')
        first = bx(beat) + 3
        for c in range(first, first + width):
            self.floor[c] = 0
        self.pits.append((first, width))
        self.jump(beat, coins=coins)

    def spikes(self, beat, count=1):
        self.claim(beat, beat + 2, 'spikes')
        for i in range(count):
            c = bx(beat) + 5 + i
            self.put('Spikes', c + 0.5, self.floor[c])
        self.jump(beat)

    def danger(self, beat):
        """A block sliding over the jump's top: it is at its lowest as the runner flies over it."""
        self.claim(beat, beat + 2, 'danger')
        c = bx(beat) + 6
        self.put('DangerousObject', c + 0.5, self.floor[c] + 6)
        self.jump(beat, coins=False)

    def bridge(self, beat, width=4):
        """A pit bridged by tiles that fall once the runner is across: no tap."""
        self.claim(beat, beat + 1 + width / BEAT, 'bridge')
        first = bx(beat) + 1
        g = self.floor[first]
        for c in range(first, first + width):
            self.floor[c] = 0
            self.bridges.add(c)
            self.put('FallingTile', c + 0.5, g - 0.5)
            self.put('Coin', c + 0.5, g + 1.0)
        self.pits.append((first, width))

    def trampoline(self, beat, land_by=0, pit=True):
        """A pad one tile after beat throws the runner 16 tiles on: over a pit, or up onto
        ground land_by higher. No tap; the next obstacle may come three beats on."""
        self.claim(beat, beat + 3, 'trampoline')
        c = bx(beat) + 1
        g = self.floor[c]
        self.put('Trampoline', c + 0.5, g)
        if land_by:
            self.set_floor(c + 7, g + land_by)
        if pit:
            first = c + 3
            for x in range(first, first + 8):
                self.floor[x] = 0
            self.pits.append((first, 8))
        for dx, rise in ((4, 5.6), (8, TRAMP_APEX), (12, 5.6)):
            self.put('Coin', c + dx + 0.5, g + 0.9 + rise - 0.3)

    # ---- the jet pack ----
    def jet(self, beat, phases, beats_per_phase=4):
        """Pick-up on beat, then phases of 'H' (hold: hug the ceiling over floor pillars) and
        'L' (let go: hug the floor under ceiling teeth); ends with an 'L' and the off pick-up."""
        assert phases[-1] == 'L'
        p = beats_per_phase * 0.5
        t0 = beat * 0.5 + 0.5
        t_end = t0 + len(phases) * p
        self.claim(beat, t_end * 2 + 1, 'jet')
        first, last = bx(beat) - 2, col_at(t_end) + 3
        g = self.floor[bx(beat)]
        for c in range(first, last):
            assert self.floor[c] == g, f'level {self.n}: the jet corridor needs a flat floor'
            self.ceil[c] = g + JET_ROOM
        self.put('JetPack', bx(beat) + 0.5, g + 1.5)
        prev = 'L'
        for i, ph in enumerate(phases):
            a = t0 + i * p
            if ph == 'H':
                self.presses.append((a, a + p))
                # Safe high: from 0.55 s into the hold until 0.9 s after letting go.
                lo, hi = a + 0.55, a + p + (0.9 if phases[i + 1:i + 2] == 'L' else 0.0)
                mid = col_at((lo + hi) / 2)
                for c in range(mid - 1, mid + 1):
                    self.blocks[c] = 3
                for c in range(col_at(lo), col_at(hi), 2):
                    self.put('Coin', c + 0.5, g + JET_ROOM - 0.9)
            else:
                lo = a + (0.9 if prev == 'H' else 0.0)
                hi = a + p + (0.5 if phases[i + 1:i + 2] == 'H' else 0.0)
                mid = col_at((lo + hi) / 2)
                if prev == 'H' or phases[i + 1:i + 2] == 'H':
                    for c in range(mid - 1, mid + 1):
                        self.hang[c] = 3
                for c in range(col_at(lo), col_at(hi), 2):
                    self.put('Coin', c + 0.5, g + 0.9)
            prev = ph
        self.put('JetPackEnd', col_at(t_end) + 0.5, g + 1.5)
        return t0, p

    # ---- the skate board ----
    def skate(self, beat, end):
        """Pick-up on beat, off pick-up on end; between them no jumps (a press brakes)."""
        self.put('SkateBoard', bx(beat) + 0.5, self.floor[bx(beat)] + 1.5)
        self.put('SkateBoardEnd', bx(end) + 0.5, self.floor[bx(end)] + 1.5)
        self.skates.append((beat, end))

    # ---- gravity reversal ----
    def reverse(self, beat, end):
        """Gravity turns over on beat and back on end; a ceiling REV_ROOM over the floor."""
        self.claim(beat, beat + 2, 'reverser')
        self.claim(end, end + 2, 'reverser')
        g = self.floor[bx(beat)]
        for c in range(bx(beat) - 6, bx(end) + 9):
            assert self.floor[c] == g, f'level {self.n}: the reversed run needs a flat floor'
            self.ceil[c] = g + REV_ROOM
        for b in (beat, end):
            self.put('GravityReverser', bx(b), g, 1, REV_ROOM, name=f'Reverser{b}')
        self.upside.append((bx(beat) + 1, bx(end)))
        if self.first_reverser is None or bx(beat) < self.first_reverser:
            self.first_reverser = bx(beat)

    def hang_block(self, beat, rows=1, width=1):
        self.claim(beat, beat + 2, 'hanging block')
        for i in range(width):
            self.hang[bx(beat) + 5 + i] = rows
        self.jump(beat, upside=True)

    def hole(self, beat, width=5):
        """A gap in the ceiling, deadly at the top: jumped (down) on beat."""
        self.claim(beat, beat + 2, 'ceiling hole')
        first = bx(beat) + 3
        for c in range(first, first + width):
            self.ceil[c] = -1
            self.top_killers.add(c)
        self.put('Killer', first, H - 2, width, 2, name=f'KillCeiling{first}')
        self.jump(beat, upside=True)

    # ---- stars, checkpoints, hints ----
    def star_jump(self, beat):
        """A star at the top of the jump taken on beat."""
        x = bx(beat) + 6
        upside = any(b == beat and u for b, u in self.jumps)
        g = self.surface(bx(beat))
        self.put('GoldStar', x + 0.5, g - 0.9 - APEX + 0.3 if upside else g + 0.9 + APEX - 0.3)

    def star(self, beat, dy=0.9, on_ceiling=False):
        c = bx(beat)
        self.put('GoldStar', c + 0.5, self.ceil[c] - dy if on_ceiling else self.floor[c] + dy)

    def star_at(self, col, y):
        self.put('GoldStar', col + 0.5, y)

    def checkpoint(self, beat, k):
        c = bx(beat)
        self.put('Checkpoint', c, self.floor[c] + 0.7, name=f'Checkpoint{k}')


def check(lv):
    """Layout mistakes the maps must not carry."""
    for s0, s1 in lv.skates:
        for b, _ in lv.jumps:
            if s0 - 2 <= b <= s1:
                raise SystemExit(f'level {lv.n}: a jump on beat {b} while on the skate board ({s0}-{s1})')
    for cls, x, y, *_ in lv.objects:
        if cls != 'Checkpoint':
            continue
        c = int(x)
        # The run comes back standing here: solid, level ground, upright, no power on.
        if any(lv.floor[k] != lv.floor[c] or lv.blocks.get(k) for k in range(c - 3, c + 4)):
            raise SystemExit(f'level {lv.n}: checkpoint at column {c} is not on level ground')
        if lv.ceil[c] is not None or lv.is_upside(c):
            raise SystemExit(f'level {lv.n}: checkpoint at column {c} is under a ceiling')
        if any(s0 <= (c - START_X) / BEAT <= s1 for s0, s1 in lv.skates):
            raise SystemExit(f'level {lv.n}: checkpoint at column {c} is on a skate run')
    if sum(1 for o in lv.objects if o[0] == 'GoldStar') != 3:
        raise SystemExit(f'level {lv.n}: a level has three gold stars')
