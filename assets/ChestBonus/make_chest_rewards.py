#!/usr/bin/env python3
"""Writes ChestRewardStorage.json, what a chest can hold and how often (run from this folder).

How the numbers were chosen:
- The free chest opens every 5 minutes at first and 1.5 minutes later with each claim of
  the day, so an hour of play brings about seven chests. A level pays a few hundred
  coins and the characters sold for coins cost 2000 to 8000: seven chests should be
  worth about two levels, so a chest averages a little over 100 coins.
- Most chests pay small coins (50 or 100), one in eight pays 200 and one in thirty a
  heap of 500, so an opening is a small surprise now and then rather than a jackpot.
- One in six holds a coin booster (15 minutes, less often 30) that doubles the coins of
  the levels played meanwhile: worth most to a player who keeps playing.
- The five chest characters (Viking, Woodcutter, Cyborg, Clown, Paleo) share about one
  chest in seven; a character already held pays 300 coins instead, so a late chest is
  never empty-handed.
- The reel draws every slot but the last one, so the last entry is the most common
  (50 coins), where one slot less matters least. The weights give 108 slots, well above
  the 10 cells on the reel, so no two cells need share a slot.
"""
import json

CHARACTER_DUPLICATE_COINS = 300

# (entry, weight); slots per entry = weight * 100 // sum + 1
TABLE = [
    ({"Type": "Coins", "CoinsCount": 100, "SpriteName": "Medium"}, 25),
    ({"Type": "Coins", "CoinsCount": 200, "SpriteName": "Big"}, 12),
    ({"Type": "Coins", "CoinsCount": 500, "SpriteName": "Large"}, 3),
    ({"Type": "Booster", "BoosterType": "CoinsX2", "BoosterDuration": 15}, 12),
    ({"Type": "Booster", "BoosterType": "CoinsX2", "BoosterDuration": 30}, 5),
] + [
    ({"Type": "Character", "CharacterType": name, "CoinsCount": CHARACTER_DUPLICATE_COINS}, 2)
    for name in ("Viking", "Woodcutter", "Cyborg", "Clown", "Paleo")
] + [
    ({"Type": "Coins", "CoinsCount": 50, "SpriteName": "Small"}, 30),
]

total = sum(w for _, w in TABLE)
slots = sum(w * 100 // total + 1 for _, w in TABLE)
assert slots > 10 + 1, "the reel needs more slots than it has cells"

with open("ChestRewardStorage.json", "w") as f:
    f.write('{\n  "Storage": [\n')
    f.write(",\n".join("    " + json.dumps(dict(entry, DropChance=w)) for entry, w in TABLE))
    f.write("\n  ]\n}\n")
print(f"{len(TABLE)} entries, {slots} slots")
