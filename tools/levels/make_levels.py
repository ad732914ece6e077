#!/usr/bin/env python3
"""Writes the game's level maps (content/levels/<SceneName>.tmj) from the plans below, then
runs the game's level checker (tools/level-check) over them: it prints the fewest winning swipes
of each level and fails when a level cannot be won or its three-star count is too low.

    python3 tools/levels/make_levels.py            # write every level, print the solutions
    python3 tools/levels/make_levels.py --check    # check the plans without touching content
    ... --checker build/dev/tools/level-check/level-check   # which checker (default: newest built)

A plan is a grid of characters; a row is a Tiled row (y), a column a Tiled column (x). On screen
the grid is turned by 45 degrees: up in a plan is NE, down SW, left NW, right SE.

    #  outside the shop (nothing drawn, not walkable)
    .  floor, walkable
    S  the shopper's starting cell (walkable)
    A B C  an item of that kind on a walkable cell
    T  the first till's arrival cell (walkable); t  another till's arrival cell (in a level
       with `till_picker`, every t is a candidate of the till picker, in plan order)
    =  a shelf (a run along a row shows its goods to the SW, a run along a column to the SE)
    k  a till counter (runs like shelves)
    ~  a spillage on a walkable cell (timer levels only)
    a b  a swinging aisle on a path cell, swinging above (a) or below (b); the shopper stops in
       front of it. Its timing comes from the level's `aisles` list, in plan order.

Other people (a level's `npcs` list) stand on a cell or walk a route of cells along rows and
columns of the path; they never block the shopper and never change where a slide ends. Neither
do spillages. An aisle's cell blocks a slide; its knock-backs depend on when the shopper passes,
which the checker cannot know, so a level with aisles is proved by its committed replay
(see content/levels/README.md).

The walls stand on the outer edges of the outermost floor cells: full walls (with a window every
few cells) on the two back sides, short walls on the two front sides. The levels are plans so
that they stay easy to re-make; designers can open and change the maps in Tiled directly.
"""

import glob
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(ROOT, "content", "levels")
TILESET = "../tilesets/VuzizSupermarket.tsj"

WALKABLE = set(".SABCTt~")
PATH = WALKABLE | set("ab")  # the walkable layer: aisles stand on path cells


class Level:
    def __init__(self, name, mode, plan, stars, phone=True, intro_speed=2, tracks=None,
                 start_direction="SW", aisles=(), npcs=(), till_picker=False):
        self.name = name
        self.mode = mode
        self.rows = plan.strip("\n").split("\n")
        self.stars = stars
        self.phone = phone
        self.intro_speed = intro_speed
        self.tracks = tracks
        self.start_direction = start_direction
        self.aisles = list(aisles)  # (initialDelay, swingDelay) per aisle, in plan order
        # {"type", "at", "direction"} standing, or {"type", "route": [cells], "loopBack",
        # "speed", "wait"} walking; cells are (x, y) of the plan
        self.npcs = list(npcs)
        # The first full arrival closes T and a show opens one of the t tills.
        self.till_picker = till_picker
        self.height = len(self.rows)
        self.width = max(len(r) for r in self.rows)
        self.rows = [r.ljust(self.width, "#") for r in self.rows]

    def at(self, x, y):
        if 0 <= y < self.height and 0 <= x < self.width:
            return self.rows[y][x]
        return "#"

    def cells(self, chars):
        return [(x, y) for y in range(self.height) for x in range(self.width)
                if self.rows[y][x] in chars]


