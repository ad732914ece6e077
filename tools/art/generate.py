#!/usr/bin/env python3
"""Writes all of the game's art and sound: tilesets, sprite sets with their tables, and the
sound files with their table. Deterministic: the same sources give byte-identical files.

    python3 tools/art/generate.py            # everything
    python3 tools/art/generate.py art        # only the pictures and tables
    python3 tools/art/generate.py sound      # only the sounds
    python3 tools/art/generate.py icon       # only the desktop icon (dist/icons)
    python3 tools/art/generate.py sheet      # only the prizes' contact sheet (docs/prizes.svg)

Each output folder is owned by this program and cleared before it is written again.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import json
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import figures  # noqa: E402
import hud  # noqa: E402
import looks  # noqa: E402
import menus  # noqa: E402
import props  # noqa: E402
import tiles  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(path, data):
    write_text(path, json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def fresh_dir(path):
    if os.path.isdir(path):
        shutil.rmtree(path)
    os.makedirs(path)


# -- tilesets -------------------------------------------------------------------------------------


def write_tileset(look):
    folder = os.path.join(CONTENT, "tilesets", look.name)
    fresh_dir(folder)
    entries = []
    for n, slot in enumerate(tiles.SLOTS):
        svg = tiles.draw(look, slot)
        write_text(os.path.join(folder, slot + ".svg"), svg.text())
        entries.append(
            {
                "id": n,
                "image": "%s/%s.svg" % (look.name, slot),
                "imageheight": svg.height,
                "imagewidth": svg.width,
                "properties": [{"name": "slot", "type": "string", "value": slot}],
            }
        )
    tileset = {
        "columns": 0,
        "grid": {"height": 32, "orientation": "isometric", "width": 64},
        "margin": 0,
        "name": look.name,
        "objectalignment": "bottom",
        "properties": [
            {"name": "backgroundColor", "type": "color", "value": argb(look.background)},
            {"name": "menuColor", "type": "color", "value": argb(look.menu)},
        ],
        "spacing": 0,
        "tilecount": len(entries),
        "tiledversion": "1.8.2",
        "tileheight": max(e["imageheight"] for e in entries),
        "tileoffset": {"x": 0, "y": 0},
        "tiles": entries,
        "tilewidth": max(e["imagewidth"] for e in entries),
        "type": "tileset",
        "version": "1.8",
    }
    write_json(os.path.join(CONTENT, "tilesets", look.name + ".tsj"), tileset)


def argb(c):
    """Tiled writes colours as #aarrggbb."""
    return "#ff" + c.lstrip("#")


