"""Scenery tiles of a supermarket look: floor, aisle shelves, till counters and walls.

Every tile image is 64 pixels wide. Its bottom 64x32 pixels hold the cell's diamond; anything
taller (shelves, counters, walls) rises above it. Tiled draws an isometric tile with the image's
bottom-left corner at the bottom-left of the cell's bounding box, so these images need no offset.
"""

import math
import os
import re

from svgkit import INK, Iso, Svg, box_faces, dark, draw_box, edge, light, ngon

# The game's slot list, read from the game's own table so there is only one: every look draws
# each slot the game re-themes, in the game's order (the tileset ids follow it).
GAME_SLOT_TABLE = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "level", "Tilemaps", "ThemeTileData.h"
)


def read_slots(path=GAME_SLOT_TABLE):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = text.index("SlotNames = {")
    return re.findall(r'"(\w+)"', text[start : text.index("};", start)])


SLOTS = read_slots()

W = 64
SHELF_H = 40.0
COUNTER_H = 22.0
WALL_H = 92.0
SHORT_H = 26.0
WALL_T = 0.1

HEIGHTS = {"floor": 32, "aisle": 80, "till": 80, "wall": 128, "short": 64}

# Goods on the shelves: a few cheerful product colours, reused by every look.
GOODS = ["#e8554e", "#ffd45c", "#5fb8e8", "#9bd56a", "#8a6bd1", "#f6a33c", "#f18fb5", "#ffffff", "#3bb3b0"]


def kind_of(slot):
    if slot.startswith("Aisle"):
        return "aisle"
    if slot.startswith("Till"):
        return "till"
    if slot == "Floor":
        return "floor"
    return "short" if "Short" in slot else "wall"


def new_tile(kind):
    h = HEIGHTS[kind]
    return Svg(W, h), Iso(32, h - 32)


# -- floor -------------------------------------------------------------------------------------


def floor(look):
    svg, iso = new_tile("floor")
    e = 0.6  # overdraw a little so neighbouring tiles leave no hairline seams
    outline = [(32, -e), (64 + e, 16), (32, 32 + e), (-e, 16)]
    svg.poly(outline, look.floor_a)
    for i in range(2):
        for j in range(2):
            if (i + j) % 2:
                q = iso.pts([(i / 2, j / 2, 0), ((i + 1) / 2, j / 2, 0), ((i + 1) / 2, (j + 1) / 2, 0), (i / 2, (j + 1) / 2, 0)])
                svg.poly(q, look.floor_b)
    # grout between the four small tiles and a soft edge around the cell
    svg.line(iso.p(0.5, 0), iso.p(0.5, 1), look.grout, 0.6)
    svg.line(iso.p(0, 0.5), iso.p(1, 0.5), look.grout, 0.6)
    svg.poly(iso.pts([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]), None, look.grout, 0.8)
    # a small shine on the lightest tile
    svg.poly(iso.pts([(0.08, 0.12, 0), (0.2, 0.12, 0), (0.14, 0.18, 0)]), "#ffffff", opacity=0.6)
    return svg


# -- goods on a shelf face ----------------------------------------------------------------------


def goods_row(svg, face, v0, variant, level):
    """Products standing on one shelf board, drawn in the face's own coordinates."""
    u = 0.07
    k = variant * 7 + level * 3
    while u < 0.9:
        c = GOODS[k % len(GOODS)]
        k += 1
        if variant == 0:  # cans: short and round-topped
            w, h = 0.11, 6.5
            svg.poly(face.quad(u, v0, u + w, v0 + h), c, edge(c), 0.6)
            svg.poly(face.quad(u, v0 + h * 0.35, u + w, v0 + h * 0.65), "#ffffff", opacity=0.7)
        elif variant == 1:  # cereal boxes: tall
            w, h = 0.14, 9.5
            svg.poly(face.quad(u, v0, u + w, v0 + h), c, edge(c), 0.6)
            svg.poly(face.shape(ngon(u + w / 2, v0 + h * 0.62, w * 0.3, 1.8, 8)), light(c, 0.6))
        elif variant == 2:  # bottles: narrow with a neck
            w, h = 0.08, 7.0
            svg.poly(face.quad(u, v0, u + w, v0 + h), c, edge(c), 0.6)
            svg.poly(face.quad(u + w * 0.3, v0 + h, u + w * 0.7, v0 + h + 2.5), edge(c))
        elif variant == 3:  # jars with lids
            w, h = 0.12, 5.5
            svg.poly(face.quad(u, v0, u + w, v0 + h), c, edge(c), 0.6)
            svg.poly(face.quad(u - 0.005, v0 + h, u + w + 0.005, v0 + h + 1.8), dark(c, 0.35))
        elif variant == 4:  # fruit in crates
            w, h = 0.27, 4.5
            svg.poly(face.quad(u, v0, u + w, v0 + h), "#c98e5a", edge("#c98e5a"), 0.6)
            for n in range(3):
                svg.poly(face.shape(ngon(u + 0.05 + n * 0.085, v0 + h + 1.6, 0.045, 2.2, 10)), c, edge(c), 0.5)
            w += 0.02
        else:  # detergent jugs with a handle
            w, h = 0.15, 8.0
            svg.poly(face.shape([(u, v0), (u + w, v0), (u + w, v0 + h * 0.8), (u + w * 0.6, v0 + h), (u, v0 + h)]), c, edge(c), 0.6)
            svg.poly(face.quad(u + w * 0.15, v0 + h * 0.3, u + w * 0.55, v0 + h * 0.6), "#ffffff", opacity=0.75)
        u += w + 0.025


