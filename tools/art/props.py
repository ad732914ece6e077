"""Items of the item packs and the till's open/closed sign.

Item icons are drawn on a 48x48 grid and shown at 36x36 pixels in the world (a little over half a
cell). A white halo keeps them readable on any floor and on the shopping list.
"""

import math

from svgkit import INK, Iso, Svg, dark, edge, light, ngon, star_points

ITEM_VIEW = 48
ITEM_SIZE = 36

# -- item drawings: each takes (svg, halo) and draws its silhouette white when halo is set ---------


def _p(svg, halo, pts, fill, sw=1.8):
    if halo:
        svg.poly(pts, "#ffffff", "#ffffff", 6.0)
    else:
        svg.poly(pts, fill, edge(fill), sw)


def _c(svg, halo, cx, cy, r, fill, sw=1.8):
    if halo:
        svg.circle(cx, cy, r, "#ffffff", "#ffffff", 6.0)
    else:
        svg.circle(cx, cy, r, fill, edge(fill), sw)


def milk(svg, halo):
    """A milk carton with a gabled top."""
    blue = "#5fb8e8"
    _p(svg, halo, [(14, 18), (24, 12), (34, 18), (34, 42), (14, 42)], "#ffffff")
    if halo:
        return
    svg.poly([(14, 18), (24, 12), (34, 18)], light(blue, 0.5), edge(blue), 1.4)
    svg.poly([(20, 10), (28, 10), (28, 14), (20, 14)], light(blue, 0.3), edge(blue), 1.2)
    svg.poly([(14, 27), (34, 27), (34, 38), (14, 38)], blue)
    svg.path("M17,33 q3.5,-3.5 7,0 t7,0", None, "#ffffff", 2.0)
    svg.poly([(14, 18), (34, 18), (34, 42), (14, 42)], None, edge("#d9e6ef"), 1.8)


def apple(svg, halo):
    red = "#e8554e"
    body = [(24 + 13.5 * math.cos(a) * (1 - 0.12 * math.sin(a) ** 2), 29 + 12.5 * math.sin(a) + (2.5 if math.sin(a) > 0.85 else 0)) for a in [2 * math.pi * i / 24 for i in range(24)]]
    body[18] = (24, 19.5)  # the dip where the stalk grows
    _p(svg, halo, body, red)
    if halo:
        svg.poly([(23, 18), (26, 10), (29, 11), (26, 19)], "#ffffff", "#ffffff", 6.0)
        return
    svg.polyline([(24, 20), (25.5, 11)], "#7a4a32", 2.4)
    svg.poly([(26, 14), (33, 9), (36, 13), (29, 16)], "#9bd56a", edge("#9bd56a"), 1.4)
    svg.ellipse(18, 25, 3, 4.5, "#ffffff", opacity=0.55)


def bread(svg, halo):
    crust = "#e0a35a"
    loaf = [(8, 34), (8, 26), (11, 20), (18, 16), (30, 16), (37, 20), (40, 26), (40, 34), (37, 38), (11, 38)]
    _p(svg, halo, loaf, crust)
    if halo:
        return
    svg.poly([(10, 34), (10, 27), (13, 22), (19, 19), (29, 19), (35, 22), (38, 27), (38, 34)], light(crust, 0.25))
    for x in (16, 24, 32):
        svg.polyline([(x - 3, 26), (x + 2, 21)], dark(crust, 0.35), 2.0)
    svg.poly(loaf, None, edge(crust), 1.8)


def cheese(svg, halo):
    y = "#ffd45c"
    wedge = [(8, 36), (8, 26), (36, 14), (40, 22), (40, 36)]
    _p(svg, halo, wedge, y)
    if halo:
        return
    svg.poly([(8, 26), (36, 14), (40, 22), (8, 27)], light(y, 0.35), edge(y), 1.2)
    for cx, cy, r in ((16, 31, 2.6), (27, 29, 2.0), (34, 33, 1.7), (22, 34, 1.3)):
        svg.circle(cx, cy, r, dark(y, 0.2))
    svg.poly(wedge, None, edge(y), 1.8)


