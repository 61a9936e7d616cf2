#!/usr/bin/env python3
"""Writes DATA_DIR/prefs.json for a player past the tutorial with a coin balance, so a UI
script starts on the main page: seed_prefs.py DATA_DIR COINS [upgrade-tutorial-over].
The values are typed preferences as the game stores them (Base64 of one binary record).
"""
import base64
import json
import os
import struct
import sys

HEADER = bytes([0]) + struct.pack('<iiii', 1, -1, 1, 0)


def text(s):
    b = s.encode()
    return bytes([len(b)]) + b


def primitive(type_name, code, value):
    body = bytes([4]) + struct.pack('<i', 1) + text(type_name) + struct.pack('<i', 1) + text('m_value') + bytes([0, code])
    return {"string": base64.b64encode(HEADER + body + value + bytes([11])).decode()}


def main():
    folder, coins = sys.argv[1], int(sys.argv[2])
    prefs = {
        "FirstStart": {"int": 0},
        "Coins": primitive("System.Int32", 8, struct.pack('<i', coins)),
        "Tutorial": primitive("System.Boolean", 1, b'\x01'),
    }
    if "upgrade-tutorial-over" in sys.argv[3:]:
        prefs["UpgradeTutorial"] = primitive("System.Boolean", 1, b'\x01')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "prefs.json"), "w") as out:
        json.dump(prefs, out)


main()
