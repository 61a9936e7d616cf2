#!/usr/bin/env python3
"""Runs a UI script on the real game for a seeded player, then checks what it left behind:
road.py GAME SCRIPT COINS [--seed WORD]... [--event JSON]... [--once JSON]... [--coins N]
        [--fails-at LINE]
Each --event is a piece of an analytics line ("event":...,"params":{...}); they must all be
found, in the order given; each --once piece exactly once. --coins is the balance saved at the
end. --fails-at (one or more): the script must fail at one of those lines, a refused step,
rather than pass.
"""
import argparse
import base64
import json
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def saved_coins(folder):
    with open(os.path.join(folder, "prefs.json")) as f:
        record = base64.b64decode(json.load(f)["Coins"]["string"])
    # The record ends in the Int32 and its end marker.
    return struct.unpack('<i', record[-5:-1])[0]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("game")
    p.add_argument("script")
    p.add_argument("coins")
    p.add_argument("--seed", action="append", default=[])
    p.add_argument("--event", action="append", default=[])
    p.add_argument("--once", action="append", default=[])
    p.add_argument("--coins", dest="balance", type=int)
    p.add_argument("--fails-at", type=int, action="append", default=[])
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([sys.executable, os.path.join(HERE, "seed_prefs.py"), data, a.coins] + a.seed, check=True)
        run = subprocess.run([a.game, "--headless", "--data-dir", data, "--ui-script", a.script],
                             capture_output=True, text=True, timeout=600)
        print(run.stdout)
        wanted = 1 if a.fails_at else 0
        failed_where = any(f"FAILED line {n} " in run.stdout for n in a.fails_at)
        if run.returncode != wanted or (a.fails_at and not failed_where):
            print(run.stderr[-3000:])
            sys.exit(f"the script exited {run.returncode}, not {wanted}")
        with open(os.path.join(data, "analytics.jsonl")) as f:
            events = f.read()
        at = 0
        for piece in a.event:
            found = events.find(piece, at)
            if found < 0:
                sys.exit(f"no {piece} after the events before it in:\n{events}")
            at = found + len(piece)
        for piece in a.once:
            if events.count(piece) != 1:
                sys.exit(f"{piece} is there {events.count(piece)} times, not once, in:\n{events}")
        if a.balance is not None and saved_coins(data) != a.balance:
            sys.exit(f"the saved balance is {saved_coins(data)}, not {a.balance}")


main()
