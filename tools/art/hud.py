"""The heads-up display and the in-game menus.

Sizes are pixels on a 1280x720 reference screen. Pictures meant to be tinted by the UI theme's
menu colour (panels, buttons, ribbons) are drawn in white and light greys, so a tint keeps their
shading; everything else carries its own colours. Stretchable pictures list their 9-slice
borders in the table.
"""

import math

from svgkit import INK, Svg, dark, edge, light, mix, rounded_rect_path, star_points

YELLOW = "#ffd45c"
GOLD = "#f6a33c"
GREEN = "#4fb477"
RED = "#e8554e"
SKY = "#5fb8e8"
PAPER = "#fff8ea"
GREY = "#c9cbd8"
LIP = "#c7c9d6"  # the darker underside of white, tintable shapes


class Sprite:
    def __init__(self, name, svg, pivot=(0.5, 0.5), border=None):
        self.name, self.svg, self.pivot, self.border = name, svg, pivot, border


# -- building blocks -----------------------------------------------------------------------------


def rrect(svg, x, y, w, h, r, fill, stroke=None, sw=1.0, opacity=None):
    svg.path(rounded_rect_path(x, y, w, h, r), fill, stroke, sw, opacity)


def white_slab(svg, x, y, w, h, r, lip=6, pressed=False, face="#ffffff", under=LIP):
    """A raised white shape with a lip underneath: the look of every tintable button and panel."""
    if pressed:
        y += lip - 2
        lip = 2
    rrect(svg, x, y + lip, w, h - lip, r, under, mix(under, INK, 0.35), 2.5)
    rrect(svg, x, y, w, h - lip, r, face, mix(under, INK, 0.35), 2.5)
    rrect(svg, x + 5, y + 4, w - 10, max(4, (h - lip) * 0.28), min(r, (h - lip) * 0.14), "#ffffff", opacity=0.6)


def star(svg, cx, cy, r, full=True, sw=3.0):
    fill = YELLOW if full else "#9b99ad"
    pts = star_points(cx, cy, r, r * 0.5)
    svg.poly(pts, fill, edge(fill) if full else "#5d5a75", sw)
    if full:
        svg.poly(star_points(cx - r * 0.12, cy - r * 0.12, r * 0.5, r * 0.22), "#ffffff", opacity=0.45)
    else:
        svg.poly(star_points(cx, cy + r * 0.05, r * 0.62, r * 0.31), "#b3b1c4")


def arrow(svg, x0, y0, x1, y1, colour, w=8.0, head=14.0, outline=INK):
    """A chunky arrow from (x0, y0) to (x1, y1) with a soft outline."""
    a = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - head * 0.8 * math.cos(a), y1 - head * 0.8 * math.sin(a)
    nx, ny = -math.sin(a), math.cos(a)
    tip = [(x1, y1), (bx + nx * head * 0.75, by + ny * head * 0.75), (bx - nx * head * 0.75, by - ny * head * 0.75)]
    svg.polyline([(x0, y0), (bx, by)], outline, w + 4)
    svg.poly(tip, outline, outline, 4)
    svg.polyline([(x0, y0), (bx, by)], colour, w)
    svg.poly(tip, colour, colour, 0.5)


# Stroke letters for the key hint, on a 10x14 box.
LETTERS = {
    "Q": ["M5,0.5 C1,0.5 0.5,4 0.5,7 C0.5,10 1,13.5 5,13.5 C9,13.5 9.5,10 9.5,7 C9.5,4 9,0.5 5,0.5 Z", "M6,10 L10,14.5"],
    "W": ["M0,0.5 L2.4,13.5 L5,4.5 L7.6,13.5 L10,0.5"],
    "A": ["M0.5,13.5 L5,0.5 L9.5,13.5", "M2.2,9 L7.8,9"],
    "S": ["M9,2.5 C7.5,0.5 1,0 1,3.8 C1,7.5 9.5,6 9.5,10 C9.5,14 2.5,14.2 0.8,11.5"],
}


def letter(svg, ch, x, y, size, colour, sw=2.2):
    k = size / 14.0
    svg.begin("translate(%s,%s) scale(%s)" % (round(x, 2), round(y, 2), round(k, 3)))
    for d in LETTERS[ch]:
        svg.path(d, None, colour, sw / k)
    svg.end()