LEVEL_LIST = [
    Level("TimerLevel1", "Timer", """
#########
#S......#
#.=====A#
#.......#
#Tkkk===#
#########""", {"threeStarMinutes": 0, "threeStarSeconds": 10, "secondsBetweenRatings": 5},
          intro_speed=1),
    Level("TimerLevel2", "Timer", """
###########
#.........#
#.===..==.#
#.........#
#.==.===..#
#......B..#
#..==A...=#
#kkt.S.Tkk#
###########""", {"threeStarMinutes": 0, "threeStarSeconds": 15, "secondsBetweenRatings": 10}),
    Level("TimerLevel3", "Timer", """
############
#.....B....#
#.====..==.#
#........A.#
#.==.====.C#
#..........#
#.===..==..#
#......=...#
#kkt.kkT.S=#
############""", {"threeStarMinutes": 0, "threeStarSeconds": 25, "secondsBetweenRatings": 10}),
    Level("TimerLevel4", "Timer", """
############
#..~..B....#
#.====..==.#
#........A.#
#.==.====bC#
#..a.....~.#
#.===..==..#
#......=...#
#kkt.kkT.S=#
############""", {"threeStarMinutes": 0, "threeStarSeconds": 35, "secondsBetweenRatings": 15},
          aisles=[(1.0, 3.0), (0.0, 2.0)]),
    Level("TimerLevel5", "Timer", """
############
#....C.....#
#.===..===.#
#..........#
#A==.====..#
#.........B#
#.===..===.#
#..........#
#kkt.kkT..S#
############""", {"threeStarMinutes": 0, "threeStarSeconds": 25, "secondsBetweenRatings": 10},
          npcs=[{"type": "Shop_Assistant", "at": (5, 2), "direction": "SE"},
                {"type": "Security_Guard", "route": [(1, 3), (10, 3)], "loopBack": True,
                 "speed": 1.0, "wait": 1.5},
                {"type": "Shopper", "route": [(5, 5), (5, 7), (6, 7), (6, 5)], "speed": 0.8,
                 "wait": 0.5},
                {"type": "Shopper", "at": (10, 7), "direction": "NW", "animate": False}]),
    Level("TimerLevel6", "Timer", """
#############
#....=A.....#
#.===...===.#
#..=........#
#===..B.===.#
#...=...=...#
#.=.=...==..#
#S......=...#
#kkt.kkT.kkt#
#############""", {"threeStarMinutes": 0, "threeStarSeconds": 20, "secondsBetweenRatings": 10},
          start_direction="SE", till_picker=True),
    Level("MoveCountLevel1", "MoveCount", """
##########
#........#
#.==..==.#
#........#
#..===A..#
#........#
#kkTSB.=.#
##########""", {"threeStarCount": 4, "twoStarCount": 6, "oneStarCount": 8}),
    Level("MoveCountLevel2", "MoveCount", """
############
#........A.#
#B===.===..#
#....S.....#
#.==..====.#
#..........#
#.====..==.#
#..CA......#
#kkt..kkT..#
############""", {"threeStarCount": 7, "twoStarCount": 9, "oneStarCount": 12}, phone=False),
    Level("MoveCountLevel3", "MoveCount", """
#############
#..........B#
#B====.====.#
#....C....S.#
#.===..===A.#
#...........#
#..====.===.#
#...........#
#.==..====..#
#......A....#
#kkt.kkt.kkT#
#############""", {"threeStarCount": 8, "twoStarCount": 11, "oneStarCount": 14}, phone=False),
]


# -- checking ----------------------------------------------------------------------------------


def check(level):
    """The faults that keep a plan from becoming a map; whether the map can be won is the
    level checker's question."""
    faults = []
    if len(level.cells("S")) != 1:
        faults.append("needs exactly one S")
    if level.mode == "MoveCount" and (level.cells("~") or level.npcs):
        faults.append("spillages and people are for timer levels (a move-count level removes them)")
    if len(level.cells("T")) != 1:
        faults.append("needs exactly one T")
    if level.till_picker and not level.cells("t"):
        faults.append("a till picker needs at least one t to open")
    if not 1 <= len(level.cells("ABC")) <= 5:
        faults.append("needs one to five items")
    return faults


def find_checker(argv):
    """The game's level checker: --checker PATH, or the newest one built in build/*/."""
    if "--checker" in argv:
        return argv[argv.index("--checker") + 1]
    built = glob.glob(os.path.join(ROOT, "build", "*", "tools", "level-check", "level-check"))
    return max(built, key=os.path.getmtime) if built else None


