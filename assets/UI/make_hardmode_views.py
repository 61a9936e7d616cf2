#!/usr/bin/env python3
"""Writes the hard mode's view templates (run from this folder): the map page
Page/GamePlusPage.json with its ten planets in a zig-zag column, and the two run popups
Popup/GamePlusLevelFinish.json and Popup/HardModeGameOverPopup.json. The planets repeat
one node shape, so they are made here rather than by hand; the art is the hard-mode atlas
(Sprites/make_hardmode_atlas.py) beside the shared buttons and leaderboard atlases.
"""
import json
import math

HM = "Sprites/HardMode"
BTN = "Sprites/Buttons"
LB = "Sprites/Leaderboard"
FONT = "DejaVuSans"


def node(name, layer, pos=None, comps=None, children=None, scale=None):
    n = {"name": name, "layer": layer}
    if pos is not None:
        n["position"] = list(pos)
    if scale is not None:
        n["scale"] = list(scale)
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(collection, name, color=None):
    c = {"type": "SimpleSprite", "collection": collection, "sprite": name}
    if color:
        c["color"] = color
    return c


def sliced(collection, name, dims, color=None):
    c = {"type": "SlicedSprite", "collection": collection, "sprite": name, "dimensions": dims}
    if color:
        c["color"] = color
    return c


def text(value, scale, boundary, key=None, color="#FFFFFF"):
    comps = [{"type": "Text", "_text": value, "_font": FONT, "_scale": scale, "_boundary": boundary,
              "_color": color, "Outline": True}]
    if key:
        comps.append({"type": "TextLocalizer", "_key": key})
    return comps


def button(name, layer, pos, skin, size, label=None, key=None, icon=None, label_scale=0.5):
    w, h = size
    children = []
    if icon:
        children.append(node("Icon", layer, (-w / 2 + 0.55 if label else 0, 0, -0.1), [sprite(*icon)],
                             scale=(0.9, 0.9, 1)))
    if label is not None:
        children.append(node("Label", layer, (0.25 if icon else 0, 0, -0.1),
                             text(label, label_scale, [w - (1.2 if icon else 0.4), h * 0.8], key)))
    return node(name, layer, pos, [sliced(BTN, skin, [round(w * 100), round(h * 100)]),
                                   {"type": "BoxCollider", "size": [w, h, 0.1]}, {"type": "Button"}], children)


# --- the map page ------------------------------------------------------------------------
PAGE = 0
SPACING = 3.6
XS = [-2.0, 1.8, -0.9, 2.2, -2.2, 0.8, 2.0, -1.5, 1.2, -0.6]
BOTTOM = -16.2
SIZES = ["Big", "Medium", "Small"]


def planet(i):
    size = SIZES[(i - 1) % 3]
    x = XS[i - 1]
    y = BOTTOM + (i - 1) * SPACING
    # The character stands on top of the planet: its pivot is at its middle.
    top = {"Big": 1.15, "Medium": 1.2, "Small": 0.9}[size] + 1.05
    return node(f"Planet{i}", PAGE, (x, y, -0.5), [{
        "type": "GamePlusLevel", "_levelIndex": i, "_size": size,
        "_selectContainer": "Select", "_shine": "Shine", "_checkSprite": "Check", "_planetSprite": "Planet",
        "_numberText": "Number", "_portalSprite": "Portal"}], [
        node("Shine", PAGE, (0, 0, 0.2), [sprite(HM, "GamePlus/Shine")], scale=(2.6, 2.6, 1)),
        node("Planet", PAGE, (0, 0, 0), [sprite(HM, f"GamePlus/Planet/{size}_inactive")], scale=(2, 2, 1)),
        node("Number", PAGE, (0, 0, -0.1), text(str(i), 1.0, [1.6, 1.2])),
        node("Check", PAGE, (0, 0, -0.1), [sprite(HM, "GamePlus/Check")], scale=(1.6, 1.6, 1)),
        node("Portal", PAGE, (0, top - 0.9, -0.2), [sprite(HM, "GamePlus/Portal")], scale=(2.2, 2.2, 1)),
        node("Select", PAGE, (0, top, -0.3)),
    ])


