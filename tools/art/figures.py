"""The shopper (a character prize) and the shopping trolley (a shopping-cart prize).

Both are drawn around one pivot: the shopper's standing point, the centre of the cell's diamond.
The pair shares the cell: the figure stands a little behind the pivot and the trolley runs ahead
of it, in the facing direction, so that together they stay centred on the cell.
"""

import math
from dataclasses import dataclass

from svgkit import INK, Iso, Svg, dark, edge, light

# Facing directions in cell coordinates (x towards the lower right, y towards the lower left).
FACING = {"NE": (0.0, -1.0), "SE": (1.0, 0.0), "SW": (0.0, 1.0), "NW": (-1.0, 0.0)}
DIRECTIONS = ["NE", "SE", "SW", "NW"]

FIGURE_BACK = 0.2  # cells the figure stands behind the pivot
HANDLE_AHEAD = 0.05  # cells from the pivot to the trolley's handle
HANDLE_HALF = 0.15  # half the handle's length, cells
HANDLE_Z = 27.0  # handle height, pixels


def screen(dx, dy):
    """Screen offset of a move of (dx, dy) cells."""
    return (32.0 * (dx - dy), 16.0 * (dx + dy))


def lateral(f):
    return (f[1], -f[0])


# -- the shopper ---------------------------------------------------------------------------------


@dataclass(frozen=True)
class Character:
    name: str
    skin: str
    hair: str
    shirt: str
    trousers: str
    shoes: str
    strap: str
    bun: bool
    hat: str = ""  # a beanie in this colour, or none
    pose: str = "push"  # "push" (hands on a trolley), "free" (arms swing) or "basket"
    apron: str = ""  # a shop assistant's apron in this colour
    cap: str = ""  # a guard's peaked cap in this colour


CHARACTERS = [
    Character("VuzizCharacter", "#f2c6a0", "#7a4a32", "#ff7a5c", "#3d5a9e", "#4b4a63", "#ffd45c", True),
    Character("ZerovuCharacter", "#b97c56", "#2f2a3a", "#3bb3b0", "#4b4a63", "#e8554e", "#f18fb5", False),
    Character("VazadoCharacter", "#f7d9bd", "#f2c14e", "#8a6bd1", "#4fb477", "#4b4a63", "#ff8a65", False, "#e8554e"),
]

CHAR_W, CHAR_H = 64, 96
CHAR_PIVOT = (32.0, 80.0)


def _add(a, b, k=1.0):
    return (a[0] + b[0] * k, a[1] + b[1] * k)


