#!/usr/bin/env python3
"""Writes CharacterStorage.json, the character catalogue, from the table below.

How the 26 characters are shared out, so that a player who never pays still reaches
most of them and nobody is locked out of play:
- MusicBoy is held from the start.
- Five come from completing levels 1, 3, 5, 7 and 10: the first reward comes right after
  the tutorial, so a new player soon has a second character (each character has its own
  restorable lives, so two characters mean twice the attempts before waiting).
- Eight are sold for coins, 2000 to 8000. A new player starts with 1500 coins and a
  level pays a few hundred, so the first one takes an evening and the last a few weeks;
  seven of them also have a character pack (Blonde, Arab, BeardedMan, Student, GasMask,
  Generals) or sit in a starter pack (Colors, GasMask).
- Five come from reward chests (Viking, Woodcutter, Cyborg, Clown, Paleo): one free
  chest video a day on each one's page, and the chest pays coins for duplicates; Cyborg,
  Clown and Paleo have packs as well.
- Four are unlocked by rewarded videos, 3 to 7 of them (Geisha, RedCap, Bandit, Witch).
- Two belong to the subscription on iPhone (Vampire, Skull); everywhere else they count
  videos like the four above, 8 and 10.
- Two are daily login rewards (Queen on day 7, Toad on day 14).
Lives are close together so that no character makes a level much easier: every one has
one permanent life and three restorable ones at level 1; the late, dear ones (coins from
5000, the subscription's, the level-10 reward) have two permanent lives. Five upgrade
levels each: +1 restorable life at levels 2, 4 and 5 (six at the top), the premium skin
from level 4. Upgrade prices grow with how hard the character is to get, so a
free character is also cheap to raise.
"""
import json
import os

# Template colours of the shared character texture, in clothes order:
# top, top shadow, top accent, bottom, bottom shadow, boots, boots shadow.
DEFAULT_COLOR = ["#FF0000", "#B20000", "#00FF00", "#0000FF", "#0000B2", "#FFFF00", "#B2B200"]

# name, kind, body, how (cost, level or videos), permanent lives, tier, top, accent, bottom, boots
# tier: upgrade price scale (1 cheap, 2 middle, 3 dear)
TABLE = [
    ("MusicBoy",   "CanBuyCoinAndPurchase", "Male",   0,    1, 1, "#2E86DE", "#F5F6FA", "#34495E", "#E67E22"),
    ("FoxyHair",   "LevelCompleteReward",   "Female", 1,    1, 1, "#E17055", "#FFEAA7", "#2D3436", "#6C5CE7"),
    ("Blonde",     "CanBuyCoinAndPurchase", "Female", 2000, 1, 2, "#FD79A8", "#FFFFFF", "#74B9FF", "#FDCB6E"),
    ("Geisha",     "VideoAd",               "Female", 3,    1, 1, "#D63031", "#FAB1A0", "#2D3436", "#DFE6E9"),
    ("Arab",       "CanBuyCoinAndPurchase", "Male",   2500, 1, 2, "#F5F6FA", "#FDCB6E", "#DFE6E9", "#A0522D"),
    ("Stranger",   "LevelCompleteReward",   "Male",   3,    1, 1, "#636E72", "#B2BEC3", "#2D3436", "#4B3621"),
    ("Viking",     "ChestAndPurchase",      "Male",   0,    1, 2, "#8D6E63", "#D7CCC8", "#5D4037", "#3E2723"),
    ("Bandit",     "VideoAd",               "Male",   5,    1, 1, "#C0392B", "#F1C40F", "#2C3E50", "#6D4C41"),
    ("Ninja",      "LevelCompleteReward",   "Male",   5,    1, 1, "#1E272E", "#EB3B5A", "#1E272E", "#485460"),
    ("BeardedMan", "CanBuyCoinAndPurchase", "Male",   4000, 1, 2, "#27AE60", "#ECF0F1", "#7F8C8D", "#5D4037"),
    ("Hero",       "LevelCompleteReward",   "Male",   7,    1, 2, "#0652DD", "#EA2027", "#0652DD", "#EA2027"),
    ("Queen",      "DailyReward",           "Female", 0,    1, 2, "#8E44AD", "#F1C40F", "#9B59B6", "#F1C40F"),
    ("Woodcutter", "ChestAndPurchase",      "Male",   0,    1, 2, "#C0392B", "#2C3E50", "#2980B9", "#6D4C41"),
    ("Vampire",    "Vip",                   "Male",   8,    2, 3, "#2C2C54", "#B33939", "#2C2C54", "#000000"),
    ("Cyborg",     "ChestAndPurchase",      "Male",   0,    1, 2, "#95A5A6", "#00D2D3", "#7F8C8D", "#34495E"),
    ("Student",    "CanBuyCoinAndPurchase", "Male",   3000, 1, 2, "#F39C12", "#FFFFFF", "#2C3E50", "#ECF0F1"),
    ("GasMask",    "CanBuyCoinAndPurchase", "Male",   6000, 2, 3, "#556B2F", "#A4B494", "#3B4A1F", "#2F2F2F"),
    ("Clown",      "ChestAndPurchase",      "Male",   0,    1, 2, "#FF3F34", "#FFD32A", "#0BE881", "#575FCF"),
    ("Witch",      "VideoAd",               "Female", 7,    1, 1, "#3C1053", "#6AB04C", "#130F40", "#2D3436"),
    ("Elf",        "LevelCompleteReward",   "Female", 10,   2, 3, "#44BD32", "#E1B12C", "#273C75", "#8C7AE6"),
    ("Skull",      "Vip",                   "Male",   10,   2, 3, "#000000", "#F5F6FA", "#1E272E", "#C23616"),
    ("Generals",   "CanBuyCoinAndPurchase", "Male",   8000, 2, 3, "#40407A", "#FFDA79", "#2C2C54", "#000000"),
    ("Paleo",      "ChestAndPurchase",      "Male",   0,    1, 2, "#CD6133", "#F7F1E3", "#84817A", "#8B5A2B"),
    ("Colors",     "CanBuyCoinAndPurchase", "Female", 5000, 2, 3, "#FF5E57", "#FFDD59", "#0FBCF9", "#05C46B"),
    ("Toad",       "DailyReward",           "Male",   0,    1, 2, "#05C46B", "#FFF200", "#3D3D3D", "#A0522D"),
    ("RedCap",     "VideoAd",               "Female", 4,    1, 1, "#EB2F06", "#FFFFFF", "#1E3799", "#4A2C2A"),
]

