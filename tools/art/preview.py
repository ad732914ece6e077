"""Draws a small sample shop from the generated tiles into one SVG, for looking at the art.

    python3 tools/art/preview.py OUT.svg [LOOK]

The sample is built the way Tiled draws an isometric map (each tile's image bottom-left at the
bottom-left of its cell's box), with figures inserted in depth order, so the pieces can be judged
together. Nothing in the game reads this file.
"""

import re
import sys

import figures
import looks
import props
import tiles

SAMPLE = {
    "size": (8, 8),
    # (layer, col, row, slot)
    "cells": [],
}


def sample_cells():
    cells = []
    w, h = SAMPLE["size"]
    for r in range(h):
        for c in range(w):
            cells.append((0, c, r, "Floor"))
    cells.append((1, 0, 0, "WallS"))
    for c in range(1, w):
        cells.append((1, c, 0, "WallWindowSW" if c % 3 == 2 else "WallSW"))
    for r in range(1, h):
        cells.append((1, 0, r, "WallWindowSE" if r % 3 == 1 else "WallSE"))
    for c in range(2, 7):
        cells.append((1, c, 2, "AisleLeft%d" % (c - 1)))
    for c in range(2, 7):
        cells.append((1, c, 3, "AisleLeftBack" if c == 4 else "AisleLeft%d" % (7 - c)))
    for r in range(4, 7):
        cells.append((1, 2, r, "AisleRight%d" % (r - 2)))
    for c, part in zip(range(4, 8), ("Till1Left", "Till2Left", "Till3Left", "TillEndLeft")):
        cells.append((1, c, 5, part))
    for c in range(1, w - 1):
        cells.append((2, c, h - 1, "WallShortWindowNE" if c % 3 == 1 else "WallShortNE"))
    for r in range(1, h - 1):
        cells.append((2, w - 1, r, "WallShortWindowNW" if r % 3 == 1 else "WallShortNW"))
    cells.append((2, 0, h - 1, "WallShortE"))
    cells.append((2, w - 1, h - 1, "WallShortN"))
    cells.append((2, w - 1, 0, "WallShortW"))
    return cells


def sample_objects():
    """(col, row, kind, direction or item) for the figures of the sample."""
    return [
        (3, 4, "shopper", "SW"),
        (6, 1, "shopper", "NE"),
        (5, 6, "shopper", "SE"),
        (1, 5, "shopper", "NW"),
        (4, 4, "item", "A"),
        (6, 4, "item", "B"),
        (1, 2, "item", "C"),
        (4, 6, "till", "open"),
        (6, 6, "till", "closed"),
        (5, 4, "spill", None),
        (3, 1, "npc", "SE"),
        (1, 3, "guard", "SW"),
        (2, 1, "swing", 0.25),
        (5, 3, "gull", None),
    ]


def object_svgs(kind, arg):
    """(svg, pivot x, pivot y in image pixels, depth bias) for one sample object."""
    if kind == "shopper":
        ch, cart = figures.CHARACTERS[0], figures.CARTS[0]
        fig = (figures.draw_character(ch, arg, 1.0, 0.0), figures.CHAR_PIVOT[0], figures.CHAR_PIVOT[1], 0.0)
        crt = (figures.draw_cart(cart, arg), figures.CART_PIVOT[0], figures.CART_PIVOT[1], 0.05 if arg in ("SE", "SW") else -0.05)
        return [fig, crt]
    if kind == "item":
        draw = props.ITEM_PACKS["VuzizItems"][arg]
        sh = props.item_shadow()
        return [(sh, sh.width / 2, sh.height / 2, -0.001), (props.item_icon(draw), 18, 36 * 0.9 - 10, 0.0)]
    if kind == "spill":
        sp = props.spillage(LOOK_NAME[0])
        return [(sp, props.SPILL_PIVOT[0], props.SPILL_PIVOT[1], -0.05)]
    if kind in ("npc", "guard"):
        who = figures.NPC_PACKS["VuzizNPCs"][0 if kind == "npc" else 2]
        return [(figures.draw_character(who, arg), figures.CHAR_PIVOT[0], figures.CHAR_PIVOT[1], 0.0)]
    if kind == "swing":
        look = next(l for l in looks.LOOKS if l.name == LOOK_NAME[0])
        sw = tiles.swinging_aisle(look, False, arg)
        return [(sw, tiles.SWING_CENTRE[0], tiles.SWING_CENTRE[1], 0.0)]
    if kind == "gull":
        g = props.seagull("SW", "up", grab=True)
        return [(g, props.GULL_W / 2, props.GULL_H / 2 + 40, 0.5)]
    s = props.till_sign(arg)
    return [(s, props.TILL_W / 2, props.TILL_BASE_Y, 0.0)]


LOOK_NAME = ["VuzizSupermarket"]


def body_of(svg_text, prefix):
    inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return re.sub(r'(id="|url\(#)g(\d+)', lambda m: m.group(1) + prefix + m.group(2), inner)


def shop_svg(look):
    """The sample shop drawn with the look's tiles, as one SVG document."""
    LOOK_NAME[0] = look.name
    w, h = SAMPLE["size"]
    width, height = (w + h) * 32 + 64, (w + h) * 16 + 160
    ox, oy = h * 32 + 32, 130
    parts = []
    drawn = []  # (layer group, depth, order, svg, x, y)
    for n, (layer, c, r, slot) in enumerate(sample_cells()):
        svg = tiles.draw(look, slot)
        bx = ox + (c - r) * 32 - 32
        by = oy + (c + r) * 16 + 32 - svg.height
        # the floor first; walls, shelves and figures together in depth order
        drawn.append((0 if layer == 0 else 1, c + r if layer < 2 else c + r + 0.5, n, svg, bx, by))
    for n, (c, r, kind, arg) in enumerate(sample_objects()):
        cx, cy = ox + (c - r) * 32, oy + (c + r) * 16 + 16
        for svg, px, py, bias in object_svgs(kind, arg):
            drawn.append((1, c + r + 0.1 + bias, 1000 + n, svg, cx - px, cy - py))
    for n, (_, _, _, svg, x, y) in enumerate(sorted(drawn, key=lambda q: q[:3])):
        parts.append('<g transform="translate(%s,%s)">%s</g>' % (round(x, 2), round(y, 2), body_of(svg.text(), "t%d_" % n)))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="%d" height="%d" fill="%s"/>%s</svg>' % (
        width, height, width, height, look.background, "".join(parts))


def main():
    out = sys.argv[1]
    look = next(l for l in looks.LOOKS if len(sys.argv) < 3 or l.name == sys.argv[2])
    with open(out, "w") as f:
        f.write(shop_svg(look))


if __name__ == "__main__":
    main()