def shelf_front(svg, face, look, variant):
    h = SHELF_H
    svg.poly(face.quad(0.04, 3.5, 0.96, h - 5), look.shelf_back)
    for level, v in enumerate((3.5, 15.0, 26.5)):
        goods_row(svg, face, v + 1.2, variant, level)
        svg.poly(face.quad(0.02, v, 0.98, v + 1.6), light(look.shelf, 0.35), edge(look.shelf), 0.5)
        # price labels along the board's edge
        for n in range(3):
            uu = 0.18 + n * 0.3
            svg.poly(face.quad(uu, v - 0.2, uu + 0.06, v + 1.4), "#ffffff")
    svg.poly(face.quad(0, h - 5, 1, h), look.accent, edge(look.accent), 0.6)
    svg.poly(face.quad(0, 0, 1, 3.5), dark(look.shelf, 0.3))


def shelf_back(svg, face, look):
    h = SHELF_H
    svg.poly(face.quad(0, h - 5, 1, h), look.accent, edge(look.accent), 0.6)
    svg.poly(face.quad(0, 0, 1, 3.5), dark(look.shelf, 0.3))
    # a round promotion poster in the middle of the back panel
    svg.poly(face.quad(0.3, 12, 0.7, 30), "#ffffff", edge(look.shelf), 0.6)
    svg.poly(face.shape(ngon(0.5, 21, 0.12, 6, 12)), look.accent2, edge(look.accent2), 0.6)
    svg.poly(face.quad(0.38, 14, 0.62, 15.5), look.accent)


def shelf_end(svg, face, look):
    h = SHELF_H
    svg.poly(face.quad(0, h - 5, 1, h), dark(look.accent, 0.15), edge(look.accent), 0.6)
    svg.poly(face.quad(0, 0, 1, 3.5), dark(look.shelf, 0.4))
    svg.poly(face.shape(ngon(0.5, 20, 0.16, 8, 14)), "#ffffff", edge(look.shelf), 0.6)
    svg.poly(face.shape(ngon(0.5, 20, 0.1, 5, 12)), look.accent2)


def aisle(look, right, variant):
    """A shelf unit. Left shelves show their goods on the south-west face and line up in rows
    along x (towards the lower right); right shelves show them on the south-east face and line
    up along y. `variant` 0..5 picks the goods; None draws the unit from its back."""
    svg, iso = new_tile("aisle")
    inset = 0.14
    if right:
        x0, x1, y0, y1 = inset, 1 - inset, 0, 1
    else:
        x0, x1, y0, y1 = 0, 1, inset, 1 - inset
    svg.poly(iso.pts([(x0 - 0.02, y0 + 0.02, 0), (x1 + 0.04, y0 + 0.02, 0), (x1 + 0.04, y1 + 0.05, 0), (x0 - 0.02, y1 + 0.05, 0)]), INK, opacity=0.18)
    top, fsw, fse = draw_box(svg, iso, x0, x1, y0, y1, 0, SHELF_H, look.shelf)
    front, side = (fse, fsw) if right else (fsw, fse)
    if variant is None:
        shelf_back(svg, front, look)
    else:
        shelf_front(svg, front, look, variant)
    shelf_end(svg, side, look)
    # the top board, with a lighter inset
    inner = iso.pts([(x0 + 0.08, y0 + 0.08, SHELF_H), (x1 - 0.08, y0 + 0.08, SHELF_H), (x1 - 0.08, y1 - 0.08, SHELF_H), (x0 + 0.08, y1 - 0.08, SHELF_H)])
    svg.poly(inner, light(look.shelf, 0.5))
    return svg