def carrot(svg, halo):
    o = "#f6a33c"
    body = [(12, 38), (34, 18), (38, 22), (17, 41)]
    _p(svg, halo, body, o)
    if halo:
        svg.poly([(33, 17), (36, 6), (40, 10), (42, 16), (39, 21)], "#ffffff", "#ffffff", 6.0)
        return
    for pts in ([(35, 19), (34, 8), (37, 9)], [(36, 20), (41, 11), (43, 14)], [(37, 21), (43, 18), (42, 21)]):
        svg.poly(pts, "#4fb477", edge("#4fb477"), 1.2)
    for t in (0.35, 0.6):
        a = (12 + 22 * t, 38 - 20 * t)
        svg.polyline([a, (a[0] + 3, a[1] + 3)], dark(o, 0.3), 1.4)


def soap(svg, halo):
    p = "#f18fb5"
    bottle = [(16, 42), (16, 22), (20, 18), (28, 18), (32, 22), (32, 42)]
    _p(svg, halo, bottle, p)
    if halo:
        svg.poly([(21, 18), (21, 8), (33, 8), (33, 12), (27, 12), (27, 18)], "#ffffff", "#ffffff", 6.0)
        return
    svg.poly([(21, 18), (21, 11), (27, 11), (27, 18)], "#ffffff", edge("#cccccc"), 1.2)
    svg.poly([(24, 11), (24, 8), (33, 8), (33, 11)], "#ffffff", edge("#cccccc"), 1.2)
    svg.poly([(19, 26), (29, 26), (29, 36), (19, 36)], "#ffffff", opacity=0.85)
    for cx, cy, r in ((22, 30, 1.8), (26, 32, 1.3), (24, 34, 0.9)):
        svg.circle(cx, cy, r, light(p, 0.2))


def donut(svg, halo):
    dough = "#e0a35a"
    ring = ngon(24, 27, 17, 15, 24)
    _p(svg, halo, ring, dough)
    if halo:
        return
    icing = [(24 + 14.5 * math.cos(a) + (1.2 if k % 3 == 0 else 0) * math.cos(a), 26 + 12.5 * math.sin(a) + (1.5 if k % 3 == 0 else 0)) for k, a in enumerate(2 * math.pi * i / 24 for i in range(24))]
    svg.poly(icing, "#f18fb5", edge("#f18fb5"), 1.4)
    svg.ellipse(24, 26, 5.5, 4.5, "#fff8ea", edge(dough), 1.6)
    for k, (x, y) in enumerate(((14, 22), (31, 19), (34, 30), (18, 33), (26, 35), (22, 17))):
        svg.polyline([(x, y), (x + 2.4, y - 1.2 + k % 2 * 2.4)], ("#ffffff", "#ffd45c", "#5fb8e8")[k % 3], 1.6)


def banana(svg, halo):
    y = "#ffd45c"
    body = [(8, 22), (12, 30), (20, 36), (30, 37), (38, 33), (42, 27), (40, 26), (33, 30), (24, 30), (16, 26), (11, 18)]
    _p(svg, halo, body, y)
    if halo:
        svg.poly([(8, 22), (8, 15), (12, 16), (11, 20)], "#ffffff", "#ffffff", 6.0)
        return
    svg.poly([(9, 16), (12, 16), (11, 21), (9, 21)], "#7a4a32", edge("#7a4a32"), 1.0)
    svg.polyline([(14, 28), (22, 33), (32, 34)], dark(y, 0.2), 1.6)
    svg.circle(41, 27, 1.4, "#7a4a32")


