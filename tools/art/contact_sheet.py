#!/usr/bin/env python3
"""Draws one picture of every prize, from the shipped pictures in content/, to judge them side by
side: are the 17 prizes clearly different, and is every piece of each there?

    python3 tools/art/contact_sheet.py [OUT.svg]     # default docs/prizes.svg

A row per prize type: the shoppers in their four facings and a walking step, the item packs with
their three kinds on the floor and ticked off on the shopping list, the people packs with their
three kinds of person, the supermarket looks (a sample shop of the look's tiles, its puddle, its
swinging aisle, its loading screen, its prize icon and its interface colours) and the carts; at the
end the picture each prize has in the prize menus. Nothing in the game reads this file.
"""

import csv
import json
import os
import re
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import looks  # noqa: E402
import preview  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
CONTENT = os.path.join(ROOT, "content")
SPRITES = os.path.join(CONTENT, "sprites")

INK = "#3b3355"
PAPER = "#fbf6ee"
CARD = "#ffffff"
WIDTH = 1760
MARGIN = 40
GAP = 24

CHARACTERS = ["VuzizCharacter", "ZerovuCharacter", "VazadoCharacter"]
ITEM_PACKS = ["EssentialItems", "VuzizItems", "ZerovuItems", "VazadoItems"]
NPC_PACKS = ["VuzizNPCs", "ZerovuNPCs", "VazadoNPCs"]
SUPERMARKETS = ["VuzizSupermarket", "ZerovuSupermarket", "VazadoSupermarket"]
CARTS = ["VuzizShoppingCart", "ZerovuShoppingCart", "VazadoShoppingCart", "HueShoppingCart"]
FACINGS = ["SE", "SW", "NE", "NW"]


def english_names():
    with open(os.path.join(CONTENT, "strings", "Strings.csv"), encoding="utf-8", newline="") as f:
        return {row[0]: row[1] for row in csv.reader(f) if len(row) > 1}


def themes():
    with open(os.path.join(CONTENT, "config", "uiThemes.json"), encoding="utf-8") as f:
        return {e["id"]: e for e in json.load(f)["entries"]}


def sprite_path(folder, name):
    return os.path.join(SPRITES, folder, name + ".svg")


class Sheet:
    """The SVG being written: pictures are inlined (so the sheet stands alone), each fitted into
    a box and standing on its bottom edge."""

    def __init__(self):
        self.parts = []
        self.count = 0

    def picture(self, svg_text, x, y, w, h, max_scale=3.0):
        head = svg_text.split(">", 1)[0]
        width = float(re.search(r'width="([\d.]+)"', head).group(1))
        height = float(re.search(r'height="([\d.]+)"', head).group(1))
        box = re.search(r'viewBox="([-\d. ]+)"', head)
        vx, vy, vw, vh = [float(v) for v in box.group(1).split()] if box else (0, 0, width, height)
        k = min(w / width, h / height, max_scale)
        left = x + (w - width * k) / 2
        top = y + h - height * k
        self.count += 1
        body = preview.body_of(svg_text, "c%d_" % self.count)
        self.parts.append(
            '<g transform="translate(%.2f,%.2f) scale(%.4f,%.4f) translate(%.2f,%.2f)">%s</g>'
            % (left, top, k * width / vw, k * height / vh, -vx, -vy, body))

    def file(self, path, x, y, w, h, max_scale=3.0):
        with open(path, encoding="utf-8") as f:
            self.picture(f.read(), x, y, w, h, max_scale)

    def card(self, x, y, w, h, fill=CARD):
        self.parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="14" fill="%s" '
                          'stroke="#d8cfc2" stroke-width="2"/>' % (x, y, w, h, fill))

    def text(self, x, y, words, size=18, anchor="start", weight="normal", fill=INK):
        words = words.replace("&", "&amp;").replace("<", "&lt;")
        self.parts.append('<text x="%d" y="%d" font-family="DejaVu Sans, sans-serif" font-size="%d" '
                          'font-weight="%s" text-anchor="%s" fill="%s">%s</text>'
                          % (x, y, size, weight, anchor, fill, words))

    def swatch(self, x, y, colour, label):
        self.parts.append('<rect x="%d" y="%d" width="36" height="36" rx="6" fill="%s" '
                          'stroke="%s" stroke-width="2"/>' % (x, y, colour, INK))
        self.text(x + 46, y + 24, "%s %s" % (label, colour), 15)

    def svg(self, height):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<rect width="%d" height="%d" fill="%s"/>%s</svg>\n'
                % (WIDTH, height, WIDTH, height, WIDTH, height, PAPER, "".join(self.parts)))