def run_checker(checker, paths):
    """Runs the level checker over the maps; it prints the fewest swipes of each and names
    every level that cannot be won or whose three-star count is below them."""
    result = subprocess.run([checker] + paths, capture_output=True, text=True)
    sys.stdout.write(result.stdout)
    sys.stdout.write(result.stderr)
    return result.returncode == 0


def hidden_items(level):
    """Items on a cell that a shelf or counter stands in front of on screen (to the SW
    or straight below): the tall scenery covers most of the picture, so the player cannot see
    what to collect."""
    return [(x, y) for (x, y) in level.cells("ABC")
            if level.at(x + 1, y + 1) in "=k" or level.at(x, y + 1) in "=k"]


# -- scenery -----------------------------------------------------------------------------------


def runs(level, char):
    """Runs of a scenery character: along a row when the neighbour to the right continues it,
    along a column otherwise. Yields (cells, along_row)."""
    seen = set()
    for (x, y) in level.cells(char):
        if (x, y) in seen:
            continue
        along_row = level.at(x + 1, y) == char or level.at(x, y + 1) != char
        dx, dy = (1, 0) if along_row else (0, 1)
        cells = []
        cx, cy = x, y
        while level.at(cx, cy) == char and (cx, cy) not in seen:
            cells.append((cx, cy))
            seen.add((cx, cy))
            cx, cy = cx + dx, cy + dy
        yield cells, along_row


def shelf_slots(level):
    slots = {}
    for n, (cells, along_row) in enumerate(runs(level, "=")):
        side = "Left" if along_row else "Right"
        for i, cell in enumerate(cells):
            slots[cell] = "Aisle%s%d" % (side, (n + i) % 6 + 1)
    for cells, along_row in runs(level, "k"):
        side = "Left" if along_row else "Right"
        # the register next to the arrival cell, then the belt, the bagging area, the end
        parts = {1: ["1"], 2: ["1", "End"], 3: ["1", "2", "End"], 4: ["1", "2", "3", "4"]}
        names = parts.get(len(cells), ["1", "2", "3", "4"] + ["End"] * (len(cells) - 4))
        if level.at(cells[0][0] - 1, cells[0][1]) not in "Tt" and along_row:
            names = names[::-1]
        for cell, part in zip(cells, names):
            slots[cell] = "Till%s%s" % (part, side)
    return slots


def wall_slots(level):
    inside = lambda x, y: level.at(x, y) != "#"
    back, front = {}, {}
    for (x, y) in [(x, y) for y in range(level.height) for x in range(level.width) if inside(x, y)]:
        nw, ne = not inside(x - 1, y), not inside(x, y - 1)
        se, sw = not inside(x + 1, y), not inside(x, y + 1)
        window = (x + y) % 3 == 1
        if nw and ne:
            back[(x, y)] = "WallS"
        elif nw:
            back[(x, y)] = "WallWindowSE" if window else "WallSE"
        elif ne:
            back[(x, y)] = "WallWindowSW" if window else "WallSW"
        if se and sw:
            front[(x, y)] = "WallShortN"
        elif se:
            front[(x, y)] = "WallShortWindowNW" if window else "WallShortNW"
        elif sw:
            front[(x, y)] = "WallShortWindowNE" if window else "WallShortNE"
    return back, front


# -- writing -----------------------------------------------------------------------------------


def tile_ids():
    path = os.path.normpath(os.path.join(LEVELS, TILESET))
    if not os.path.exists(path):
        sys.exit("make_levels: %s is missing; run tools/art/generate.py first" % path)
    with open(path, encoding="utf-8") as f:
        tileset = json.load(f)
    ids = {}
    for tile in tileset["tiles"]:
        for prop in tile.get("properties", []):
            if prop["name"] == "slot":
                ids[prop["value"]] = tile["id"]
    return ids


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def cell_point(x, y):
    """The middle of a cell in Tiled's isometric object coordinates."""
    return (x + 0.5) * 32, (y + 0.5) * 32


