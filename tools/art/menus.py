"""The menu scenes: tab bar and its icons, mode cards, level buttons with their lock, paging
arrows, settings controls, language buttons, credits panels, the logo, and a still backdrop and a
loading picture for each supermarket look.

Same rules as hud.py: sizes are pixels on a 1280x720 reference screen, tintable pictures are
white and light grey, stretchable ones list their 9-slice borders.
"""

import math

from hud import GOLD, LIP, PAPER, RED, SKY, YELLOW, Sprite, rrect, star, white_slab
from looks import LOOKS
from svgkit import INK, Svg, dark, edge, light, mix

OUTLINE = mix(LIP, INK, 0.35)


def tab_bar():
    s = Svg(200, 112)
    white_slab(s, 4, 4, 192, 104, 44, lip=10)
    return Sprite("Menus_TabBar", s, border=[56, 48, 56, 48])


# Where the tab buttons stand on the tab bar (its own pixels), as menus.json places them.
TAB_BAR_SIZE = (680, 112)
TAB_CENTRES = [76 + 132 * i for i in range(5)]
TAB_CENTRE_Y = 52
# The selected tab's highlight grows out of the chosen tab, overshoots a little and settles.
TAB_GROWTH = (0.3, 0.65, 1.1, 1.0)
# How deep a tab button sinks while it is pressed, in pixels of its lip.
TAB_PRESS = (3, 6, 6, 3, 0)


def tab_highlight(tab, step):
    """A glow behind one tab, as wide as the whole bar so one picture places it."""
    w, h = TAB_BAR_SIZE
    s = Svg(w, h)
    if tab is not None:
        grow = TAB_GROWTH[step]
        hw, hh = 62 * grow, 50 * grow
        cx = TAB_CENTRES[tab]
        rrect(s, cx - hw, TAB_CENTRE_Y - hh, 2 * hw, 2 * hh, 34 * grow, YELLOW, edge(YELLOW), 3)
        rrect(s, cx - hw + 6, TAB_CENTRE_Y - hh + 5, 2 * hw - 12, hh * 0.5, 20 * grow, "#ffffff", opacity=0.5)
    return Sprite(tab_highlight_name(tab, step), s)


def tab_highlight_name(tab, step=0):
    return "Menus_TabHighlightNone" if tab is None else "Menus_TabHighlight%d_%d" % (tab, step)


def tab_button(depth):
    """The round tab button, sunk by `depth` pixels: white, so the theme tints it."""
    s = Svg(112, 112)
    y = 4 + depth
    s.circle(56, 62, 50, LIP, mix(LIP, INK, 0.35), 3)
    s.circle(56, y + 50, 50, "#ffffff", mix(LIP, INK, 0.35), 3)
    s.ellipse(56, y + 24, 30, 12, "#ffffff", opacity=0.6)
    return Sprite(tab_button_name(depth), s)


def tab_button_name(depth):
    return "Menus_TabButton" if depth == 0 else "Menus_TabButtonDown%d" % depth


def tab_bar_sprites():
    out = [tab_highlight(None, 0)]
    out += [tab_highlight(t, k) for t in range(len(TAB_CENTRES)) for k in range(len(TAB_GROWTH))]
    out += [tab_button(d) for d in sorted(set(TAB_PRESS))]
    return out


def card():
    s = Svg(160, 160)
    white_slab(s, 4, 4, 152, 152, 34, lip=10)
    rrect(s, 18, 18, 124, 110, 22, "#f4f5fa")
    return Sprite("Menus_Card", s, border=[56, 56, 56, 56])


def level_button():
    s = Svg(160, 200)
    white_slab(s, 4, 4, 152, 192, 34, lip=12)
    rrect(s, 20, 20, 120, 70, 20, "#eef0f7")
    return Sprite("Menus_LevelButton", s, border=[56, 96, 56, 56])


def language_button():
    s = Svg(200, 96)
    white_slab(s, 4, 4, 192, 88, 36, lip=10)
    s.circle(40, 42, 20, SKY, edge(SKY), 3)
    s.path("M22,42 L58,42 M40,22 C30,32 30,52 40,62 M40,22 C50,32 50,52 40,62", None, "#ffffff", 2.5)
    return Sprite("Menus_LanguageButton", s, border=[80, 40, 40, 40])