# -- till counters --------------------------------------------------------------------------------


def till(look, right, part):
    """A section of a checkout counter. Part 1 is the cashier's station with the register,
    2 and 3 are the conveyor belt, 4 the bagging area, 'End' the closed end of the counter."""
    svg, iso = new_tile("till")
    if right:
        x0, x1, y0, y1 = 0.2, 0.8, 0, 1
    else:
        x0, x1, y0, y1 = 0, 1, 0.2, 0.8
    # run(a, b): a point along the counter (a 0..1) and across it (b 0..1), at height z
    def at(a, b, z):
        if right:
            return iso.p(x0 + (x1 - x0) * b, a, z)
        return iso.p(a, y0 + (y1 - y0) * b, z)

    H = COUNTER_H
    svg.poly(iso.pts([(x0, y0, 0), (x1 + 0.04, y0, 0), (x1 + 0.04, y1 + 0.06, 0), (x0, y1 + 0.06, 0)]), INK, opacity=0.18)
    top, fsw, fse = draw_box(svg, iso, x0, x1, y0, y1, 0, H, look.till, top=look.till_top)
    front, side = (fse, fsw) if right else (fsw, fse)
    svg.poly(front.quad(0, 0, 1, 3), dark(look.till, 0.35))
    svg.poly(front.quad(0, H - 4, 1, H - 2.5), light(look.till, 0.35))
    svg.poly(side.quad(0, 0, 1, 3), dark(look.till, 0.45))
    if part in (2, 3):
        belt = [at(0.0, 0.15, H), at(1.0, 0.15, H), at(1.0, 0.85, H), at(0.0, 0.85, H)]
        svg.poly(belt, look.belt, edge(look.belt), 0.6)
        for n in range(1, 6):
            a = n / 6
            svg.line(at(a, 0.18, H), at(a, 0.82, H), light(look.belt, 0.2), 0.6)
        if part == 3:  # a divider bar and a parcel riding the belt
            svg.poly([at(0.2, 0.2, H), at(0.27, 0.2, H), at(0.27, 0.8, H + 1.5), at(0.2, 0.8, H + 1.5)], look.accent, edge(look.accent), 0.6)
            c = "#5fb8e8"
            _box_on(svg, at, 0.5, 0.8, 0.3, 0.7, H, H + 6, c)
    elif part == 1:  # register: a screen on a stand, a keypad and a scanner window
        svg.poly([at(0.1, 0.25, H), at(0.45, 0.25, H), at(0.45, 0.75, H), at(0.1, 0.75, H)], "#6b6f85", edge("#6b6f85"), 0.6)
        svg.poly([at(0.18, 0.35, H + 0.3), at(0.37, 0.35, H + 0.3), at(0.37, 0.65, H + 0.3), at(0.18, 0.65, H + 0.3)], "#ff6b5c", opacity=0.85)
        _box_on(svg, at, 0.58, 0.92, 0.3, 0.75, H, H + 5, "#8c90a8")
        svg.line(at(0.75, 0.5, H + 5), at(0.75, 0.5, H + 13), "#6b6f85", 1.6)
        scr = [at(0.6, 0.45, H + 12), at(0.9, 0.45, H + 12), at(0.9, 0.45, H + 24), at(0.6, 0.45, H + 24)]
        svg.poly(scr, "#4b4a63", edge("#4b4a63"), 0.8)
        scr_in = [at(0.63, 0.45, H + 14), at(0.87, 0.45, H + 14), at(0.87, 0.45, H + 22), at(0.63, 0.45, H + 22)]
        svg.poly(scr_in, look.glass)
    elif part == 4:  # bagging area: a shallow tray and a paper bag
        tray = [at(0.05, 0.15, H + 0.2), at(0.95, 0.15, H + 0.2), at(0.95, 0.85, H + 0.2), at(0.05, 0.85, H + 0.2)]
        svg.poly(tray, dark(look.till_top, 0.12), edge(look.till_top), 0.6)
        _box_on(svg, at, 0.35, 0.65, 0.3, 0.7, H, H + 11, "#d9a86c")
        svg.poly([at(0.4, 0.3, H + 11), at(0.44, 0.3, H + 14), at(0.48, 0.3, H + 12)], "#9bd56a", edge("#9bd56a"), 0.6)
    else:  # end: a stack of baskets
        for n in range(3):
            _box_on(svg, at, 0.25, 0.75, 0.2, 0.8, H + n * 3.2, H + n * 3.2 + 3, look.accent)
        svg.poly([at(0.3, 0.5, H + 12), at(0.7, 0.5, H + 12)] + [at(0.7, 0.5, H + 15), at(0.3, 0.5, H + 15)], None, dark(look.accent, 0.4), 1.0)
    return svg