# -- HUD pieces ----------------------------------------------------------------------------------


def panel():
    s = Svg(96, 96)
    white_slab(s, 4, 4, 88, 88, 24)
    return Sprite("Hud_Panel", s, border=[30, 30, 30, 30])


def panel_dark():
    s = Svg(96, 96)
    rrect(s, 3, 3, 90, 90, 22, INK, mix(INK, "#ffffff", 0.25), 3, opacity=0.82)
    return Sprite("Hud_PanelDark", s, border=[28, 28, 28, 28])


def clock_icon():
    s = Svg(64, 64)
    s.circle(32, 34, 26, RED, edge(RED), 3)
    s.rect(27, 3, 10, 8, RED, edge(RED), 2.5, r=2)
    s.circle(32, 34, 20, "#ffffff", edge("#ffffff"), 2)
    for k in range(12):
        a = k * math.pi / 6
        r0 = 15.5 if k % 3 else 13.5
        s.line((32 + r0 * math.cos(a), 34 + r0 * math.sin(a)), (32 + 17.5 * math.cos(a), 34 + 17.5 * math.sin(a)), INK, 1.8)
    s.polyline([(32, 34), (32, 21)], INK, 3.2)
    s.polyline([(32, 34), (41, 38)], INK, 3.2)
    s.circle(32, 34, 2.8, RED)
    return Sprite("Hud_ClockIcon", s)


def moves_icon():
    """Two shoe prints, one step ahead of the other."""
    s = Svg(64, 64)

    def print_(cx, cy, rot):
        s.begin("translate(%s,%s) rotate(%s)" % (cx, cy, rot))
        s.ellipse(0, -6, 9, 13, "#ffffff", INK, 3)
        s.ellipse(0, 15, 7, 7, "#ffffff", INK, 3)
        s.ellipse(0, -7, 4.5, 7, SKY)
        s.end()

    print_(20, 26, -14)
    print_(44, 34, -14)
    return Sprite("Hud_MovesIcon", s)


def star_bar_frame(kind):
    s = Svg(320, 48)
    colour = {"": INK, "Gold": GOLD, "Red": RED}[kind]
    rrect(s, 3, 3, 314, 42, 21, colour, mix(colour, "#ffffff", 0.35), 3.5, opacity=0.85)
    rrect(s, 11, 11, 298, 26, 13, dark(INK, 0.3), opacity=0.7)
    if kind == "Gold":
        for x in (40, 160, 280):
            s.poly(star_points(x, 8, 6, 2.4, 4), "#ffffff")
    name = "Hud_StarBarFrame" + kind
    return Sprite(name, s, border=[24, 22, 24, 22])


def star_bar_fill():
    s = Svg(298, 26)
    g = s.gradient(0, 0, 0, 26, [(0, "#ffe27a"), (0.55, YELLOW), (1, GOLD)])
    rrect(s, 0, 0, 298, 26, 13, g)
    rrect(s, 8, 4, 282, 6, 3, "#ffffff", opacity=0.5)
    return Sprite("Hud_StarBarFill", s, pivot=(0.0, 0.5))


def star_icon(full):
    s = Svg(56, 56)
    star(s, 28, 30, 25, full)
    return Sprite("Hud_StarFull" if full else "Hud_StarEmpty", s)


def list_panel():
    s = Svg(128, 128)
    rrect(s, 4, 10, 120, 114, 22, dark(PAPER, 0.25), edge(PAPER), 3)
    rrect(s, 4, 4, 120, 114, 22, PAPER, edge(PAPER), 3)
    for y in (40, 64, 88):
        s.line((34, y), (94, y), "#bfe0f0", 2)  # ruled lines of a paper list
    s.line((26, 16), (26, 108), "#f4b0b0", 2)
    # a strip of tape holding the list up, in the top-left corner
    s.poly([(8, 14), (28, 2), (38, 14), (18, 26)], YELLOW, edge(YELLOW), 1.5, opacity=0.85)
    return Sprite("Hud_ListPanel", s, border=[40, 40, 40, 40])


def list_slot(shift=0.0, error=False):
    s = Svg(80, 80)
    x = 6 + shift
    face = "#ffe3df" if error else "#ffffff"
    under = "#f0a39b" if error else "#d9dbe6"
    rrect(s, x, 9, 68, 66, 16, under, edge(under), 2.5)
    rrect(s, x, 5, 68, 64, 16, face, edge(under), 2.5)
    if error:
        rrect(s, x + 3, 8, 62, 58, 13, None, RED, 3)
    return s