def credits_panel():
    s = Svg(220, 160)
    rrect(s, 4, 10, 212, 146, 30, "#2b2840", opacity=0.55)
    rrect(s, 4, 4, 212, 146, 30, PAPER, OUTLINE, 3)
    rrect(s, 16, 16, 188, 12, 6, YELLOW, opacity=0.9)
    return Sprite("Menus_CreditsPanel", s, border=[64, 48, 64, 48])


def focus_frame():
    s = Svg(120, 120)
    rrect(s, 5, 5, 110, 110, 30, None, YELLOW, 7)
    rrect(s, 2, 2, 116, 116, 33, None, INK, 2, opacity=0.6)
    return Sprite("Menus_Focus", s, border=[40, 40, 40, 40])


def lock():
    s = Svg(96, 96)
    s.path("M28,46 L28,32 C28,14 68,14 68,32 L68,46", None, "#7e8094", 10)
    s.path("M28,46 L28,32 C28,14 68,14 68,32 L68,46", None, "#c9cbd8", 5)
    rrect(s, 16, 42, 64, 46, 12, GOLD, edge(GOLD), 3)
    rrect(s, 22, 46, 52, 12, 6, "#ffffff", opacity=0.35)
    s.circle(48, 62, 6, INK)
    s.rect(45, 64, 6, 12, INK, r=2)
    return Sprite("Menus_Lock", s)


def stars_none():
    s = Svg(216, 80)
    for i, (cx, cy, r) in enumerate(((40, 46, 30), (108, 36, 34), (176, 46, 30))):
        star(s, cx, cy, r, full=False)
    return Sprite("Menus_Stars0", s)


def arrow(direction):
    s = Svg(64, 64)
    k = 1 if direction in ("Right", "Down") else -1
    pts = [(32 - 12 * k, 14), (32 + 14 * k, 32), (32 - 12 * k, 50)]
    if direction in ("Up", "Down"):
        pts = [(y, x) for x, y in pts]
    s.polyline(pts, INK, 14)
    s.polyline(pts, "#ffffff", 7)
    return Sprite("Menus_Arrow" + direction, s)


def medal():
    s = Svg(64, 64)
    s.poly([(20, 2), (32, 22), (44, 2)], RED, edge(RED), 2)
    s.circle(32, 38, 22, YELLOW, edge(YELLOW), 3)
    s.circle(32, 38, 15, GOLD, opacity=0.5)
    return Sprite("Menus_Medal", s)


def slider_track():
    s = Svg(120, 24)
    rrect(s, 2, 4, 116, 16, 8, "#4b4a63", INK, 2)
    return Sprite("Menus_SliderTrack", s, border=[12, 8, 12, 8])


def slider_fill():
    s = Svg(120, 24)
    rrect(s, 2, 4, 116, 16, 8, YELLOW, edge(YELLOW), 2)
    return Sprite("Menus_SliderFill", s, border=[12, 8, 12, 8])


def slider_handle():
    s = Svg(48, 48)
    s.circle(24, 26, 20, LIP, OUTLINE, 3)
    s.circle(24, 22, 20, "#ffffff", OUTLINE, 3)
    return Sprite("Menus_SliderHandle", s)


def switch(on):
    s = Svg(84, 44)
    colour = "#4fb477" if on else "#9b99ad"
    rrect(s, 2, 4, 80, 36, 18, colour, edge(colour), 3)
    s.circle(62 if on else 22, 22, 14, "#ffffff", OUTLINE, 3)
    return Sprite("Menus_Switch" + ("On" if on else "Off"), s)


# -- icons ----------------------------------------------------------------------------------------


def icon(name, draw, size=64):
    s = Svg(size, size)
    draw(s)
    return Sprite("Menus_" + name, s)


def _play(s):
    s.poly([(22, 12), (52, 32), (22, 52)], "#4fb477", edge("#4fb477"), 4)


