#!/usr/bin/env python3
"""Draws MainPage.png and writes MainPage.json, the main page's sprite atlas (level nodes, locks,
stars, coins, badges, the map's path and backdrop, the hard-mode portal and the button icons),
and writes the main page's templates UI/Page/MainPage.json and UI/Popup/UnlockLevelPopup.json
(run from this folder). Only the standard library is used.

The main page is laid out for the landscape UI camera (15 units high, about 26.7 wide at
16:9): the header along the top, the level map as a vertical strip in the middle, the
side buttons in two columns and the play button at the bottom right.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

import math
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, mix, rounded_rect  # noqa: E402

AW, AH = 512, 448
canvas = Canvas(AW, AH)
sprites = []


def add(name, x, y, w, h, color_at, border=None):
    canvas.paint(x, y, x + w, y + h, lambda px, py: color_at(px - x, py - y))
    s = {"name": name, "rect": [x, y, w, h]}
    if border:
        s["border"] = border
    sprites.append(s)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def star_in(x, y, cx, cy, r_out, r_in, points=5):
    """Whether (x, y) is inside a star centred at (cx, cy), one point straight up."""
    poly = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points
        poly.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    inside = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# --- the level node: a glossy violet disc with a light rim ---------------------------
def node(x, y):
    d = math.hypot(x - 64, y - 64)
    if d > 60:
        return None
    if d > 54:
        return (255, 214, 120, 255)
    if d > 50:
        return (70, 30, 110, 255)
    t = (y - 14) / 100
    base = mix((150, 90, 235, 255), (70, 40, 160, 255), max(0.0, min(1.0, t)))
    if (x - 50) ** 2 + (y - 42) ** 2 < 18 ** 2:
        base = mix(base, (255, 255, 255, 255), 0.25)
    return base


add("Node", 0, 0, 128, 128, node)


# --- the selection glow: a soft golden ring ------------------------------------------
def shine(x, y):
    d = math.hypot(x - 80, y - 80)
    if d > 79 or d < 50:
        return None
    a = 1 - abs(d - 64) / 16
    return (255, 220, 90, max(0, round(230 * a)))


add("Shine", 128, 0, 160, 160, shine)


# --- the padlock ---------------------------------------------------------------------
def lock(x, y):
    if 12 <= x <= 52 and 4 <= y <= 40:  # the shackle
        d = math.hypot(x - 32, y - 30)
        if 13 <= d <= 20 and y <= 30:
            return (200, 205, 215, 255)
        if (12 <= x <= 19 or 45 <= x <= 52) and 30 <= y <= 40:
            return (200, 205, 215, 255)
    if rounded_rect(x, y, 6, 34, 58, 70, 8):
        if (x - 32) ** 2 + (y - 48) ** 2 < 25 or (30 <= x <= 34 and 48 <= y <= 60):
            return (90, 55, 10, 255)
        t = (y - 34) / 36
        return mix((255, 215, 80, 255), (205, 135, 25, 255), t)
    return None


add("Lock", 288, 0, 64, 72, lock)


# --- the video sign: a film camera ---------------------------------------------------
def movie(x, y):
    if rounded_rect(x, y, 4, 14, 50, 50, 7):
        if disc(18, 28, 6)(x, y) or disc(36, 28, 6)(x, y):
            return (40, 40, 60, 255)
        return mix((255, 90, 90, 255), (190, 40, 50, 255), (y - 14) / 36)
    if 50 <= x <= 68 and abs(y - 32) <= (x - 50) * 0.7 + 4:
        return (230, 60, 70, 255)
    if disc(16, 8, 7)(x, y) or disc(34, 8, 7)(x, y):
        return (240, 240, 250, 255)
    return None


add("movie_icon", 352, 0, 72, 56, movie)


# --- the map's stars -----------------------------------------------------------------
def star(gold):
    def f(x, y):
        if not star_in(x, y, 20, 21, 19, 8):
            return None
        if not star_in(x, y, 20, 21, 15, 6.2):
            return (150, 90, 0, 255) if gold else (70, 70, 90, 255)
        return mix((255, 240, 120, 255), (255, 170, 20, 255), y / 40) if gold else (130, 130, 150, 255)
    return f


add("Map/Star", 424, 0, 40, 40, star(True))
add("Map/Star_grey", 464, 0, 40, 40, star(False))


# --- the coin, plain and with the shop's plus ----------------------------------------
def coin(with_plus):
    def f(x, y):
        if with_plus and disc(50, 50, 13)(x, y):
            if (abs(x - 50) < 2.5 and abs(y - 50) < 8) or (abs(y - 50) < 2.5 and abs(x - 50) < 8):
                return (255, 255, 255, 255)
            return (60, 190, 80, 255)
        d = math.hypot(x - 30, y - 30)
        if d > 28:
            return None
        if d > 24:
            return (200, 120, 10, 255)
        if 14 < d < 17:
            return (230, 160, 20, 255)
        return mix((255, 230, 90, 255), (245, 170, 30, 255), y / 60)
    return f


add("Coin", 0, 160, 64, 64, coin(True))
add("Coin1", 64, 160, 64, 64, coin(False))


# --- the attention badge: a red dot with an exclamation mark -------------------------
def badge(x, y):
    d = math.hypot(x - 20, y - 20)
    if d > 19:
        return None
    if d > 16:
        return (255, 255, 255, 255)
    if (abs(x - 20) < 3 and 8 <= y <= 24) or disc(20, 30, 3)(x, y):
        return (255, 255, 255, 255)
    return (230, 40, 50, 255)


add("Badge", 128, 160, 40, 40, badge)


# --- a dot of the path between nodes -------------------------------------------------
def path_dot(x, y):
    d = math.hypot(x - 12, y - 12)
    if d > 10:
        return None
    return (255, 230, 170, round(255 * min(1, (10 - d) / 3)))


add("PathDot", 168, 160, 24, 24, path_dot)


# --- the hard-mode entry: a black hole with a fiery ring -----------------------------
def portal(x, y):
    dx, dy = x - 96, y - 96
    d = math.hypot(dx, dy)
    if d > 94:
        return None
    ang = math.atan2(dy, dx)
    swirl = 0.5 + 0.5 * math.sin(ang * 3 + d / 9)
    if d < 38:
        return mix((5, 0, 15, 255), (40, 0, 60, 255), d / 38)
    if d < 70:
        return mix((255, 120, 20, 255), (200, 20, 80, 255), swirl)
    a = (94 - d) / 24
    return mix((120, 20, 160, 0), (170, 40, 200, 255), a * (0.6 + 0.4 * swirl))


add("Portal", 192, 160, 192, 192, portal)


# --- the map band: a deep, slightly lighter strip with faint stars -------------------
def backdrop(x, y):
    t = y / 256
    c = mix((40, 26, 80, 235), (22, 14, 50, 235), t)
    h = (int(x) * 73856093 ^ int(y) * 19349663) & 1023
    if h < 4:
        return (255, 255, 255, 255)
    return c


add("Backdrop", 448, 160, 64, 256, backdrop, border=[0, 0, 0, 0])


# --- the header bar: a dark rounded slab for nine-slicing ----------------------------
def header(x, y):
    if not rounded_rect(x, y, 0, 0, 64, 48, 14):
        return None
    if not rounded_rect(x, y, 3, 3, 61, 45, 11):
        return (120, 90, 200, 255)
    return (30, 20, 60, 220)


add("HeaderBar", 384, 160, 64, 48, header, border=[18, 18, 18, 18])


# --- a ringed planet for the page's sides -------------------------------------------
def planet(x, y):
    dx, dy = x - 75, y - 44
    # The ring: a flat ellipse, drawn in front of the planet's lower half only.
    e = (dx / 72) ** 2 + (dy / 16) ** 2
    ring = 0.55 < e < 1.0
    d = math.hypot(dx, dy)
    if ring and (dy > 0 or d > 33):
        return mix((255, 190, 120, 230), (200, 110, 200, 230), (dx + 72) / 144)
    if d <= 33:
        light = max(0.0, min(1.0, 1 - math.hypot(dx + 12, dy + 12) / 50))
        band = 0.5 + 0.5 * math.sin(dy / 5)
        base = mix((90, 60, 170, 255), (140, 90, 210, 255), band * 0.5)
        return mix(base, (230, 200, 255, 255), light * 0.6)
    return None


add("Planet", 288, 72, 150, 88, planet)


# --- the button icons ----------------------------------------------------------------
def gear(x, y):
    dx, dy = x - 28, y - 28
    d = math.hypot(dx, dy)
    ang = math.atan2(dy, dx)
    outer = 24 if math.cos(ang * 8) > 0.3 else 19
    if d > outer or d < 8:
        return None
    return (235, 235, 245, 255)


def scroll_icon(x, y):
    if rounded_rect(x, y, 10, 6, 46, 50, 5):
        if 16 <= x <= 40 and any(abs(y - r) < 2 for r in (16, 24, 32, 40)):
            return (130, 90, 40, 255)
        return (250, 235, 200, 255)
    return None


def gift(x, y):
    if rounded_rect(x, y, 8, 22, 48, 52, 4) or rounded_rect(x, y, 5, 14, 51, 24, 3):
        if abs(x - 28) < 4 or (14 <= y <= 24 and abs(y - 19) < 2):
            return (255, 220, 60, 255)
        return (230, 60, 90, 255)
    if disc(20, 10, 6)(x, y) or disc(36, 10, 6)(x, y):
        return (255, 220, 60, 255)
    return None


def film(x, y):
    if rounded_rect(x, y, 6, 10, 50, 46, 5):
        if (y < 17 or y > 39) and int(x) % 8 < 4:
            return (30, 30, 40, 255)
        if 17 <= y <= 39 and 22 <= x <= 38 and abs(y - 28) <= (38 - x) * 0.65:
            return (255, 255, 255, 255)
        return (70, 70, 90, 255)
    return None


def chest(x, y):
    if rounded_rect(x, y, 6, 12, 50, 30, 8):
        return (170, 100, 40, 255) if abs(x - 28) > 3 else (255, 210, 70, 255)
    if rounded_rect(x, y, 6, 28, 50, 50, 3):
        if abs(x - 28) < 4 and 28 <= y <= 40:
            return (255, 210, 70, 255)
        return (140, 80, 30, 255)
    return None


def upgrade(x, y):
    if y < 28 and abs(x - 28) <= (y - 4) * 0.9:
        return (120, 255, 140, 255)
    if 20 <= x <= 36 and 26 <= y <= 50:
        return (120, 255, 140, 255)
    return None


def trophy(x, y):
    if 12 <= x <= 44 and 6 <= y <= 28 and abs(x - 28) <= 16 - (y - 6) * 0.3:
        return (255, 210, 60, 255)
    if (abs(x - 8) < 4 or abs(x - 48) < 4) and 8 <= y <= 20:
        return (255, 190, 40, 255)
    if 24 <= x <= 32 and 28 <= y <= 42:
        return (230, 170, 30, 255)
    if 14 <= x <= 42 and 42 <= y <= 50:
        return (200, 130, 20, 255)
    return None


def play(x, y):
    if 10 <= x <= 50 and abs(y - 28) <= (50 - x) * 0.6:
        return (255, 255, 255, 255)
    return None


for i, (name, f) in enumerate([("Icon/Settings", gear), ("Icon/Quests", scroll_icon), ("Icon/Gift", gift),
                                ("Icon/Cinema", film), ("Icon/Chest", chest), ("Icon/Upgrade", upgrade),
                                ("Icon/Trophy", trophy), ("Icon/Play", play)]):
    add(name, i * 56, 384, 56, 56, f)


def write_atlas():
    canvas.save(os.path.join(HERE, "MainPage.png"))
    with open(os.path.join(HERE, "MainPage.json"), "w") as f:
        f.write('{\n  "texture": "MainPage.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
        f.write(",\n".join("    " + json.dumps(s) for s in sprites))
        f.write("\n  ]\n}\n")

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


# --- templates -----------------------------------------------------------------------
ATLAS = "Sprites/MainPage"


def sprite(name, pos, sprite_name, layer=PAGE, scale=None, collection=ATLAS, active=None, extra=None):
    comps = [{"type": "SimpleSprite", "collection": collection, "sprite": sprite_name}] + (extra or [])
    return node(name, pos, comps, layer=layer, scale=scale, active=active)


def badge(kind, pos):
    return sprite("Badge", pos, "Badge", extra=[{"type": "AttentionIndicator", "Type": kind}])


def side_button(name, pos, color, icon, label, key, badge_kind=None, width=2.7):
    extra = [sprite("Icon", [-width / 2 + 0.42, 0, -0.05], icon, scale=[0.8, 0.8, 1])]
    if badge_kind:
        extra.append(badge(badge_kind, [width / 2 - 0.1, 0.42, -0.2]))
    b = button(name, pos, color, [width, 0.95], None, extra=extra)
    b["children"][0]["children"].append(
        text("Label", [0.35, 0, 0], label, 0.36, [width - 0.95, 0.8], key, rich=True))
    return b


def free_chest_button():
    # The free chest's own view claims through its timer and writes the countdown into the
    # label, so the label has no translation of its own to overwrite it.
    b = side_button("Chest", [-8.6, -0.3, -1], "Buttons/Blue", "Icon/Chest", "Free chest", None, "FreeChest")
    b["components"].append({"type": "FreeChestView", "_timerText": "Content/Label"})
    return b


NODE_STEP = 2.4
NODE_Y0 = -13.0
MAP_X = [-1.3, 1.2, -1.1, 1.4, -1.3, 1.0, -1.4, 1.2, -0.9, 1.3]
CONTENT_H = 30.0
VIEW_H = 15.0
VIEW_W = 7.0
HARD_Y = 12.0


def level_y(i):
    return round(NODE_Y0 + NODE_STEP * i, 3)


def level_node(i):
    n = i + 1
    stars = [sprite(f"Star{k + 1}", [(k - 1) * 0.42, -0.78 + (0.1 if k == 1 else 0), -0.1], "Map/Star_grey")
             for k in range(3)]
    return node(f"Level{n}", [MAP_X[i], level_y(i), -0.2], [
        {"type": "SimpleSprite", "collection": ATLAS, "sprite": "Node"},
        {"type": "BoxCollider", "size": [1.3, 1.3, 0.1]},
        {"type": "Button"},
        {"type": "Level", "_levelIndex": n, "_levelIndexText": "Number", "_selectContainer": "Select",
         "_shine": "Shine", "_lockSprite": "Lock", "_goldenStarsViewController": "Stars"},
    ], [
        sprite("Shine", [0, 0, 0.05], "Shine", active=False),
        text("Number", [0, 0.02, -0.1], str(n), 0.62, [1.2, 1]),
        sprite("Lock", [0, 0.02, -0.15], "Lock", active=False),
        # Active in the template, so the display is made with the page; the node hides it.
        node("Stars", [0, 0, 0], [{"type": "StarsViewController",
                                    "_stars": [f"Star{k + 1}" for k in range(3)]}], stars),
        node("Select", [0, 1.05, -0.3]),
    ])


def path_dots():
    dots = []
    points = [(MAP_X[i], level_y(i)) for i in range(LEVELS)] + [(0, HARD_Y)]
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        for k in (1, 2, 3):
            t = k / 4
            dots.append(sprite(f"Dot{i}_{k}", [round(x0 + (x1 - x0) * t, 3), round(y0 + (y1 - y0) * t, 3), 0.1],
                               "PathDot"))
    return dots


def main_page():
    levels = [level_node(i) for i in range(LEVELS)]
    hard = node("HardMode", [0, HARD_Y, -0.2], [
        {"type": "SimpleSprite", "collection": ATLAS, "sprite": "Portal"},
        {"type": "BoxCollider", "size": [1.9, 1.9, 0.1]},
        {"type": "Button"},
    ], [text("Label", [0, -1.25, -0.1], "Hard mode", 0.4, [3, 0.6], "messages_beHarder")])
    names = [f"Level{i + 1}" for i in range(LEVELS)]
    scroll = node("MapScroll", [0, 0, -0.5], [
        {"type": "BoxCollider", "size": [VIEW_W, VIEW_H, 0.1]},
        {"type": "LevelSelectScroll", "_size": [VIEW_W, VIEW_H], "_container": "Map",
         "_backgroundTransform": "Backdrop", "_registerPressFromChildren": True},
    ], [
        node("Backdrop", [0, 0, 1], [{"type": "SlicedSprite", "collection": ATLAS, "sprite": "Backdrop",
                                      "dimensions": [round(VIEW_W * 100), 4000]}]),
        node("Map", [0, 0, 0], [
            {"type": "LevelSelectContainer", "_size": [VIEW_W, CONTENT_H], "_anchor": "Anchor",
             "_levelsTransforms": ["Anchor/" + n for n in names] + ["Anchor/HardMode"]},
            {"type": "Levels", "_levels": ["Anchor/" + n for n in names], "_hardModeButtonTransform": "Anchor/HardMode"},
        ], [node("Anchor", [0, 0, 0], children=path_dots() + levels + [hard])]),
    ])
    badges = ["Cinema/Content/Badge", "DailyQuests/Content/Badge",
              "DailyBonus/Content/Badge", "Chest/Content/Badge"]
    coins = node("Coins", [-9.3, 6.75, -1.2], [
        {"type": "CoinsIndicator", "_valueText": "Value", "_iconSprite": "Icon", "_shopButton": "Icon"},
    ], [
        node("Icon", [0, 0, -0.1], [{"type": "SimpleSprite", "collection": ATLAS, "sprite": "Coin1"},
                                     {"type": "BoxCollider", "size": [0.8, 0.8, 0.1]}, {"type": "Button"}],
             scale=[1.1, 1.1, 1]),
        node("Value", [1.35, 0, -0.1], [{"type": "Text", "_text": "0", "_scale": 0.5, "_boundary": [2, 0.7],
                                          "Outline": True, "_font": "DejaVuSans"}]),
    ])
    # Under the coins: the held coin boosters' badges, sliding in while there is one.
    boosters = node("Boosters", [-9.35, 5.45, -1.2], [
        {"type": "PanelIndicator", "_container": "Holder", "_boosterPanel": "Holder/Panel"},
    ], [node("Holder", [0, 0, 0], children=[
        node("Panel", [0, 0, 0], [{"type": "BoosterVisualController", "_container": "Row"}],
             [node("Row", [0, 0, 0])])])], scale=[1.5, 1.5, 1])
    header = node("Header", [0, 6.75, -1], [
        {"type": "SlicedSprite", "collection": ATLAS, "sprite": "HeaderBar", "dimensions": [2100, 110]}])
    content_children = [
        scroll,
        header,
        coins,
        boosters,
        text("Stars", [-4.6, 6.75, -1.2], "0/30", 0.5, [3, 0.8], rich=True),
        button("Settings", [9.4, 6.75, -1.2], "Buttons/Blue", [0.95, 0.9], None,
               extra=[sprite("Icon", [0, 0, -0.05], "Icon/Settings", scale=[0.75, 0.75, 1])]),
        # The page writes this label itself (VIP on the iPhone while no bonus waits), so it has
        # no translation of its own to overwrite it.
        side_button("DailyBonus", [-8.485, 3.6, -1], "Buttons/Yellow", "Icon/Gift", "Daily bonus",
                    None, "DailyBonus"),
        side_button("DailyQuests", [-8.6, 2.3, -1], "Buttons/Blue", "Icon/Quests", "Daily quests", "daily_quests",
                    "DailyQuests"),
        side_button("Cinema", [-8.6, 1.0, -1], "Buttons/Blue", "Icon/Cinema", "Cinema", "buttons_cinema", "Cinema"),
        free_chest_button(),
        side_button("Upgrade", [8.6, 3.6, -1], "Buttons/Green", "Icon/Upgrade", "Upgrade", "buttons_upgrade"),
        side_button("Leaderboard", [8.6, 2.3, -1], "Buttons/Blue", "Icon/Trophy", "Leaderboard",
                    "buttons_leaderboard"),
        node("Customization", [-7.5, -4.2, -1]),
        node("PlayButton", [7.9, -5.9, -1], [
            {"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": "Buttons/Green",
             "dimensions": [460, 140]},
            {"type": "BoxCollider", "size": [4.6, 1.4, 0.1]},
            {"type": "AnimatedButton", "_container": "Content"},
            {"type": "PlayButton", "_button": ".", "_buttonText": "Content/Label", "_hand": "Hand"},
        ], [node("Content", [0, 0, -0.1], children=[
            text("Label", [0, 0, 0], "Play", 0.6, [4.3, 1.2], rich=True)]),
            # The fingertip is the hand's origin: it taps the button's right end, clear of the label.
            sprite("Hand", [1.75, -0.15, -0.6], "Hand", collection="Sprites/Hints",
                   extra=[{"type": "HandAnimation"}])]),
    ]
    return node("MainPage", [0, 0, 0], [
        {"type": "MainPage", "_scroll": "Content/MapScroll", "_levelSelectContainer": "Content/MapScroll/Map",
         "_settingsButton": "Content/Settings", "_levels": "Content/MapScroll/Map",
         "_coinsIndicator": "Content/Coins",
         "_dailyBonusButton": "Content/DailyBonus", "_dailyBonusButtonText": "Content/DailyBonus/Content/Label",
         "_dailyQuestButton": "Content/DailyQuests", "_playButton": "Content/PlayButton",
         "_upgradeButton": "Content/Upgrade", "_customizationGui": "Content/Customization",
         "_indicatorsController": "Content", "_cinemaButton": "Content/Cinema", "_chestButton": "Content/Chest",
         "_hardModeButton": "Content/MapScroll/Map/Anchor/HardMode", "_leaderboardButton": "Content/Leaderboard",
         "_starsCount": "Content/Stars"},
    ], [
        node("Background", [0, 0, 5], [{"type": "SimpleSprite", "collection": "Sprites/Splash",
                                        "sprite": "Background"}], scale=[600, 600, 1]),
        sprite("PlanetLeft", [-11.3, 5.1, 4], "Planet", scale=[1.0, 1.0, 1]),
        sprite("PlanetRight", [7.6, -0.9, 4], "Planet", scale=[-1.3, 1.3, 1]),
        node("Content", [0, 0, 0], [{"type": "IndicatorController", "_indicators": badges}], content_children),
    ])


def unlock_popup():
    L = POPUP
    return node("UnlockLevelPopup", [0, 0, -10], [
        {"type": "UnlockLevelPopup", "CloseButton": "Container/Close", "_container": "Container",
         "_unlockText": "Container/Text", "_okButton": "Container/Ok"},
    ], [
        # A dark veil over the page, so the question stands out.
        node("Veil", [0, 0, 0.5], [{"type": "SlicedSprite", "collection": "Sprites/Buttons", "sprite": "Buttons/Bar",
                                    "dimensions": [6000, 3000], "color": [0, 0, 0, 0.6]}], layer=L),
        node("Container", children=[
            node("Background", [0, 0, 0], [{"type": "SlicedSprite", "collection": "Sprites/Buttons",
                                             "sprite": "Buttons/Frame", "dimensions": [760, 460]}], layer=L),
            node("Ribbon", [0, 2.3, -0.1], [{"type": "SlicedSprite", "collection": "Sprites/Buttons",
                                              "sprite": "Buttons/Ribbon", "dimensions": [460, 100]}],
                 [text("Title", [0, 0.12, -0.1], "Unlock level", 0.45, [3.4, 0.6], "buttons_unlockLevel", L)],
                 layer=L),
            sprite("Lock", [0, 1.05, -0.2], "Lock", layer=L, scale=[1.2, 1.2, 1]),
            text("Text", [0, -0.05, -0.2], "", 0.45, [6.4, 1.2], layer=L, rich=True),
            button("Ok", [0, -1.35, -0.2], "Buttons/Green", [2.8, 0.9], "Unlock", "buttons_unlock", layer=L),
            button("Close", [3.45, 2.0, -0.3], "Buttons/Red", [0.75, 0.75], "X", layer=L, label_scale=0.4),
        ], layer=L),
    ], layer=L)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


write_atlas()
write(os.path.join(UI, "Page", "MainPage.json"), main_page())
write(os.path.join(UI, "Popup", "UnlockLevelPopup.json"), unlock_popup())
