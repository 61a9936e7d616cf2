#!/usr/bin/env python3
"""Writes the scores of the Hell levels' soundtracks and their music events.

  make_music.py [N...]           the scores assets/Music/Scores/Hell_<N>.json (default 2..10);
                                 render them with `cmake --build build --target sounds`
  make_music.py --events [N...]  the music events assets/Levels/Hell/<N>.events.json
                                 (default 1..10), read against the maps: one-shot effects
                                 are kept out of skate-board sections, so run it again
                                 after moving a skate board
"""
import copy
import json
import os
import sys
from fractions import Fraction as Fr

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
SPB = 22050  # samples per beat at 120 bpm

NOTE = {'C': 0, 'C#': 1, 'D': 2, 'D#': 3, 'E': 4, 'F': 5, 'F#': 6, 'G': 7, 'G#': 8, 'A': 9, 'A#': 10, 'B': 11}
NAMES = ['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B']
SCALES = {
    'minor': [0, 2, 3, 5, 7, 8, 10],
    'phrygian': [0, 1, 3, 5, 7, 8, 10],
    'harmonic': [0, 2, 3, 5, 7, 8, 11],
    'phrygdom': [0, 1, 4, 5, 7, 8, 10],
}


def name(midi):
    return f'{NAMES[midi % 12]}{midi // 12 - 1}'