def draw_character(ch, direction, stride=0.0, bob=0.0):
    """One frame of the shopper. `stride` -1..1 moves the near foot forward (and the far one
    back); `bob` raises the body by that many pixels."""
    svg = Svg(CHAR_W, CHAR_H)
    mirror = direction in ("SE", "NE")
    view = "front" if direction in ("SW", "SE") else "back"
    # Draw everything as if facing SW (front) or NW (back), then mirror for the other two.
    base_dir = "SW" if view == "front" else "NW"
    f = FACING[base_dir]
    px, py = CHAR_PIVOT
    d = screen(*f)
    dl = math.hypot(*d)
    d = (d[0] / dl, d[1] / dl)  # facing on screen, unit length
    lv = screen(*lateral(f))
    ll = math.hypot(*lv)
    lu = (lv[0] / ll, lv[1] / ll)  # the figure's side-to-side axis on screen
    if lu[1] < 0:
        lu = (-lu[0], -lu[1])  # point it towards the viewer: +lu is the near side
    pushing = ch.pose == "push"
    F = _add((px, py), screen(*f), -FIGURE_BACK if pushing else 0.0)
    lx = lambda p: (2 * px - p[0], p[1]) if mirror else p  # noqa: E731
    X = lambda pts: [lx(p) for p in pts]  # noqa: E731

    def P(p):
        return lx(p)

    def block(centre, w, h, fill, stroke=None, sw=0.7, r=0):
        """A small upright rectangle given by its centre, so that mirroring keeps it in place."""
        cx, cy = P(centre)
        svg.rect(cx - w / 2, cy - h / 2, w, h, fill, stroke, sw, r=r)

    # trolley handle ends, where the hands go
    hf = screen(*f)
    hl = screen(*lateral(f))
    hc = (px + hf[0] * HANDLE_AHEAD, py + hf[1] * HANDLE_AHEAD - HANDLE_Z)
    hands = [_add(hc, hl, HANDLE_HALF), _add(hc, hl, -HANDLE_HALF)]
    hands.sort(key=lambda p: p[1])  # far hand (higher on screen) first
    far_hand, near_hand = hands

    up = (0.0, -bob)
    hip_far = _add(_add(F, lu, -2.6), (0, -19))
    hip_near = _add(_add(F, lu, 2.6), (0, -19))
    hip_far, hip_near = _add(hip_far, up), _add(hip_near, up)
    foot_far = _add(_add(F, lu, -2.6), d, -3.6 * stride)
    foot_near = _add(_add(F, lu, 2.6), d, 3.6 * stride)
    lift = 1.2 if stride == 0 and bob > 0 else 0.0
    foot_near = _add(foot_near, (0, -lift))
    shoulder_far = _add(_add(F, lu, -5.0), (0, -35.5 - bob))
    shoulder_near = _add(_add(F, lu, 5.0), (0, -35.5 - bob))
    if not pushing:  # arms hang and swing against the legs
        far_hand = _add(_add(_add(shoulder_far, lu, -1.4), (0, 14.5)), d, 3.0 * stride)
        near_hand = _add(_add(_add(shoulder_near, lu, 1.4), (0, 14.5)), d, -3.0 * stride)
        if ch.pose == "basket":
            near_hand = _add(_add(shoulder_near, lu, 2.2), (0, 13.5))
    lean = _add((0, 0), d, 1.4 if pushing else 0.4)
    head = _add(_add(F, (0, -44.5 - bob)), lean)

    # soft shadow under the feet
    svg.ellipse(*P(F), 9.5, 4.2, INK, opacity=0.2)

    def leg(hip, foot, shade):
        svg.polyline(X([hip, foot]), edge(ch.trousers), 5.6)
        svg.polyline(X([hip, foot]), shade, 4.2)
        shoe = _add(foot, d, 1.0)
        svg.ellipse(*P(shoe), 3.2, 2.0, ch.shoes, edge(ch.shoes), 0.7)

    def arm(shoulder, hand):
        svg.polyline(X([shoulder, hand]), edge(ch.shirt), 4.8)
        svg.polyline(X([shoulder, hand]), ch.shirt, 3.5)
        svg.circle(*P(hand), 2.1, ch.skin, edge(ch.skin), 0.7)

    leg(hip_far, foot_far, dark(ch.trousers, 0.15))
    arm(shoulder_far, far_hand)
    if view == "back" and pushing:
        arm(shoulder_near, near_hand)
    leg(hip_near, foot_near, ch.trousers)

    # torso: a soft trapezoid leaning a little into the push
    top_c = _add(_add(F, (0, -37.5 - bob)), lean)
    bot_c = _add(F, (0, -17.5 - bob))
    torso = [
        _add(bot_c, (-6.3, 0)),
        _add(bot_c, (6.3, 0)),
        _add(top_c, (7.0, 2.0)),
        _add(top_c, (4.5, 0)),
        _add(top_c, (-4.5, 0)),
        _add(top_c, (-7.0, 2.0)),
    ]
    svg.poly(X(torso), ch.shirt, edge(ch.shirt), 1.0)
    svg.poly(X([_add(bot_c, (-6.3, 0)), _add(bot_c, (6.3, 0)), _add(bot_c, (6.2, -2.6)), _add(bot_c, (-6.2, -2.6))]), dark(ch.shirt, 0.18))
    if ch.apron:
        if view == "front":
            apron = [_add(bot_c, (-5.6, 0.6)), _add(bot_c, (5.6, 0.6)), _add(top_c, (4.0, 5.0)), _add(top_c, (-4.0, 5.0))]
            svg.poly(X(apron), ch.apron, edge(ch.apron), 0.8)
            block(_add(top_c, (2.3, 7.4)), 2.6, 1.8, "#ffffff")  # name badge
        else:
            svg.polyline(X([_add(bot_c, (-6.3, -5.0)), _add(bot_c, (6.3, -5.0))]), ch.apron, 1.6)
    # shoppers carry a bag: its strap across the chest, the bag at the hip
    staff = bool(ch.apron or ch.cap)
    if not staff and view == "front":
        svg.polyline(X([_add(top_c, (4.5, 0.5)), _add(bot_c, (-5.0, -3.5))]), ch.strap, 1.6)
    elif not staff:
        svg.polyline(X([_add(top_c, (-4.5, 0.5)), _add(bot_c, (5.0, -3.5))]), ch.strap, 1.6)
        block(_add(bot_c, (5.5, -4.0)), 5, 5, ch.strap, edge(ch.strap), 0.7, r=1.2)

    # neck and head
    block(_add(top_c, (0, -1.25)), 3.2, 3.5, dark(ch.skin, 0.12))  # neck
    svg.circle(*P(head), 7.2, ch.skin, edge(ch.skin), 1.0)
    if view == "front":
        hair = [_add(head, (7.7 * math.cos(math.radians(a)), 7.7 * math.sin(math.radians(a)))) for a in range(190, 431, 20)]
        hair += [_add(head, q) for q in ((3.8, 3.2), (2.6, -0.6), (-0.6, -3.2), (-4.2, -3.0), (-6.8, -0.6))]
        if ch.bun:
            svg.circle(*P(_add(head, (5.2, -5.0))), 3.3, ch.hair, edge(ch.hair), 0.9)
        svg.poly(X(hair), ch.hair, edge(ch.hair), 0.9)
        eye_a, eye_b = _add(head, (-4.3, -0.2)), _add(head, (-0.6, 0.9))
        for e in (eye_a, eye_b):
            svg.ellipse(*P(e), 0.85, 1.15, INK)
        svg.circle(*P(_add(head, (0.9, 3.0))), 1.5, "#f18fb5", opacity=0.55)
        svg.polyline(X([_add(head, (-3.9, 3.1)), _add(head, (-2.7, 3.9)), _add(head, (-1.5, 3.5))]), INK, 0.8)
        svg.circle(*P(_add(head, (5.6, 1.4))), 1.4, ch.skin, edge(ch.skin), 0.6)  # ear
    else:
        svg.circle(*P(_add(head, (-5.9, 1.3))), 1.4, ch.skin, edge(ch.skin), 0.6)  # ear
        svg.circle(*P(_add(head, (0.3, -0.3))), 7.5, ch.hair, edge(ch.hair), 0.9)
        if ch.bun:
            svg.circle(*P(_add(head, (2.2, -2.8))), 3.4, light(ch.hair, 0.12), edge(ch.hair), 0.9)
    if ch.cap:
        dome = [_add(head, (7.6 * math.cos(math.radians(a)), 7.6 * math.sin(math.radians(a)) - 1.0)) for a in range(180, 361, 15)]
        svg.poly(X(dome), ch.cap, edge(ch.cap), 0.9)
        svg.poly(X([_add(head, (-7.9, -2.2)), _add(head, (7.9, -2.2)), _add(head, (7.9, -0.4)), _add(head, (-7.9, -0.4))]), dark(ch.cap, 0.25))
        svg.circle(*P(_add(head, (0.0 if view == "back" else -2.0, -5.0))), 1.4, "#ffd45c")
        if view == "front":
            svg.poly(X([_add(head, (-2.0, -1.2)), _add(head, (-10.5, 0.6)), _add(head, (-9.0, 1.8)), _add(head, (-1.0, 0.0))]), dark(ch.cap, 0.35), edge(ch.cap), 0.7)
    if ch.hat:
        cap = [_add(head, (7.9 * math.cos(math.radians(a)), 7.9 * math.sin(math.radians(a)))) for a in range(180, 361, 15)]
        cap += [_add(head, (7.9, -0.5)), _add(head, (-7.9, -0.5))]
        svg.poly(X(cap), ch.hat, edge(ch.hat), 0.9)
        svg.poly(X([_add(head, (-8.2, -2.4)), _add(head, (8.2, -2.4)), _add(head, (8.2, 0.2)), _add(head, (-8.2, 0.2))]), light(ch.hat, 0.3), edge(ch.hat), 0.8)
        svg.circle(*P(_add(head, (0.5, -8.6))), 2.6, "#ffffff", edge("#ffffff"), 0.8)
    if view == "front" or not pushing:
        arm(shoulder_near, near_hand)
    if ch.pose == "basket":
        b = _add(near_hand, (0, 2.0))
        svg.polyline(X([_add(b, (-3.5, 0)), _add(b, (0, -4.0)), _add(b, (3.5, 0))]), edge(ch.strap), 1.2)
        svg.poly(X([_add(b, (-5.0, 0)), _add(b, (5.0, 0)), _add(b, (4.0, 6.0)), _add(b, (-4.0, 6.0))]), ch.strap, edge(ch.strap), 0.9)
        svg.polyline(X([_add(b, (-4.5, 2.5)), _add(b, (4.5, 2.5))]), dark(ch.strap, 0.3), 0.8)
    return svg


