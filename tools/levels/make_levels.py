#!/usr/bin/env python3
"""Writes the game's level maps (content/levels/<SceneName>.tmj) from the plans below, then
runs the game's level checker (tools/level-check) over them: it prints the fewest winning swipes
of each level and fails when a level cannot be won or its three-star count is too low.

    python3 tools/levels/make_levels.py            # write every level, print the solutions
    python3 tools/levels/make_levels.py --check    # check the plans without touching content
    python3 tools/levels/make_levels.py --replays TimerLevel7 ...   # (re)write those replays
    ... --checker build/dev/tools/level-check/level-check   # which checker (default: newest built)

--replays writes content/levels/replays/<SceneName>.replay.json for each named level from the
checker's best route (its plan: each swipe by frame from the first, timed so that no aisle
sweep meets the shopper), with the first swipe at the first frame the shopper can take it that
meets the aisles' rhythm where the checker put it; then plays it back with the game (the
plenkor next to the checker) and fails unless it wins.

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
    ~  a spillage on a walkable cell (a move-count level removes it as it starts)
    a b  a swinging aisle on a path cell, swinging above (a) or below (b); the shopper stops in
       front of it. Its timing comes from the level's `aisles` list, in plan order.
    x  a floor cell where an item the thief steals may land again (a level with `thief` set)

Other people (a level's `npcs` list) stand on a cell or walk a route of cells along rows and
columns of the path; they never block the shopper and never change where a slide ends. Neither
do spillages; both slow the shopper to a crawl, which the checker counts in the fastest time
(except for people walking, whose levels are proved by their replays). An aisle's cell blocks a
slide; the checker times the swipes so that no aisle sweep meets the shopper (see
content/levels/README.md).

The walls stand on the outer edges of the outermost floor cells: full walls (with a window every
few cells) on the two back sides, short walls on the two front sides. The levels are plans so
that they stay easy to re-make; designers can open and change the maps in Tiled directly.
"""

import csv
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

WALKABLE = set(".SABCTt~x")
PATH = WALKABLE | set("ab")  # the walkable layer: aisles stand on path cells


class Level:
    def __init__(self, name, mode, plan, stars, phone=True, intro_speed=2, tracks=None,
                 start_direction="SW", aisles=(), npcs=(), till_picker=False, thief=None):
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
        # the thief's steal type (Steal2ndCollectedItem or StealRandomCollectedItem), or None
        self.thief = thief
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
    Level("TimerLevel7", "Timer", """
############
#....C....~#
#.===..===.#
#..........#
#A==.====a.#
#....~....B#
#.===..===.#
#..b.......#
#kkT.kkt..S#
############""", {"threeStarMinutes": 0, "threeStarSeconds": 35, "secondsBetweenRatings": 15},
          aisles=[(0.5, 3.0), (1.5, 3.0)],
          npcs=[{"type": "Shop_Assistant", "at": (9, 3), "direction": "SW"},
                {"type": "Shopper", "route": [(2, 5), (8, 5)], "loopBack": True, "speed": 0.8,
                 "wait": 1.0}]),
    # the thief strikes as the second item is collected, in the corner at the end of a slide,
    # and the item lands in one of the two far corners
    Level("TimerLevel8", "Timer", """
############
#A........x#
#..==..===.#
#..........#
#C==.====..#
#.........B#
#x===..===.#
#..........#
#kkt.kkT..S#
############""", {"threeStarMinutes": 0, "threeStarSeconds": 25, "secondsBetweenRatings": 10},
          thief="Steal2ndCollectedItem"),
    Level("TimerLevel9", "Timer", """
#############
#..........C#
#.====.====.#
#....a....S~#
#.===..===A.#
#~..........#
#..====.===b#
#...........#
#.==..====..#
#..~..bB....#
#kkt.kkT.===#
#############""", {"threeStarMinutes": 0, "threeStarSeconds": 40, "secondsBetweenRatings": 15},
          aisles=[(0.0, 2.0), (1.0, 2.0), (0.5, 2.0)],
          npcs=[{"type": "Security_Guard", "at": (8, 7), "direction": "NW"},
                {"type": "Shopper", "at": (2, 3), "direction": "SE", "animate": False},
                {"type": "Shop_Assistant", "route": [(2, 5), (5, 5)], "loopBack": True,
                 "speed": 0.9, "wait": 1.0},
                {"type": "Shopper", "route": [(6, 5), (9, 5)], "loopBack": True, "speed": 0.7,
                 "wait": 0.5}]),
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
    Level("MoveCountLevel4", "MoveCount", """
###########
#S.......A#
#.===.===.#
#...a.....#
#.==.===..#
#......b..#
#kkT..B==.#
###########""", {"threeStarCount": 6, "twoStarCount": 8, "oneStarCount": 10}, phone=False,
          aisles=[(0.0, 3.0), (1.0, 3.0)]),
    Level("MoveCountLevel5", "MoveCount", """
##########
#.......k#
#.=.=.=.k#
#.=.=.=bT#
#.=...=..#
#...=...k#
#...=...k#
#.=.=.=.t#
#.=.=.=.B#
#C=.a.=.A#
#.......S#
##########""", {"threeStarCount": 9, "twoStarCount": 12, "oneStarCount": 15}, phone=False,
          aisles=[(0.0, 2.5), (1.5, 2.5)]),
    Level("MoveCountLevel6", "MoveCount", """
############
#.........k#
#.=.=...=.k#
#.=.=.=.=~t#
#.=.=.=B...#
#~=a..=...k#
#....~=.=bk#
#.=.=...=.T#
#.=.=.=.=..#
#.=.=.=.=.=#
#.=S..=...=#
#..C..b..A=#
############""", {"threeStarCount": 11, "twoStarCount": 15, "oneStarCount": 19}, phone=False,
          aisles=[(0.0, 2.0), (1.0, 2.0), (0.5, 2.0)],
          npcs=[{"type": "Security_Guard", "at": (7, 8), "direction": "NW"},
                {"type": "Shopper", "at": (3, 2), "direction": "SE"},
                {"type": "Shop_Assistant", "route": [(5, 1), (5, 5)], "loopBack": True}]),
]
LEVEL_LIST += __import__("plans_movecount").movecount_levels(Level)