RESTORE_LIVES = 3
# Restorable lives added at levels 1 to 5; a skin is worn from level 4.
ADDITIONAL_LIVES = [0, 1, 0, 1, 1]
SKIN_FROM = 4
# What going from level k to k + 1 costs, per tier; nothing past the top.
UPGRADE_COSTS = {1: [300, 600, 1200, 2400, 0], 2: [500, 1000, 2000, 4000, 0], 3: [800, 1600, 3200, 6400, 0]}


def shade(hex_colour, factor):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c * factor))) for c in (r, g, b))


def colours(top, accent, bottom, boots):
    return {
        "TopWearColor": top,
        "TopWearShadowColor": shade(top, 0.7),
        "TopSupWearColor": accent,
        "BottomWearColor": bottom,
        "BottomWearShadowColor": shade(bottom, 0.7),
        "BootsColor": boots,
        "BootsShadowColor": shade(boots, 0.7),
    }


# The premium skin: the same character in gold-trimmed, richer clothes.
def skin_colours(top, accent, bottom, boots):
    return colours(shade(top, 1.25), "#FFD700", shade(bottom, 0.85), "#D4AF37")


def entry(name, kind, body, how, permanent, tier, top, accent, bottom, boots):
    levels = []
    for k in range(5):
        skin = k + 1 >= SKIN_FROM
        levels.append({
            "AdditionalLives": ADDITIONAL_LIVES[k],
            "Cost": UPGRADE_COSTS[tier][k],
            "IsSkin": skin,
            "SkinColors": skin_colours(top, accent, bottom, boots) if skin else colours(top, accent, bottom, boots),
        })
    return {
        "_unlockType": kind,
        "Type": name,
        "AnimationType": body,
        "UnlockCost": how if kind == "CanBuyCoinAndPurchase" else 0,
        "UnlockLevel": how if kind == "LevelCompleteReward" else 0,
        "AdsToUnlock": how if kind in ("VideoAd", "Vip") else 0,
        "CountPermanentLives": permanent,
        "CountRestoreLives": RESTORE_LIVES,
        "DefaultSkinColors": colours(top, accent, bottom, boots),
        "UpgradeData": levels,
    }


def main():
    storage = {"DefaultColor": DEFAULT_COLOR, "Storage": [entry(*row) for row in TABLE]}
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "CharacterStorage.json")
    with open(out, "w") as f:
        json.dump(storage, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