# Other people in the shop, three per pack: a shopper with a basket, a shop assistant and a guard.
NPC_PACKS = {
    "VuzizNPCs": [
        Character("Shopper", "#e8b48e", "#c0603a", "#9bd56a", "#6b4f8a", "#4b4a63", "#e8554e", True, pose="basket"),
        Character("Assistant", "#c98e68", "#2f2a3a", "#ffffff", "#3d5a9e", "#4b4a63", "#ffd45c", False, pose="free", apron="#3bb3a8"),
        Character("Guard", "#f2c6a0", "#5a3a2a", "#4a5f9e", "#2f3552", "#2f2a3a", "#ffd45c", False, pose="free", cap="#2f3552"),
    ],
    "ZerovuNPCs": [
        Character("Shopper", "#f7d9bd", "#2f2a3a", "#f18fb5", "#3d5a9e", "#4b4a63", "#5fb8e8", False, pose="basket"),
        Character("Assistant", "#f2c6a0", "#f2c14e", "#ffffff", "#4b4a63", "#4b4a63", "#ffd45c", True, pose="free", apron="#f29b38"),
        Character("Guard", "#9b6a4a", "#2f2a3a", "#5b5f7a", "#2f3552", "#2f2a3a", "#ffd45c", False, pose="free", cap="#3a3357"),
    ],
    "VazadoNPCs": [
        Character("Shopper", "#c98e68", "#7a4a32", "#ffd45c", "#4fb477", "#4b4a63", "#8a6bd1", True, pose="basket", hat="#5fb8e8"),
        Character("Assistant", "#f7d9bd", "#c0603a", "#ffffff", "#6b4f8a", "#4b4a63", "#ffd45c", False, pose="free", apron="#e85f5a"),
        Character("Guard", "#e8b48e", "#7a7a8a", "#3e6e5a", "#2f3a35", "#2f2a3a", "#ffd45c", False, pose="free", cap="#2f3a35"),
    ],
}