LEVEL_LIST += __import__("plans_timer").timer_levels(Level)  # TimerLevel10 onwards


# -- checking ----------------------------------------------------------------------------------


def check(level):
    """The faults that keep a plan from becoming a map; whether the map can be won is the
    level checker's question."""
    faults = []
    if len(level.cells("S")) != 1:
        faults.append("needs exactly one S")
    if len(level.cells("T")) != 1:
        faults.append("needs exactly one T")
    if level.till_picker and not level.cells("t"):
        faults.append("a till picker needs at least one t to open")
    if not 1 <= len(level.cells("ABC")) <= 5:
        faults.append("needs one to five items")
    if bool(level.thief) != bool(level.cells("x")):
        faults.append("a thief needs landing cells (x), and landing cells a thief")
    return faults


def find_checker(argv):
    """The game's level checker: --checker PATH, or the newest one built in build/*/."""
    if "--checker" in argv:
        return argv[argv.index("--checker") + 1]
    built = glob.glob(os.path.join(ROOT, "build", "*", "tools", "level-check", "level-check"))
    return max(built, key=os.path.getmtime) if built else None


def run_checker(checker, paths):
    """Runs the level checker over the maps; it prints the fewest swipes of each and names
    every level that cannot be won or whose three-star count is below them. Returns whether
    every level passed and what the checker measured: {level: {"fewest", "fastest", "walkers"}}."""
    result = subprocess.run([checker] + paths, capture_output=True, text=True)
    sys.stdout.write(result.stdout)
    sys.stdout.write(result.stderr)
    measured, level = {}, None
    for line in result.stdout.splitlines():
        if not line.startswith(" ") and ": fewest=" in line:
            level = line.split(":")[0]
            measured[level] = {"fewest": int(line.split("fewest=")[1].split()[0])}
        elif level and line.strip().startswith("fastest="):
            measured[level]["fastest"] = float(line.split("fastest=")[1].split("s")[0])
        elif level and " walk" in line and "note:" in line:
            measured[level]["walkers"] = True
        elif level and "is not modelled" in line and "note:" in line:
            measured[level]["unmodelled"] = True
    return result.returncode == 0, measured


# -- the level table of content/levels/README.md ---------------------------------------------

TABLE_START = "<!-- level table: written by tools/levels/make_levels.py -->"
TABLE_END = "<!-- end of level table -->"