def juice(svg, halo):
    o = "#f6a33c"
    box = [(14, 14), (34, 14), (34, 42), (14, 42)]
    _p(svg, halo, box, o)
    if halo:
        svg.poly([(27, 14), (30, 4), (33, 5), (30, 14)], "#ffffff", "#ffffff", 6.0)
        return
    svg.polyline([(29, 14), (31, 5), (35, 5)], "#ffffff", 2.2)
    svg.poly([(14, 14), (34, 14), (34, 19), (14, 19)], light(o, 0.4))
    svg.circle(24, 30, 7, "#ffe27a", edge("#ffe27a"), 1.4)
    for k in range(6):
        a = k * math.pi / 3
        svg.line((24, 30), (24 + 6 * math.cos(a), 30 + 6 * math.sin(a)), o, 1.0)
    svg.poly([(28, 37), (34, 37)], None, "#ffffff", 1.4)


def tomato(svg, halo):
    r = "#e8554e"
    body = ngon(24, 28, 15, 13, 24)
    _p(svg, halo, body, r)
    if halo:
        return
    for k in range(5):
        a = -math.pi / 2 + (k - 2) * 0.6
        svg.poly([(24, 16), (24 + 8 * math.cos(a) + (k - 2) * 1.5, 16 + 5 * math.sin(a) + 4), (24 + (k - 2) * 1.2, 18.5)], "#4fb477", edge("#4fb477"), 1.0)
    svg.polyline([(24, 16), (25, 10)], "#4fb477", 2.2)
    svg.ellipse(17, 24, 3, 4, "#ffffff", opacity=0.5)


def toilet_roll(svg, halo):
    w = "#ffffff"
    body = [(10, 16), (38, 16), (38, 38), (10, 38)]
    if halo:
        svg.poly(body, w, w, 6.0)
        svg.ellipse(24, 16, 14, 6, w, w, 6.0)
        svg.ellipse(24, 38, 14, 6, w, w, 6.0)
        return
    line = "#8d93a8"
    svg.ellipse(24, 38, 14, 6, "#e6e8f0", edge("#e6e8f0"), 1.8)
    svg.poly(body, "#f4f5fa")
    svg.line((10, 16), (10, 38), edge("#e6e8f0"), 1.8)
    svg.line((38, 16), (38, 38), edge("#e6e8f0"), 1.8)
    svg.ellipse(24, 16, 14, 6, "#ffffff", edge("#e6e8f0"), 1.8)
    svg.ellipse(24, 16, 5, 2.2, "#c9a36b", edge("#c9a36b"), 1.2)
    for x in (16, 24, 32):
        svg.line((x, 22), (x, 42 - abs(24 - x) * 0.25), "#5fb8e8", 1.2)
    svg.line((10, 30), (38, 30), line, 0.8)


def toothpaste(svg, halo):
    b = "#5fb8e8"
    tube = [(8, 20), (32, 16), (36, 20), (36, 28), (32, 32), (8, 30)]
    _p(svg, halo, tube, "#ffffff")
    if halo:
        svg.poly([(36, 19), (42, 19), (42, 29), (36, 29)], "#ffffff", "#ffffff", 6.0)
        return
    svg.poly([(36, 19), (42, 19), (42, 29), (36, 29)], b, edge(b), 1.4)
    svg.poly([(8, 20), (32, 16), (32, 32), (8, 30)], "#ffffff")
    svg.poly([(14, 21), (28, 19), (28, 29), (14, 28)], b)
    svg.polyline([(17, 24), (20, 22), (23, 24), (26, 22)], "#ffffff", 1.6)
    svg.poly(tube, None, edge("#d9e6ef"), 1.8)
    svg.line((8, 20), (8, 30), dark(b, 0.3), 2.4)
    svg.path("M38,14 q4,-6 9,-3", None, "#ffffff", 3.0)
    svg.path("M38,14 q4,-6 9,-3", None, light(b, 0.5), 1.6)


ITEM_PACKS = {
    "VuzizItems": {"A": milk, "B": apple, "C": bread},
    "ZerovuItems": {"A": cheese, "B": carrot, "C": donut},
    "VazadoItems": {"A": banana, "B": juice, "C": tomato},
    "EssentialItems": {"A": soap, "B": toilet_roll, "C": toothpaste},
}


