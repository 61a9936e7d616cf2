#!/usr/bin/env python3
"""Writes the main page's templates: UI/Page/MainPage.json and UI/Popup/UnlockLevelPopup.json
(run from this folder).

The main page is laid out for the landscape UI camera (15 units high, about 26.7 wide at
16:9): the header along the top, the level map as a vertical strip in the middle, the
side buttons in two columns and the play button at the bottom right.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
UI = os.path.join(HERE, "..", "UI")
PAGE = 0
POPUP = 13
LEVELS = 10


def node(name, pos=None, comps=None, children=None, layer=PAGE, scale=None, active=None):
    n = {"name": name, "layer": layer}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = pos
    if scale is not None:
        n["scale"] = scale
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def text(name, pos, value, scale, boundary, key=None, layer=PAGE, rich=False):
    comps = [{"type": "Text", "_text": value, "_scale": scale, "_boundary": boundary, "Outline": True,
              "_font": "DejaVuSans"}]
    if rich:
        comps[0]["_richText"] = True
    if key:
        comps.append({"type": "TextLocalizer", "_key": key})
    return node(name, pos, comps, layer=layer)


def button(name, pos, sprite, size, label=None, key=None, layer=PAGE, animated=True, label_scale=0.42,
           extra=None):
    w, h = size
    comps = [{"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": sprite,
              "dimensions": [round(w * 100), round(h * 100)]},
             {"type": "BoxCollider", "size": [w, h, 0.1]},
             {"type": "AnimatedButton", "_container": "Content"} if animated else {"type": "Button"}]
    content = []
    if label is not None:
        content.append(text("Label", [0, 0, 0], label, label_scale, [w - 0.2, h - 0.1], key, layer, rich=True))
    content += extra or []
    return node(name, pos, comps, [node("Content", [0, 0, -0.1], children=content, layer=layer)], layer=layer)


# --- the level map -------------------------------------------------------------------
NODE_STEP = 2.3
MAP_X = [-1.6, 1.4, -1.2, 1.7, -1.5, 1.2, -1.7, 1.5, -1.0, 1.6]


def level_node(i):
    n = i + 1
    y = -NODE_STEP * (LEVELS / 2) + NODE_STEP * i
    return node(f"Level{n}", [MAP_X[i], round(y, 3), -0.2], [
        {"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": "Buttons/Blue", "dimensions": [130, 130]},
        {"type": "BoxCollider", "size": [1.3, 1.3, 0.1]},
        {"type": "Button"},
        {"type": "Level", "_levelIndex": n, "_levelIndexText": "Number", "_selectContainer": "Select",
         "_shine": "Shine"},
    ], [
        node("Shine", [0, 0, 0.05], [{"type": "SlicedSprite", "collection": "Sprites/Buttons",
                                       "sprite": "Buttons/Yellow_light", "dimensions": [160, 160]}], active=False),
        text("Number", [0, 0, -0.1], str(n), 0.6, [1.2, 1]),
        node("Select", [0, 1.0, -0.3]),
    ])


def main_page():
    levels = [level_node(i) for i in range(LEVELS)]
    hard_y = round(-NODE_STEP * (LEVELS / 2) + NODE_STEP * LEVELS + 0.6, 3)
    hard = button("HardMode", [0, hard_y, -0.2], "Buttons/Red", [3.0, 1.1], "Hard mode", "buttons_hardMode")
    content_children = [
        node("Map", [0, 0, 0], [
            {"type": "Levels", "_levels": [f"Level{i + 1}" for i in range(LEVELS)],
             "_hardModeButtonTransform": "HardMode"},
        ], levels + [hard]),
        text("Stars", [-6.2, 6.6, -1], "0/30", 0.5, [3, 0.8], rich=True),
        button("Settings", [12.2, 6.6, -1], "Buttons/Blue", [1.1, 1.1], "II", label_scale=0.5),
        button("DailyBonus", [-11.4, 3.2, -1], "Buttons/Yellow", [2.4, 1.0], "Daily bonus",
               "dailyBonus_dailyBonusText"),
        button("DailyQuests", [-11.4, 1.8, -1], "Buttons/Blue", [2.4, 1.0], "Quests", "buttons_dailyQuests"),
        button("Cinema", [-11.4, 0.4, -1], "Buttons/Blue", [2.4, 1.0], "Cinema", "buttons_cinema"),
        button("Chest", [-11.4, -1.0, -1], "Buttons/Blue", [2.4, 1.0], "Chest", "buttons_chest"),
        button("Upgrade", [11.4, 3.2, -1], "Buttons/Green", [2.4, 1.0], "Upgrade", "buttons_upgrade"),
        button("Leaderboard", [11.4, 1.8, -1], "Buttons/Blue", [2.4, 1.0], "Leaderboard", "buttons_leaderboard"),
        node("Customization", [-7.5, -3.5, -1]),
        node("PlayButton", [9.6, -5.8, -1], [
            {"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": "Buttons/Green", "dimensions": [420, 150]},
            {"type": "BoxCollider", "size": [4.2, 1.5, 0.1]},
            {"type": "AnimatedButton", "_container": "Content"},
            {"type": "PlayButton", "_button": ".", "_buttonText": "Content/Label"},
        ], [node("Content", [0, 0, -0.1], children=[text("Label", [0, 0, 0], "Play", 0.7, [4.0, 1.3], rich=True)])]),
    ]
    # The hard-mode entry lives on the map, so the page reaches it through the map's path.
    return node("MainPage", [0, 0, 0], [
        {"type": "MainPage", "_settingsButton": "Content/Settings", "_levels": "Content/Map",
         "_dailyBonusButton": "Content/DailyBonus", "_dailyBonusButtonText": "Content/DailyBonus/Content/Label",
         "_dailyQuestButton": "Content/DailyQuests", "_playButton": "Content/PlayButton",
         "_upgradeButton": "Content/Upgrade", "_customizationGui": "Content/Customization",
         "_cinemaButton": "Content/Cinema", "_chestButton": "Content/Chest",
         "_hardModeButton": "Content/Map/HardMode", "_leaderboardButton": "Content/Leaderboard",
         "_starsCount": "Content/Stars"},
    ], [
        node("Background", [0, 0, 5], [{"type": "SimpleSprite", "collection": "Sprites/Splash", "sprite": "Background"}],
             scale=[600, 600, 1]),
        node("Content", [0, 0, 0], children=content_children),
    ])


def unlock_popup():
    L = POPUP
    return node("UnlockLevelPopup", [0, 0, -10], [
        {"type": "UnlockLevelPopup", "CloseButton": "Container/Close", "_unlockText": "Container/Text",
         "_okButton": "Container/Ok"},
    ], [node("Container", children=[
        node("Background", [0, 0, 0], [{"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": "Buttons/Panel",
                                         "dimensions": [700, 420]}], layer=L),
        text("Text", [0, 0.6, -0.2], "", 0.45, [6.2, 1.8], layer=L, rich=True),
        button("Ok", [0, -1.2, -0.2], "Buttons/Green", [2.6, 0.9], "OK", "buttons_ok", layer=L),
        button("Close", [3.2, 1.8, -0.2], "Buttons/Red", [0.7, 0.7], "X", layer=L, label_scale=0.4),
    ], layer=L)], layer=L)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write(os.path.join(UI, "Page", "MainPage.json"), main_page())
write(os.path.join(UI, "Popup", "UnlockLevelPopup.json"), unlock_popup())