def list_slots():
    out = [Sprite("Hud_ListSlot", list_slot())]
    for n, shift in enumerate((-5, 5, -3), start=1):
        out.append(Sprite("Hud_ListSlotError%d" % n, list_slot(shift, True)))
    return out


def tick():
    s = Svg(48, 48)
    s.circle(24, 24, 21, GREEN, "#ffffff", 4)
    s.polyline([(13, 24.5), (21, 32), (35, 16)], "#ffffff", 6)
    return Sprite("Hud_Tick", s)


def pause_button(pressed):
    s = Svg(88, 88)
    y = 3 + (4 if pressed else 0)
    s.circle(44, 50, 38, LIP, mix(LIP, INK, 0.35), 3)
    s.circle(44, y + 38, 38, "#ffffff", mix(LIP, INK, 0.35), 3)
    s.rect(31, y + 22, 9, 32, INK, r=3)
    s.rect(48, y + 22, 9, 32, INK, r=3)
    return Sprite("Hud_PauseButtonPressed" if pressed else "Hud_PauseButton", s)


def swipe_hint(frame):
    """Four diagonal arrows and a fingertip sliding out along the north-east one."""
    s = Svg(200, 200)
    cx, cy = 100, 100
    for dx, dy in ((1, -0.5), (1, 0.5), (-1, 0.5), (-1, -0.5)):
        lit = dx > 0 and dy < 0
        arrow(s, cx + dx * 22, cy + dy * 22, cx + dx * 84, cy + dy * 84, YELLOW if lit else "#ffffff", 9, 20)
    t = frame / 3.0
    fx, fy = cx + 62 * t, cy - 31 * t
    if frame > 0:
        s.polyline([(cx, cy), (fx, fy)], "#ffffff", 14, opacity=0.35)
    s.circle(fx, fy, 15 if frame else 17, "#ffffff", INK, 3)
    s.circle(fx, fy, 7, SKY, opacity=0.8)
    return Sprite("Hud_SwipeHint%d" % (frame + 1), s)


def keys_hint():
    """The four keys that walk the shopper, laid out as the diagonals they stand for."""
    s = Svg(224, 160)
    keys = (("Q", 8, 8, -1, -1), ("W", 120, 8, 1, -1), ("A", 8, 84, -1, 1), ("S", 120, 84, 1, 1))
    for ch, x, y, dx, dy in keys:
        white_slab(s, x, y, 96, 68, 14, lip=7)
        letter(s, ch, x + 34, y + 14, 34, INK, 5.5)
        ax, ay = x + (80 if dx > 0 else 16), y + (20 if dy < 0 else 44)
        arrow(s, ax - dx * 6, ay - dy * 5, ax + dx * 6, ay + dy * 5, SKY, 3.5, 8, outline=dark(SKY, 0.4))
    return Sprite("Hud_KeysHint", s)


def black_bar():
    s = Svg(16, 16)
    s.rect(0, 0, 16, 16, "#0b0a12")
    return Sprite("Hud_BlackBar", s)


# How far each cinematic bar reaches in from its screen edge, as a part of half the screen.
BAR_STEPS = (0, 10, 20, 40, 60, 80, 100)


def cinematic_bar(percent):
    """The top cinematic bar: a half-screen picture, black from its top edge down to `percent`."""
    s = Svg(16, 360)
    h = 360 * percent / 100.0
    if h > 0:
        s.rect(0, 0, 16, h, "#0b0a12")
    return Sprite("Hud_CinematicBar%03d" % percent, s, pivot=(0.5, 1.0))


def cinematic_bar_bottom(percent):
    """The bottom cinematic bar: the top one upside down, black from its bottom edge up."""
    s = Svg(16, 360)
    h = 360 * percent / 100.0
    if h > 0:
        s.rect(0, 360 - h, 16, h, "#0b0a12")
    return Sprite("Hud_CinematicBarBottom%03d" % percent, s, pivot=(0.5, 0.0))


def dim():
    s = Svg(16, 16)
    s.rect(0, 0, 16, 16, "#0b0a12", opacity=0.6)
    return Sprite("Hud_Dim", s)