def row_of_cards(sheet, y, title, prizes, height, draw, names):
    sheet.text(MARGIN, y + 30, title, 26, weight="bold")
    y += 48
    width = (WIDTH - 2 * MARGIN - GAP * (len(prizes) - 1)) // len(prizes)
    for n, prize in enumerate(prizes):
        x = MARGIN + n * (width + GAP)
        sheet.card(x, y, width, height)
        sheet.text(x + 16, y + 30, "%s (%s)" % (names.get(prize, prize), prize), 17, weight="bold")
        draw(sheet, prize, x + 12, y + 44, width - 24, height - 56)
    return y + height + 2 * GAP


def draw_character(sheet, prize, x, y, w, h):
    step = w / 5
    for n, facing in enumerate(FACINGS):
        sheet.file(sprite_path(prize, "%s_S_%s" % (prize, facing)), x + n * step, y, step, h - 24, 2)
        sheet.text(x + n * step + step / 2, y + h - 4, facing, 14, "middle")
    sheet.file(sprite_path(prize, prize + "_W_SE_2"), x + 4 * step, y, step, h - 24, 2)
    sheet.text(x + 4.5 * step, y + h - 4, "walking", 14, "middle")


def draw_cart(sheet, prize, x, y, w, h):
    step = w / 4
    for n, facing in enumerate(FACINGS):
        sheet.file(sprite_path(prize, "%s_%s" % (prize, facing)), x + n * step, y, step, h - 24, 2)
        sheet.text(x + n * step + step / 2, y + h - 4, facing, 14, "middle")


def draw_items(sheet, prize, x, y, w, h):
    step = w / 3
    for n, kind in enumerate("ABC"):
        folder = "%s_%s" % (prize, kind)
        cx = x + n * step
        sheet.file(sprite_path(folder, folder + "_Shadow"), cx, y + 58, step, 30, 2)
        sheet.file(sprite_path(folder, folder), cx, y, step, 80, 2.2)
        # Ticked off on the shopping list: the collected state.
        slot_y = y + 96
        sheet.file(sprite_path("Hud", "Hud_ListSlot"), cx + step / 2 - 40, slot_y, 80, 80, 1)
        sheet.file(sprite_path(folder, folder), cx + step / 2 - 30, slot_y + 4, 60, 60, 1.7)
        sheet.file(sprite_path("Hud", "Hud_Tick"), cx + step / 2 + 8, slot_y + 44, 40, 40, 1)
        sheet.text(cx + step / 2, y + h - 4, "item " + kind, 14, "middle")


def draw_people(sheet, prize, x, y, w, h):
    kinds = [("Shopper", "shopper"), ("Assistant", "assistant"), ("Guard", "guard")]
    step = w / 6
    for n, (kind, label) in enumerate(kinds):
        folder = "%s_%s" % (prize, kind)
        cx = x + 2 * n * step
        sheet.file(sprite_path(folder, folder + "_S_SE"), cx, y, step, h - 24, 2)
        sheet.file(sprite_path(folder, folder + "_W_SW_2"), cx + step, y, step, h - 24, 2)
        sheet.text(cx + step, y + h - 4, label, 14, "middle")