# the walk cycle: (stride, bob) per frame
WALK = [(1.0, 0.0), (0.0, 1.0), (-1.0, 0.0), (0.0, 1.0)]


# -- the trolley --------------------------------------------------------------------------------


@dataclass(frozen=True)
class Cart:
    name: str
    basket: str
    handle: str
    seat: str
    metal: str
    # Wire colours that run round the basket instead of the basket colour (the last prize's cart).
    rainbow: tuple = ()


CARTS = [
    Cart("VuzizShoppingCart", "#e8554e", "#ffd45c", "#5fb8e8", "#8d93a8"),
    Cart("ZerovuShoppingCart", "#4a7fd4", "#ff7a5c", "#ffd45c", "#8d93a8"),
    Cart("VazadoShoppingCart", "#4fb477", "#ffd45c", "#f18fb5", "#8d93a8"),
    Cart("HueShoppingCart", "#8a6bd1", "#ffffff", "#ffd45c", "#c9a8e8",
         rainbow=("#e8554e", "#f29b38", "#ffd45c", "#4fb477", "#5fb8e8", "#8a6bd1")),
]

CART_W, CART_H = 96, 72
CART_PIVOT = (48.0, 52.0)


def draw_cart(cart, direction):
    svg = Svg(CART_W, CART_H)
    iso = Iso(*CART_PIVOT)
    f = FACING[direction]
    l = lateral(f)

    def c(s, w, z):
        return iso.p(f[0] * s + l[0] * w, f[1] * s + l[1] * w, z)

    def depth(pts3):
        # the screen depth of a cart-local point set (bigger = nearer the viewer)
        return sum(iso.p(f[0] * s + l[0] * w, f[1] * s + l[1] * w, 0)[1] for s, w, _ in pts3) / len(pts3)

    metal = cart.metal
    svg.poly([c(0.0, -0.2, 0), c(0.68, -0.2, 0), c(0.68, 0.2, 0), c(0.0, 0.2, 0)], INK, opacity=0.16)

    # wheels and chassis: far ones first
    wheels = [(0.15, -0.13), (0.15, 0.13), (0.64, -0.13), (0.64, 0.13)]
    wheels.sort(key=lambda q: depth([(q[0], q[1], 0)]))
    for s, w in wheels:
        x, y = c(s, w, 1.8)
        svg.ellipse(x, y, 2.1, 1.7, "#4b4a63", edge("#4b4a63"), 0.6)
    for w in (-0.13, 0.13):
        svg.line(c(0.15, w, 4.5), c(0.64, w, 4.5), dark(metal, 0.2), 1.4)
    svg.poly([c(0.2, -0.12, 6.5), c(0.6, -0.12, 6.5), c(0.6, 0.12, 6.5), c(0.2, 0.12, 6.5)], light(metal, 0.2), edge(metal), 0.7, opacity=0.9)
    for s0, s1, w in ((0.16, 0.15, 0.15), (0.62, 0.66, 0.14)):
        for sign in (-1, 1):
            svg.line(c(s0, sign * w, 4.5), c(s1, sign * 0.155, 13), dark(metal, 0.15), 1.1)

    # the basket: a tapered wire box; faces sorted back to front
    b0, b1, t0, t1 = 0.14, 0.66, 0.1, 0.72
    bot_w, top_w, zb, zt_back, zt_front = 0.15, 0.185, 13.0, 25.0, 24.0
    corners = {
        "bb-": (b0, -bot_w, zb), "bb+": (b0, bot_w, zb), "bf-": (b1, -bot_w, zb), "bf+": (b1, bot_w, zb),
        "tb-": (t0, -top_w, zt_back), "tb+": (t0, top_w, zt_back), "tf-": (t1, -top_w, zt_front), "tf+": (t1, top_w, zt_front),
    }
    faces = {
        "back": ["bb-", "bb+", "tb+", "tb-"],
        "front": ["bf-", "bf+", "tf+", "tf-"],
        "side-": ["bb-", "bf-", "tf-", "tb-"],
        "side+": ["bb+", "bf+", "tf+", "tb+"],
    }
    fill = cart.basket
    handle_in_front = direction in ("NE", "NW")  # the handle faces the viewer only when pushing away
    if not handle_in_front:
        _handle(svg, c, cart, corners)
    svg.poly([c(*corners[k]) for k in ("bb-", "bf-", "bf+", "bb+")], light(fill, 0.55), edge(fill), 0.8, opacity=0.85)
    order = sorted(faces, key=lambda k: depth([corners[q] for q in faces[k]]))
    for name in order:
        q = [corners[k] for k in faces[name]]
        svg.poly([c(*p) for p in q], light(fill, 0.35), None, opacity=0.35)
        # wires across the face
        bands = cart.rainbow or (fill,)
        for n, t in enumerate((0.33, 0.66)):
            a = [q[0][i] + (q[3][i] - q[0][i]) * t for i in range(3)]
            b = [q[1][i] + (q[2][i] - q[1][i]) * t for i in range(3)]
            svg.line(c(*a), c(*b), bands[(2 * n + 1) % len(bands)], 1.1 if cart.rainbow else 0.8)
        for n, t in enumerate((0.25, 0.5, 0.75)):
            a = [q[0][i] + (q[1][i] - q[0][i]) * t for i in range(3)]
            b = [q[3][i] + (q[2][i] - q[3][i]) * t for i in range(3)]
            svg.line(c(*a), c(*b), bands[(2 * n) % len(bands)], 1.0 if cart.rainbow else 0.7)
        svg.poly([c(*p) for p in q], None, edge(fill), 1.3)
        if name == "back":
            # the folding child seat, in the cart's own colour
            seat = [c(t0 + 0.01, -0.1, zt_back - 2), c(t0 + 0.01, 0.1, zt_back - 2), c(b0 - 0.01, 0.09, zb + 6), c(b0 - 0.01, -0.09, zb + 6)]
            svg.poly(seat, cart.seat, edge(cart.seat), 0.8)
    # rim
    rim = [c(*corners[k]) for k in ("tb-", "tf-", "tf+", "tb+")]
    svg.poly(rim, None, edge(fill), 2.4)
    if cart.rainbow:
        # the rim runs through every colour from one side to the other
        xs = [x for x, _ in rim]
        stops = [(n / (len(cart.rainbow) - 1), col) for n, col in enumerate(cart.rainbow)]
        svg.poly(rim, None, svg.gradient(min(xs), 0, max(xs), 0, stops), 1.6)
    else:
        svg.poly(rim, None, fill, 1.3)

    if handle_in_front:
        _handle(svg, c, cart, corners)
    return svg


def _handle(svg, c, cart, corners):
    """The push bar on two arms from the basket's back rim."""
    h_s, h_w, h_z = HANDLE_AHEAD, HANDLE_HALF + 0.03, HANDLE_Z
    back_l, back_r = corners["tb-"], corners["tb+"]
    for p, sign in ((back_l, -1), (back_r, 1)):
        svg.line(c(*p), c(h_s, sign * h_w, h_z), edge(cart.metal), 1.6)
    svg.line(c(h_s, -h_w, h_z), c(h_s, h_w, h_z), edge(cart.handle), 3.6)
    svg.line(c(h_s, -h_w, h_z), c(h_s, h_w, h_z), cart.handle, 2.4)
