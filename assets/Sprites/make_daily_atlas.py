#!/usr/bin/env python3
"""Draws Daily.png and writes Daily.json, the sprite atlas of the daily quests and daily
bonus popups (run from this folder): the calendar cells' upper and lower slabs in their
blue, dark blue, orange and green states, the quest card, the progress bar's groove and
fill, the full-screen backdrop, the reward pictures (four coin piles, the chest, the
booster, the character gift) and the waiting clock. It then writes the two popups'
templates, ../UI/Popup/DailyQuestsPopup.json and ../UI/Popup/DailyBonusPopup.json, whose
three quest cards and fifteen calendar cells are laid out here rather than by hand.

Slabs are drawn the way the menu buttons are: a lighter top band and a darker bottom lip.
Only the standard library is used.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from pngwrite import Canvas, rounded_rect  # noqa: E402
from uiart import shade, slab  # noqa: E402

W, H = 512, 256
canvas = Canvas(W, H)
sprites = []


def add(name, x, y, w, h, border, color_at):
    canvas.paint(x, y, x + w, y + h, color_at)
    sprites.append({"name": name, "rect": [x, y, w, h], "border": border})


def backdrop(ox, oy, w, h):
    """The full-screen panel: a deep violet-blue with a faint diagonal sheen."""
    def f(x, y):
        x -= ox
        y -= oy
        t = y / h
        base = (round(40 + 18 * (1 - t)), round(36 + 22 * (1 - t)), round(96 + 40 * (1 - t)), 255)
        if ((x + y) // 8) % 2 == 0:
            base = shade(base, 1.06)
        return base
    return f


def groove(ox, oy, w, h):
    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, h / 2):
            return None
        if not rounded_rect(x, y, 2, 2, w - 2, h - 2, h / 2 - 2):
            return (20, 24, 60, 255)
        return (34, 40, 88, 255)
    return f


def fill(ox, oy, w, h):
    def f(x, y):
        x -= ox
        y -= oy
        if not rounded_rect(x, y, 0, 0, w, h, h / 2):
            return None
        if y < h * 0.4:
            return (150, 235, 90, 255)
        if y > h - 4:
            return (50, 140, 40, 255)
        return (90, 200, 60, 255)
    return f


def coin_at(cx, cy, r):
    def f(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy * 1.0)
        if d > r:
            return None
        if d > r - 2.5:
            return (170, 110, 20, 255)
        if abs(d - r * 0.6) < 1.2:
            return (200, 140, 30, 255)
        return (255, 215, 70, 255) if dy < dx else (240, 185, 45, 255)
    return f


def coin_pile(ox, oy, size, count):
    """A heap of coins: more and larger heaps for bigger rewards."""
    spots = [(0.5, 0.62), (0.3, 0.7), (0.7, 0.7), (0.4, 0.45), (0.6, 0.45), (0.5, 0.28), (0.2, 0.5), (0.8, 0.5)]
    spots = spots[:count]
    r = size * (0.2 if count > 3 else 0.26)
    coins = [coin_at(ox + sx * size, oy + sy * size, r) for sx, sy in reversed(spots)]

    def f(x, y):
        for c in reversed(coins):
            v = c(x, y)
            if v:
                return v
        return None
    return f


def chest(ox, oy, size):
    """A wooden chest with an arched lid, gold bands and a lock."""
    wood, dark, gold = (170, 100, 45, 255), (110, 60, 25, 255), (255, 205, 60, 255)

    def f(x, y):
        x -= ox
        y -= oy
        s = size
        if not (s * 0.1 <= x <= s * 0.9):
            return None
        lid_top = s * 0.46 - math.sqrt(max(0.0, (s * 0.4) ** 2 - (x - s * 0.5) ** 2)) * 0.45
        if y < lid_top or y > s * 0.86:
            return None
        if abs(y - s * 0.5) < 1.8 or y > s * 0.84 or y < lid_top + 2 or x < s * 0.12 or x > s * 0.88:
            return dark
        if abs(x - s * 0.24) < s * 0.05 or abs(x - s * 0.76) < s * 0.05:
            return gold
        if s * 0.42 <= x <= s * 0.58 and s * 0.44 <= y <= s * 0.62:
            return (120, 70, 10, 255) if abs(x - s * 0.5) < 1.5 and y > s * 0.5 else gold
        if y < s * 0.5:
            return shade(wood, 1.15)
        return wood if int((y - s * 0.5) / (s * 0.12)) % 2 == 0 else shade(wood, 0.9)
    return f


def booster(ox, oy, size):
    """A red disc with a lightning bolt: the coin booster."""
    r = size / 2 - 1

    def f(x, y):
        dx, dy = x - ox - size / 2, y - oy - size / 2
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 3:
            return (140, 30, 30, 255)
        # the bolt: two slanted quads
        u, v = dx / r, dy / r
        if (-0.1 < u + v * 0.5 < 0.25 and -0.75 < v < 0.05) or (-0.25 < u + v * 0.5 < 0.1 and -0.05 < v < 0.75):
            return (255, 220, 70, 255)
        return (225, 70, 60, 255) if dy < 0 else (200, 50, 45, 255)
    return f


def gift(ox, oy, size):
    """A present with a bow: a character."""
    def f(x, y):
        x -= ox
        y -= oy
        s = size
        bx = abs(x - s * 0.5)
        if s * 0.12 <= y < s * 0.3 and ((x - s * 0.36) ** 2 / 0.02 + (y - s * 0.22) ** 2 / 0.01 < s * s * 0.5 or
                                         (x - s * 0.64) ** 2 / 0.02 + (y - s * 0.22) ** 2 / 0.01 < s * s * 0.5):
            return (250, 90, 120, 255)
        if not (s * 0.14 <= x <= s * 0.86 and s * 0.3 <= y <= s * 0.88):
            return None
        if bx < s * 0.07 or abs(y - s * 0.44) < s * 0.05:
            return (250, 90, 120, 255)
        if y < s * 0.4:
            return (90, 200, 230, 255)
        return (60, 160, 210, 255)
    return f


def clock(ox, oy, size):
    r = size / 2 - 1

    def f(x, y):
        dx, dy = x - ox - size / 2, y - oy - size / 2
        d = math.hypot(dx, dy)
        if d > r:
            return None
        if d > r - 4:
            return (230, 150, 40, 255)
        if (abs(dx) < 2 and -r * 0.6 < dy < 1) or (abs(dy) < 2 and -1 < dx < r * 0.45):
            return (50, 50, 80, 255)
        return (250, 245, 230, 255)
    return f


BLUE = (48, 130, 200, 255)
DARK_BLUE = (36, 62, 150, 255)
ORANGE = (245, 160, 40, 255)
GREEN = (90, 190, 70, 255)
CARD = (62, 80, 170, 255)
b14 = [14, 14, 14, 14]
add("DailyBonusUpperSlot 1", 0, 0, 64, 48, b14, slab(0, 0, 64, 48, BLUE))
add("DailyBonusUpperSlot 2", 64, 0, 64, 48, b14, slab(64, 0, 64, 48, DARK_BLUE))
add("dailyBonusBottomSlot 1", 128, 0, 64, 48, b14, slab(128, 0, 64, 48, (140, 200, 240, 255)))
add("dailyBonusBottomSlot 2", 192, 0, 64, 48, b14, slab(192, 0, 64, 48, ORANGE))
add("dailyBonusBottomSlot 3", 256, 0, 64, 48, b14, slab(256, 0, 64, 48, GREEN))
add("QuestCard", 320, 0, 64, 64, [20, 20, 20, 20], slab(320, 0, 64, 64, CARD, 16, (150, 170, 255, 255)))
add("Backdrop", 384, 0, 64, 64, [8, 8, 8, 8], backdrop(384, 0, 64, 64))
add("InfoPanel", 448, 0, 64, 64, [20, 20, 20, 20], slab(448, 0, 64, 64, (80, 60, 170, 255), 16, (255, 210, 80, 255)))
add("ProgressBack", 0, 64, 208, 28, [0, 0, 0, 0], groove(0, 64, 208, 28))
add("ProgressFill", 0, 96, 208, 28, [0, 0, 0, 0], fill(0, 96, 208, 28))
add("Banner", 208, 64, 64, 48, b14, slab(208, 64, 64, 48, (70, 170, 90, 255), 14, (230, 255, 210, 255)))
add("Coins Small", 0, 128, 64, 64, [0, 0, 0, 0], coin_pile(0, 128, 64, 1))
add("Coins Medium", 64, 128, 64, 64, [0, 0, 0, 0], coin_pile(64, 128, 64, 3))
add("Coins Big", 128, 128, 64, 64, [0, 0, 0, 0], coin_pile(128, 128, 64, 6))
add("Coins Large", 192, 128, 64, 64, [0, 0, 0, 0], coin_pile(192, 128, 64, 8))
add("Chest", 256, 128, 64, 64, [0, 0, 0, 0], chest(256, 128, 64))
add("Booster", 320, 128, 64, 64, [0, 0, 0, 0], booster(320, 128, 64))
add("Character", 384, 128, 64, 64, [0, 0, 0, 0], gift(384, 128, 64))
add("Clock", 448, 128, 48, 48, [0, 0, 0, 0], clock(448, 128, 48))

canvas.save("Daily.png")
with open("Daily.json", "w") as f:
    f.write('{\n  "texture": "Daily.png",\n  "pixelsPerUnit": 100,\n  "filter": "bilinear",\n  "sprites": [\n')
    f.write(",\n".join("    " + json.dumps(s) for s in sprites))
    f.write("\n  ]\n}\n")

# ---------------------------------------------------------------------------------------
# The templates. Layer 13 is the popups' layer. They are laid out on a screen 8 units
# high and scaled up as a whole to the views' camera, which shows 15.
L = 13
UI_SCALE = [1.85, 1.85, 1]


def node(name, pos=None, comps=None, children=None, scale=None, active=None):
    n = {"name": name, "layer": L}
    if pos is not None:
        n["position"] = pos
    if scale is not None:
        n["scale"] = scale
    if active is not None:
        n["active"] = active
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sliced(coll, sprite, w, h, color=None):
    c = {"type": "SlicedSprite", "collection": coll, "sprite": sprite, "dimensions": [w, h]}
    if color:
        c["color"] = color
    return c


def simple(coll, sprite):
    return {"type": "SimpleSprite", "collection": coll, "sprite": sprite}


def text(value, scale, box, color=None, key=None):
    t = [{"type": "Text", "_text": value, "_scale": scale, "_boundary": box, "_font": "DejaVuSans", "_richText": True}]
    if color:
        t[0]["_color"] = color
    if key:
        t.append({"type": "TextLocalizer", "_key": key})
    return t


def button(name, pos, sprite, w, h, content):
    return node(name, pos, [sliced("Sprites/Buttons", sprite, w, h),
                            {"type": "BoxCollider", "size": [w / 100, h / 100, 0.1]},
                            {"type": "AnimatedButton", "_container": "Content"}],
                [node("Content", [0, 0, -0.1], children=content)])


def anchored(n):
    # The views' camera is found by the layer of the anchor's own node, and that camera's
    # node is on layer 0; what the anchor carries stays on the popups' layer.
    n["layer"] = 0
    return n


def close_anchor():
    return anchored(node("Left", [0, 0, -0.5], [{"type": "CameraAnchor", "_anchorPoint": "UpperLeft", "Offset": [60, -60]}], [
        node("Close", [0, 0, 0], scale=UI_SCALE, comps=[{"type": "BoxCollider", "size": [0.8, 0.8, 0.1]},
                                  {"type": "AnimatedButton", "_container": "Content"}],
             children=[node("Content", children=[node("Icon", scale=[1.3, 1.3, 1],
                                             comps=[simple("Sprites/Leaderboard", "ExitCross")])])])]))


def coins_anchor():
    return anchored(node("Right", [0, 0, -0.5], [{"type": "CameraAnchor", "_anchorPoint": "UpperRight", "Offset": [-130, -60]}], [
        node("Coins", scale=UI_SCALE, children=[
            node("Back", [0, 0, 0.05], [sliced("Sprites/Daily", "dailyBonusBottomSlot 1", 200, 64,
                                               [0.2, 0.25, 0.55, 0.85])]),
            node("Icon", [-0.7, 0, -0.05], [simple("Sprites/Leaderboard", "Coin")]),
            node("Value", [0.25, 0, -0.05], text("0", 0.42, [1.3, 0.5])),
            # The coin boosters held, in a row left of the balance.
            node("Boosters", [-2.45, 0.05, -0.05], [{"type": "BoosterVisualController",
                                                      "_container": "/Right/Coins/Boosters/Row"}],
                 [node("Row")])])]))


def write(name, root, folder="Popup"):
    path = os.path.join("..", "UI", folder, name + ".json")
    with open(path, "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")


# The daily quests popup: three cards side by side under the title.
cards = []
for i, x in enumerate([-4.3, 0, 4.3]):
    p = "/Content/Quest%d/" % i
    quest_view = node("Reward", children=[
        node("Title", [0, 1.55, -0.1], text("", 0.4, [3.4, 1.1])),
        node("ProgressBack", [0, 0.35, -0.1], [simple("Sprites/Daily", "ProgressBack")], scale=[1.5, 1.3, 1]),
        node("ProgressFill", [-1.56, 0.35, -0.15], [{"type": "ClippedSprite", "collection": "Sprites/Daily",
                                                     "sprite": "ProgressFill", "clipRect": [0, 0, 0.5, 1]}],
             scale=[1.5, 1.3, 1]),
        node("Process", [0, 0.35, -0.2], text("", 0.34, [2.8, 0.4])),
        node("RewardText", [0, -0.5, -0.1], text("", 0.5, [3, 0.6], [1, 0.87, 0.3, 1])),
        button("Claim", [0, -1.65, -0.1], "Buttons/Green", 260, 90,
               [node("Label", comps=text("Claim", 0.42, [2.3, 0.6], key="dailyBonus_Claim"))]),
        button("Skip", [0, -1.65, -0.1], "Buttons/Blue", 260, 90,
               [node("Icon", [-0.8, 0, 0], [simple("Sprites/Leaderboard", "VideoIcon")], scale=[0.9, 0.9, 1]),
                node("Label", [0.25, 0, 0], text("New!", 0.36, [1.6, 0.6], key="messages_new"))]),
    ])
    wait_view = node("Refresh", active=False, children=[
        node("Clock", [0, 1.05, -0.1], [simple("Sprites/Daily", "Clock")], scale=[1.5, 1.5, 1]),
        node("Timer", [0, -0.05, -0.1], text("", 0.36, [3.4, 0.9])),
        button("SpeedUp", [0, -1.65, -0.1], "Buttons/Yellow", 300, 90,
               [node("Icon", [-1.0, 0, 0], [simple("Sprites/Leaderboard", "VideoIcon")], scale=[0.9, 0.9, 1]),
                node("Label", [0.25, 0, 0], text("", 0.32, [2.0, 0.6]))]),
    ])
    cards.append(node("Quest%d" % i, [x, -0.55, -0.1], [
        {"type": "DailyQuestElement",
         "_timerText": p + "Refresh/Timer", "_title": p + "Reward/Title", "_rewardText": p + "Reward/RewardText",
         "_process": p + "Reward/Process", "_skipButtonText": p + "Refresh/SpeedUp/Content/Label",
         "_progressBar": p + "Reward/ProgressFill", "_progressBackground": p + "Reward/ProgressBack",
         "_changeButton": p + "Reward/Skip", "_rewardContainer": p + "Reward", "_refreshContainer": p + "Refresh",
         "_claimButton": p + "Reward/Claim", "_speedUpButton": p + "Refresh/SpeedUp"}],
        [node("Card", [0, 0, 0.05], [sliced("Sprites/Daily", "QuestCard", 400, 500)]), quest_view, wait_view]))

write("DailyQuestsPopup", node("DailyQuestsPopup", [0, 0, -10], comps=[
    {"type": "DailyQuestsPopup", "_container": "Content", "CloseButton": "Left/Close", "_background": "Background",
     "_leftAnchor": "Left", "_rightAnchor": "Right", "_content": "Content",
     "_dailyQuests": ["Content/Quest0", "Content/Quest1", "Content/Quest2"],
     "_coinsText": "Right/Coins/Value", "_coinsIcon": "Right/Coins/Icon", "_infoBar": "Content/InfoBar"}], children=[
    node("Background", [0, 0, 0.5], [sliced("Sprites/Daily", "Backdrop", 1800, 1000)], scale=UI_SCALE),
    node("Content", scale=UI_SCALE, children=[
        node("Title", [0, 3.25, -0.1], text("Daily quests", 0.7, [7, 0.9], key="daily_quests")),
        *cards,
        node("InfoBar", [0, 5.3, -0.4], [{"type": "QuestInfoBar", "_infoText": "/Content/InfoBar/Text"}], [
            node("Back", [0, 0, 0.05], [sliced("Sprites/Daily", "Banner", 620, 90)]),
            node("Text", [0, 0, -0.05], text("", 0.4, [5.8, 0.7]))]),
    ]),
    close_anchor(),
    coins_anchor(),
]))

# The daily bonus popup: fifteen cells in three rows on the left, the panel on the right.
cells = []
for i in range(15):
    row, col = divmod(i, 5)
    cells.append(node("Day%d" % i, [-5.6 + col * 1.75, 2.05 - row * 2.05, -0.1], [
        {"type": "Day", "_upperSpritePanel": "/Content/Days/Day%d/Upper" % i,
         "_lowerSpritePanel": "/Content/Days/Day%d/Lower" % i, "_day": "/Content/Days/Day%d/Label" % i,
         "_bonusIcon": "/Content/Days/Day%d/Icon" % i, "_bonusText": "/Content/Days/Day%d/Amount" % i}], [
        node("Upper", [0, 0.2, 0], [sliced("Sprites/Daily", "DailyBonusUpperSlot 1", 160, 150)]),
        node("Lower", [0, -0.68, -0.02], [sliced("Sprites/Daily", "dailyBonusBottomSlot 1", 160, 50)]),
        node("Icon", [0, 0.3, -0.05], [simple("Sprites/Daily", "Coins Small")], scale=[1.1, 1.1, 1]),
        node("Amount", [0, -0.25, -0.06], text("", 0.3, [1.5, 0.35])),
        node("Label", [0, -0.68, -0.06], text("", 0.28, [1.5, 0.4])),
    ]))

write("DailyBonusPopup", node("DailyBonusPopup", [0, 0, -10], comps=[
    {"type": "DailyBonusPopup", "_container": "Content", "CloseButton": "Left/Close", "_background": "Background",
     "_leftAnchor": "Left", "_rightAnchor": "Right", "_content": "Content",
     "_days": ["Content/Days/Day%d" % i for i in range(15)],
     "_doubleButton": "Content/Info/Double", "_claimButton": "Content/Info/Claim",
     "_nextDayButton": "Content/Info/NextDay", "_dayInfo": "Content/Info",
     "_coinsText": "Right/Coins/Value", "_coinsIcon": "Right/Coins/Icon",
     "_firework": "Content/Info/Firework", "_confetti": "Content/Info/Confetti"}], children=[
    node("Background", [0, 0, 0.5], [sliced("Sprites/Daily", "Backdrop", 1800, 1000)], scale=UI_SCALE),
    node("Content", scale=UI_SCALE, children=[
        node("Title", [-2.1, 3.35, -0.1], text("Daily bonus", 0.62, [6, 0.8], key="dailyBonus_dailyBonusText")),
        node("Days", children=cells),
        node("Info", [4.55, -0.45, -0.1], [
            {"type": "InfoDay", "_dayText": "/Content/Info/Day", "_duplicateText": "/Content/Info/Duplicate",
             "_rewardText": "/Content/Info/Reward", "_doubleText": "/Content/Info/Double2x",
             "_container": "/Content/Info/Container", "_bonusIcon": "/Content/Info/Container/Icon"}], [
            node("Panel", [0, 0, 0.05], [sliced("Sprites/Daily", "InfoPanel", 380, 600)]),
            node("Day", [0, 2.45, -0.1], text("", 0.55, [3.2, 0.7])),
            node("Firework", [0, 1.2, 0.02], [simple("Sprites/Leaderboard", "Firework")], scale=[4, 4, 1]),
            node("Confetti", [0, 1.2, 0.01], [simple("Sprites/Leaderboard", "Firework")], scale=[2.6, 2.6, 1]),
            node("Container", [0, 1.2, -0.1], children=[
                node("Icon", [0, 0, 0], [simple("Sprites/Daily", "Coins Small")], scale=[2.4, 2.4, 1])]),
            node("Double2x", [1.2, 1.9, -0.2], text("x2", 0.7, [1, 0.8], [1, 0.85, 0.2, 1])),
            node("Reward", [0, -0.1, -0.1], text("", 0.5, [3.2, 0.6], [1, 0.87, 0.3, 1])),
            node("Duplicate", [0, -0.7, -0.1], text("", 0.28, [3.2, 0.7])),
            button("Claim", [0, -1.45, -0.1], "Buttons/Green", 300, 90,
                   [node("Label", comps=text("Claim", 0.42, [2.6, 0.6], key="dailyBonus_Claim"))]),
            button("Double", [0, -2.45, -0.1], "Buttons/Yellow", 300, 90,
                   [node("Icon", [-1.05, 0, 0], [simple("Sprites/Leaderboard", "VideoIcon")], scale=[0.9, 0.9, 1]),
                    node("Label", [0.25, 0, 0], text("Double it", 0.36, [2.0, 0.6], key="dailyBonus_doubleButton"))]),
            button("NextDay", [0, -2.45, -0.1], "Buttons/Blue", 300, 90,
                   [node("Icon", [-1.05, 0, 0], [simple("Sprites/Leaderboard", "VideoIcon")], scale=[0.9, 0.9, 1]),
                    node("Label", [0.25, 0, 0], text("Tomorrow", 0.36, [2.0, 0.6], key="dailyBonus_NextDay"))]),
        ]),
    ]),
    close_anchor(),
    coins_anchor(),
]))

# One booster badge of the pool: the booster's picture with the time left beside it.
write("BoostersView", node("BoostersView", comps=[
    {"type": "BoostersView", "_timeText": "Time", "_icon": "Icon"}], children=[
    node("Icon", [0, 0.08, 0], [simple("Sprites/Daily", "Booster")], scale=[0.6, 0.6, 1]),
    node("Time", [0.02, -0.3, -0.05], text("", 0.26, [0.9, 0.3])),
]), folder="Pool")