def _modes(s):
    s.circle(22, 32, 14, "#ffffff", INK, 4)
    s.line((22, 32), (22, 22), INK, 4)
    s.line((22, 32), (29, 32), INK, 4)
    for i in range(3):
        s.rect(40, 16 + i * 12, 16, 8, SKY, edge(SKY), 2, r=3)


def _prizes(s):
    rrect(s, 10, 28, 44, 28, 5, RED, edge(RED), 3)
    rrect(s, 6, 20, 52, 12, 4, RED, edge(RED), 3)
    s.rect(28, 20, 8, 36, YELLOW)
    s.path("M32,20 C22,6 12,14 22,20 M32,20 C42,6 52,14 42,20", None, YELLOW, 4)


def _achievements(s):
    s.path("M18,10 L46,10 L44,30 C42,40 22,40 20,30 Z", YELLOW, edge(YELLOW), 3)
    s.path("M18,14 C6,14 8,28 20,28 M46,14 C58,14 56,28 44,28", None, edge(YELLOW), 3)
    s.rect(28, 38, 8, 10, GOLD)
    rrect(s, 18, 48, 28, 8, 3, GOLD, edge(GOLD), 2)


def _settings(s):
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 26 if i % 2 == 0 else 19
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    s.poly(pts, "#9b99ad", INK, 3)
    s.circle(32, 32, 8, "#ffffff", INK, 3)


def _cart(s, colour="#5fb8e8"):
    s.path("M6,14 L14,14 L20,42 L50,42 L56,20 L16,20", None, INK, 4)
    s.poly([(17, 22), (54, 22), (49, 39), (21, 39)], colour, edge(colour), 2)
    s.circle(24, 52, 5, INK)
    s.circle(46, 52, 5, INK)


def _person(s, colour):
    s.circle(32, 18, 10, "#f2c7a5", edge("#f2c7a5"), 2)
    s.path("M14,58 C14,34 50,34 50,58 Z", colour, edge(colour), 3)


def _items(s):
    rrect(s, 8, 24, 20, 32, 4, RED, edge(RED), 2)
    rrect(s, 32, 14, 24, 42, 5, "#4fb477", edge("#4fb477"), 2)
    s.circle(18, 18, 8, YELLOW, edge(YELLOW), 2)


def _shop(s):
    s.poly([(6, 26), (32, 8), (58, 26)], RED, edge(RED), 3)
    s.rect(10, 26, 44, 30, "#ffffff", INK, 3)
    s.rect(26, 38, 12, 18, SKY, edge(SKY), 2)


ICONS = [
    ("TabPlay", _play), ("TabModes", _modes), ("TabPrizes", _prizes),
    ("TabAchievements", _achievements), ("TabSettings", _settings),
    ("PrizeTypeCharacter", lambda s: _person(s, "#ff7a5c")), ("PrizeTypeItems", _items),
    ("PrizeTypeNPCs", lambda s: (_person(s, "#7d68b8"))), ("PrizeTypeSupermarket", _shop),
    ("PrizeTypeShoppingCart", _cart),
]


def logo():
    s = Svg(560, 180)
    rrect(s, 10, 24, 540, 140, 60, "#2b2840", opacity=0.35)
    rrect(s, 10, 14, 540, 140, 60, "#ff7a5c", edge("#ff7a5c"), 4)
    rrect(s, 30, 24, 500, 36, 18, "#ffffff", opacity=0.3)
    s.begin("translate(24,40) scale(1.6)")
    _cart(s, YELLOW)
    s.end()
    s.begin("translate(432,40) scale(1.6)")
    _items(s)
    s.end()
    return Sprite("Menus_Logo", s)


# -- per look -------------------------------------------------------------------------------------