def draw_supermarket(sheet, prize, x, y, w, h, theme):
    look = next(l for l in looks.LOOKS if l.name == prize)
    preview.LOOK_NAME[0] = look.name
    shop_w = w * 0.5
    sheet.picture(preview.shop_svg(look), x, y, shop_w, h - 10, 1)
    right = x + shop_w + 16
    column = (w - shop_w - 16) / 2
    sheet.file(os.path.join(SPRITES, "Menus", "Menus_Loading%s.svg" % prize), right, y, column - 8,
               150, 1)
    sheet.text(right + column / 2, y + 172, "loading screen", 14, "middle")
    sheet.file(os.path.join(SPRITES, "Menus", "Menus_Prize%s.svg" % prize), right + column, y,
               column - 8, 150, 1)
    sheet.text(right + column * 1.5, y + 172, "prize icon", 14, "middle")
    lower = y + 190
    sheet.file(os.path.join(SPRITES, "Spillages", "Spillage_%s.svg" % prize), right, lower,
               column * 0.6, 70, 2)
    sheet.text(right + column * 0.3, lower + 92, "puddle", 14, "middle")
    aisle = "SwingingAisle_" + prize
    for n, frame in enumerate(["SA_0", "SA_2", "SA_4", "SB_2"]):
        sheet.file(sprite_path(aisle, "%s_%s" % (aisle, frame)), right + column * (0.7 + 0.3 * n),
                   lower - 10, column * 0.3, 80, 1.2)
    sheet.text(right + column * 1.3, lower + 92, "swinging aisle", 14, "middle")
    sheet.swatch(right, lower + 112, theme["BackgroundColor"], "background")
    sheet.swatch(right + column, lower + 112, theme["MenuColor"], "menus")


def prize_icon_path(prize):
    """The picture the prize menus show (as the menus pick it)."""
    if prize in CHARACTERS:
        return sprite_path(prize, prize + "_S_SE")
    if prize in CARTS:
        return sprite_path(prize, prize + "_SE")
    if prize in ITEM_PACKS:
        return sprite_path(prize + "_A", prize + "_A")
    if prize in NPC_PACKS:
        return sprite_path(prize + "_Shopper", prize + "_Shopper_S_SE")
    return os.path.join(SPRITES, "Menus", "Menus_Prize%s.svg" % prize)


def draw_icons(sheet, y, names):
    sheet.text(MARGIN, y + 30, "In the prize menus", 26, weight="bold")
    y += 48
    prizes = CHARACTERS + ITEM_PACKS + NPC_PACKS + SUPERMARKETS + CARTS
    per_row = 9
    width = (WIDTH - 2 * MARGIN - GAP * (per_row - 1)) // per_row
    for n, prize in enumerate(prizes):
        x = MARGIN + (n % per_row) * (width + GAP)
        top = y + (n // per_row) * (210 + GAP)
        sheet.file(os.path.join(SPRITES, "Menus", "Menus_Card.svg"), x, top, width, 210, 1)
        sheet.file(prize_icon_path(prize), x + 20, top + 18, width - 40, 120, 2.2)
        sheet.text(x + width / 2, top + 186, names.get(prize, prize), 15, "middle")
    return y + 2 * (210 + GAP) + GAP


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ROOT, "docs", "prizes.svg")
    names = english_names()
    colours = themes()
    sheet = Sheet()
    y = MARGIN
    sheet.text(MARGIN, y + 34, "Plenkor: the 17 prizes", 34, weight="bold")
    y += 64
    y = row_of_cards(sheet, y, "Shoppers", CHARACTERS, 190, draw_character, names)
    y = row_of_cards(sheet, y, "Item packs (on the floor, and ticked off the list)", ITEM_PACKS, 260,
                     draw_items, names)
    y = row_of_cards(sheet, y, "People", NPC_PACKS, 190, draw_people, names)
    y = row_of_cards(sheet, y, "Supermarkets", SUPERMARKETS[:1], 380,
                     lambda s, p, *box: draw_supermarket(s, p, *box, colours[p]), names) - 2 * GAP + GAP
    for look in SUPERMARKETS[1:]:
        y = row_of_cards(sheet, y - 48, "", [look], 380,
                         lambda s, p, *box: draw_supermarket(s, p, *box, colours[p]), names) - GAP
    y += GAP
    y = row_of_cards(sheet, y, "Carts", CARTS, 170, draw_cart, names)
    y = draw_icons(sheet, y, names)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write(sheet.svg(y))


if __name__ == "__main__":
    main(sys.argv)