def _box_on(svg, at, a0, a1, b0, b1, z0, z1, c):
    """A small shaded box placed in a counter's own coordinates."""
    # faces that can be seen: the one at b1 (towards the viewer across the counter) and at a1
    front = [at(a0, b1, z0), at(a1, b1, z0), at(a1, b1, z1), at(a0, b1, z1)]
    end = [at(a1, b1, z0), at(a1, b0, z0), at(a1, b0, z1), at(a1, b1, z1)]
    top = [at(a0, b0, z1), at(a1, b0, z1), at(a1, b1, z1), at(a0, b1, z1)]
    svg.poly(front, c, edge(c), 0.6)
    svg.poly(end, dark(c, 0.22), edge(c), 0.6)
    svg.poly(top, light(c, 0.3), edge(c), 0.6)


# -- walls ----------------------------------------------------------------------------------------


def wall_slab(svg, iso, look, x0, x1, y0, y1, H, window=None):
    """One straight piece of wall. `window` = 'sw' or 'se' puts a window into that face."""
    top, fsw, fse = box_faces(iso, x0, x1, y0, y1, 0, H)
    base = look.wall
    for face, shade, name in ((fsw, base, "sw"), (fse, dark(base, 0.2), "se")):
        svg.poly(face.quad(0, 0, 1, H), shade, edge(base), 0.8)
        span = abs(face.b[0] - face.a[0]) + abs(face.b[1] - face.a[1])
        if span < 0.5:
            continue  # the thin end of the slab: no decoration
        svg.poly(face.quad(0, 0, 1, min(5, H * 0.2)), look.wall_base)
        if H > 40:
            svg.poly(face.quad(0, H * 0.3, 1, H * 0.3 + 3), look.accent)
        if window == name:
            _window(svg, face, look, H)
    svg.poly(top, light(base, 0.45), edge(base), 0.8)


def _window(svg, face, look, H):
    if H > 40:
        v0, v1 = H * 0.42, H * 0.86
    else:
        v0, v1 = 7, H - 4
    frame = "#ffffff"
    svg.poly(face.quad(0.14, v0 - 1.5, 0.86, v1 + 1.5), frame, edge(look.wall), 0.8)
    sky = face.quad(0.19, v0, 0.81, v1)
    svg.poly(sky, look.glass, opacity=0.75 if H <= 40 else None)
    # a diagonal shine and the window's cross bar
    svg.poly(face.shape([(0.24, v0 + (v1 - v0) * 0.25), (0.34, v0 + (v1 - v0) * 0.25), (0.5, v1 - 1), (0.4, v1 - 1)]), "#ffffff", opacity=0.55)
    svg.poly(face.quad(0.49, v0, 0.51, v1), frame)
    if H > 40:
        svg.poly(face.quad(0.19, (v0 + v1) / 2 - 0.8, 0.81, (v0 + v1) / 2 + 0.8), frame)


def wall(look, slot):
    kind = kind_of(slot)
    svg, iso = new_tile(kind)
    H = WALL_H if kind == "wall" else SHORT_H
    t = WALL_T
    window = "Window" in slot
    facing = slot.replace("Wall", "").replace("Short", "").replace("Window", "")
    # Each wall is named by the way its inner face looks into the shop: a wall facing SE stands
    # on the cell's north-west edge, one facing NE on its south-west edge, and so on. The corner
    # pieces (S, N, E, W) join the two walls of their corner.
    pieces = {
        "SE": [(0, t, 0, 1, "se")],
        "SW": [(0, 1, 0, t, "sw")],
        "NE": [(0, 1, 1 - t, 1, "sw")],
        "NW": [(1 - t, 1, 0, 1, "se")],
        "S": [(0, t, 0, 1, None), (t, 1, 0, t, None)],
        "N": [(0, 1 - t, 1 - t, 1, None), (1 - t, 1, 0, 1, None)],
        "E": [(0, t, 0, 1 - t, None), (0, 1, 1 - t, 1, None)],
        "W": [(0, 1 - t, 0, t, None), (1 - t, 1, 0, 1, None)],
    }[facing]
    for x0, x1, y0, y1, face in pieces:
        wall_slab(svg, iso, look, x0, x1, y0, y1, H, face if window else None)
    return svg