def backdrop(look):
    """A still isometric aisle in the look's colours, behind the menus."""
    s = Svg(640, 360)
    s.rect(0, 0, 640, 360, look.background)
    s.rect(0, 0, 640, 120, look.wall)
    s.rect(0, 110, 640, 14, look.wall_base)
    for row in range(-2, 12):
        for col in range(-2, 12):
            x = (col - row) * 64 + 320
            y = (col + row) * 32 + 124
            if y > 400 or x < -80 or x > 720:
                continue
            colour = look.floor_a if (row + col) % 2 == 0 else look.floor_b
            s.poly([(x, y), (x + 64, y + 32), (x, y + 64), (x - 64, y + 32)], colour, look.grout, 1)
    for i, x in enumerate((60, 230, 400, 570)):
        s.rect(x - 50, 40, 100, 80, look.shelf, edge(look.shelf), 3)
        s.rect(x - 42, 50, 84, 28, look.shelf_back)
        s.rect(x - 50, 34, 100, 10, look.accent if i % 2 == 0 else look.accent2)
        for j in range(4):
            s.rect(x - 38 + j * 20, 56, 14, 18, [look.accent, look.accent2, "#ffffff", SKY][j])
    return Sprite("Menus_Backdrop" + look.name, s)


def loading_picture(look):
    s = Svg(220, 220)
    s.circle(110, 110, 100, look.menu, edge(look.menu), 5)
    s.circle(110, 110, 82, light(look.menu, 0.3))
    s.begin("translate(46,44) scale(2)")
    _cart(s, look.accent2)
    s.end()
    return Sprite("Menus_Loading" + look.name, s)


# How far the loading screen has slid down over the scene, in percent.
CURTAIN_STEPS = (0, 15, 35, 60, 85, 100)


def loading_curtain(percent):
    """The loading screen sliding down from the top edge: white, so the theme's colour tints it."""
    s = Svg(16, 90)
    h = 90 * percent / 100.0
    if h > 0:
        s.rect(0, 0, 16, h, "#ffffff")
    return Sprite("Menus_LoadingCurtain%03d" % percent, s)


def _curtain_frames(steps):
    return ["Menus_LoadingCurtain%03d" % p for p in steps]


ANIMATIONS = [
    # the loading screen slides down over the scene, and back up once the next one is there
    {"name": "Slide In", "frames": _curtain_frames((15, 35, 60, 85, 100)), "frameTime": 0.05, "loop": False},
    {"name": "Slide Out", "frames": _curtain_frames((85, 60, 35, 15, 0)), "frameTime": 0.05, "loop": False},
    # the tab bar: no tab selected, the highlight growing onto each tab, a tab button pressed
    {"name": "No Tab", "frames": [tab_highlight_name(None)], "frameTime": 0.05, "loop": False},
] + [
    {"name": "Select Tab %d" % (t + 1), "frames": [tab_highlight_name(t, k) for k in range(len(TAB_GROWTH))],
     "frameTime": 0.05, "loop": False}
    for t in range(len(TAB_CENTRES))
] + [
    {"name": "Tab Press", "frames": [tab_button_name(d) for d in TAB_PRESS], "frameTime": 0.04, "loop": False},
]


def supermarket_prize(look):
    s = Svg(220, 220)
    rrect(s, 10, 10, 200, 200, 36, look.wall, edge(look.wall), 4)
    s.rect(30, 110, 160, 80, look.floor_a, look.grout, 2)
    s.rect(40, 40, 140, 70, look.shelf, edge(look.shelf), 3)
    s.rect(40, 30, 140, 14, look.accent)
    for j in range(5):
        s.rect(50 + j * 26, 54, 18, 24, [look.accent, look.accent2, "#ffffff", SKY, look.accent][j])
    s.rect(120, 130, 60, 40, look.till, edge(look.till), 3)
    return Sprite("Menus_Prize" + look.name, s)


def all_sprites():
    out = [tab_bar(), card(), level_button(), language_button(), credits_panel(), focus_frame()]
    out += [lock(), stars_none(), arrow("Left"), arrow("Right"), arrow("Up"), arrow("Down"), medal()]
    out += [slider_track(), slider_fill(), slider_handle(), logo(), switch(True), switch(False)]
    out += [icon(n, d) for n, d in ICONS]
    for look in LOOKS:
        out += [backdrop(look), loading_picture(look), supermarket_prize(look)]
    out += [loading_curtain(p) for p in CURTAIN_STEPS]
    out += tab_bar_sprites()
    return out