def page():
    # Tiles overlap a little so their soft edges never show as seams.
    sky = [node(f"Sky{k}", PAGE, (-14 + k * 3.0, 0, 5), [sprite(HM, "GamePlus/MapBackdrop")], scale=(2.5, 3.2, 1))
           for k in range(11)]
    # A faint trail joining the planets, drawn as small beads between neighbours.
    trail = []
    for i in range(9):
        for k in range(1, 5):
            t = k / 5
            trail.append(node(f"Trail{i + 1}_{k}", PAGE,
                              (XS[i] + (XS[i + 1] - XS[i]) * t, BOTTOM + (i + t) * SPACING, -0.2),
                              [sprite(HM, "GamePlus/Bead", [0.75, 0.6, 1, 0.55])], scale=(0.7, 0.7, 1)))
    planets = [planet(i) for i in range(1, 11)]
    carousel = node("CharacterChoice", PAGE, (8.6, 0.9, -1), None, [
        node("Panel", PAGE, (0, -0.2, 0.1), [sliced(LB, "GamePlus/Pannel", [560, 480], [1, 1, 1, 0.92])]),
        node("Anchor", PAGE, (0, -0.15, -0.2), scale=(0.75, 0.75, 1)),
        node("Name", PAGE, (0, -2.15, -0.3), text("", 0.45, [4.0, 0.7])),
        node("Title", PAGE, (0, 1.55, -0.2), text("Choose the character", 0.42, [5.0, 0.7], "info_characterSelect")),
        button("Previous", PAGE, (-2.1, -0.4, -0.3), "Buttons/Panel", (0.9, 0.9), icon=(HM, "GamePlus/Arrow")),
        button("Next", PAGE, (2.1, -0.4, -0.3), "Buttons/Panel", (0.9, 0.9), icon=(HM, "GamePlus/Arrow")),
    ])
    # The left arrow is the right one turned round.
    carousel["children"][4]["children"][0]["scale"] = [-0.9, 0.9, 1]
    return node("GamePlusPage", PAGE, (0, 0, 0), [{
        "type": "GamePlusPage", "_backButton": "Back", "_playButton": "Play", "_selectCharacterButton": "Select",
        "_settingsButton": "Settings", "_leaderboard": "Leaderboard", "_scroll": "Map",
        "_characterAnchor": "ChosenCharacter", "_characterListView": "CharacterChoice",
        "_carouselAnchor": "CharacterChoice/Anchor", "_carouselName": "CharacterChoice/Name",
        "_previousCharacter": "CharacterChoice/Previous", "_nextCharacter": "CharacterChoice/Next",
        "_levels": [f"Map/Planets/Planet{i}" for i in range(1, 11)]}], [
        node("Sky", PAGE, (0, 0, 0), None, sky),
        node("Map", PAGE, (0, 0, -0.5), [
            {"type": "BoxCollider", "size": [9, 15, 0.1]},
            {"type": "HardModeMapScroll", "_container": "Planets", "_containerHeight": 38}],
            [node("Planets", PAGE, (0, 0, 0), None, trail + planets)]),
        carousel,
        node("ChosenCharacter", PAGE, (8.6, -1.4, -1.2), None, [
            node("Glow", PAGE, (0, 0.6, 0.1), [sprite(HM, "GamePlus/Shine")], scale=(1.4, 1.4, 1))]),
        button("Play", PAGE, (8.6, -4.6, -1), "Buttons/Green", (4.2, 1.3), "Play", "buttons_play", label_scale=0.6),
        button("Select", PAGE, (8.6, -4.6, -1), "Buttons/Yellow", (4.2, 1.3), "Select", "buttons_select",
               label_scale=0.6),
        button("Back", PAGE, (-11.6, 6.1, -1), "Buttons/Red", (1.4, 1.2), icon=(LB, "GamePlus/Exit")),
        button("Settings", PAGE, (-11.6, 4.4, -1), "Buttons/Blue", (1.4, 1.2), icon=(LB, "Menu")),
        button("Leaderboard", PAGE, (-8.6, -5.8, -1), "Buttons/Blue", (4.4, 1.2), "Leaderboard",
               "buttons_leaderboard", label_scale=0.5),
    ])


# --- the popups ----------------------------------------------------------------------------
POP = 13


def finish():
    return node("GamePlusLevelFinish", POP, (0, 0, -10), [{
        "type": "GamePlusLevelFinish", "_container": "Container", "_nextButton": "Container/Next",
        "_levelText": "Container/Level", "_infoText": "Container/Info", "_headSprite": "Container/Head",
        "_firework": "Container/Firework"}], [
        node("Container", POP, None, None, [
            node("Background", POP, (0, 0, 0), [sliced(LB, "GamePlus/Pannel", [760, 620])]),
            node("Firework", POP, (0, 1.9, -0.05), [sprite(LB, "Firework")], scale=(3.2, 3.2, 1)),
            node("Head", POP, (0, 1.9, -0.1), [sprite(HM, "GamePlus/Skull")], scale=(1.3, 1.3, 1)),
            node("Level", POP, (0, 0.25, -0.1), text("", 0.62, [6.6, 0.9], color="#FFD45A")),
            node("Info", POP, (0, -0.75, -0.1), text("", 0.42, [6.4, 1.0])),
            button("Next", POP, (0, -2.2, -0.2), "Buttons/Green", (1.6, 1.1), icon=(LB, "NextButton")),
        ])])


def game_over():
    beads, track = [], []
    n = 20
    for k in range(n):
        # Bead 0 is the last to go out; they go out anticlockwise from the top.
        a = math.pi / 2 + 2 * math.pi * k / n
        pos = (round(1.25 * math.cos(a), 3), round(1.25 * math.sin(a), 3))
        track.append(node(f"Track{k}", POP, (pos[0], pos[1], 0), [sprite(HM, "GamePlus/BeadOff")]))
        beads.append(node(f"Bead{k}", POP, (pos[0], pos[1], -0.05), [sprite(HM, "GamePlus/Bead")]))
    ring = node("Ring", POP, (0, 0.75, -0.1), [{
        "type": "HardModeCountdownRing", "_secondsText": "Seconds",
        "_beads": [f"Bead{k}" for k in range(n)]}],
        track + beads + [node("Skull", POP, (0, 0, -0.02), [sprite(HM, "GamePlus/Skull", [1, 1, 1, 0.35])],
                              scale=(1.2, 1.2, 1)),
                         node("Seconds", POP, (0, 0, -0.1), text("10", 0.9, [1.6, 1.2]))])
    return node("HardModeGameOverPopup", POP, (0, 0, -10), [{
        "type": "HardModeGameOverPopup", "_container": "Container", "_radialProgressBar": "Container/Ring",
        "_videoButton": "Container/Video"}], [
        node("Container", POP, None, None, [
            node("Background", POP, (0, 0, 0), [sliced(LB, "GamePlus/Pannel", [700, 620])]),
            ring,
            button("Video", POP, (0, -2.1, -0.2), "Buttons/Green", (4.0, 1.15), "Watch video",
                   "buttons_endGame_WatchVideo", icon=(LB, "VideoIcon"), label_scale=0.42),
        ])])


for path, tree in (("Page/GamePlusPage.json", page()), ("Popup/GamePlusLevelFinish.json", finish()),
                   ("Popup/HardModeGameOverPopup.json", game_over())):
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")