def level_names():
    """The English level names of the string table."""
    path = os.path.join(ROOT, "content", "strings", "Strings.csv")
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    return {row[0]: row[1] for row in rows[1:] if len(row) > 1}


def clock(seconds):
    return "%d:%02d" % (seconds // 60, seconds % 60)


def hazards_of(level):
    parts = []
    counts = [(len(level.cells("~")), "puddle"), (len(level.cells("ab")), "aisle"),
              (sum(1 for p in level.npcs if "route" not in p), "person standing"),
              (sum(1 for p in level.npcs if "route" in p), "person walking")]
    for count, what in counts:
        if count:
            plural = what.replace("person", "people") if count > 1 else what
            parts.append("%d %s" % (count, plural if what.startswith("person") else
                                    what + ("s" if count > 1 else "")))
    if level.till_picker:
        parts.append("till picker")
    if level.thief:
        parts.append("thief")
    text = ", ".join(parts) or "none"
    if level.mode == "MoveCount" and (level.cells("~") or level.npcs):
        text += " (people and puddles removed by the mode)"
    return text


def table_rows(levels, measured):
    names = level_names()
    rows = ["| level | name | mode | size (columns x rows) | items | tills | hazards | fewest moves | "
            "fastest time | stars (three / two / one) |",
            "|---|---|---|---|---|---|---|---|---|---|"]
    for level in levels:
        m = measured.get(level.name, {})
        if level.mode == "Timer":
            three = level.stars.get("threeStarMinutes", 0) * 60 + level.stars.get(
                "threeStarSeconds", 30)
            step = level.stars.get("secondsBetweenRatings", 10)
            stars = " / ".join(clock(three + k * step) for k in range(3))
            fastest = "%.2f s" % m["fastest"] if "fastest" in m else "?"
            if m.get("walkers"):
                fastest = "at least " + fastest + " (walkers left out; replay %s)" % m.get(
                    "replay", "?")
            elif m.get("unmodelled"):
                fastest += " (as if nothing were drawn or stolen; replay %s)" % m.get("replay", "?")
        else:
            stars = "%d / %d / %d moves" % (level.stars["threeStarCount"],
                                            level.stars["twoStarCount"],
                                            level.stars["oneStarCount"])
            fastest = "-"
        rows.append("| `%s` | %s | %s | %d x %d | %d | %d | %s | %s | %s | %s |" % (
            level.name, names.get(level.name, "?"), "timer" if level.mode == "Timer" else
            "move count", level.width, level.height, len(level.cells("ABC")),
            len(level.cells("Tt")), hazards_of(level), m.get("fewest", "?"), fastest, stars))
    return rows


def replay_time(plenkor, name):
    """The time of the level's committed replay, as the game plays it."""
    path = os.path.join(LEVELS, "replays", name + ".replay.json")
    played = subprocess.run([plenkor, "--headless", "--replay", path], capture_output=True,
                            text=True)
    line = played.stdout.strip().splitlines()[-1] if played.stdout.strip() else ""
    return line.split("time=")[1].split()[0] + " s" if "time=" in line else "?"


def write_table(levels, measured, plenkor):
    """Rewrites the level table of the README between its two marker lines; the fastest time of
    a level with people walking is the checker's bound beside its replay's time."""
    for name, m in measured.items():
        if m.get("walkers") or m.get("unmodelled"):
            m["replay"] = replay_time(plenkor, name)
    path = os.path.join(LEVELS, "README.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if TABLE_START not in text or TABLE_END not in text:
        print("make_levels: the level table's markers are missing from %s" % path)
        return False
    head, rest = text.split(TABLE_START, 1)
    tail = rest.split(TABLE_END, 1)[1]
    table = "\n".join(table_rows(levels, measured))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(head + TABLE_START + "\n" + table + "\n" + TABLE_END + tail)
    return True


def hidden_objects(level):
    """Items and puddles on a cell that a shelf or counter stands in front of on screen (to the
    SW or straight below): the tall scenery covers most of the picture, so the player cannot see
    them (people and aisle ends stand taller than a shelf). Yields (what, cell)."""
    def behind(x, y):
        return level.at(x + 1, y + 1) in "=k" or level.at(x, y + 1) in "=k"
    for what, chars in (("item", "ABC"), ("spillage", "~")):
        for (x, y) in level.cells(chars):
            if behind(x, y):
                yield what, (x, y)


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
        floor = {c: "Floor" for c in level.cells(".SABCTt=k~abx")}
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
        if level.thief:
            thief = [self.obj("Thief", "Thief", *cell_point(*level.cells("S")[0]),
                              [prop("stealType", "string", level.thief)])]
            thief += [self.obj("Candidate", "Landing %d" % (n + 1), *cell_point(x, y), [])
                      for n, (x, y) in enumerate(level.cells("x"))]
            self.object_layer("Thief", thief)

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
        inside = level.cells(".SABCTt=k~abx")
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


# The game's fixed step, the default seed and screen of a recording.
FIXED_STEP = 0.01666666753590107
SEED = 5489


def plenkor_next_to(checker):
    return os.path.normpath(os.path.join(os.path.dirname(checker), "..", "..", "scenes",
                                         "plenkor"))


def first_free_frame(plenkor, name, move, scratch):
    """The first frame of the level scene at which the shopper takes a swipe."""
    path = os.path.join(scratch, name + ".first.json")
    # The one swipe does not end the level, so the game's exit code says nothing here.
    subprocess.run([plenkor, "--headless", "--scene", name, "--play-moves", move,
                    "--record", path], capture_output=True, text=True)
    with open(path, encoding="utf-8") as f:
        recording = json.load(f)
    return min(event["frame"] for event in recording["events"])


def write_replay(checker, name, scratch):
    """Writes the level's replay from the checker's plan and returns the game's result line."""
    path = os.path.join(LEVELS, name + ".tmj")
    plan = subprocess.run([checker, "--plan", path], capture_output=True, text=True)
    line = next((l for l in plan.stdout.splitlines() if l.startswith("plan ")), None)
    if line is None:
        return None, "the checker has no route: " + plan.stderr.strip()
    fields = dict(f.split("=", 1) for f in line.split(": ", 1)[1].split())
    phase, cycle = int(fields["phase"]), int(fields["cycle"])
    swipes = [(s.split("@")[0], int(s.split("@")[1])) for s in fields["swipes"].split(",")]
    plenkor = plenkor_next_to(checker)
    first = first_free_frame(plenkor, name, swipes[0][0], scratch)
    # The aisles' clock counts the scene's frames: frame 0 is its first.
    if cycle:
        first += (phase - (first + 1)) % cycle
    inputs = [{"frame": first + at, "direction": move} for move, at in swipes]
    replay = {"format": "plenkor-replay", "version": 1, "scene": name, "fixedStep": FIXED_STEP,
              "seed": SEED, "screen": [1280, 720], "frames": inputs[-1]["frame"] + 120,
              "inputs": inputs}
    out = os.path.join(LEVELS, "replays", name + ".replay.json")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(replay, indent=1) + "\n")
    played = subprocess.run([plenkor, "--headless", "--replay", out], capture_output=True,
                            text=True)
    result = played.stdout.strip().splitlines()[-1] if played.stdout.strip() else ""
    return result, None if "state=Win" in result else "the replay does not win: " + result


def make_replays(checker, names):
    ok = True
    with tempfile.TemporaryDirectory() as scratch:
        for name in names:
            result, fault = write_replay(checker, name, scratch)
            print("%s: %s" % (name, fault or result))
            ok = ok and fault is None
    return ok


def main(argv):
    only_check = "--check" in argv
    checker = find_checker(argv)
    if not checker or not os.access(checker, os.X_OK):
        print("make_levels: no level checker; build the game (bash scripts/build.sh dev) "
              "or name it with --checker PATH")
        return 2
    if "--replays" in argv:
        names = [a for a in argv[argv.index("--replays") + 1:] if not a.startswith("--")]
        names = [n for n in names if n != checker]
        return 0 if make_replays(checker, names) else 1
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
            for what, cell in hidden_objects(level):
                print("%s: warning: the %s at %s stands behind a shelf or counter" %
                      (level.name, what, cell))
            path = os.path.join(folder, level.name + ".tmj")
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(dump(MapWriter(level, ids, tileset).write(), level.width))
            paths.append(path)
        if paths:
            passed, measured = run_checker(checker, paths)
            ok = ok and passed
            if ok and not only_check:
                ok = write_table(LEVEL_LIST, measured, plenkor_next_to(checker))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