def write_looks():
    """The look table: which tileset belongs to which supermarket prize and its UI colours."""

    def rgba(c):
        c = c.lstrip("#")
        return [round(int(c[i : i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]

    data = [
        {
            "id": look.name,
            "tileset": look.name + ".tsj",
            "backgroundColor": rgba(look.background),
            "menuColor": rgba(look.menu),
        }
        for look in looks.LOOKS
    ]
    write_json(os.path.join(CONTENT, "tilesets", "looks.json"), data)


# -- sprite sets ----------------------------------------------------------------------------------


class SpriteSet:
    """One folder under content/sprites with its SVGs and its table."""

    def __init__(self, name):
        self.name = name
        self.sprites = []
        self.animations = []
        self.files = {}

    def add(self, name, svg, pivot, border=None, sort_offset=None):
        entry = {
            "name": name,
            "image": name + ".svg",
            "width": svg.width,
            "height": svg.height,
            "pivot": [round(pivot[0], 4), round(pivot[1], 4)],
        }
        if border is not None:
            entry["border"] = border
        if sort_offset is not None:
            entry["sortOffset"] = sort_offset
        self.sprites.append(entry)
        self.files[name + ".svg"] = svg.text()

    def animate(self, name, frames, frame_time, loop, path=None):
        """path: optional [time 0..1, x, y] keys of the animated object's local position."""
        entry = {"name": name, "frames": frames, "frameTime": frame_time, "loop": loop}
        if path is not None:
            entry["path"] = [[round(t, 4), round(x, 4), round(y, 4)] for t, x, y in path]
        self.animations.append(entry)

    def write(self):
        folder = os.path.join(CONTENT, "sprites", self.name)
        fresh_dir(folder)
        for file, text in self.files.items():
            write_text(os.path.join(folder, file), text)
        table = {"pixelsPerUnit": 64, "sprites": self.sprites, "animations": self.animations}
        write_json(os.path.join(folder, self.name + ".sprites.json"), table)


def pivot_from_bottom(x_px, y_px, w, h):
    """Sprite tables give pivots from the bottom-left corner, 0..1."""
    return (x_px / w, (h - y_px) / h)


# Standing is one frame: the animator keeps the last step's playback speed (7x after a walk), so
# an idle cycle would flicker. One walk cycle spans two steps at speed 1; at the walking speed of
# 7 it runs at about 25 frames per second.
WALK_FRAME_TIME = 0.28


def character_set(ch, name=None):
    """A figure with the eight standing and walking states (shoppers and other people alike)."""
    s = SpriteSet(name or ch.name)
    prefix = s.name
    pivot = pivot_from_bottom(*figures.CHAR_PIVOT, figures.CHAR_W, figures.CHAR_H)
    for d in figures.DIRECTIONS:
        stand = "%s_S_%s" % (prefix, d)
        s.add(stand, figures.draw_character(ch, d), pivot)
        s.animate("S_" + d, [stand], 0.1, True)
    for d in figures.DIRECTIONS:
        frames = []
        for n, (stride, bob) in enumerate(figures.WALK, start=1):
            name = "%s_W_%s_%d" % (prefix, d, n)
            s.add(name, figures.draw_character(ch, d, stride, bob), pivot)
            frames.append(name)
        s.animate("W_" + d, frames, WALK_FRAME_TIME, True)
    return s


# The trolley shares the shopper's position: when pushed away from the viewer it is drawn behind
# the figure, otherwise in front of it. sortOffset shifts the position used for depth ordering.
CART_SORT = {"NE": [0.0, 0.05], "NW": [0.0, 0.05], "SE": [0.0, -0.05], "SW": [0.0, -0.05]}


def cart_set(cart):
    s = SpriteSet(cart.name)
    pivot = pivot_from_bottom(*figures.CART_PIVOT, figures.CART_W, figures.CART_H)
    for d in figures.DIRECTIONS:
        name = "%s_%s" % (cart.name, d)
        s.add(name, figures.draw_cart(cart, d), pivot, sort_offset=CART_SORT[d])
        s.animate(d, [name], 0.1, True)
    return s


def item_sets():
    out = []
    for pack, kinds in props.ITEM_PACKS.items():
        for kind, draw in kinds.items():
            s = SpriteSet("%s_%s" % (pack, kind))
            base = s.name
            s.add(base, props.item_icon(draw), (0.5, 0.1))
            frames = []
            for n, (scale, glow) in enumerate(((1.04, 0.5), (1.09, 1.0), (1.13, 0.8)), start=1):
                name = "%s_Animate%d" % (base, n)
                s.add(name, props.item_icon(draw, scale, glow), (0.5, 0.1))
                frames.append(name)
            s.add(base + "_Shadow", props.item_shadow(), (0.5, 0.5))
            s.animate("Idle", [base], 0.1, True)
            s.animate("Animate", frames + [frames[1]], 0.1, True)
            out.append(s)
    return out


def till_set():
    s = SpriteSet("Till")
    pivot = pivot_from_bottom(props.TILL_W / 2, props.TILL_BASE_Y, props.TILL_W, props.TILL_H)
    for state, name in (("closed", "Till_Closed"), ("switch", "Till_Switch"), ("open", "Till_Open")):
        s.add(name, props.till_sign(state), pivot)
    # "Close" comes first: a till that was never opened shows the closed lamp.
    s.animate("Close", ["Till_Switch", "Till_Closed"], 0.15, False)
    s.animate("Open", ["Till_Switch", "Till_Open"], 0.15, False)
    return s


def spillage_set():
    """One puddle per look: the spillage template of each look shows its own."""
    s = SpriteSet("Spillages")
    pivot = pivot_from_bottom(*props.SPILL_PIVOT, props.SPILL_W, props.SPILL_H)
    for look in looks.LOOKS:
        s.add("Spillage_" + look.name, props.spillage(look.name), pivot)
    return s


def swinging_aisle_sets():
    """Per look, the hinged shelf end in its swing poses. Each swing state runs from one side to
    the other in half a second and holds there."""
    out = []
    pivot = pivot_from_bottom(*tiles.SWING_CENTRE, tiles.SWING_W, tiles.SWING_H)
    steps = tiles.SWING_FRAMES
    for look in looks.LOOKS:
        s = SpriteSet("SwingingAisle_" + look.name)
        for kind, below in (("SA", False), ("SB", True)):
            names = []
            for n in range(steps):
                name = "%s_%s_%d" % (s.name, kind, n)
                s.add(name, tiles.swinging_aisle(look, below, n / (steps - 1)), pivot)
                names.append(name)
            s.animate(kind + "_L", list(reversed(names)), 0.5 / steps, False)
            s.animate(kind + "_R", names, 0.5 / steps, False)
        s.animate("Swing Above", ["%s_SA_%d" % (s.name, steps - 1)], 0.1, False)
        s.animate("Swing Below", ["%s_SB_0" % s.name], 0.1, False)
        out.append(s)
    return out


def thief_set():
    """The seagull that steals and flies by. Each state gives the wing beat and the facing; the
    flight across the screen is movement, not frames."""
    s = SpriteSet("Seagull")
    beat = {}
    for facing in ("SW", "SE"):
        names = []
        for wings in props.GULL_WINGS:
            name = "Seagull_%s_%s" % (facing, wings.capitalize())
            s.add(name, props.seagull(facing, wings), (0.5, 0.5))
            names.append(name)
        grab = "Seagull_%s_Grab" % facing
        s.add(grab, props.seagull(facing, "up", grab=True), (0.5, 0.5))
        up, mid, down = names
        beat[facing] = [up, mid, down, mid]
        beat[facing + "grab"] = grab
    flap = 0.07
    # Paths are in world units around the spot next to the shopper (a cell is 1 wide): a
    # fly-by swoops down past the shopper's head and up again; a thief comes down, holds
    # still for the grab (the four grab frames) and climbs away the way it faces.
    still = [(0.0, 0.0, 0.0)]
    far, high = 2.5, 1.0
    grab_from, grab_to = 12 / 28, 16 / 28
    def swoop(sign):
        return [(0.0, -sign * far, high), (0.5, 0.0, 0.0), (1.0, sign * far, high)]
    def steal(sign):
        return [(0.0, sign * far, high), (grab_from, 0.0, 0.0), (grab_to, 0.0, -0.05),
                (1.0, sign * far, high * 1.2)]
    s.animate("Idle", beat["SW"], 0.1, True, still)
    # a thief from the east flies west (faces SW) to the shopper, snatches, and turns back
    s.animate("Steal From East", beat["SW"] * 3 + [beat["SWgrab"]] * 4 + beat["SE"] * 3, flap, False,
              steal(1))
    s.animate("Steal From West", beat["SE"] * 3 + [beat["SEgrab"]] * 4 + beat["SW"] * 3, flap, False,
              steal(-1))
    s.animate("Fly SW To SE", beat["SE"] * 5, flap, False, swoop(1))
    s.animate("Fly SE To SW", beat["SW"] * 5, flap, False, swoop(-1))
    s.animate("Hover", beat["SW"], 0.12, True, still)
    s.animate("Flap SE", beat["SE"], flap, True, still)
    s.animate("Flap SW", beat["SW"], flap, True, still)
    return s


def hud_set():
    s = SpriteSet("Hud")
    for sp in hud.all_sprites():
        s.add(sp.name, sp.svg, sp.pivot, sp.border)
    for a in hud.ANIMATIONS:
        s.animate(a["name"], a["frames"], a["frameTime"], a["loop"])
    return s


def menus_set():
    s = SpriteSet("Menus")
    for sp in menus.all_sprites():
        s.add(sp.name, sp.svg, sp.pivot, sp.border)
    for a in menus.ANIMATIONS:
        s.animate(a["name"], a["frames"], a["frameTime"], a["loop"])
    return s


def write_sprites():
    sets = [character_set(c) for c in figures.CHARACTERS]
    sets += [character_set(c, "%s_%s" % (pack, c.name)) for pack, people in figures.NPC_PACKS.items() for c in people]
    sets += [cart_set(c) for c in figures.CARTS]
    sets += item_sets() + [till_set(), spillage_set()] + swinging_aisle_sets() + [thief_set(), hud_set(), menus_set()]
    names = {s.name for s in sets}
    root = os.path.join(CONTENT, "sprites")
    os.makedirs(root, exist_ok=True)
    for old in os.listdir(root):  # drop sets that are no longer made
        if os.path.isdir(os.path.join(root, old)) and old not in names:
            shutil.rmtree(os.path.join(root, old))
    for s in sets:
        s.write()


def generate_art():
    for look in looks.LOOKS:
        write_tileset(look)
    write_looks()
    write_sprites()


def main(argv):
    what = argv[1] if len(argv) > 1 else "all"
    if what in ("all", "art"):
        generate_art()
    if what in ("all", "sound"):
        import synth

        synth.generate(os.path.join(CONTENT, "audio"))
    if what in ("all", "icon"):
        import appicon

        appicon.generate(os.path.join(ROOT, "dist", "icons", "hicolor"))
        appicon.generate_window_icon(os.path.join(CONTENT, "icon", "Plenkor.bmp"))
    if what in ("all", "art", "sheet"):
        # drawn from the written pictures, so after them
        import contact_sheet

        contact_sheet.main([])


if __name__ == "__main__":
    main(sys.argv)