def ribbon(name="Hud_Ribbon", face="#ffffff", under=LIP):
    """A banner with folded tails; the middle stretches sideways. White for tinting by default."""
    s = Svg(480, 120)
    line = mix(under, INK, 0.35)
    for side in (-1, 1):
        outer = 240 + side * 238
        inner = 240 + side * 164
        band = 240 + side * 184
        notch = 240 + side * 212
        s.poly([(outer, 34), (inner, 34), (inner, 106), (outer, 106), (notch, 70)], under, line, 3)
        s.poly([(band, 92), (inner, 106), (inner, 92)], dark(under, 0.35), line, 2.5)
    s.poly([(56, 12), (424, 12), (424, 92), (56, 92)], face, line, 3)
    s.rect(66, 18, 348, 10, "#ffffff", opacity=0.6 if face == "#ffffff" else 0.3)
    s.line((58, 86), (422, 86), dark(face, 0.15) if face != "#ffffff" else under, 4)
    return Sprite(name, s, border=[96, 20, 96, 20])


def title_banner():
    """The level title's banner, in its own colours (white text reads on it)."""
    return ribbon("Hud_TitleBanner", "#ff7a5c", "#d9544a")


def phone(state):
    s = Svg(120, 200)
    rot = {"": 0, "Lit": 0, "BuzzLeft": -8, "BuzzRight": 8}[state]
    if state.startswith("Buzz"):
        side = -1 if state == "BuzzLeft" else 1
        for k in range(2):
            x = 60 - side * (52 + k * 7)
            s.polyline([(x, 60 + k * 12), (x - side * 4, 72 + k * 12), (x, 84 + k * 12)], YELLOW, 4)
    s.begin("rotate(%d 60 100)" % rot)
    rrect(s, 16, 8, 88, 184, 18, INK, mix(INK, "#ffffff", 0.2), 3)
    lit = state != ""
    screen = "#bfeaf7" if lit else "#5a6a8a"
    rrect(s, 23, 24, 74, 144, 8, screen)
    s.rect(48, 14, 24, 4, mix(INK, "#ffffff", 0.3), r=2)
    s.circle(60, 180, 6, mix(INK, "#ffffff", 0.25))
    if lit:
        rrect(s, 30, 40, 52, 30, 10, "#ffffff", edge("#ffffff"), 2)
        s.poly([(36, 66), (36, 78), (46, 68)], "#ffffff")
        for x in (43, 56, 69):
            s.circle(x, 55, 3.6, SKY)
        rrect(s, 38, 90, 52, 22, 8, GREEN, opacity=0.9)
        s.circle(86, 32, 9, RED, "#ffffff", 2.5)
    s.end()
    return Sprite("Hud_Phone" + state, s, pivot=(0.5, 0.0))


def bubble():
    s = Svg(320, 128)
    line = mix(GREY, INK, 0.35)
    rrect(s, 4, 8, 312, 92, 28, LIP, line, 3)
    rrect(s, 4, 4, 312, 90, 28, "#ffffff", line, 3)
    s.poly([(28, 88), (58, 88), (22, 122)], "#ffffff", line, 3)
    s.poly([(26, 86), (60, 86), (28, 92)], "#ffffff")
    return Sprite("Hud_MessageBubble", s, border=[64, 44, 44, 44])


# -- menus ---------------------------------------------------------------------------------------


def menu_panel():
    s = Svg(192, 192)
    white_slab(s, 4, 4, 184, 184, 40, lip=12)
    rrect(s, 22, 22, 148, 140, 26, "#f1f2f7")
    return Sprite("Hud_MenuPanel", s, border=[64, 64, 64, 64])


def button(kind):
    s = Svg(200, 88)
    if kind == "Disabled":
        rrect(s, 4, 10, 192, 74, 30, "#a9abba", "#7e8094", 2.5)
        rrect(s, 4, 6, 192, 72, 30, "#d7d8e1", "#7e8094", 2.5)
    else:
        white_slab(s, 4, 4, 192, 80, 30, lip=10, pressed=(kind == "Pressed"))
    return Sprite("Hud_Button" + kind, s, border=[40, 40, 40, 40])