class MapWriter:
    def __init__(self, level, ids, tileset=TILESET):
        self.level = level
        self.ids = ids
        self.tileset = tileset
        self.next_id = 1
        self.layers = []

    def gid(self, slot):
        return self.ids[slot] + 1

    def tile_layer(self, name, slots, visible=True):
        data = [0] * (self.level.width * self.level.height)
        for (x, y), slot in slots.items():
            data[y * self.level.width + x] = self.gid(slot)
        self.layers.append({
            "data": data, "height": self.level.height, "id": len(self.layers) + 1, "name": name,
            "opacity": 1, "type": "tilelayer", "visible": visible, "width": self.level.width,
            "x": 0, "y": 0})

    def obj(self, kind, name, x, y, properties, **extra):
        o = {"height": 0, "id": self.next_id, "name": name, "point": True, "rotation": 0,
             "type": kind, "visible": True, "width": 0, "x": x, "y": y}
        if properties:
            o["properties"] = properties
        o.update(extra)
        if "polyline" in o:
            del o["point"]
        self.next_id += 1
        return o

    def object_layer(self, name, objects):
        self.layers.append({
            "draworder": "index", "id": len(self.layers) + 1, "name": name, "objects": objects,
            "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})

    def write(self):
        level = self.level
        floor = {c: "Floor" for c in level.cells(".SABCTt=k~ab")}
        back, front = wall_slots(level)
        self.tile_layer("Floor", floor)
        self.tile_layer("Walls", back)
        self.tile_layer("Shelves", shelf_slots(level))
        self.tile_layer("FrontWalls", front)
        self.tile_layer("Walkable", {c: "Floor" for c in level.cells(PATH)}, visible=False)
        sx, sy = level.cells("S")[0]
        self.object_layer("Shopper", [self.obj("Shopper", "Shopper", *cell_point(sx, sy),
                                               [prop("direction", "string",
                                                     level.start_direction)])])
        items = [self.obj("Item", "Item %s" % level.at(x, y), *cell_point(x, y),
                          [prop("ItemId", "string", level.at(x, y))])
                 for (x, y) in level.cells("ABC")]
        self.object_layer("Items", items)
        tills = [self.obj("Till", "First till" if level.at(x, y) == "T" else "Till",
                          *cell_point(x, y), [prop("first", "bool", level.at(x, y) == "T")])
                 for (x, y) in level.cells("Tt")]
        self.object_layer("Tills", tills)
        self.object_layer("CameraTracks", self.tracks())
        self.hazards()
        return self.document()

    def hazards(self):
        level = self.level
        spillages = [self.obj("Spillage", "Spillage", *cell_point(x, y), [])
                     for (x, y) in level.cells("~")]
        if spillages:
            self.object_layer("Spillages", spillages)
        aisles = []
        for n, (x, y) in enumerate(level.cells("ab")):
            initial, rest = level.aisles[n] if n < len(level.aisles) else (0.0, 4.0)
            kind = "SwingAbove" if level.at(x, y) == "a" else "SwingBelow"
            aisles.append(self.obj("SwingingAisle", "Swinging aisle", *cell_point(x, y),
                                   [prop("type", "string", kind),
                                    prop("initialDelay", "float", initial),
                                    prop("swingDelay", "float", rest)]))
        if aisles:
            self.object_layer("SwingingAisles", aisles)
        if level.npcs:
            self.object_layer("NPCs", [self.npc(person) for person in level.npcs])
        if level.till_picker:
            self.object_layer("TillPicker", [self.obj("Candidate", "Candidate till",
                                                      *cell_point(x, y), [])
                                             for (x, y) in level.cells("t")])

    def npc(self, person):
        kind = person.get("type", "Shopper")
        if "route" not in person:
            return self.obj("NPC", kind, *cell_point(*person["at"]),
                            [prop("type", "string", kind),
                             prop("direction", "string", person.get("direction", "SW")),
                             prop("animate", "bool", person.get("animate", True))])
        ox, oy = cell_point(*person["route"][0])
        points = [{"x": cell_point(*c)[0] - ox, "y": cell_point(*c)[1] - oy}
                  for c in person["route"]]
        return self.obj("NPC", kind, ox, oy,
                        [prop("type", "string", kind),
                         prop("loopBack", "bool", person.get("loopBack", False)),
                         prop("speed", "float", person.get("speed", 1.0)),
                         prop("wait", "float", person.get("wait", 0.0))],
                        polyline=points)

    def tracks(self):
        level = self.level
        inside = level.cells(".SABCTt=k~ab")
        far = min(inside, key=lambda c: c[0] + c[1])
        wide = max(inside, key=lambda c: c[0] - c[1])
        till = level.cells("T")[0]
        start = level.cells("S")[0]
        plan = level.tracks or [(far, wide, 18, 0.5), (till, start, 13, 0.75)]
        objects = []
        for n, (a, b, zoom, delay) in enumerate(plan):
            ax, ay = cell_point(*a)
            bx, by = cell_point(*b)
            objects.append(self.obj("CameraTrack", "Track %d" % (n + 1), ax, ay,
                                    [prop("delay", "float", delay), prop("zoom", "int", zoom)],
                                    polyline=[{"x": 0, "y": 0}, {"x": bx - ax, "y": by - ay}]))
        return objects

    def document(self):
        level = self.level
        properties = [prop("gameMode", "string", level.mode),
                      prop("introSpeed", "int", level.intro_speed),
                      prop("levelId", "string", level.name),
                      prop("phone", "bool", level.phone)]
        properties += [prop(k, "int", v) for k, v in level.stars.items()]
        return {
            "compressionlevel": -1, "height": level.height, "infinite": False,
            "layers": self.layers, "nextlayerid": len(self.layers) + 1,
            "nextobjectid": self.next_id, "orientation": "isometric",
            "properties": sorted(properties, key=lambda p: p["name"]),
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": 32,
            "tilesets": [{"firstgid": 1, "source": self.tileset}], "tilewidth": 64,
            "type": "map", "version": "1.8", "width": level.width}


def dump(document, width):
    """JSON as Tiled writes it, but with one map row per line in the tile layers."""
    text = json.dumps(document, indent=1)
    out, lines = [], text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.strip() == '"data": [':
            indent = line[: len(line) - len(line.lstrip())]
            j = i + 1
            values = []
            while not lines[j].strip().startswith("]"):
                values.append(lines[j].strip().rstrip(","))
                j += 1
            rows = [", ".join(values[k:k + width]) for k in range(0, len(values), width)]
            out.append(line)
            out.append(",\n".join(indent + " " + r for r in rows))
            out.append(lines[j])
            i = j + 1
            continue
        out.append(line)
        i += 1
    return "\n".join(out) + "\n"


def main(argv):
    only_check = "--check" in argv
    checker = find_checker(argv)
    if not checker or not os.access(checker, os.X_OK):
        print("make_levels: no level checker; build the game (bash scripts/build.sh dev) "
              "or name it with --checker PATH")
        return 2
    ids = tile_ids()
    ok = True
    with tempfile.TemporaryDirectory() as scratch:
        # --check writes the maps aside, pointing at the shipped tileset, and leaves
        # content/levels alone.
        folder = scratch if only_check else LEVELS
        tileset = os.path.normpath(os.path.join(LEVELS, TILESET)) if only_check else TILESET
        paths = []
        for level in LEVEL_LIST:
            faults = check(level)
            if faults:
                ok = False
                print("%s: %s" % (level.name, "; ".join(faults)))
                continue
            for cell in hidden_items(level):
                print("%s: warning: the item at %s stands behind a shelf or counter" %
                      (level.name, cell))
            path = os.path.join(folder, level.name + ".tmj")
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(dump(MapWriter(level, ids, tileset).write(), level.width))
            paths.append(path)
        if paths and not run_checker(checker, paths):
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
