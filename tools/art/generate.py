#!/usr/bin/env python3
"""Writes all of the game's art and sound: tilesets, sprite sets with their tables, and the
sound files with their table. Deterministic: the same sources give byte-identical files.

    python3 tools/art/generate.py            # everything
    python3 tools/art/generate.py art        # only the pictures and tables
    python3 tools/art/generate.py sound      # only the sounds

Each output folder is owned by this program and cleared before it is written again.
"""

import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import json
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import looks  # noqa: E402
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


def generate_art():
    for look in looks.LOOKS:
        write_tileset(look)
    write_looks()


def main(argv):
    what = argv[1] if len(argv) > 1 else "all"
    if what in ("all", "art"):
        generate_art()
    if what in ("all", "sound"):
        import synth

        synth.generate(os.path.join(CONTENT, "audio"))


if __name__ == "__main__":
    main(sys.argv)