def round_button(pressed):
    s = Svg(112, 112)
    y = 4 + (6 if pressed else 0)
    s.circle(56, 62, 50, LIP, mix(LIP, INK, 0.35), 3)
    s.circle(56, y + 50, 50, "#ffffff", mix(LIP, INK, 0.35), 3)
    s.ellipse(56, y + 24, 30, 12, "#ffffff", opacity=0.6)
    return Sprite("Hud_RoundButtonPressed" if pressed else "Hud_RoundButton", s)


def icon(name, draw):
    s = Svg(64, 64)
    draw(s)
    return Sprite("Hud_Icon" + name, s)


def _icon_next(s):
    s.poly([(12, 14), (34, 32), (12, 50)], "#ffffff", INK, 4)
    s.poly([(32, 14), (54, 32), (32, 50)], "#ffffff", INK, 4)


def _icon_replay(s):
    pts = [(32 + 19 * math.cos(math.radians(a)), 34 + 19 * math.sin(math.radians(a))) for a in range(-60, 231, 10)]
    s.polyline(pts, INK, 13)
    s.polyline(pts, "#ffffff", 7)
    tip = pts[0]
    s.poly([(tip[0] - 10, tip[1] - 12), (tip[0] + 9, tip[1] - 4), (tip[0] - 3, tip[1] + 10)], "#ffffff", INK, 3.5)


def _icon_home(s):
    s.poly([(8, 32), (32, 10), (56, 32), (49, 32), (49, 54), (15, 54), (15, 32)], "#ffffff", INK, 4)
    s.rect(27, 38, 10, 16, SKY, INK, 3, r=2)


def _icon_levels(s):
    for i in range(3):
        for j in range(3):
            s.rect(10 + i * 16, 10 + j * 16, 12, 12, "#ffffff", INK, 3, r=3)


def _icon_play(s):
    s.poly([(18, 10), (52, 32), (18, 54)], "#ffffff", INK, 4.5)


def _icon_prize(s):
    s.rect(10, 26, 44, 28, RED, INK, 3.5, r=3)
    s.rect(7, 18, 50, 11, light(RED, 0.2), INK, 3.5, r=3)
    s.rect(28, 18, 8, 36, YELLOW, INK, 2.5)
    s.ellipse(24, 13, 8, 5, YELLOW, INK, 3)
    s.ellipse(40, 13, 8, 5, YELLOW, INK, 3)


def _icon_the_end(s):
    s.rect(12, 8, 5, 48, "#8d93a8", INK, 2.5, r=2)
    flag = [(17, 10), (54, 14), (46, 24), (54, 34), (17, 32)]
    s.poly(flag, "#ffffff", INK, 3.5)
    for i in range(3):
        for j in range(2):
            if (i + j) % 2 == 0:
                x0 = 17 + i * 11
                s.rect(x0 + 1.5, 13 + j * 9.5, 9, 8.5, INK)


def _icon_pause(s):
    s.rect(16, 12, 11, 40, "#ffffff", INK, 4, r=3)
    s.rect(37, 12, 11, 40, "#ffffff", INK, 4, r=3)


ICONS = [
    ("Next", _icon_next), ("Replay", _icon_replay), ("Home", _icon_home), ("Levels", _icon_levels),
    ("Play", _icon_play), ("Prize", _icon_prize), ("TheEnd", _icon_the_end), ("Pause", _icon_pause),
]


def stars_row(count):
    s = Svg(120, 44)
    for k in range(3):
        star(s, 20 + k * 40, 23, 17, k < count, 2.5)
    return Sprite("Hud_Stars%s" % ("One", "Two", "Three")[count - 1], s)


def win_badge():
    s = Svg(320, 160)
    for k in range(12):
        a = math.pi * (k / 6.0)
        r = 78
        s.poly([(160, 90), (160 + r * math.cos(a - 0.14), 90 + r * math.sin(a - 0.14)), (160 + r * math.cos(a + 0.14), 90 + r * math.sin(a + 0.14))], "#fff1b8", opacity=0.55)
    star(s, 82, 100, 38, True, 4)
    star(s, 238, 100, 38, True, 4)
    star(s, 160, 74, 52, True, 4.5)
    return Sprite("Hud_WinBadge", s)