class Key:
    def __init__(self, tonic, scale, octave):
        self.tonic = NOTE[tonic]
        self.steps = SCALES[scale]
        self.octave = octave  # octave of degree 1 for melodies

    def degree(self, d, octave):
        """Scale degree d (1-based, may exceed 7) in the given tonic octave."""
        d -= 1
        return (octave + 1) * 12 + self.tonic + self.steps[d % 7] + 12 * (d // 7)

    def melody(self, text):
        out, total = [], Fr(0)
        for tok in text.split():
            if tok == '|':
                out.append('|')
                continue
            deg, length = tok.split(':')
            total += Fr(length)
            if deg == 'r':
                out.append(tok)
                continue
            shift = deg.count("'") - deg.count(',')
            d = int(deg.strip("',"))
            out.append(f'{name(self.degree(d, self.octave) + 12 * shift)}:{length}')
        assert total == 16, (text, total)
        return ' '.join(out)

    def root(self, d, low=28):
        """The bass root of degree d, placed in low..low+11."""
        m = self.degree(d, 0)
        while m < low:
            m += 12
        while m >= low + 12:
            m -= 12
        return m

    def triad(self, d, low=55):
        notes = [self.degree(d, 3), self.degree(d + 2, 3), self.degree(d + 4, 3)]
        while min(notes) < low:
            notes = [n + 12 for n in notes]
        while min(notes) >= low + 12:
            notes = [n - 12 for n in notes]
        return sorted(notes)


def bass_line(key, prog, cell):
    bars, total = [], Fr(0)
    for d in prog:
        r = key.root(d)
        fifth = key.degree(d + 4, 0)
        while fifth <= r:
            fifth += 12
        sub = {'R': name(r), 'O': name(r + 12), 'F': name(fifth)}
        toks = []
        for tok in cell.split():
            n, length = tok.split(':')
            total += Fr(length)
            toks.append(f'{sub.get(n, n)}:{length}')
        bars.append(' '.join(toks))
    assert total == 4 * len(prog), (cell, total)
    return ' | '.join(bars)


def pad_line(key, prog, beats=4):
    return ' | '.join('+'.join(name(n) for n in key.triad(d)) + f':{beats}' for d in prog)


def arp_line(key, prog, order, step='1/4'):
    bars = []
    per_bar = int(4 / Fr(step))
    for d in prog:
        t = key.triad(d, low=64)
        tones = t + [t[0] + 12, t[1] + 12]
        bars.append(' '.join(f'{name(tones[order[i % len(order)]])}:{step}' for i in range(per_bar)))
    return ' | '.join(bars)


def tonic_chord(key, beats):
    return '+'.join(name(n) for n in key.triad(1)) + f':{beats}'


# ---------------------------------------------------------------- instruments

BASE = {
    'kick': {'wave': 'kick', 'pitch': 160, 'pitchEnd': 48, 'sweep': 0.035, 'decay': 0.32, 'volume': 0.72},
    'clap': {'wave': 'snare', 'pitch': 200, 'tone': 0.25, 'cutoff': 1500, 'resonance': 0.9, 'decay': 0.16,
             'volume': 0.42, 'pan': 0.05},
    'hat': {'wave': 'hat', 'decay': 0.035, 'volume': 0.22, 'pan': 0.25},
    'ohat': {'wave': 'hat', 'decay': 0.16, 'cutoff': 8000, 'volume': 0.13, 'pan': -0.2},
    'crash': {'wave': 'hat', 'decay': 1.4, 'cutoff': 4500, 'volume': 0.22, 'pan': -0.1},
    'bass': {'wave': 'saw', 'detune': 7, 'attack': 0.002, 'decay': 0.14, 'sustain': 0.35, 'release': 0.04,
             'cutoff': 220, 'filterEnv': 1100, 'resonance': 1.2, 'volume': 0.36, 'duck': 0.5},
    'lead': {'wave': 'square', 'detune': 12, 'attack': 0.004, 'decay': 0.25, 'sustain': 0.55, 'release': 0.12,
             'cutoff': 2600, 'filterEnv': 1800, 'vibratoRate': 5.5, 'vibratoDepth': 0.08, 'volume': 0.16,
             'delayBeats': 0.75, 'delayFeedback': 0.35, 'delayMix': 0.28},
    'pad': {'wave': 'saw', 'detune': 14, 'attack': 0.4, 'decay': 1.0, 'sustain': 0.8, 'release': 0.8,
            'cutoff': 1200, 'volume': 0.16, 'duck': 0.7},
    'arp': {'wave': 'square', 'attack': 0.002, 'decay': 0.12, 'sustain': 0.0, 'release': 0.05, 'cutoff': 3500,
            'volume': 0.14, 'pan': -0.3, 'delayBeats': 0.5, 'delayFeedback': 0.3, 'delayMix': 0.25},
    'riser': {'wave': 'noise', 'attack': 7.5, 'sustain': 1, 'release': 0.05, 'cutoff': 3000, 'volume': 0.12},
}

EXTRA = {
    'rim': {'wave': 'snare', 'pitch': 420, 'tone': 0.6, 'cutoff': 3200, 'resonance': 1.5, 'decay': 0.05,
            'volume': 0.16, 'pan': 0.35},
    'tom': {'wave': 'kick', 'pitch': 240, 'pitchEnd': 110, 'sweep': 0.08, 'decay': 0.22, 'volume': 0.3,
            'pan': -0.25},
    'snare': {'wave': 'snare', 'pitch': 180, 'tone': 0.4, 'cutoff': 2200, 'decay': 0.12, 'volume': 0.3,
              'pan': -0.05},
    'shaker': {'wave': 'hat', 'decay': 0.025, 'cutoff': 9000, 'volume': 0.12, 'pan': -0.4},
    'stab': {'wave': 'saw', 'detune': 18, 'attack': 0.002, 'decay': 0.18, 'sustain': 0.0, 'release': 0.08,
             'cutoff': 1800, 'filterEnv': 2500, 'resonance': 1.1, 'volume': 0.1, 'pan': 0.15, 'duck': 0.4,
             'delayBeats': 0.75, 'delayFeedback': 0.3, 'delayMix': 0.22},
    'acid': {'wave': 'saw', 'attack': 0.002, 'decay': 0.15, 'sustain': 0.2, 'release': 0.04, 'cutoff': 450,
             'filterEnv': 2600, 'resonance': 4.0, 'volume': 0.12, 'pan': 0.2, 'duck': 0.35},
    'sub': {'wave': 'sine', 'attack': 0.005, 'decay': 0.2, 'sustain': 0.7, 'release': 0.06, 'volume': 0.22,
            'duck': 0.8},
    'lead2': {'wave': 'saw', 'detune': 9, 'attack': 0.01, 'decay': 0.3, 'sustain': 0.6, 'release': 0.2,
              'cutoff': 3200, 'filterEnv': 1200, 'vibratoRate': 6, 'vibratoDepth': 0.12, 'volume': 0.1,
              'pan': -0.15, 'delayBeats': 0.5, 'delayFeedback': 0.3, 'delayMix': 0.3},
}


def instruments(overrides, extras):
    out = copy.deepcopy(BASE)
    for k in extras:
        out[k] = copy.deepcopy(EXTRA[k])
    for k, v in overrides.items():
        out[k].update(v)
    return out


KICK4 = 'X...x...X...x...'
KICKX = 'x...x...x...x...'
KICKA = 'X...X...X...X...'


def build_pattern(claps, hats, extra=None):
    """Four bars: the clap row accelerates, the last bar rolls into the drop."""
    p = {'kick': ' | '.join([KICK4] * 4), 'clap': ' | '.join(claps), 'hat': ' | '.join(hats)}
    if extra:
        p.update(extra)
    return p


# ---------------------------------------------------------------- the levels

LEVELS = {}

LEVELS[2] = dict(
    title='Hell 2', key=Key('D', 'minor', 5), prog=[1, 7, 6, 7], volume=0.74,
    inst={'bass': {'wave': 'square', 'cutoff': 260, 'detune': 5},
          'lead': {'wave': 'saw', 'cutoff': 2000, 'detune': 8, 'delayBeats': 0.5},
          'arp': {'wave': 'triangle', 'volume': 0.2, 'cutoff': 0, 'decay': 0.16},
          'pad': {'wave': 'triangle', 'detune': 10, 'volume': 0.2}},
    extras=[],
    bassVerse='r:1/2 R:1/2 r:1/2 R:1/4 R:1/4 r:1/2 R:1/2 r:1/2 O:1/2',
    bassDrop='r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4',
    arp=[0, 1, 2, 1],
    leadA="5:1/2 1':1/2 7:1/2 5:1/2 4:1/2 5:1/2 r:1/2 3:1/2 | 5:1/2 4:1/2 3:1/2 2:1/2 3:1 r:1 | "
          "4:1/2 3:1/2 4:1/2 6:1/2 5:1 4:1/2 3:1/2 | 2:1/2 3:1/2 4:1/2 2:1/2 5:2",
    leadB="1':3/4 1':1/4 7:1/2 1':1/2 2':1 7:1/2 5:1/2 | 7:3/4 7:1/4 6:1/2 7:1/2 1':1 5:1 | "
          "6:3/4 6:1/4 5:1/2 4:1/2 6:1/2 1':1/2 2':1/2 1':1/2 | 7:1/2 5:1/2 7:1/2 2':1/2 1':2",
    drums={
        'intro': {'kick': KICK4, 'hat': '..o...o...o...o.'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': '..x...x...x...x.'},
        'build': build_pattern(['....x.......x...', '....x.......x...', '....x...x...x...', 'x...x...x.x.xxXX'],
                               ['..x...x...x...x.'] * 4),
        'drop': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'o.x.o.x.o.x.o.x.', 'ohat': '..x...x...x...x.'},
        'break': {'kick': KICKX, 'hat': '......o.......o.'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'o.x.o.x.o.x.o.xo', 'ohat': '..x...x...x...x.'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('drop2', 8), ('outro', 1),
          ('end', 2)],
)

LEVELS[3] = dict(
    title='Hell 3', key=Key('E', 'phrygian', 5), prog=[1, 2, 1, 7], volume=0.72,
    inst={'kick': {'pitch': 150, 'pitchEnd': 45, 'decay': 0.34},
          'bass': {'cutoff': 300, 'filterEnv': 900, 'detune': 10},
          'lead': {'vibratoDepth': 0.15, 'cutoff': 2200, 'delayBeats': 0.75},
          'arp': {'wave': 'sine', 'decay': 0.2, 'volume': 0.22, 'cutoff': 0, 'pan': 0.3},
          'pad': {'cutoff': 900, 'detune': 20}},
    extras=['rim'],
    bassVerse='r:1/2 R:1/4 R:1/4 r:1/2 R:1/4 R:1/4 r:1/2 R:1/4 R:1/4 r:1/2 O:1/4 R:1/4',
    bassDrop='r:1/4 R:1/4 R:1/4 R:1/4 r:1/4 R:1/4 R:1/4 O:1/4 r:1/4 R:1/4 R:1/4 R:1/4 r:1/4 F:1/4 O:1/4 R:1/4',
    arp=[0, 2, 1, 3],
    leadA="1':1/2 r:1/4 1':1/4 2':1/2 1':1/2 7:1/2 6:1/2 5:1 | 6:1/2 5:1/2 4:1/2 2:1/2 3:1/2 2:1/2 1:1 | "
          "3:1/4 4:1/4 5:1/2 1':1/2 5:1/2 6:1/2 5:1/2 3:1 | 2:1/2 1:1/2 7,:1/2 2:1/2 1:2",
    leadB="5:1/2 5:1/4 6:1/4 r:1/2 5:1/2 2':1/2 1':1/2 6:1 | 5:1/2 5:1/4 6:1/4 r:1/2 5:1/2 4:1/2 2:1/2 3:1 | "
          "1':1/2 1':1/4 2':1/4 r:1/2 1':1/2 3':1/2 2':1/2 1':1 | 7:1/2 6:1/2 5:1/2 6:1/2 2:1/2 1:1/2 1:1",
    drums={
        'intro': {'kick': KICK4, 'hat': '..o...o...o...o.', 'rim': '..........o.....'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'o.x.o.x.o.x.o.x.', 'rim': '...o......o..o..'},
        'build': build_pattern(['....x.......x...', '....x.......x.x.', '....x...x...x.x.', 'x.x.x.x.xxxxXXXX'],
                               ['o.x.o.x.o.x.o.x.'] * 4),
        'drop': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'x.x.x.x.x.x.x.xo', 'ohat': '..x...x...x...x.',
                 'rim': '...o..o....o..o.'},
        'break': {'kick': KICKX, 'hat': '..o...o...o...o.', 'rim': '...o.......o....'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x..o', 'hat': 'x.x.x.xox.x.x.xo', 'ohat': '..x...x...x...x.',
                  'rim': '.o.o..o..o.o..o.'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('drop2', 8), ('outro', 3),
          ('end', 2)],
)

LEVELS[4] = dict(
    title='Hell 4', key=Key('G', 'harmonic', 4), prog=[1, 1, 6, 5], volume=0.72,
    inst={'kick': {'pitch': 165, 'pitchEnd': 46, 'decay': 0.3},
          'bass': {'wave': 'saw', 'cutoff': 240, 'filterEnv': 1400, 'resonance': 1.6},
          'lead': {'wave': 'saw', 'detune': 15, 'cutoff': 2400, 'volume': 0.14},
          'pad': {'wave': 'triangle', 'detune': 18, 'volume': 0.22, 'attack': 0.6},
          'arp': {'cutoff': 2600, 'pan': 0.3}},
    extras=['snare', 'shaker'],
    bassVerse='r:1/2 R:1/2 r:1/2 F:1/2 r:1/2 R:1/2 r:1/2 O:1/2',
    bassDrop='r:1/4 R:1/4 O:1/4 F:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 F:1/4 r:1/4 R:1/4 O:1/4 R:1/4',
    arp=[0, 1, 2, 3, 2, 1],
    leadA="1:1/2 2:1/2 3:1/2 5:1/2 1':1 7:1/2 1':1/2 | 2':1/2 1':1/2 7:1/2 6:1/2 5:2 | "
          "3:1/2 5:1/2 6:1/2 1':1/2 7:1/2 6:1/2 5:1/2 3:1/2 | 7,:1/2 2:1/2 5:1/2 7:1/2 5:2",
    leadB="5:1/4 6:1/4 5:1/4 3:1/4 5:1/2 1':1/2 2':1/2 3':1/2 2':1 | 1':1/2 7:1/2 6:1/2 7:1/2 1':1 5:1 | "
          "6:1/2 5:1/2 6:1/2 1':1/2 3':1 2':1/2 1':1/2 | 7:1/2 1':1/2 2':1/2 7:1/2 5:2",
    drums={
        'intro': {'kick': KICK4, 'hat': '..x...x...x...x.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'o.x.o.x.o.x.o.x.', 'snare': '.......o.......o'},
        'build': build_pattern(['....x.......x...', '....x...x...x...', '..x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['o.x.o.x.o.x.o.x.', 'o.x.o.x.o.x.o.x.', 'oxxooxxooxxooxxo', 'xxxxxxxxxxxxxxxx']),
        'drop': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'o.x.oox.o.x.oox.', 'ohat': '..x...x...x...x.',
                 'snare': '.......o..o....o', 'shaker': 'oooooooooooooooo'},
        'break': {'kick': KICKX, 'hat': '..o...o...o...o.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'oxx.oxx.oxx.oxxo', 'ohat': '..x...x...x...x.',
                  'snare': '...o...o..o....o', 'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('outro', 1), ('end', 2)],
)

LEVELS[5] = dict(
    title='Hell 5', key=Key('C', 'phrygdom', 5), prog=[1, 2, 7, 1], volume=0.7,
    inst={'kick': {'pitch': 170, 'pitchEnd': 44, 'decay': 0.33, 'volume': 0.74},
          'clap': {'pitch': 230, 'cutoff': 1700, 'decay': 0.14},
          'bass': {'wave': 'square', 'cutoff': 200, 'filterEnv': 1600, 'resonance': 1.8, 'detune': 0},
          'lead': {'cutoff': 3000, 'vibratoRate': 6.5, 'vibratoDepth': 0.2, 'delayBeats': 0.375,
                   'delayFeedback': 0.4},
          'pad': {'cutoff': 1000, 'detune': 25, 'volume': 0.14},
          'arp': {'wave': 'saw', 'cutoff': 2200, 'volume': 0.12}},
    extras=['stab', 'rim', 'shaker'],
    bassVerse='R:3/4 R:1/4 r:1/2 R:1/2 r:1/2 O:1/2 R:1/2 F:1/2',
    bassDrop='r:1/4 R:1/4 R:1/4 r:1/4 r:1/4 O:1/4 R:1/4 r:1/4 r:1/4 R:1/4 R:1/4 r:1/4 r:1/4 O:1/4 F:1/4 O:1/4',
    arp=[0, 2, 4, 2, 1, 3],
    leadA="1':1/2 7:1/4 1':1/4 2':1/2 1':1/2 7:1/2 6:1/2 5:1 | 6:1/2 5:1/2 6:1/2 2':1/2 1':1/2 6:1/2 4:1 | "
          "5:1/2 4:1/2 2:1/2 4:1/2 7:1/2 6:1/2 4:1/2 2:1/2 | 3:1/2 2:1/2 3:1/2 5:1/2 1:2",
    leadB="5:1 r:1/4 5:1/4 6:1/4 5:1/4 3:1/2 5:1/2 1':1/2 3':1/2 | 2':1 r:1/4 2':1/4 1':1/4 7:1/4 6:1/2 4:1/2 2:1 | "
          "7:1/2 6:1/2 7:1/2 2':1/2 4':1 2':1/2 7:1/2 | 1':1/2 7:1/2 6:1/2 5:1/2 3:1 1':1",
    stab='r:1/2 X:1/2 r:1 r:1/2 X:1/2 r:1/4 X:1/4 r:1/2',
    drums={
        'intro': {'kick': KICK4, 'hat': 'o.o.o.o.o.o.o.o.', 'rim': '...o......o.....'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'oxoxoxoxoxoxoxox', 'rim': '...o..o....o..o.'},
        'build': build_pattern(['....x.......x...', '....x...x...x...', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['oxoxoxoxoxoxoxox'] * 3 + ['xxxxxxxxxxxxxxxx']),
        'drop': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'oxoxoxoxoxoxoxox', 'ohat': '..x...x...x...x.',
                 'rim': '.o....o..o....o.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'break': {'kick': KICKX, 'hat': '..o...o...o...o.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x..o', 'hat': 'xoxoxoxoxoxoxoxo', 'ohat': '..x...x...x...x.',
                  'rim': '.o.o..o..o.o..o.', 'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('outro', 3), ('end', 2)],
)

LEVELS[6] = dict(
    title='Hell 6', key=Key('F#', 'minor', 4), prog=[1, 3, 7, 6], volume=0.7,
    inst={'kick': {'pitch': 155, 'pitchEnd': 42, 'decay': 0.36},
          'bass': {'wave': 'saw', 'detune': 25, 'cutoff': 180, 'filterEnv': 700, 'resonance': 0.9, 'volume': 0.4,
                   'sustain': 0.6, 'decay': 0.3},
          'lead': {'wave': 'square', 'detune': 20, 'cutoff': 2800, 'delayBeats': 0.75, 'volume': 0.15},
          'pad': {'wave': 'saw', 'cutoff': 1500, 'volume': 0.14},
          'arp': {'wave': 'square', 'cutoff': 4000, 'volume': 0.11, 'pan': 0.35}},
    extras=['tom', 'shaker', 'snare', 'sub'],
    bassVerse='R:2 r:1/2 R:1/2 O:1',
    bassDrop='r:1/2 R:1/4 R:1/4 r:1/2 O:1/4 R:1/4 r:1/2 R:1/4 R:1/4 r:1/2 F:1/4 O:1/4',
    arp=[0, 1, 2, 3, 4, 3, 2, 1],
    leadA="5:1/2 5:1/2 1':1/2 5:1/2 3':1/2 2':1/2 1':1/2 7:1/2 | 1':1/2 1':1/2 3':1/2 1':1/2 7:1 5:1 | "
          "5:1/2 5:1/2 2':1/2 5:1/2 1':1/2 7:1/2 5:1/2 2':1/2 | 1':1/2 6:1/2 4:1/2 6:1/2 1':2",
    leadB="3':1 2':1/2 1':1/2 2':1/2 1':1/2 7:1/2 1':1/2 | 3':1 5':1/2 3':1/2 2':1 7:1 | "
          "2':1/2 1':1/2 7:1/2 5:1/2 7:1/2 1':1/2 2':1/2 3':1/2 | 1':1 6:1/2 1':1/2 1':2",
    drums={
        'intro': {'kick': KICK4, 'hat': 'o.x.o.x.o.x.o.x.', 'shaker': 'oooooooooooooooo'},
        'verse': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'xoxoXoxoxoxoXoxo', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'build': build_pattern(['....x.......x...', '....x...x...x...', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['xoxoxoxoxoxoxoxo'] * 3 + ['xxxxxxxxxxxxxxxx'],
                               {'tom': '................ | ................ | ................ | ........x.x.xxxx'}),
        'drop': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'xoxoXoxoxoxoXoxo', 'ohat': '..x...x...x...x.',
                 'snare': '.......o.o.....o', 'tom': '..............x.'},
        'break': {'kick': KICKX, 'hat': '..o...o...o...o.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'xxxxXxxxxxxxXxxx', 'ohat': '..x...x...x...x.',
                  'snare': '...o...o.o.o...o', 'tom': '.............x.x', 'shaker': 'oooooooooooooooo'},
        'climax': {'kick': KICKA, 'clap': '....X.......X..x', 'hat': 'xxxxXxxxxxxxXxxx', 'ohat': '..x...x...x...x.',
                   'snare': '..o.o..o.o.o..oo', 'tom': '..x.......x..x.x', 'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('climax', 4), ('outro', 1), ('end', 2)],
)

LEVELS[7] = dict(
    title='Hell 7', key=Key('B', 'phrygian', 4), prog=[1, 6, 2, 1], volume=0.7,
    inst={'kick': {'pitch': 175, 'pitchEnd': 47, 'decay': 0.3, 'volume': 0.74},
          'clap': {'pitch': 190, 'tone': 0.15, 'cutoff': 1300, 'decay': 0.2},
          'bass': {'wave': 'square', 'cutoff': 240, 'filterEnv': 800, 'detune': 3, 'volume': 0.3},
          'lead': {'wave': 'saw', 'cutoff': 2600, 'detune': 10, 'vibratoDepth': 0.1, 'volume': 0.13},
          'pad': {'wave': 'triangle', 'volume': 0.2, 'detune': 12},
          'arp': {'wave': 'triangle', 'cutoff': 0, 'volume': 0.18, 'decay': 0.1}},
    extras=['acid', 'rim', 'shaker', 'snare', 'tom'],
    bassVerse='r:1/4 R:1/4 R:1/4 O:1/4 r:1/4 R:1/4 R:1/4 O:1/4 r:1/4 R:1/4 R:1/4 O:1/4 r:1/4 R:1/4 R:1/4 O:1/4',
    bassDrop='R:1/4 O:1/4 R:1/4 F:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 O:1/4 R:1/4 F:1/4 r:1/4 R:1/4 O:1/4 R:1/4',
    arp=[2, 1, 0, 1],
    acidOctave=3,
    acid="1,:1/4 1,:1/4 1:1/4 1,:1/4 2,:1/4 1,:1/4 3:1/4 1,:1/4 1,:1/4 5,:1/4 1:1/4 1,:1/4 4,:1/4 1,:1/4 2:1/4 1,:1/4 | "
         "6,,:1/4 6,,:1/4 6,:1/4 6,,:1/4 1,:1/4 6,,:1/4 3,:1/4 6,,:1/4 6,,:1/4 3,:1/4 6,:1/4 6,,:1/4 2,:1/4 6,,:1/4 1:1/4 6,,:1/4 | "
         "2,:1/4 2,:1/4 2:1/4 2,:1/4 3,:1/4 2,:1/4 4:1/4 2,:1/4 2,:1/4 6,:1/4 2:1/4 2,:1/4 5,:1/4 2,:1/4 3:1/4 2,:1/4 | "
         "1,:1/4 1,:1/4 1:1/4 1,:1/4 2,:1/4 1,:1/4 3:1/4 1,:1/4 5,:1/4 4,:1/4 3,:1/4 2,:1/4 1,:1/4 2,:1/4 1:1/4 7,:1/4",
    leadA="5:1/2 4:1/2 5:1/2 1':1/2 7:1/2 5:1/2 4:1/2 2:1/2 | 3:1/2 4:1/2 3:1/2 1:1/2 2:1 6,:1 | "
          "2:1/2 3:1/2 2:1/2 6:1/2 5:1/2 4:1/2 3:1/2 2:1/2 | 1:1/2 2:1/2 3:1/2 4:1/2 1:2",
    leadB="1':1/2 r:1/2 1':1/2 2':1/2 3':1/2 2':1/2 1':1/2 7:1/2 | 6:1/2 r:1/2 6:1/2 7:1/2 1':1/2 7:1/2 6:1 | "
          "2':1/2 r:1/2 2':1/2 3':1/2 4':1/2 3':1/2 2':1/2 1':1/2 | 7:1/2 6:1/2 5:1/2 4:1/2 5:2",
    drums={
        'intro': {'kick': KICK4, 'hat': 'oxoxoxoxoxoxoxox', 'rim': '...o..o....o..o.'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'xoxoxoxoxoxoxoxo', 'ohat': '..x...x...x...x.',
                  'rim': '.o..o..o..o..o..'},
        'build': build_pattern(['....x.......x...', '....x...x...x...', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['xoxoxoxoxoxoxoxo'] * 2 + ['xxxxxxxxxxxxxxxx'] * 2,
                               {'tom': '................ | ................ | ..............x. | x.x.x.x.xxxxxxxx'}),
        'drop': {'kick': KICK4, 'clap': '....x.......x..o', 'hat': 'xxxxXxxxxxxxXxxx', 'ohat': '..x...x...x...x.',
                 'rim': '.o..o..o..o..o..', 'snare': '.......o.......o', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'break': {'kick': KICKX, 'hat': 'o.o.o.o.o.o.o.o.', 'rim': '...o......o.....'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x.xo', 'hat': 'xxxxXxxxxxxxXxxx', 'ohat': '..x...x...x...x.',
                  'rim': '.o.oo..o.o.oo..o', 'snare': '...o...o..o..o.o', 'shaker': 'oooooooooooooooo'},
        'climax': {'kick': KICKA, 'clap': '....X.......X.xo', 'hat': 'xxxxXxxxxxxxXxxx', 'ohat': '..x...x...x...x.',
                   'rim': '.o.oo..o.o.oo..o', 'snare': '..o.o..o..oo.o.o', 'tom': '..........x.x.xx',
                   'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('climax', 4), ('outro', 3), ('end', 2)],
)

LEVELS[8] = dict(
    title='Hell 8', key=Key('A#', 'harmonic', 4), prog=[1, 4, 6, 5], volume=0.68,
    inst={'kick': {'pitch': 160, 'pitchEnd': 45, 'decay': 0.32, 'volume': 0.74},
          'clap': {'pitch': 210, 'cutoff': 1600, 'decay': 0.15, 'volume': 0.4},
          'bass': {'wave': 'saw', 'detune': 12, 'cutoff': 260, 'filterEnv': 1500, 'resonance': 1.5},
          'lead': {'wave': 'square', 'detune': 8, 'cutoff': 3000, 'vibratoRate': 5, 'volume': 0.14,
                   'delayBeats': 0.75, 'delayFeedback': 0.4},
          'pad': {'wave': 'saw', 'detune': 22, 'cutoff': 1100, 'volume': 0.14},
          'arp': {'wave': 'saw', 'cutoff': 3000, 'volume': 0.1, 'decay': 0.09, 'pan': 0.35}},
    extras=['snare', 'shaker', 'tom', 'stab', 'lead2', 'sub'],
    bassVerse='r:1/2 R:1/4 O:1/4 r:1/2 R:1/4 O:1/4 r:1/2 R:1/4 O:1/4 r:1/2 F:1/4 O:1/4',
    bassDrop='r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 F:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 F:1/4 O:1/4 R:1/4',
    arp=[0, 1, 2, 3, 4, 3, 2, 1],
    arpStep='1/4',
    stab='r:1/2 X:1/4 r:1/4 r:1/2 X:1/2 r:1/2 X:1/4 r:1/4 r:1/4 X:1/4 r:1/2',
    leadA="1:1/2 3:1/2 5:1/2 1':1/2 7:1/4 1':1/4 7:1/4 6:1/4 5:1 | 4:1/2 6:1/2 1':1/2 4':1/2 3':1/2 1':1/2 6:1 | "
          "6:1/2 1':1/2 3':1/2 1':1/2 2':1/2 1':1/2 6:1/2 3:1/2 | 2:1/2 5:1/2 7:1/2 2':1/2 5:2",
    leadB="5:1/2 5:1/2 r:1/4 5:1/4 6:1/2 5:1/2 3:1/2 1:1 | 4:1/2 4:1/2 r:1/4 4:1/4 6:1/2 1':1/2 6:1/2 4:1 | "
          "3:1/2 3:1/2 r:1/4 3:1/4 6:1/2 1':1/2 3':1/2 2':1 | 7:1/2 2':1/2 5':1/2 2':1/2 7:1/2 5:1/2 7:1",
    drums={
        'intro': {'kick': KICK4, 'hat': 'xoxoxoxoxoxoxoxo', 'shaker': 'oooooooooooooooo'},
        'verse': {'kick': KICK4, 'clap': '....x.......x...', 'hat': 'XoxoXoxoXoxoXoxo', 'ohat': '..x...x...x...x.',
                  'snare': '.......o..o....o'},
        'build': build_pattern(['....x.......x...', '..x.x...x...x.x.', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['XoxoXoxoXoxoXoxo'] * 2 + ['xxxxxxxxxxxxxxxx'] * 2,
                               {'snare': '................ | ................ | ......o.......o. | oooooooooooooooo',
                                'tom': '................ | ................ | ................ | x.x.x.x.xxxxxxxx'}),
        'drop': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                 'snare': '...o...o..o..o.o', 'shaker': 'oooooooooooooooo'},
        'break': {'kick': KICKX, 'hat': '..x...x...x...x.', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'fill': {'kick': KICK4 + ' | ' + KICK4, 'clap': '....x.......x... | x.x.x.x.xxxxXXXX',
                 'hat': 'xoxoxoxoxoxoxoxo | xxxxxxxxxxxxxxxx', 'tom': '................ | ........x.x.xxxx'},
        'drop2': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                  'snare': '.o.o...o.o.o.o.o', 'tom': '..............xx', 'shaker': 'oooooooooooooooo'},
        'climax': {'kick': KICKA, 'clap': '....X.......X.xx', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                   'snare': '.o.oo..o.o.oo.oo', 'tom': '..x.......x..xxx', 'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('break2', 2), ('fill', 2), ('climax', 4), ('outro', 1), ('end', 2)],
)

LEVELS[9] = dict(
    title='Hell 9', key=Key('C#', 'minor', 4), prog=[1, 6, 3, 7], volume=0.68,
    inst={'kick': {'pitch': 168, 'pitchEnd': 44, 'decay': 0.31, 'volume': 0.75},
          'clap': {'pitch': 205, 'tone': 0.3, 'cutoff': 1450, 'decay': 0.17},
          'bass': {'wave': 'saw', 'detune': 15, 'cutoff': 230, 'filterEnv': 1800, 'resonance': 2.0, 'volume': 0.34},
          'lead': {'wave': 'square', 'detune': 14, 'cutoff': 2800, 'vibratoDepth': 0.1, 'volume': 0.14},
          'pad': {'wave': 'saw', 'detune': 16, 'cutoff': 1300, 'volume': 0.14},
          'arp': {'wave': 'square', 'cutoff': 3200, 'volume': 0.11, 'pan': -0.35},
          'acid': {'cutoff': 380, 'resonance': 5.0, 'volume': 0.1}},
    extras=['snare', 'shaker', 'tom', 'rim', 'lead2', 'acid', 'sub'],
    bassVerse='r:1/2 R:1/2 r:1/4 R:1/4 O:1/2 r:1/2 R:1/2 r:1/4 R:1/4 O:1/2',
    bassDrop='r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 O:1/4 R:1/4 F:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 O:1/4 R:1/4 F:1/4',
    arp=[0, 2, 1, 3, 2, 4],
    acidOctave=4,
    acid="1,:1/4 1:1/4 1,:1/4 3:1/4 1,:1/4 5:1/4 1,:1/4 3:1/4 1,:1/4 1:1/4 1,:1/4 7,:1/4 1,:1/4 5,:1/4 6,:1/4 7,:1/4 | "
         "6,,:1/4 6,:1/4 6,,:1/4 1:1/4 6,,:1/4 3:1/4 6,,:1/4 1:1/4 6,,:1/4 6,:1/4 6,,:1/4 5,:1/4 6,,:1/4 3,:1/4 4,:1/4 5,:1/4 | "
         "3,:1/4 3:1/4 3,:1/4 5:1/4 3,:1/4 7:1/4 3,:1/4 5:1/4 3,:1/4 3:1/4 3,:1/4 2:1/4 3,:1/4 7,:1/4 1:1/4 2:1/4 | "
         "7,,:1/4 7,:1/4 7,,:1/4 2:1/4 7,,:1/4 4:1/4 7,,:1/4 2:1/4 7,,:1/4 7,:1/4 7,,:1/4 6,:1/4 7,,:1/4 4,:1/4 5,:1/4 6,:1/4",
    leadA="1:1/3 3:1/3 5:1/3 1':1 7:1/2 5:1/2 3:1 | 1:1/3 3:1/3 6:1/3 1':1 2':1/2 1':1/2 6:1 | "
          "7,:1/3 3:1/3 5:1/3 7:1 1':1/2 7:1/2 5:1 | 2:1/3 4:1/3 5:1/3 7:1 2':1 7:1",
    leadB="5':1/2 3':1/2 1':1/2 3':1/2 5':1/2 3':1/2 1':1/2 5:1/2 | 6:1/2 1':1/2 3':1/2 1':1/2 4':1 3':1 | "
          "3':1/2 5':1/2 7':1/2 5':1/2 3':1/2 5':1/2 1'':1 | 7':1/2 6':1/2 5':1/2 4':1/2 2':2",
    lead2B="3':2 1':2 | 3':2 6':2 | 5':2 3':2 | 4':4",
    hatTrip='C4:1/3 C4:1/3 C4:1/3',
    drums={
        'intro': {'kick': KICK4, 'hat': 'xoxoxoxoxoxoxoxo', 'rim': '...o......o..o..'},
        'verse': {'kick': KICK4, 'clap': '....x..o....x...', 'hat': 'XoxoXoxoXoxoXoxo', 'ohat': '..x...x...x...x.',
                  'rim': '.o..o..o..o..o..', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'build': build_pattern(['....x..x....x...', '..x.x..x..x.x.x.', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['XoxoXoxoXoxoXoxo'] + ['xxxxxxxxxxxxxxxx'] * 3,
                               {'snare': '................ | ......o.......o. | ..o...o...o...o. | oooooooooooooooo',
                                'tom': '................ | ................ | ..............x. | x.x.x.x.xxxxxxxx'}),
        'drop': {'kick': KICK4, 'clap': '....x..x....x...', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                 'snare': '...o...o..o..o.o', 'rim': '.o..o..o..o..o..', 'shaker': 'oooooooooooooooo'},
        'break': {'kick': KICKX, 'hat': '..x...x...x...x.', 'rim': '...o......o.....', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'drop2': {'kick': KICK4, 'clap': '....x..x....x..x', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                  'snare': '.o.o...o.o.o.o.o', 'tom': '..............xx', 'shaker': 'oooooooooooooooo'},
        'climax': {'kick': KICKA, 'clap': '....X..x....X.xx', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                   'snare': '.o.oo..o.o.oo.oo', 'tom': '..x...x...x..xxx', 'rim': '.o..o..o..o..o..',
                   'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('verse', 8), ('build', 4), ('drop', 8), ('break', 4), ('build2', 4), ('drop2', 8),
          ('break2', 4), ('climax', 4), ('outro', 3), ('end', 2)],
)

LEVELS[10] = dict(
    title='Hell 10', key=Key('E', 'harmonic', 4), prog=[1, 6, 4, 5], volume=0.66,
    inst={'kick': {'pitch': 180, 'pitchEnd': 46, 'sweep': 0.03, 'decay': 0.3, 'volume': 0.76},
          'clap': {'pitch': 215, 'tone': 0.2, 'cutoff': 1550, 'decay': 0.16, 'volume': 0.42},
          'bass': {'wave': 'saw', 'detune': 18, 'cutoff': 250, 'filterEnv': 2000, 'resonance': 1.8, 'volume': 0.34},
          'lead': {'wave': 'saw', 'detune': 14, 'cutoff': 3200, 'vibratoDepth': 0.1, 'volume': 0.13,
                   'delayBeats': 0.75, 'delayFeedback': 0.35},
          'pad': {'wave': 'saw', 'detune': 24, 'cutoff': 1400, 'volume': 0.13},
          'arp': {'wave': 'square', 'cutoff': 3600, 'volume': 0.1, 'decay': 0.08, 'pan': 0.35},
          'acid': {'cutoff': 500, 'resonance': 4.5, 'volume': 0.1},
          'lead2': {'volume': 0.11}},
    extras=['snare', 'shaker', 'tom', 'rim', 'stab', 'lead2', 'acid', 'sub'],
    bassVerse='r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 R:1/4 r:1/4 R:1/4 O:1/4 F:1/4',
    bassDrop='r:1/4 R:1/8 R:1/8 O:1/4 R:1/4 r:1/4 R:1/8 R:1/8 O:1/4 F:1/4 r:1/4 R:1/8 R:1/8 O:1/4 R:1/4 '
             'r:1/4 R:1/8 R:1/8 O:1/4 F:1/4',
    arp=[0, 1, 2, 4, 3, 2, 1, 2],
    arpStep='1/4',
    stab='X:1/4 r:1/4 X:1/4 r:1/4 r:1/2 X:1/2 r:1/4 X:1/4 r:1/2 X:1/4 r:1/4 r:1/2',
    acidOctave=4,
    acid="1,:1/4 1:1/4 1,:1/4 1,:1/4 2:1/4 1,:1/4 3:1/4 1,:1/4 1,:1/4 5:1/4 1,:1/4 4:1/4 1,:1/4 3:1/4 2:1/4 7,:1/4 | "
         "6,,:1/4 6,:1/4 6,,:1/4 6,,:1/4 7,:1/4 6,,:1/4 1:1/4 6,,:1/4 6,,:1/4 3:1/4 6,,:1/4 1:1/4 6,,:1/4 7,:1/4 6,:1/4 5,:1/4 | "
         "4,:1/4 4:1/4 4,:1/4 4,:1/4 5:1/4 4,:1/4 6:1/4 4,:1/4 4,:1/4 1':1/4 4,:1/4 6:1/4 4,:1/4 5:1/4 4:1/4 3:1/4 | "
         "5,:1/4 5:1/4 5,:1/4 5,:1/4 7:1/4 5,:1/4 2':1/4 5,:1/4 5,:1/4 7:1/4 5,:1/4 5:1/4 7,:1/4 2:1/4 5,:1/4 7,:1/4",
    leadA="1':1/4 7:1/4 1':1/4 5:1/4 1':1/4 7:1/4 1':1/4 2':1/4 3':1/2 2':1/2 1':1/2 7:1/2 | "
          "1':1/4 7:1/4 1':1/4 5:1/4 1':1/4 7:1/4 1':1/4 3:1/4 6:1 5:1 | "
          "4:1/4 3:1/4 4:1/4 1:1/4 4:1/4 6:1/4 1':1/4 4':1/4 3':1/2 1':1/2 6:1/2 4:1/2 | "
          "7,:1/4 2:1/4 5:1/4 7:1/4 2':1/4 7:1/4 5:1/4 2:1/4 7:2",
    leadB="3':1 2':1/2 1':1/2 7:1 5:1 | 6:1 1':1/2 3':1/2 5':1 3':1 | 4':1 3':1/2 2':1/2 1':1/2 7:1/2 6:1 | "
          "7:1/2 1':1/2 2':1/2 7:1/2 5':2",
    lead2B="1':2 7:2 | 6:2 1':2 | 1':2 6:2 | 7:4",
    drums={
        'intro': {'kick': KICK4, 'hat': 'xoxoxoxoxoxoxoxo', 'shaker': 'oooooooooooooooo', 'rim': '...o..o....o..o.'},
        'build': build_pattern(['....x..x....x...', '..x.x..x..x.x.x.', 'x.x.x.x.x.x.x.x.', 'xxxxxxxxXXXXXXXX'],
                               ['xxxxxxxxxxxxxxxx'] * 4,
                               {'snare': '......o.......o. | ..o...o...o...o. | o.o.o.o.o.o.o.o. | oooooooooooooooo',
                                'tom': '................ | ..............x. | ..........x...x. | x.x.x.x.xxxxxxxx'}),
        'drop': {'kick': KICK4, 'clap': '....x..x....x..x', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                 'snare': '.o.o...o..o..o.o', 'rim': '.o..o..o..o..o..', 'shaker': 'oooooooooooooooo'},
        'verse': {'kick': KICK4, 'clap': '....x.......x..x', 'hat': 'XoxoXoxoXoxoXoxo', 'ohat': '..x...x...x...x.',
                  'rim': '.o..o..o..o..o..', 'shaker': 'o.o.o.o.o.o.o.o.', 'tom': '..............x.'},
        'drop2': {'kick': KICKA, 'clap': '....x..x....x.xx', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                  'snare': '.o.oo..o.o.oo.oo', 'tom': '..x...........xx', 'shaker': 'oooooooooooooooo'},
        'break': {'kick': KICKX, 'hat': '..x...x...x...x.', 'rim': '...o......o..o..', 'shaker': 'o.o.o.o.o.o.o.o.'},
        'climax': {'kick': KICKA, 'clap': '....X..x....X.xx', 'hat': 'XxxxXxxxXxxxXxxx', 'ohat': '..x...x...x...x.',
                   'snare': '.o.oo.oo.o.oo.oo', 'tom': '..x...x...x..xxx', 'rim': '.o..o..o..o..o..',
                   'shaker': 'oooooooooooooooo'},
    },
    form=[('intro', 4), ('build', 4), ('drop', 8), ('verse', 8), ('build2', 4), ('drop2', 8), ('break', 4),
          ('build3', 4), ('climax', 8), ('outro', 1), ('end', 2)],
)


# Master volume, tonal layers, drums other than the kick.
MIX = {2: (0.72, 0.7, 1.0), 3: (0.72, 0.9, 1.0), 4: (0.73, 1.0, 1.0), 5: (0.71, 0.9, 1.0), 6: (0.69, 0.9, 0.9),
       7: (0.69, 0.85, 0.9), 8: (0.69, 1.05, 0.78), 9: (0.7, 1.0, 0.85), 10: (0.69, 1.0, 0.85)}

# ---------------------------------------------------------------- score assembly

def stab_line(key, prog, rhythm):
    bars, total = [], Fr(0)
    for d in prog:
        chord = '+'.join(name(n) for n in key.triad(d, low=60))
        toks = []
        for tok in rhythm.split():
            n, length = tok.split(':')
            toks.append(f'{chord if n == "X" else n}:{length}')
        bars.append(' '.join(toks))
    return ' | '.join(bars)


def acid_line(key, text, octave):
    out = []
    for tok in text.split():
        if tok == '|':
            out.append('|')
            continue
        deg, length = tok.split(':')
        shift = deg.count("'") - deg.count(',')
        out.append(f'{name(key.degree(int(deg.strip(chr(39) + ",")), octave) + 12 * shift)}:{length}')
    return ' '.join(out)


def score(n):
    L = LEVELS[n]
    key, prog = L['key'], L['prog']
    bars = sum(b for _, b in L['form'])
    assert bars == 37 + 2 * (n - 1), (n, bars)
    inst = instruments(L['inst'], L['extras'])
    # Mix trims: tonal layers and the non-kick drums, so the kick keeps level 1's weight.
    for k, v in inst.items():
        if k == 'kick':
            continue
        scale = MIX[n][2] if v['wave'] in ('snare', 'hat', 'kick') else MIX[n][1]
        v['volume'] = round(v['volume'] * scale, 3)
    drums = copy.deepcopy(L['drums'])
    drums.setdefault('outro', {'kick': KICK4, 'clap': '....x.......x...', 'hat': '..x...x...x...x.'})
    drums.setdefault('last', {'kick': KICK4, 'hat': '..o...o...o...o.'})
    patterns = {f'{k}Drums': v for k, v in drums.items()}
    lines = {
        'bassVerse': {'instrument': 'bass', 'notes': bass_line(key, prog, L['bassVerse'])},
        'bassDrop': {'instrument': 'bass', 'notes': bass_line(key, prog, L['bassDrop'])},
        'pad': {'instrument': 'pad', 'notes': pad_line(key, prog)},
        'padEnd': {'instrument': 'pad', 'notes': tonic_chord(key, 8)},
        'arp': {'instrument': 'arp', 'notes': arp_line(key, prog, L['arp'], L.get('arpStep', '1/4'))},
        'leadA': {'instrument': 'lead', 'notes': key.melody(L['leadA'])},
        'leadB': {'instrument': 'lead', 'notes': key.melody(L['leadB'])},
        'riser': {'instrument': 'riser', 'notes': 'C4:16'},
        'crash': {'instrument': 'crash', 'notes': 'C4:1 r:31' if n < 6 else 'C4:1 r:15'},
    }
    a = lines['leadA']['notes'].split(' | ')
    tonic = name(key.degree(1, key.octave))
    lines['leadEnd'] = {'instrument': 'lead', 'notes': a[0] + f' | {tonic}:4'}
    has = set(L['extras'])
    if 'stab' in has:
        lines['stab'] = {'instrument': 'stab', 'notes': stab_line(key, prog, L['stab'])}
    if 'acid' in has:
        lines['acid'] = {'instrument': 'acid', 'notes': acid_line(key, L['acid'], L['acidOctave'])}
    if 'sub' in has:
        lines['sub'] = {'instrument': 'sub', 'notes': ' | '.join(f'{name(key.root(d))}:4' for d in prog)}
    if 'lead2' in has:
        lines['lead2'] = {'instrument': 'lead2', 'notes': key.melody(L.get('lead2B', "1':4 | 6:4 | 3':4 | 2':4"))}
    if 'hatTrip' in L:
        lines['hatTrip'] = {'instrument': 'hat', 'notes': L['hatTrip'], 'velocity': 0.5}

    def opt(*names):
        return [x for x in names if x in lines]

    play = {
        'intro': ['introDrums', 'pad'] + (['arp'] if n >= 6 else []),
        'verse': ['verseDrums', 'bassVerse', 'pad', 'arp'] + opt('sub') + (['leadA'] if n in (2, 3, 10) else []) +
                 (opt('acid') if n >= 9 else []),
        'build': ['buildDrums', 'bassVerse', 'arp', 'riser'] + (opt('stab') if n >= 8 else []),
        'drop': ['dropDrums', 'bassDrop', 'pad', 'leadA', 'crash'] + opt('stab', 'acid', 'sub') +
                (['arp'] if n >= 8 else []),
        'break': ['breakDrums', 'pad'] + (['arp'] if n % 2 == 0 else ['leadB']) + (opt('lead2') if n >= 9 else []),
        'drop2': ['drop2Drums', 'bassDrop', 'pad', 'leadB', 'arp', 'crash'] + opt('stab', 'acid', 'sub', 'lead2'),
        'climax': ['climaxDrums', 'bassDrop', 'pad', 'leadA', 'arp', 'crash'] + opt('stab', 'acid', 'sub', 'lead2',
                                                                                    'hatTrip'),
        'fill': ['fillDrums', 'bassVerse', 'arp', 'riser'],
        'outro': ['outroDrums', 'bassVerse', 'pad', 'leadEnd'],
        'end': ['lastDrums', 'padEnd'],
    }
    play['build2'] = play['build']
    play['build3'] = play['build'] + opt('acid')
    play['break2'] = ['breakDrums', 'pad', 'arp'] + opt('lead2')
    sections = [{'name': s, 'bars': b, 'play': play[s]} for s, b in L['form']]
    for s, b in L['form']:
        if s.startswith('build'):
            assert b == 4
    used = {p for s in sections for p in s['play']}
    patterns = {k: v for k, v in patterns.items() if k in used}
    lines = {k: v for k, v in lines.items() if k in used}
    used_inst = set()
    for p in patterns.values():
        used_inst |= set(p)
    for l in lines.values():
        used_inst.add(l['instrument'])
    inst = {k: v for k, v in inst.items() if k in used_inst}
    # Every section keeps a kick on every beat.
    for p in patterns.values():
        for bar in p['kick'].split('|'):
            bar = bar.strip()
            assert len(bar) == 16 and all(bar[i] in 'xX' for i in range(0, 16, 4)), bar
    return {
        'name': L['title'], 'tempo': 120, 'bars': bars, 'beatsPerBar': 4, 'stepsPerBeat': 4, 'seed': 120 + n,
        'volume': MIX[n][0], 'instruments': inst, 'patterns': patterns, 'lines': lines, 'sections': sections,
    }


def write_score(n):
    with open(os.path.join(ROOT, 'Music', 'Scores', f'Hell_{n}.json'), 'w') as f:
        json.dump(score(n), f, indent=2)
        f.write('\n')


# ---------------------------------------------------------------- music events

VALUE = {'BeatLinesDownAnimation': 'Color', 'BeatLinesUpAnimation': 'Color', 'ChangeBackgroundColor': 'Color',
         'LerpBackgroundColor': 'Color', 'FullScreenFX_Start': 'Color', 'WhiteScreen': 'Float',
         'FullScreenFX_SetTime': 'Float', 'PlayShake': 'Float', 'Shake_setLertTime': 'Float'}
MARKER = {'drop': '#ff4040', 'build': '#ffa030', 'break': '#a040ff', 'outro': '#40c0ff', 'mid': '#ffe060'}
BREAK_COLOURS = ['#7a1424', '#8c2a10', '#4a1660', '#962010', '#5a0f3a']
FX_COLOURS = {'lava': '#ff6a1a59', 'blood': '#c0182a66', 'gold': '#ffc04a4d'}


def act(method, value=None):
    a = {'methodName': method, 'valueType': VALUE.get(method, 'None')}
    kind = a['valueType']
    if kind == 'Color':
        a['colorValue'] = value
    elif kind == 'Float':
        a['floatValue'] = round(value, 3)
    return a


def kind_of(section):
    for k in ('build', 'drop', 'climax', 'break', 'outro', 'fill'):
        if section.startswith(k):
            return k
    return section


def events_for(n, form):
    ev = {}  # bar -> (marker, [actions])

    def add(bar, marker, *actions):
        m, acts = ev.get(bar, (marker, []))
        acts.extend(actions)
        ev[bar] = (m, acts)

    starts, bar = [], 0
    for s, b in form:
        starts.append((bar, s, b))
        bar += b
    white = round(0.45 + 0.04 * (n - 2), 2)
    shaking = False
    changed = None  # bar where the background colour was changed
    colours = iter(BREAK_COLOURS[(n - 2) % len(BREAK_COLOURS):] + BREAK_COLOURS)
    for i, (b, s, length) in enumerate(starts):
        k = kind_of(s)
        nxt = next((sb for sb, ss, _ in starts[i + 1:] if kind_of(ss) in ('drop', 'climax')), None)
        if k == 'build':
            if n >= 7:
                add(b, 'build', act('Shake_setLertTime', float(2 * length)), act('PlayShake', round(0.2 + 0.025 * (n - 7), 3)))
                shaking = True
            elif n >= 5:
                # The glow of a shake and a colour flash share one sprite: one or the other.
                add(b, 'build', act('FullScreenFX_SetTime', 1.5), act('FullScreenFX_Start', FX_COLOURS['lava']))
            else:
                add(b, 'build', act('Smoke'))
            if n >= 6:
                add(b + 2, 'mid', act('Smoke'))
        elif k == 'fill':
            add(b, 'build', act('Smoke'))
        elif k in ('drop', 'climax'):
            acts = []
            if shaking:
                acts.append(act('StopShake'))
                shaking = False
            if changed is not None:
                acts.append(act('RestoreBackgroundColor'))
                changed = None
            acts += [act('WhiteScreen', min(white + (0.1 if k == 'climax' else 0), 0.85)), act('ScreenShake')]
            if k == 'climax' and n >= 8:
                acts += [act('FullScreenFX_SetTime', 2.0), act('FullScreenFX_Start', FX_COLOURS['blood'])]
            add(b, 'drop', *acts)
            if n >= 6 and length >= 8:
                add(b + 4, 'mid', act('Smoke'))
            if n >= 9 and length >= 8 and k == 'climax':
                add(b + 6, 'mid', act('WhiteScreen', 0.5))
        elif k == 'break':
            colour = next(colours)
            # A blend runs 10 s (5 bars) and overwrites the colour until it ends, so only
            # blend when the restore comes well after; otherwise switch at once.
            if nxt is not None and nxt - b >= 6:
                add(b, 'break', act('LerpBackgroundColor', colour))
            else:
                add(b, 'break', act('ChangeBackgroundColor', colour))
            changed = b
        elif k == 'outro':
            acts = []
            if shaking:
                acts.append(act('StopShake'))
            if changed is not None:
                acts.append(act('RestoreBackgroundColor'))
            if acts:
                add(b, 'outro', *acts)
    events = []
    for b in sorted(ev):
        marker, acts = ev[b]
        events.append({'position': b * 4 * SPB, 'markerColor': marker, 'actions': acts})
    return events


LEVEL1_FORM = [('intro', 2), ('groove', 6), ('theme', 4), ('build', 4), ('drop', 8), ('drop2', 8), ('outro', 2),
               ('end', 2)]


def level1_events():
    # The tutorial stays calm: a smoke on the build, soft flashes on the drops, one colour change.
    return [
        {'position': 12 * 4 * SPB, 'markerColor': MARKER['build'], 'actions': [act('Smoke')]},
        {'position': 16 * 4 * SPB, 'markerColor': MARKER['drop'], 'actions': [act('WhiteScreen', 0.4)]},
        {'position': 24 * 4 * SPB, 'markerColor': MARKER['drop'],
         'actions': [act('WhiteScreen', 0.35), act('ChangeBackgroundColor', '#7a1c30')]},
        {'position': 32 * 4 * SPB, 'markerColor': MARKER['outro'], 'actions': [act('RestoreBackgroundColor')]},
    ]


# Actions that act again when fired twice. On the skate board the music slows down to 0.4,
# so an event's window lasts long enough to fire two or three times; keep these out there.
REPEATING = {'Smoke', 'ScreenShake', 'WhiteScreen', 'FullScreenFX_Start'}


def skate_ranges(n):
    path = os.path.join(ROOT, 'Levels', 'Hell', f'{n}.tmj')
    if not os.path.exists(path):
        return []
    m = json.load(open(path))
    objs = [o for l in m['layers'] if l.get('type') == 'objectgroup' for o in l['objects']]
    kind = lambda o: o.get('type') or o.get('class')
    start = next(o for o in objs if kind(o) == 'PlayerStart')
    bar = lambda o: (o['x'] + o.get('width', 0) / 2 - start['x']) / 32 / 24
    ons = sorted(bar(o) for o in objs if kind(o) == 'SkateBoard')
    offs = sorted(bar(o) for o in objs if kind(o) == 'SkateBoardEnd')
    return [(a - 0.25, b + 0.5) for a, b in zip(ons, offs)]


def write_events(n):
    events = level1_events() if n == 1 else events_for(n, LEVELS[n]['form'])
    ranges = skate_ranges(n)
    kept = []
    for e in events:
        bar = e['position'] / (4 * SPB)
        if any(a <= bar <= b for a, b in ranges):
            dropped = [a['methodName'] for a in e['actions'] if a['methodName'] in REPEATING]
            if dropped:
                print(f'level {n} bar {bar:g}: on the skate board, left out {dropped}')
            e['actions'] = [a for a in e['actions'] if a['methodName'] not in REPEATING]
        if e['actions']:
            kept.append(e)
    events = kept
    events = [{**e, 'markerColor': MARKER.get(e['markerColor'], e['markerColor'])} for e in events]
    with open(os.path.join(ROOT, 'Levels', 'Hell', f'{n}.events.json'), 'w') as f:
        json.dump({'sampleRate': 44100, 'bpm': 120.0, 'events': events}, f, indent=1)
        f.write('\n')


def main():
    args = sys.argv[1:]
    events = '--events' in args
    levels = [int(a) for a in args if a != '--events']
    if events:
        for n in levels or range(1, 11):
            write_events(n)
    else:
        for n in levels or range(2, 11):
            write_score(n)


if __name__ == '__main__':
    main()