def draw(look, slot):
    kind = kind_of(slot)
    if kind == "floor":
        return floor(look)
    if kind == "aisle":
        right = slot.startswith("AisleRight")
        tail = slot[len("AisleRight") if right else len("AisleLeft") :]
        return aisle(look, right, None if tail == "Back" else int(tail) - 1)
    if kind == "till":
        right = slot.endswith("Right")
        core = slot[len("Till") : -len("Right" if right else "Left")]
        return till(look, right, "End" if core == "End" else int(core))
    return wall(look, slot)


# -- swinging aisle ends ----------------------------------------------------------------------------

SWING_FRAMES = 5  # poses from one side to the other, both ends included
SWING_W, SWING_H = 80, 84  # wider than a tile, so the panel's thickness is never cut off
SWING_CENTRE = (40.0, 62.0)  # the cell's centre in the picture: the sprite's pivot


def oriented_box(svg, iso, corners2d, z0, z1, base, sw=1.0, top=None):
    """A vertical box over any four-cornered footprint (cell coordinates, in order round the
    box). Only the sides that face the viewer are drawn, far ones first, then the top."""
    n = len(corners2d)
    sides = []
    cx = sum(p[0] for p in corners2d) / n
    cy = sum(p[1] for p in corners2d) / n
    for i in range(n):
        a, b = corners2d[i], corners2d[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        nx, ny = mx - cx, my - cy  # outward direction of this side
        if nx + ny <= 1e-6:
            continue  # faces away from the viewer
        shade = base if ny >= nx else dark(base, 0.22)  # south-west-ish sides lit, south-east darker
        sides.append((mx + my, a, b, shade))
    for _, a, b, shade in sorted(sides):
        svg.poly(iso.pts([(a[0], a[1], z0), (b[0], b[1], z0), (b[0], b[1], z1), (a[0], a[1], z1)]), shade, edge(base), sw)
    svg.poly(iso.pts([(p[0], p[1], z1) for p in corners2d]), top or light(base, 0.3), edge(base), sw)


def swinging_aisle(look, below, t):
    """A hinged shelf end on a path cell, at swing position t (0 = left, 1 = right).
    Swinging above: hinged at the cell's north corner, lying along its north-west edge on the
    left and its north-east edge on the right. Swinging below: hinged at the south corner,
    along the south-west edge (left) or the south-east edge (right). Either way it sweeps over
    the cell's centre."""
    svg = Svg(SWING_W, SWING_H)
    iso = Iso(SWING_CENTRE[0], SWING_CENTRE[1] - 16)
    if below:
        hinge, a_left, a_right = (1.0, 1.0), math.pi, 1.5 * math.pi  # the short way round
    else:
        hinge, a_left, a_right = (0.0, 0.0), 0.5 * math.pi, 0.0
    a = a_left + (a_right - a_left) * t
    ux, uy = math.cos(a), math.sin(a)  # along the panel, away from the hinge
    vx, vy = -uy, ux  # across it
    length, half = 0.96, 0.07
    foot = [
        (hinge[0] + vx * half, hinge[1] + vy * half),
        (hinge[0] + ux * length + vx * half, hinge[1] + uy * length + vy * half),
        (hinge[0] + ux * length - vx * half, hinge[1] + uy * length - vy * half),
        (hinge[0] - vx * half, hinge[1] - vy * half),
    ]
    shadow = [(x + 0.03, y + 0.03) for x, y in foot]
    svg.poly(iso.pts([(x, y, 0) for x, y in shadow]), INK, opacity=0.18)
    # the moving end wears the accent colour on top, so it stands out from the fixed shelves
    oriented_box(svg, iso, foot, 0, SHELF_H, look.shelf, top=light(look.accent, 0.15))
    hx, hy = hinge
    post = [(hx - 0.06, hy - 0.06), (hx + 0.06, hy - 0.06), (hx + 0.06, hy + 0.06), (hx - 0.06, hy + 0.06)]
    oriented_box(svg, iso, post, SHELF_H, SHELF_H + 3, look.accent2, 0.8)
    return svg
