"""Draws a small sample shop from the generated tiles into one SVG, for looking at the art.

    python3 tools/art/preview.py OUT.svg [LOOK]

The sample is built the way Tiled draws an isometric map (each tile's image bottom-left at the
bottom-left of its cell's box), with figures inserted in depth order, so the pieces can be judged
together. Nothing in the game reads this file.
"""

import re
import sys

import looks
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


def body_of(svg_text, prefix):
    inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return re.sub(r'(id="|url\(#)g(\d+)', lambda m: m.group(1) + prefix + m.group(2), inner)


def main():
    out = sys.argv[1]
    look = next(l for l in looks.LOOKS if len(sys.argv) < 3 or l.name == sys.argv[2])
    w, h = SAMPLE["size"]
    width, height = (w + h) * 32 + 64, (w + h) * 16 + 160
    ox, oy = h * 32 + 32, 130
    parts = []
    cells = sample_cells()
    # Tiled draws layer by layer; within one layer cells go row by row.
    for n, (layer, c, r, slot) in enumerate(sorted(cells, key=lambda q: (q[0], q[2], q[1]))):
        svg = tiles.draw(look, slot)
        bx = ox + (c - r) * 32 - 32
        by = oy + (c + r) * 16 + 32 - svg.height
        parts.append('<g transform="translate(%d,%d)">%s</g>' % (bx, by, body_of(svg.text(), "t%d_" % n)))
    doc = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="%s"/>%s</svg>' % (
        width, height, look.background, "".join(parts))
    with open(out, "w") as f:
        f.write(doc)


if __name__ == "__main__":
    main()
