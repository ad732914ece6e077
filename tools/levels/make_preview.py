#!/usr/bin/env python3
"""Writes the supermarket behind the main menu (content/preview/MainMenuPreview.tmj) from the plan
below, with the plan characters of make_levels.py, and the preview's own layers (see
content/levels/README.md, "The main-menu preview").

    python3 tools/levels/make_preview.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_levels as ml  # noqa: E402

PLAN = """
##############
#............#
#.====..====.#
#..A.........#
#.==.b.====~.#
#.....S....B.#
#.===a..===..#
#~....C......#
#kkT.........#
##############"""

NPCS = [{"type": "Shop_Assistant", "at": (6, 3), "direction": "SE"},
        {"type": "Security_Guard", "route": [(1, 5), (10, 5)], "loopBack": True, "speed": 1.0,
         "wait": 1.5},
        {"type": "Shopper", "route": [(7, 1), (7, 3), (12, 3), (12, 1)], "speed": 0.8,
         "wait": 0.5}]
STATIC_NPCS = [{"type": "Shopper", "at": (4, 7), "direction": "SW", "animate": False},
               {"type": "Shop_Assistant", "at": (10, 7), "direction": "SE"},
               {"type": "Security_Guard", "at": (12, 5), "direction": "SW"}]
# The first shopper is the one the character and cart menus point the camera at: it walks the
# front of the shop, where no shelf stands before it.
SHOPPERS = [{"type": "Shopper", "route": [(12, 1), (12, 6)], "loopBack": True, "speed": 1.0,
             "wait": 1.0},
            {"type": "Shopper", "route": [(3, 7), (5, 7), (5, 5), (6, 5)], "loopBack": True,
             "speed": 0.9, "wait": 1.0}]
THIRD_TRACK_SHOPPERS = [{"type": "Shopper", "route": [(12, 7), (4, 7)], "loopBack": True,
                         "speed": 1.0, "wait": 0.5}]
FOURTH_TRACK_SHOPPERS = [{"type": "Shopper", "route": [(1, 7), (1, 1)], "loopBack": True,
                          "speed": 1.0, "wait": 0.5}]
# A closed loop: each track starts where the one before ends.
TOUR = [((1, 1), (12, 1), 20, 0.5), ((12, 1), (12, 7), 20, 0.5), ((12, 7), (1, 7), 20, 0.5),
        ((1, 7), (1, 1), 20, 0.5)]
ITEM_VIEW = (3, 3)  # the cell of item A
# A shopper in the player's character may pass behind the end of a shelf for a step, never walk
# behind a shelf or counter for longer: the player would watch an empty aisle.
MOST_HIDDEN_CELLS_IN_A_ROW = 1


def route_cells(person):
    """The cells a walking person crosses, in order, along its straight legs (and back to the
    start unless it turns back)."""
    route = person["route"]
    legs = list(zip(route, route[1:]))
    if not person.get("loopBack", False):
        legs.append((route[-1], route[0]))
    cells = [route[0]]
    for (x0, y0), (x1, y1) in legs:
        dx, dy = (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0)
        x, y = x0, y0
        while (x, y) != (x1, y1):
            x, y = x + dx, y + dy
            cells.append((x, y))
    return cells


def hidden_walks(level, people):
    """The shoppers who walk behind shelves or counters for more cells in a row than allowed:
    yields (route start, hidden cells in a row)."""
    def behind(x, y):
        return level.at(x + 1, y + 1) in "=k" or level.at(x, y + 1) in "=k"
    for person in people:
        longest = run = 0
        for cell in route_cells(person):
            run = run + 1 if behind(*cell) else 0
            longest = max(longest, run)
        if longest > MOST_HIDDEN_CELLS_IN_A_ROW:
            yield person["route"][0], longest


def main():
    level = ml.Level("MainMenuPreview", "Timer", PLAN, {}, tracks=TOUR,
                     aisles=[(0.5, 3.0), (1.5, 3.0)], npcs=NPCS)
    faults = ml.check(level)
    faults += ["the shopper from %s walks behind the scenery for %d cells in a row" % walk
               for walk in hidden_walks(level, SHOPPERS + THIRD_TRACK_SHOPPERS +
                                        FOURTH_TRACK_SHOPPERS)]
    if faults:
        print("MainMenuPreview: " + "; ".join(faults))
        return 1
    # Not among the levels, so that the level tools and tests never take it for one.
    writer = ml.MapWriter(level, ml.tile_ids())
    document = writer.write()
    # The preview has no shopper to play and no tills to reach; its camera tracks are the tour.
    layers = [layer for layer in writer.layers if layer["name"] not in ("Shopper", "Tills")]
    for layer in layers:
        if layer["name"] == "CameraTracks":
            layer["name"] = "Tour"
    writer.layers = layers
    for name, people in (("Shoppers", SHOPPERS), ("ThirdTrackShoppers", THIRD_TRACK_SHOPPERS),
                         ("FourthTrackShoppers", FOURTH_TRACK_SHOPPERS),
                         ("StaticNPCs", STATIC_NPCS)):
        writer.object_layer(name, [writer.npc(person) for person in people])
    writer.object_layer("ItemView", [writer.obj("ItemView", "Item pack view",
                                                *ml.cell_point(*ITEM_VIEW), [])])
    for n, layer in enumerate(writer.layers):
        layer["id"] = n + 1
    document = writer.document()
    document["properties"] = []
    path = os.path.join(ml.ROOT, "content", "preview", "MainMenuPreview.tmj")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(ml.dump(document, level.width))
    print("wrote " + os.path.relpath(path, ml.ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