def lose_badge():
    """An empty trolley basket with a sigh above it."""
    s = Svg(320, 160)
    line = INK
    s.poly([(96, 62), (232, 62), (216, 122), (112, 122)], "#ffffff", line, 5)
    for x in (128, 164, 200):
        s.line((x, 66), (x - 4 + (x - 164) * 0.08, 118), "#c9cbd8", 3)
    s.line((104, 92), (224, 92), "#c9cbd8", 3)
    s.polyline([(60, 40), (92, 40), (112, 122), (222, 122)], line, 6)
    for x in (124, 208):
        s.circle(x, 140, 10, GREY, line, 4)
    for k, (x, y) in enumerate(((250, 44), (268, 28), (290, 16))):
        s.circle(x, y, 5 + k * 2, SKY, line, 2.5)
    return Sprite("Hud_LoseBadge", s)


def quit_badge():
    s = Svg(320, 160)
    s.circle(160, 84, 64, "#ffffff", INK, 5)
    s.rect(132, 50, 18, 68, INK, r=5)
    s.rect(170, 50, 18, 68, INK, r=5)
    return Sprite("Hud_QuitBadge", s)


def all_sprites():
    out = [panel(), panel_dark(), clock_icon(), moves_icon()]
    out += [star_bar_frame(k) for k in ("", "Gold", "Red")]
    out += [star_bar_fill(), star_icon(True), star_icon(False)]
    out += [list_panel()] + list_slots() + [tick()]
    out += [pause_button(False), pause_button(True)]
    out += [swipe_hint(f) for f in range(4)] + [keys_hint()]
    out += [black_bar(), dim(), ribbon(), title_banner()] + [cinematic_bar(p) for p in BAR_STEPS] + [
        cinematic_bar_bottom(p) for p in BAR_STEPS]
    out += [phone(st) for st in ("", "Lit", "BuzzLeft", "BuzzRight")] + [bubble()]
    out += [menu_panel()] + [button(k) for k in ("", "Pressed", "Disabled")]
    out += [round_button(False), round_button(True)] + [icon(n, d) for n, d in ICONS]
    out += [stars_row(n) for n in (1, 2, 3)] + [win_badge(), lose_badge(), quit_badge()]
    return out


ANIMATIONS = [
    {"name": "Error", "frames": ["Hud_ListSlotError1", "Hud_ListSlotError2", "Hud_ListSlotError1", "Hud_ListSlotError2", "Hud_ListSlotError3", "Hud_ListSlot"], "frameTime": 0.06, "loop": False},
    {"name": "Level Complete", "frames": ["Hud_StarBarFrameGold", "Hud_StarBarFrame", "Hud_StarBarFrameGold", "Hud_StarBarFrame", "Hud_StarBarFrameGold"], "frameTime": 0.15, "loop": False},
    {"name": "Level Failed", "frames": ["Hud_StarBarFrameRed", "Hud_StarBarFrame", "Hud_StarBarFrameRed", "Hud_StarBarFrame", "Hud_StarBarFrameRed"], "frameTime": 0.12, "loop": False},
    {"name": "NewMessage", "frames": ["Hud_PhoneBuzzLeft", "Hud_PhoneBuzzRight", "Hud_PhoneBuzzLeft", "Hud_PhoneBuzzRight", "Hud_PhoneLit"], "frameTime": 0.08, "loop": False},
    {"name": "FadeOut", "frames": ["Hud_PhoneLit", "Hud_Phone"], "frameTime": 0.5, "loop": False},
    {"name": "Hide", "frames": ["Hud_Phone"], "frameTime": 0.1, "loop": False},
    # the bars close over the screen while the level loads, open to a letterbox, then go
    {"name": "Close", "frames": ["Hud_CinematicBar040", "Hud_CinematicBar080", "Hud_CinematicBar100"], "frameTime": 0.06, "loop": False},
    {"name": "Cinematic", "frames": ["Hud_CinematicBar080", "Hud_CinematicBar060", "Hud_CinematicBar040", "Hud_CinematicBar020"], "frameTime": 0.08, "loop": False},
    {"name": "Open", "frames": ["Hud_CinematicBar010", "Hud_CinematicBar000"], "frameTime": 0.08, "loop": False},
    {"name": "Swipe", "frames": ["Hud_SwipeHint1", "Hud_SwipeHint2", "Hud_SwipeHint3", "Hud_SwipeHint4", "Hud_SwipeHint4"], "frameTime": 0.22, "loop": True},
]