def item_icon(draw, scale=1.0, glow=0.0):
    svg = Svg(ITEM_SIZE, ITEM_SIZE, view=(ITEM_VIEW, ITEM_VIEW))
    if glow > 0:
        svg.circle(24, 26, 21, "#fff3b0", opacity=0.35 * glow)
        for k in range(4):
            a = math.pi / 4 + k * math.pi / 2
            r = 18 + 3 * glow
            svg.poly(star_points(24 + r * math.cos(a), 26 + r * math.sin(a), 3.2 * glow, 1.2 * glow, 4), "#ffffff")
    if scale != 1.0:
        svg.begin("translate(24,26) scale(%s) translate(-24,-26)" % ("%.2f" % scale).rstrip("0"))
    draw(svg, True)
    draw(svg, False)
    if scale != 1.0:
        svg.end()
    return svg


def item_shadow():
    svg = Svg(ITEM_SIZE, ITEM_SIZE // 3, view=(ITEM_VIEW, ITEM_VIEW // 3))
    svg.ellipse(24, 8, 14, 5, INK, opacity=0.2)
    return svg


# -- the till sign ---------------------------------------------------------------------------------

TILL_W, TILL_H = 40, 72
TILL_BASE_Y = 67.0  # the foot of the pole, the sprite's pivot


def till_sign(state):
    """A lamp on a pole beside the till: green tick when open, red bar when closed, amber while
    switching."""
    svg = Svg(TILL_W, TILL_H)
    pole = "#8d93a8"
    svg.ellipse(20, TILL_BASE_Y, 7, 3, INK, opacity=0.2)
    svg.ellipse(20, TILL_BASE_Y - 1, 5, 2.2, dark(pole, 0.2), edge(pole), 1.0)
    svg.rect(18.5, 34, 3, TILL_BASE_Y - 35, pole, edge(pole), 0.9)
    colour = {"open": "#4fb477", "closed": "#e8554e", "switch": "#f6a33c"}[state]
    if state == "open":
        svg.circle(20, 20, 18, "#b8f5a0", opacity=0.35)
    svg.rect(5, 6, 30, 30, "#4b4a63", edge("#4b4a63"), 1.4, r=7)
    svg.rect(8, 9, 24, 24, colour, edge(colour), 1.2, r=5)
    svg.rect(10, 10.5, 20, 6, light(colour, 0.4), r=3, opacity=0.7)
    if state == "open":
        svg.polyline([(13.5, 21), (18.5, 26), (26.5, 15.5)], "#ffffff", 3.6)
    elif state == "closed":
        svg.rect(12.5, 19.5, 15, 4, "#ffffff", r=2)
    else:
        svg.circle(20, 21, 3.2, "#ffffff")
    return svg


# -- spillages -------------------------------------------------------------------------------------

SPILL_W, SPILL_H = 64, 56
SPILL_PIVOT = (32.0, 40.0)  # the cell's standing point: the centre of its diamond
SPILL_LIQUID = {"VuzizSupermarket": "#7cc8f0", "ZerovuSupermarket": "#f6a33c", "VazadoSupermarket": "#9bd56a"}


def spillage(look_name):
    """A puddle on one cell, in the look's own liquid, with a small wet-floor sign behind it."""
    svg = Svg(SPILL_W, SPILL_H)
    iso = Iso(SPILL_PIVOT[0], SPILL_PIVOT[1] - 16)
    liquid = SPILL_LIQUID[look_name]
    blob = []
    for k in range(20):
        a = 2 * math.pi * k / 20
        r = 0.3 + 0.05 * math.sin(3 * a) + 0.03 * math.cos(5 * a + 1)
        blob.append(iso.p(0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    svg.poly(blob, liquid, edge(liquid), 1.0, opacity=0.85)
    drop = [iso.p(0.5 + 0.09 * math.cos(2 * math.pi * k / 10), 0.86 + 0.06 * math.sin(2 * math.pi * k / 10)) for k in range(10)]
    svg.poly(drop, liquid, edge(liquid), 0.8, opacity=0.85)
    svg.poly([iso.p(0.36, 0.42), iso.p(0.46, 0.36), iso.p(0.5, 0.4), iso.p(0.4, 0.46)], "#ffffff", opacity=0.7)
    # the sign: a yellow A-frame standing on the puddle's back edge
    bx, by = iso.p(0.22, 0.22)
    y = "#ffd45c"
    svg.poly([(bx - 6, by + 2), (bx - 1.5, by - 19), (bx + 1.5, by - 19), (bx + 6, by + 2)], y, edge(y), 1.0)
    svg.poly([(bx - 2.6, by - 8), (bx, by - 13), (bx + 2.6, by - 8)], INK)
    svg.rect(bx - 3.5, by - 5.5, 7, 1.6, INK)
    return svg


# -- the thief: a seagull in a bandit's mask --------------------------------------------------------

GULL_W, GULL_H = 64, 56
GULL_WINGS = ("up", "mid", "down")


def seagull(facing, wings, grab=False):
    """The bird facing SW (left) or SE (right, the mirror image), with its wings up, level or
    down; `grab` lowers its feet for the snatch."""
    svg = Svg(GULL_W, GULL_H)
    m = facing == "SE"
    X = (lambda x: GULL_W - x) if m else (lambda x: x)  # noqa: E731

    def pts(seq):
        return [(X(x), y) for x, y in seq]

    white, grey, tip, beak = "#ffffff", "#b9bccb", "#4b4a63", "#ffc94a"
    near = {"up": [(26, 22), (29, 5), (40, 1), (38, 22)], "mid": [(26, 22), (43, 11), (55, 12), (38, 24)], "down": [(26, 23), (33, 39), (43, 43), (38, 24)]}[wings]
    far = {"up": [(29, 21), (21, 6), (30, 2), (35, 21)], "mid": [(29, 21), (15, 11), (23, 8), (35, 21)], "down": [(29, 24), (21, 37), (29, 40), (35, 24)]}[wings]

    def wing(shape, colour):
        svg.poly(pts(shape), colour, edge(grey), 1.2)
        root_a, tip_a, tip_b, root_b = shape
        k = 0.62  # how far along the wing the dark tip begins
        svg.poly(pts([(root_a[0] + (tip_a[0] - root_a[0]) * k, root_a[1] + (tip_a[1] - root_a[1]) * k), tip_a, tip_b, (root_b[0] + (tip_b[0] - root_b[0]) * k, root_b[1] + (tip_b[1] - root_b[1]) * k)]), tip, edge(tip), 0.8)

    wing(far, dark(grey, 0.15))
    # tail, feet, body
    svg.poly(pts([(41, 26), (51, 23), (50, 30)]), tip, edge(tip), 1.0)
    foot = "#f6a33c"
    if grab:
        for x in (28, 34):
            svg.polyline(pts([(x, 31), (x - 1, 41), (x - 4, 43)]), foot, 1.8)
            svg.polyline(pts([(x - 1, 41), (x + 2, 43)]), foot, 1.8)
    else:
        svg.polyline(pts([(33, 31), (38, 33)]), foot, 1.8)
    svg.poly(pts([(16, 24), (22, 19), (34, 19), (43, 23), (40, 30), (28, 33), (19, 30)]), white, edge(white), 1.4)
    # head with a bandit's mask, eye and beak
    svg.circle(X(19), 18, 6.5, white, edge(white), 1.4)
    svg.poly(pts([(12.8, 15.5), (25.5, 15.5), (25.5, 19.5), (12.8, 19.5)]), tip)
    svg.circle(X(17), 17.5, 1.5, white)
    svg.circle(X(17.3), 17.6, 0.8, INK)
    svg.poly(pts([(13.5, 20), (6, 21.5), (13.5, 23.5)]), beak, edge(beak), 0.9)
    svg.circle(X(9.5), 21.8, 0.9, "#e8554e")
    wing(near, grey)
    return svg
